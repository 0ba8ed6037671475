#pragma once

#include <QLabel>

// A label of a button bar panel. The panels are made of labels only; this one also
// reports a click (press and release on the label, or Space or Enter while it has the
// keyboard focus) and the pointer coming over it. To assistive tools a clickable one is
// a push button (or a link) with a Press action that clicks it.
class PanelLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PanelLabel(QWidget *parent = nullptr);

    // When false (headings), mouse presses fall through to the panel and nothing is reported.
    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }
    // A clickable label that reads as a link rather than a button.
    void setLink(bool link) { m_link = link; }
    bool isLink() const { return m_link; }
    // The thin single border of buttons and headings: always black, whatever the text colour.
    void setBordered(bool bordered);
    bool isBordered() const { return m_bordered; }

signals:
    void clicked();
    void pointerOver();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_clickable = false;
    bool m_pressed = false;
    bool m_bordered = false;
    bool m_link = false;
};
