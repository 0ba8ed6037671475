// Draws the six 24 x 24 toolbar pictures of the browser window into assets/browser/:
//   back.png, forward.png  a green arrow pointing left, right
//   stop.png               a red octagon with a white bar
//   refresh.png            a blue arrow going round
//   home.png               a small house
//   search.png             a magnifying glass
// The background is transparent (where the pictures would have a mask colour).
// Build and run from the repository root:
//   g++ -std=c++20 -fPIC tools-dev/drawbrowserpictures.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/drawbrowserpictures && QT_QPA_PLATFORM=offscreen /tmp/drawbrowserpictures
//       assets/browser
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

static QImage picture(const std::function<void(QPainter &)> &draw)
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

static const QColor outline(40, 48, 56);

// A fat arrow pointing right, mirrored for left.
static void arrow(QPainter &p, bool left)
{
    QPainterPath path;
    path.moveTo(3, 9);
    path.lineTo(12, 9);
    path.lineTo(12, 3.5);
    path.lineTo(21, 12);
    path.lineTo(12, 20.5);
    path.lineTo(12, 15);
    path.lineTo(3, 15);
    path.closeSubpath();
    if (left)
        p.setTransform(QTransform(-1, 0, 0, 1, 24, 0));
    QLinearGradient fill(0, 4, 0, 20);
    fill.setColorAt(0, QColor(132, 214, 112));
    fill.setColorAt(1, QColor(38, 140, 52));
    p.setPen(QPen(QColor(24, 90, 34), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

static void stop(QPainter &p)
{
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = qDegreesToRadians(22.5 + 45.0 * i);
        octagon << QPointF(12 + 10 * qCos(angle), 12 + 10 * qSin(angle));
    }
    QLinearGradient fill(0, 2, 0, 22);
    fill.setColorAt(0, QColor(240, 96, 80));
    fill.setColorAt(1, QColor(176, 24, 24));
    p.setPen(QPen(QColor(110, 10, 10), 1.2));
    p.setBrush(fill);
    p.drawPolygon(octagon);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 10.5, 12, 3), 1, 1);
}

static void refresh(QPainter &p)
{
    const QColor blue(40, 100, 190);
    p.setPen(QPen(blue, 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // most of a circle, open at the top right, where the arrow head sits
    p.drawArc(QRectF(4.5, 4.5, 15, 15), 60 * 16, 270 * 16);
    QPolygonF head;
    head << QPointF(13, 1.5) << QPointF(20.5, 5.5) << QPointF(14, 10.5);
    p.setPen(QPen(blue.darker(130), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(blue);
    p.drawPolygon(head);
}

static void home(QPainter &p)
{
    // walls with a door
    p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(246, 232, 196));
    p.drawRect(QRectF(5.5, 11.5, 13, 9));
    p.setBrush(QColor(150, 96, 48));
    p.drawRect(QRectF(10.5, 14.5, 4, 6));
    // roof and chimney
    p.setBrush(QColor(196, 52, 40));
    p.drawRect(QRectF(15.5, 4.5, 2.5, 5));
    QPolygonF roof;
    roof << QPointF(2, 12.5) << QPointF(12, 3) << QPointF(22, 12.5);
    p.drawPolygon(roof);
}

static void search(QPainter &p)
{
    // handle first, then the glass over its end
    p.setPen(QPen(QColor(92, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
    QRadialGradient glass(QPointF(8, 8), 8);
    glass.setColorAt(0, QColor(235, 246, 255));
    glass.setColorAt(1, QColor(150, 196, 232));
    p.setPen(QPen(outline, 2));
    p.setBrush(glass);
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const auto save = [&folder](const QImage &image, const char *name) {
        return image.save(folder + u'/' + QLatin1StringView(name));
    };
    const bool ok = save(picture([](QPainter &p) { arrow(p, true); }), "back.png") &&
                    save(picture([](QPainter &p) { arrow(p, false); }), "forward.png") &&
                    save(picture(stop), "stop.png") && save(picture(refresh), "refresh.png") &&
                    save(picture(home), "home.png") && save(picture(search), "search.png");
    return ok ? 0 : 1;
}
