#pragma once

#include <QWidget>

// The picture box of an Area tab: a light grey box with a line drawing of its shape
// and the measures the tab asks for named on it. Drawn at any size, to suit the box.
class ShapePicture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)

public:
    enum Shape { Rectangle, Triangle, Circle, Cone, Sphere, Cylinder };
    Q_ENUM(Shape)

    explicit ShapePicture(QWidget *parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape = Rectangle;
};
