#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;

// The lines and outlined shapes of a window's drawing. Each is a small named child
// widget, so it can be found, shown and hidden like the other controls; none takes
// a click, so whatever lies under it stays usable.

// A straight black line. Its end points are in the parent's coordinates; the widget
// covers just the line's bounding box.
class LineShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPoint start READ start WRITE setStart)
    Q_PROPERTY(QPoint end READ end WRITE setEnd)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth)

public:
    explicit LineShape(QWidget *parent = nullptr);

    QPoint start() const { return m_start; }
    void setStart(QPoint start);
    QPoint end() const { return m_end; }
    void setEnd(QPoint end);
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeOverLine();

    QPoint m_start;
    QPoint m_end;
    int m_lineWidth = 1;
};

// A black outline of a rectangle filling the widget, or of the largest circle
// centred in it.
class OutlineShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth)

public:
    enum Kind { Rectangle, Circle };
    Q_ENUM(Kind)

    explicit OutlineShape(QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind = Rectangle;
    int m_lineWidth = 1;
};

// A small label naming a measure on a drawing ("length", "radius"): regular 9.75-point
// "Arial", black on a transparent background.
void makeDrawingLabel(QLabel *label);
