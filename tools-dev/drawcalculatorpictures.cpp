// Draws the calculator windows' common pictures into assets/pictures/:
//   background.png  faint graph paper with a few arithmetic signs, drawn at the
//                   top-left of every calculator window
//   button.png      the bevelled face behind the captions of picture buttons
//   darkpaper.png   slate graph paper with faint signs behind the NumberPad and the
//                   About box, where light captions must read well
// Build and run from the repository root:
//   g++ -std=c++20 -fPIC tools-dev/drawcalculatorpictures.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/drawcalculatorpictures && QT_QPA_PLATFORM=offscreen /tmp/drawcalculatorpictures
//       assets/pictures
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// Graph paper of the given size: fine lines every 8 pixels, a stronger one every 40.
static void drawGrid(QPainter &p, QSize size, const QColor &fine, const QColor &strong)
{
    for (int i = 0; i < size.width(); i += 8) {
        p.setPen(i % 40 == 0 ? strong : fine);
        p.drawLine(i, 0, i, size.height() - 1);
        if (i < size.height())
            p.drawLine(0, i, size.width() - 1, i);
    }
}

// Large arithmetic signs scattered like a watermark, drawn with the painter's pen.
struct Signs {
    QPainter &p;

    void plus(QPointF c, qreal r)
    {
        p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
        p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
    }
    void times(QPointF c, qreal r)
    {
        p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    }
    void minus(QPointF c, qreal r) { p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0)); }
    void divide(QPointF c, qreal r)
    {
        minus(c, r);
        p.setBrush(p.pen().color());
        p.drawEllipse(c + QPointF(0, -r * 0.65), 2.5, 2.5);
        p.drawEllipse(c + QPointF(0, r * 0.65), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
    }
    void equals(QPointF c, qreal r)
    {
        p.drawLine(c + QPointF(-r, -r / 3), c + QPointF(r, -r / 3));
        p.drawLine(c + QPointF(-r, r / 3), c + QPointF(r, r / 3));
    }
};

static QImage background()
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient paper(0, 0, 800, 600);
    paper.setColorAt(0, QColor(246, 247, 244));
    paper.setColorAt(1, QColor(234, 237, 236));
    p.fillRect(image.rect(), paper);
    drawGrid(p, image.size(), QColor(228, 233, 236), QColor(214, 222, 228));

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(224, 230, 235), 7, Qt::SolidLine, Qt::RoundCap));
    Signs signs{p};
    signs.plus({360, 60}, 18);
    signs.times({520, 200}, 14);
    signs.divide({120, 290}, 20);
    signs.minus({640, 420}, 18);
    signs.equals({300, 500}, 20);
    signs.plus({740, 110}, 14);
    signs.times({60, 520}, 16);
    signs.divide({470, 560}, 16);
    signs.equals({700, 560}, 14);
    return image;
}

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
    drawGrid(p, image.size(), QColor(255, 255, 255, 9), QColor(255, 255, 255, 22));

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 20), 5, Qt::SolidLine, Qt::RoundCap));
    Signs signs{p};
    signs.plus({330, 50}, 14);
    signs.times({130, 230}, 11);
    signs.equals({340, 250}, 13);
    signs.plus({40, 150}, 10);
    signs.times({250, 130}, 9);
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
                    button().save(folder + QStringLiteral("/button.png")) &&
                    darkPaper().save(folder + QStringLiteral("/darkpaper.png"));
    return ok ? 0 : 1;
}
