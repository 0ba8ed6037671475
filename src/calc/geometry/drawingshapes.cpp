#include "calc/geometry/drawingshapes.h"

#include "suite/calculatorwindow.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace
{

QPen blackPen(int width)
{
    QPen pen(Qt::black, width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

LineShape::LineShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeOverLine();
}

void LineShape::setStart(QPoint start)
{
    m_start = start;
    placeOverLine();
}

void LineShape::setEnd(QPoint end)
{
    m_end = end;
    placeOverLine();
}

void LineShape::setLineWidth(int width)
{
    m_lineWidth = std::max(1, width);
    placeOverLine();
}

// The widget is the line's bounding box grown by the pen on every side, so that
// the square ends and the pen's width are never cut off.
void LineShape::placeOverLine()
{
    const int margin = m_lineWidth;
    setGeometry(QRect(m_start, m_end).normalized().adjusted(-margin, -margin, margin, margin));
    update();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool slanted = m_start.x() != m_end.x() && m_start.y() != m_end.y();
    painter.setRenderHint(QPainter::Antialiasing, slanted);
    painter.setPen(blackPen(m_lineWidth));
    painter.drawLine(m_start - pos(), m_end - pos());
}

OutlineShape::OutlineShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::setKind(Kind kind)
{
    m_kind = kind;
    update();
}

void OutlineShape::setLineWidth(int width)
{
    m_lineWidth = std::max(1, width);
    update();
}

void OutlineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(blackPen(m_lineWidth));
    // The pen is centred on the outline: keep all of it inside the widget.
    const qreal inset = m_lineWidth / 2.0;
    QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_kind == Rectangle) {
        painter.drawRect(box);
        return;
    }
    const qreal diameter = std::min(box.width(), box.height());
    box = QRectF(box.center().x() - diameter / 2, box.center().y() - diameter / 2, diameter, diameter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(box);
}

void makeDrawingLabel(QLabel *label)
{
    label->setFont(calcwindow::suiteFont(calcwindow::Weight::Regular, QStringLiteral("Arial"), 9.75));
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}
