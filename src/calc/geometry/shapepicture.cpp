// Each shape is drawn in a square-ish frame inside the box: outlines in black, edges
// behind the solid and the measured heights dashed, a soft fill so the shape reads
// as a surface, and the measures in small italic letters.
#include "calc/geometry/shapepicture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace
{

const QColor pictureGrey{192, 192, 192};
const QColor surface{224, 236, 248};
const QColor shade{176, 200, 228};

QPen outlinePen()
{
    return QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
QPen hiddenPen()
{
    return QPen(Qt::black, 1, Qt::DashLine, Qt::FlatCap);
}

void label(QPainter &painter, QPointF at, const QString &text)
{
    const QRectF box(at.x() - 12, at.y() - 8, 24, 16);
    painter.drawText(box, Qt::AlignCenter, text);
}

void drawRectangle(QPainter &painter, const QRectF &area)
{
    const QRectF shape =
        area.adjusted(area.width() * 0.12, area.height() * 0.2, -area.width() * 0.16, -area.height() * 0.08);
    painter.setBrush(surface);
    painter.setPen(outlinePen());
    painter.drawRect(shape);
    // The letters on the shapes' pictures (length, width, height, base, radius, slant height) are translated.
    label(painter, {shape.center().x(), shape.top() - 8}, QCoreApplication::translate("ShapePicture", "L"));
    label(painter, {shape.right() + 8, shape.center().y()}, QCoreApplication::translate("ShapePicture", "W"));
}

void drawTriangle(QPainter &painter, const QRectF &area)
{
    const QRectF shape =
        area.adjusted(area.width() * 0.1, area.height() * 0.1, -area.width() * 0.1, -area.height() * 0.2);
    const QPointF apex(shape.left() + shape.width() * 0.35, shape.top());
    const QPointF foot(apex.x(), shape.bottom());
    painter.setBrush(surface);
    painter.setPen(outlinePen());
    painter.drawPolygon(QPolygonF{apex, shape.bottomRight(), shape.bottomLeft()});
    painter.setPen(hiddenPen());
    painter.drawLine(apex, foot);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(foot.x(), foot.y() - 5, 5, 5)); // the right angle at the foot
    label(painter, {apex.x() + 9, shape.center().y()}, QCoreApplication::translate("ShapePicture", "h"));
    label(painter, {shape.center().x(), shape.bottom() + 8},
          QCoreApplication::translate("ShapePicture", "b"));
}

void drawCircle(QPainter &painter, const QRectF &area)
{
    const qreal diameter = std::min(area.width(), area.height()) * 0.86;
    const QRectF shape(area.center().x() - diameter / 2, area.center().y() - diameter / 2, diameter,
                       diameter);
    painter.setBrush(surface);
    painter.setPen(outlinePen());
    painter.drawEllipse(shape);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(shape.center(), QPointF(shape.right(), shape.center().y()));
    painter.setBrush(Qt::black);
    painter.drawEllipse(shape.center(), 1.5, 1.5);
    label(painter, {shape.center().x() + diameter / 4, shape.center().y() - 7},
          QCoreApplication::translate("ShapePicture", "r"));
}

void drawCone(QPainter &painter, const QRectF &area)
{
    const QRectF shape =
        area.adjusted(area.width() * 0.12, area.height() * 0.08, -area.width() * 0.12, -area.height() * 0.06);
    const qreal rimHeight = shape.width() * 0.3;
    const QRectF rim(shape.left(), shape.bottom() - rimHeight, shape.width(), rimHeight);
    const QPointF apex(shape.center().x(), shape.top());

    QPainterPath body(apex);
    body.lineTo(rim.left(), rim.center().y());
    body.arcTo(rim, 180, 180); // the front half of the base
    body.closeSubpath();
    painter.setBrush(surface);
    painter.setPen(outlinePen());
    painter.drawPath(body);
    painter.setPen(hiddenPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(rim, 0, 180 * 16); // the back half of the base
    painter.drawLine(rim.center(), QPointF(rim.right(), rim.center().y()));
    painter.setPen(QPen(Qt::black, 1));
    label(painter, {(apex.x() + rim.right()) / 2 + 8, (apex.y() + rim.center().y()) / 2},
          QCoreApplication::translate("ShapePicture", "s"));
    label(painter, {rim.center().x() + rim.width() / 4, rim.center().y() + 5},
          QCoreApplication::translate("ShapePicture", "r"));
}

void drawSphere(QPainter &painter, const QRectF &area)
{
    const qreal diameter = std::min(area.width(), area.height()) * 0.86;
    const QRectF shape(area.center().x() - diameter / 2, area.center().y() - diameter / 2, diameter,
                       diameter);
    QRadialGradient light(shape.center() - QPointF(diameter / 5, diameter / 5), diameter * 0.7);
    light.setColorAt(0, Qt::white);
    light.setColorAt(1, shade);
    painter.setBrush(light);
    painter.setPen(outlinePen());
    painter.drawEllipse(shape);
    const QRectF equator(shape.left(), shape.center().y() - diameter * 0.12, diameter, diameter * 0.24);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawArc(equator, 180 * 16, 180 * 16);
    painter.setPen(hiddenPen());
    painter.drawArc(equator, 0, 180 * 16);
    // the radius up to the rim, clear of the equator
    const QPointF rimPoint = shape.center() + QPointF(diameter / 2 * 0.82, -diameter / 2 * 0.57);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(shape.center(), rimPoint);
    painter.setBrush(Qt::black);
    painter.drawEllipse(shape.center(), 1.5, 1.5);
    label(painter, (shape.center() + rimPoint) / 2 + QPointF(-3, -7),
          QCoreApplication::translate("ShapePicture", "r"));
}

void drawCylinder(QPainter &painter, const QRectF &area)
{
    // room above the top for the radius's name
    const QRectF shape = area.adjusted(area.width() * 0.22, 12, -area.width() * 0.22, -area.height() * 0.04);
    const qreal capHeight = shape.width() * 0.32;
    const QRectF top(shape.left(), shape.top(), shape.width(), capHeight);
    const QRectF bottom(shape.left(), shape.bottom() - capHeight, shape.width(), capHeight);

    QPainterPath side;
    side.moveTo(top.left(), top.center().y());
    side.lineTo(bottom.left(), bottom.center().y());
    side.arcTo(bottom, 180, 180);
    side.lineTo(top.right(), top.center().y());
    side.closeSubpath();
    painter.setPen(outlinePen());
    painter.setBrush(surface);
    painter.drawPath(side);
    painter.setBrush(shade);
    painter.drawEllipse(top);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(hiddenPen());
    painter.drawArc(bottom, 0, 180 * 16);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(top.center(), QPointF(top.right(), top.center().y()));
    label(painter, {top.center().x() + top.width() / 4, top.top() - 6},
          QCoreApplication::translate("ShapePicture", "r"));
    label(painter, {shape.right() + 9, shape.center().y()}, QCoreApplication::translate("ShapePicture", "h"));
}

} // namespace

ShapePicture::ShapePicture(QWidget *parent) : QWidget(parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, pictureGrey);
    setPalette(palette);
    setAutoFillBackground(true);
}

void ShapePicture::setShape(Shape shape)
{
    m_shape = shape;
    update();
}

void ShapePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(7.5);
    font.setItalic(true);
    painter.setFont(font);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    switch (m_shape) {
    case Rectangle:
        drawRectangle(painter, area);
        break;
    case Triangle:
        drawTriangle(painter, area);
        break;
    case Circle:
        drawCircle(painter, area);
        break;
    case Cone:
        drawCone(painter, area);
        break;
    case Sphere:
        drawSphere(painter, area);
        break;
    case Cylinder:
        drawCylinder(painter, area);
        break;
    }
}
