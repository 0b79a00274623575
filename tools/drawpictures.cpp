// Draws the program's pictures (backgrounds, banner, default monogram,
// toolbar images) into a folder. Run by hand; the PNG files are kept under
// resources/pictures and compiled in through resources/pictures.qrc. The
// program's icon for the desktop menu (PNG 64 and 256, SVG) goes to icon/,
// which the package installs.
//   tenora-drawpictures <folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <vector>

namespace {

// Paints the program's pictures with QPainter onto transparent canvases and writes them as PNG
// files, run offscreen from main. Each picture function makes its own canvas and painter from the
// shared palette below, and several lay the pseudo-random skyline over a gradient. The order of
// painting inside each function decides what covers what. The icon is kept as one list of rounded
// rectangles on a 256 grid, read twice: scaled into PNGs of any size and written out as SVG text.
// Failures to write are printed but never stop the run or change its exit code.
const QColor navy(0x12, 0x2a, 0x4f);
const QColor blue(0x2b, 0x5f, 0xa8);
const QColor sky(0xdc, 0xea, 0xf7);
const QColor gold(0xf2, 0xb7, 0x2e);

// Every canvas starts fully transparent, so pixels a picture leaves unpainted stay see-through in
// the PNG, as around the key, the arrows and the toolbar images.
QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A row of buildings with lit windows along the bottom of `area`.
void skyline(QPainter& p, const QRectF& area, const QColor& body, const QColor& light, int seed)
{
    // The seed is scrambled by a multiplication and each draw steps a linear congruential
    // generator, taking the bits from 16 up modulo n for a value in 0..n-1. The same seed
    // therefore always draws the same skyline, so rerunning the tool reproduces identical
    // pictures.
    unsigned r = unsigned(seed) * 2654435761u;
    auto next = [&r](int n) {
        r = r * 1103515245u + 12345u;
        return int((r >> 16) % unsigned(n));
    };
    qreal x = area.left();
    // Buildings are laid left to right until one starts at or past the right edge; the last one
    // may reach beyond area.right().
    while (x < area.right()) {
        // Width is 5% to 10.9% of the area and height 35% to 99% of it: in the 572-wide splash a
        // building is about 29 to 62 pixels wide.
        const qreal w = area.width() * (0.05 + next(60) / 1000.0);
        const qreal h = area.height() * (0.35 + next(65) / 100.0);
        const QRectF b(x, area.bottom() - h, w, h);
        p.fillRect(b, body);
        // Windows sit on an 8 by 9 pixel grid inset 4 from the left and 6 from the top, stopping
        // short of the right and bottom edges; a building 14 pixels tall or less, or 10 wide or
        // less, gets none.
        for (qreal wy = b.top() + 6; wy < b.bottom() - 8; wy += 9) {
            for (qreal wx = b.left() + 4; wx < b.right() - 6; wx += 8) {
                // About two windows in three are lit, since next(3) gives 0, 1 or 2; unlit ones
                // simply show the building colour.
                if (next(3) != 0)
                    p.fillRect(QRectF(wx, wy, 3.5, 4.5), light);
            }
        }
        // Leaves a gap of 0.8% of the area width between buildings, about 4.6 pixels at width 572.
        x += w + area.width() * 0.008;
    }
}

// A failed write is only reported on stderr; main goes on with the remaining pictures.
void save(const QImage& img, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    if (!img.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QImage splash()
{
    QImage img = canvas(572, 353);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The colour stops at 0.38 and 0.39 are a hundredth apart, so the dark blue left part turns
    // into pale sky within about six pixels near x = 220 instead of blending across the width.
    QLinearGradient bg(0, 0, 572, 0);
    bg.setColorAt(0, navy);
    bg.setColorAt(0.38, blue);
    bg.setColorAt(0.39, sky);
    bg.setColorAt(1, Qt::white);
    p.fillRect(img.rect(), bg);
    p.fillRect(QRectF(0, 268, 572, 85), navy);
    // The buildings stand on y = 270, just inside the navy band that starts at 268, and the gold
    // line painted afterwards at 266 to 268 covers their bases, so this order must be kept.
    skyline(p, QRectF(0, 150, 572, 120), QColor(0x1b, 0x3b, 0x6b), gold, 7);
    p.fillRect(QRectF(0, 266, 572, 3), gold);
    return img;
}

QImage loginFrame()
{
    QImage img = canvas(493, 322);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 322);
    bg.setColorAt(0, QColor(0x1a, 0x36, 0x60));
    bg.setColorAt(1, QColor(0x0b, 0x17, 0x2c));
    p.fillRect(img.rect(), bg);
    // Window lights use gold at alpha 150, so they show partly translucent against the buildings.
    skyline(p, QRectF(0, 200, 493, 122), QColor(0x22, 0x44, 0x74), QColor(0xf2, 0xb7, 0x2e, 150), 3);
    return img;
}

QImage strip()
{
    QImage img = canvas(1000, 36);
    QPainter p(&img);
    QLinearGradient bg(0, 0, 0, 36);
    bg.setColorAt(0, blue);
    bg.setColorAt(1, navy);
    p.fillRect(img.rect(), bg);
    // A 4-pixel gold stripe across the last rows, 32 to 35, of the 36-pixel strip.
    p.fillRect(QRectF(0, 32, 1000, 4), gold);
    return img;
}

QImage tower()
{
    QImage img = canvas(200, 80);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The skyline fills the whole 200 by 80 canvas, so buildings shorter than it leave transparent
    // space above them.
    skyline(p, QRectF(0, 0, 200, 80), blue, gold, 11);
    return img;
}

QImage key()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(gold, 3));
    p.setBrush(Qt::NoBrush);
    // The bow is a ring at 3 to 15, the shaft runs diagonally from its rim to the lower right, and
    // the two short strokes across the shaft near its end form the teeth.
    p.drawEllipse(QRectF(3, 3, 12, 12));
    p.drawLine(QPointF(13, 13), QPointF(28, 28));
    p.drawLine(QPointF(22, 22), QPointF(26, 18));
    p.drawLine(QPointF(25, 25), QPointF(29, 21));
    return img;
}

QImage banner()
{
    QImage img = canvas(1000, 170);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 1000, 0);
    bg.setColorAt(0, Qt::white);
    bg.setColorAt(0.55, sky);
    bg.setColorAt(1, QColor(0x9c, 0xbf, 0xe6));
    p.fillRect(img.rect(), bg);
    // The skyline takes only the right 360 pixels, x 640 to 1000, and its base at 166 is hidden
    // under the navy line at 164 to 170 painted after it.
    skyline(p, QRectF(640, 40, 360, 126), QColor(0x5d, 0x86, 0xc0), Qt::white, 5);
    p.fillRect(QRectF(0, 164, 1000, 6), navy);
    return img;
}

// A ring with a T made of two bars.
QImage monogram()
{
    QImage img = canvas(200, 192);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient centre (80, 70) is up and left of the ring's centre (100, 96), so the lighter
    // blue sits toward the upper left; beyond radius 120 it stays navy.
    QRadialGradient fill(QPointF(80, 70), 120);
    fill.setColorAt(0, blue);
    fill.setColorAt(1, navy);
    p.setBrush(fill);
    // The 8-pixel gold pen straddles the ellipse edge, reaching 4 pixels outside it: x 6 to 194
    // and y 2 to 190, inside the 200 by 192 canvas.
    p.setPen(QPen(gold, 8));
    p.drawEllipse(QRectF(10, 6, 180, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The crossbar spans x 52 to 148 and the stem x 89 to 111, both centred on x = 100, the ring's
    // centre; they share the top edge at y = 50.
    p.drawRoundedRect(QRectF(52, 50, 96, 22), 4, 4);
    p.drawRoundedRect(QRectF(89, 50, 22, 92), 4, 4);
    return img;
}

QImage about()
{
    QImage img = canvas(400, 100);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 100);
    bg.setColorAt(0, blue);
    bg.setColorAt(1, navy);
    p.fillRect(img.rect(), bg);
    // Seed 2 differs from the other skylines' 7, 3, 11 and 5, so each picture gets its own row of
    // buildings.
    skyline(p, QRectF(0, 30, 400, 70), QColor(0x1b, 0x3b, 0x6b), gold, 2);
    return img;
}

QImage arrow(bool left)
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPolygonF tri;
    // Tip at x = 4 pointing left or at x = 20 pointing right, with the base from y 3 to 21 on the
    // opposite side; both are centred on y = 12.
    if (left)
        tri << QPointF(4, 12) << QPointF(19, 3) << QPointF(19, 21);
    else
        tri << QPointF(20, 12) << QPointF(5, 3) << QPointF(5, 21);
    p.drawPolygon(tri);
    return img;
}

// Toolbar images, 32 by 32, one simple drawing each.
QImage tool(const QString& keyName)
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Every shape drawn below gets this 2-pixel navy outline until a case swaps the pen; a name
    // matched by no case returns the canvas still fully transparent.
    const QPen outline(navy, 2);
    p.setPen(outline);
    if (keyName == "B1") {          // Main: a house
        p.setBrush(gold);
        QPolygonF roof;
        roof << QPointF(3, 15) << QPointF(16, 4) << QPointF(29, 15);
        p.drawPolygon(roof);
        p.setBrush(sky);
        p.drawRect(QRectF(7, 15, 18, 13));
        p.setBrush(blue);
        p.drawRect(QRectF(14, 20, 5, 8));
    } else if (keyName == "B2") {   // Add: a plus on a plate
        p.setBrush(QColor(0x3c, 0xa5, 0x5c));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 9), QPointF(16, 23));
        p.drawLine(QPointF(9, 16), QPointF(23, 16));
    } else if (keyName == "B4") {   // Renters: a person
        p.setBrush(blue);
        p.drawEllipse(QRectF(10, 3, 12, 12));
        p.drawRoundedRect(QRectF(5, 17, 22, 12), 6, 6);
    } else if (keyName == "B5") {   // E Billing: a bolt
        p.setBrush(gold);
        QPolygonF bolt;
        bolt << QPointF(18, 2) << QPointF(7, 18) << QPointF(15, 18) << QPointF(12, 30) << QPointF(25, 12)
             << QPointF(17, 12) << QPointF(21, 2);
        p.drawPolygon(bolt);
    } else if (keyName == "B6") {   // Month: a calendar page
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 6, 24, 22));
        // fillRect ignores the pen, so the red header carries no outline; it starts 1 pixel inside
        // the page's border.
        p.fillRect(QRectF(5, 7, 23, 6), QColor(0xc8, 0x3a, 0x3a));
        p.setPen(QPen(navy, 1));
        // A 3 by 4 grid of small day cells, 5.2 pixels apart across and 4.2 down.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                p.drawRect(QRectF(7 + c * 5.2, 15 + r * 4.2, 3, 2.6));
    } else if (keyName == "B7") {   // Recovery: coins
        p.setBrush(gold);
        p.drawEllipse(QRectF(4, 14, 16, 14));
        p.drawEllipse(QRectF(12, 6, 16, 14));
        p.setPen(QPen(navy, 2));
        // The navy stroke lies on the upper, right-hand coin, drawn after both coins so it stays
        // visible.
        p.drawLine(QPointF(20, 9), QPointF(20, 17));
    } else if (keyName == "B9") {   // Investors: rising bars
        p.setBrush(blue);
        p.drawRect(QRectF(4, 20, 6, 9));
        p.drawRect(QRectF(13, 13, 6, 16));
        p.setBrush(QColor(0x3c, 0xa5, 0x5c));
        p.drawRect(QRectF(22, 5, 6, 24));
    } else if (keyName == "B12") {  // Exp: a receipt
        p.setBrush(Qt::white);
        QPolygonF slip;
        slip << QPointF(7, 3) << QPointF(25, 3) << QPointF(25, 29) << QPointF(22, 26) << QPointF(19, 29)
             << QPointF(16, 26) << QPointF(13, 29) << QPointF(10, 26) << QPointF(7, 29);
        p.drawPolygon(slip);
        p.setPen(QPen(QColor(0xc8, 0x3a, 0x3a), 2));
        p.drawLine(QPointF(11, 10), QPointF(21, 10));
        p.drawLine(QPointF(11, 15), QPointF(21, 15));
        p.drawLine(QPointF(11, 20), QPointF(17, 20));
    } else if (keyName == "B14") {  // Report: a page with lines
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 20, 26));
        p.setPen(QPen(blue, 2));
        // Lines fall at y 9, 14 and 19; the next step, 24, exceeds 23 and ends the loop.
        for (int y = 9; y <= 23; y += 5)
            p.drawLine(QPointF(10, y), QPointF(22, y));
    } else if (keyName == "B18") {  // Close: a red cross
        p.setBrush(QColor(0xc8, 0x3a, 0x3a));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
    }
    return img;
}

// The program's icon on a 256 by 256 grid: a lit tower on a navy tile. Plain
// rectangles, so the same list draws the PNGs and writes the SVG.
struct IconPart {
    // Box and radius are in units of the 256-pixel grid; icon() scales them and saveIconSvg writes
    // them unchanged.
    QRectF box;
    QColor fill;
    qreal radius;
};

std::vector<IconPart> iconParts()
{
    // Parts are drawn in list order, so later ones cover earlier ones: the tile first, then the
    // gold ground line, the tower's cap and body, then the windows and the door on top.
    std::vector<IconPart> parts = {
        {{16, 16, 224, 224}, navy, 40},
        {{40, 206, 176, 10}, gold, 5},
        {{100, 40, 56, 24}, blue, 4},
        {{72, 58, 112, 152}, blue, 6},
    };
    // Five rows of three windows, skipping row 4, column 1 where the door goes, gives 14 windows.
    // Equal parity of row and column picks gold, else sky, for a checkerboard: row 2, column 2
    // lands at (148, 126) and is gold.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (!(row == 4 && col == 1))
                parts.push_back({{88.0 + col * 30, 74.0 + row * 26, 20, 16}, row % 2 == col % 2 ? gold : sky, 2});
    // The door at x 116 to 140 covers the slot of the skipped window, which would have sat at x
    // 118 to 138, y 178 to 194.
    parts.push_back({{116, 176, 24, 34}, sky, 3});
    return parts;
}

QImage icon(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter maps the 256 grid onto the canvas: at size 64 the factor is 0.25, so the
    // 224-wide tile becomes 56 pixels and its corner radius 10.
    p.scale(size / 256.0, size / 256.0);
    p.setPen(Qt::NoPen);
    for (const IconPart& part : iconParts()) {
        p.setBrush(part.fill);
        p.drawRoundedRect(part.box, part.radius, part.radius);
    }
    return img;
}

void saveIconSvg(const QString& folder, const QString& name)
{
    // The SVG keeps the 256 grid as both its size and its viewBox, so the part coordinates go in
    // without scaling.
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                                 "viewBox=\"0 0 256 256\">\n");
    // Each part becomes one rect; SVG takes ry equal to rx when only rx is given, matching the
    // equal radii drawRoundedRect uses, and QColor::name() writes the fill as #rrggbb.
    for (const IconPart& part : iconParts())
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"/>\n")
                   .arg(part.box.x())
                   .arg(part.box.y())
                   .arg(part.box.width())
                   .arg(part.box.height())
                   .arg(part.radius)
                   .arg(part.fill.name());
    svg += QStringLiteral("</svg>\n");
    QFile out(QDir(folder).filePath(name));
    // Failing to open or to write is reported, like a failed PNG, without changing the exit code.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(svg.toUtf8()) < 0)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before the QGuiApplication is built, since the platform plugin is picked then; offscreen
    // lets the tool paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The argument check comes after the application object, which may remove Qt's own options
    // from argv and lower argc.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tenora-drawpictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also makes the chosen folder itself when missing, so both subfolders exist before any
    // save.
    QDir().mkpath(folder + "/toolbar");
    QDir().mkpath(folder + "/icon");
    save(splash(), folder, "splash.png");
    save(loginFrame(), folder, "login.png");
    save(strip(), folder, "strip.png");
    save(tower(), folder, "tower.png");
    save(key(), folder, "key.png");
    save(banner(), folder, "banner.png");
    save(monogram(), folder, "monogram.png");
    save(about(), folder, "about.png");
    save(arrow(true), folder, "left.png");
    save(arrow(false), folder, "right.png");
    // These names must match the cases in tool(); a name with no case would be saved as a blank
    // image.
    for (const char* k : {"B1", "B2", "B4", "B5", "B6", "B7", "B9", "B12", "B14", "B18"})
        save(tool(k), folder + "/toolbar", QString(k) + ".png");
    // Both icon sizes are drawn from the same part list as the SVG written next.
    for (int size : {64, 256})
        save(icon(size), folder + "/icon", QStringLiteral("tenora-%1.png").arg(size));
    saveIconSvg(folder + "/icon", QStringLiteral("tenora.svg"));
    return 0;
}
