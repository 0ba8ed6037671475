// Draws the calculator windows' common pictures into assets/pictures/:
//   background.png  faint graph paper with a few arithmetic signs, drawn at the
//                   top-left of every calculator window
//   button.png      the bevelled face behind the captions of picture buttons
//   darkpaper.png   slate graph paper with faint signs behind the NumberPad and the
//                   About box, where light captions must read well
// and each again at twice the size as name@2x.png, for screens of two device pixels
// per pixel: the same drawing in the same pixel units, twice as fine.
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

// A picture of `size` pixels drawn at `scale` device pixels per pixel: the painter
// works in pixels whatever the scale.
static QImage canvas(QSize size, qreal scale, QImage::Format format)
{
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

// A line one pixel wide covering whole pixels, filled rather than stroked, so that it
// covers whole device pixels at any scale.
static void hairline(QPainter &p, int x1, int y1, int x2, int y2, const QColor &colour)
{
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), colour);
}

// Graph paper of the given size: fine lines every 8 pixels, a stronger one every 40.
static void drawGrid(QPainter &p, QSize size, const QColor &fine, const QColor &strong)
{
    for (int i = 0; i < size.width(); i += 8) {
        const QColor &colour = i % 40 == 0 ? strong : fine;
        hairline(p, i, 0, i, size.height() - 1, colour);
        if (i < size.height())
            hairline(p, 0, i, size.width() - 1, i, colour);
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

static QImage background(qreal scale)
{
    const QSize size(800, 600);
    QImage image = canvas(size, scale, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient paper(0, 0, 800, 600);
    paper.setColorAt(0, QColor(246, 247, 244));
    paper.setColorAt(1, QColor(234, 237, 236));
    p.fillRect(QRect(QPoint(0, 0), size), paper);
    drawGrid(p, size, QColor(228, 233, 236), QColor(214, 222, 228));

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

static QImage darkPaper(qreal scale)
{
    const QSize size(400, 300);
    QImage image = canvas(size, scale, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient slate(0, 0, 400, 300);
    slate.setColorAt(0, QColor(46, 56, 70));
    slate.setColorAt(1, QColor(24, 30, 40));
    p.fillRect(QRect(QPoint(0, 0), size), slate);
    // a soft light from the top left
    QRadialGradient glow(QPointF(90, 40), 260);
    glow.setColorAt(0, QColor(255, 255, 255, 26));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(QPoint(0, 0), size), glow);
    drawGrid(p, size, QColor(255, 255, 255, 9), QColor(255, 255, 255, 22));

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

static QImage button(qreal scale)
{
    QImage image = canvas(QSize(81, 22), scale, QImage::Format_ARGB32_Premultiplied);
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
    const QColor light(255, 255, 255), shade(160, 170, 182), outline(88, 100, 116);
    hairline(p, 1, 1, 79, 1, light);
    hairline(p, 1, 1, 1, 20, light);
    hairline(p, 1, 20, 79, 20, shade);
    hairline(p, 79, 1, 79, 20, shade);
    hairline(p, 0, 0, 80, 0, outline);
    hairline(p, 0, 21, 80, 21, outline);
    hairline(p, 0, 0, 0, 21, outline);
    hairline(p, 80, 0, 80, 21, outline);
    return image;
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const struct {
        const char *name;
        QImage (*draw)(qreal scale);
    } pictures[] = {{"background", background}, {"button", button}, {"darkpaper", darkPaper}};
    bool ok = true;
    for (const auto &picture : pictures) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(picture.name);
        ok = ok && picture.draw(1).save(path + QStringLiteral(".png"));
        ok = ok && picture.draw(2).save(path + QStringLiteral("@2x.png"));
    }
    return ok ? 0 : 1;
}
