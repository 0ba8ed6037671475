// Draws the calculator windows' common pictures into assets/pictures/:
//   background.png  faint graph paper with a few arithmetic signs, drawn at the
//                   top-left of every calculator window
//   button.png      the bevelled face behind the captions of picture buttons
// Build and run from the repository root:
//   g++ -std=c++20 -fPIC tools-dev/drawcalculatorpictures.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/drawcalculatorpictures && QT_QPA_PLATFORM=offscreen /tmp/drawcalculatorpictures
//       assets/pictures
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

static QImage background()
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient paper(0, 0, 800, 600);
    paper.setColorAt(0, QColor(246, 247, 244));
    paper.setColorAt(1, QColor(234, 237, 236));
    p.fillRect(image.rect(), paper);

    // graph paper: fine lines every 8 pixels, a stronger one every 40
    for (int i = 0; i < 800; i += 8) {
        const QColor line = i % 40 == 0 ? QColor(214, 222, 228) : QColor(228, 233, 236);
        p.setPen(line);
        p.drawLine(i, 0, i, 599);
        if (i < 600)
            p.drawLine(0, i, 799, i);
    }

    // a few large, pale arithmetic signs scattered like a watermark
    p.setRenderHint(QPainter::Antialiasing);
    QPen sign(QColor(224, 230, 235), 7, Qt::SolidLine, Qt::RoundCap);
    p.setPen(sign);
    const auto plus = [&](QPointF c, qreal r) {
        p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
        p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
    };
    const auto times = [&](QPointF c, qreal r) {
        p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    };
    const auto minus = [&](QPointF c, qreal r) { p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0)); };
    const auto divide = [&](QPointF c, qreal r) {
        minus(c, r);
        p.setBrush(sign.color());
        p.drawEllipse(c + QPointF(0, -r * 0.65), 2.5, 2.5);
        p.drawEllipse(c + QPointF(0, r * 0.65), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
    };
    const auto equals = [&](QPointF c, qreal r) {
        p.drawLine(c + QPointF(-r, -r / 3), c + QPointF(r, -r / 3));
        p.drawLine(c + QPointF(-r, r / 3), c + QPointF(r, r / 3));
    };
    plus({360, 60}, 18);
    times({520, 200}, 14);
    divide({120, 290}, 20);
    minus({640, 420}, 18);
    equals({300, 500}, 20);
    plus({740, 110}, 14);
    times({60, 520}, 16);
    divide({470, 560}, 16);
    equals({700, 560}, 14);
    return image;
}

static QImage button()
{
    QImage image(81, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QRectF face(0.5, 0.5, 80, 21);
    QLinearGradient metal(0, 0, 0, 22);
    metal.setColorAt(0, QColor(252, 252, 250));
    metal.setColorAt(0.45, QColor(226, 230, 234));
    metal.setColorAt(0.5, QColor(214, 220, 226));
    metal.setColorAt(1, QColor(196, 204, 213));
    p.fillRect(face, metal);
    // bevel: light top and left inside, shade bottom and right inside, dark outline
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, 1, 79, 1);
    p.drawLine(1, 1, 1, 20);
    p.setPen(QColor(160, 170, 182));
    p.drawLine(1, 20, 79, 20);
    p.drawLine(79, 1, 79, 20);
    p.setPen(QColor(88, 100, 116));
    p.drawRect(0, 0, 80, 21);
    return image;
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool ok = background().save(folder + QStringLiteral("/background.png")) &&
                    button().save(folder + QStringLiteral("/button.png"));
    return ok ? 0 : 1;
}
