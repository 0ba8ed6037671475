// Draws the dark picture behind the NumberPad and the About box into assets/pictures/:
//   darkpaper.png  slate graph paper with a few faint arithmetic signs; light captions
//                  (the pad's instruction, the About box's version line) read well on it
// Build and run from the repository root:
//   g++ -std=c++20 -fPIC tools-dev/drawtoolpictures.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/drawtoolpictures && QT_QPA_PLATFORM=offscreen /tmp/drawtoolpictures assets/pictures
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

static QImage darkPaper()
{
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient slate(0, 0, 400, 300);
    slate.setColorAt(0, QColor(46, 56, 70));
    slate.setColorAt(1, QColor(24, 30, 40));
    p.fillRect(image.rect(), slate);
    // a soft light from the top left
    QRadialGradient glow(QPointF(90, 40), 260);
    glow.setColorAt(0, QColor(255, 255, 255, 26));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);

    // graph paper: fine lines every 8 pixels, a stronger one every 40
    for (int i = 0; i < 400; i += 8) {
        const QColor line = i % 40 == 0 ? QColor(255, 255, 255, 22) : QColor(255, 255, 255, 9);
        p.setPen(line);
        p.drawLine(i, 0, i, 299);
        if (i < 300)
            p.drawLine(0, i, 399, i);
    }

    p.setRenderHint(QPainter::Antialiasing);
    const QPen sign(QColor(255, 255, 255, 20), 5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(sign);
    const auto plus = [&](QPointF c, qreal r) {
        p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
        p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
    };
    const auto times = [&](QPointF c, qreal r) {
        p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    };
    const auto equals = [&](QPointF c, qreal r) {
        p.drawLine(c + QPointF(-r, -r / 3), c + QPointF(r, -r / 3));
        p.drawLine(c + QPointF(-r, r / 3), c + QPointF(r, r / 3));
    };
    plus({330, 50}, 14);
    times({130, 230}, 11);
    equals({340, 250}, 13);
    plus({40, 150}, 10);
    times({250, 130}, 9);
    return image;
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    return darkPaper().save(folder + QStringLiteral("/darkpaper.png")) ? 0 : 1;
}
