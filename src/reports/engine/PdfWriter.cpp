/*
 * Writes a PDF 1.4 file by hand as a PageCanvas. Each page's drawing builds a content stream in
 * device units, and endPage packs that stream with zlib and writes it as objects, recording each
 * object's file offset. Fonts come from the QRawFonts of laid-out text. They are cut down to the
 * glyphs used and embedded as Type0 fonts with a ToUnicode map, so the text can be read back. Each
 * image is written once per cache key. finish() comes last: it closes the page, writes the fonts,
 * shared resources, page tree, catalog, information and cross-reference table, and reports whether
 * anything failed.
 */
#include "reports/engine/PdfWriter.h"

#include "reports/engine/TextFit.h"

#include <QDateTime>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

namespace {

constexpr int kCompression = 1;   // zlib level of page streams: the fastest packs a report's pages well enough
constexpr double kKappa = 0.5522847498;   // control points of a quarter circle drawn as a Bézier curve

// A number as PDF writes it, to a tenth: device units are 1/1200 inch.
void put(QByteArray& out, double v)
{
    // Rounds to tenths first, so the digits are exact. 12.34 gives 123 and prints "12.3", 5 prints
    // "5" with no ".0", and -2.25 rounds away from zero to -23 and prints "-2.3". -0.04 rounds to
    // 0 and prints "0" without a sign.
    long long n = std::llround(v * 10);
    if (n < 0) {
        out += '-';
        n = -n;
    }
    // Digits are filled from the buffer's end backwards: the tenth first, then the integer part,
    // which always prints at least one digit.
    char digits[24];
    int at = sizeof digits;
    if (const int tenth = int(n % 10)) {
        digits[--at] = char('0' + tenth);
        digits[--at] = '.';
    }
    n /= 10;
    do {
        digits[--at] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    out.append(digits + at, qsizetype(sizeof digits) - at);
}

void put(QByteArray& out, std::initializer_list<double> values)
{
    // A space follows each number, so the operator appended next stands apart, as in "1 2 3 4 re".
    for (double v : values) {
        put(out, v);
        out += ' ';
    }
}

QByteArray color(const QColor& c)
{
    // Components are fractions of 1 to three significant digits, so a red of 128 out of 255 gives
    // 0.502.
    return QByteArray::number(c.redF(), 'g', 3) + ' ' + QByteArray::number(c.greenF(), 'g', 3) + ' '
           + QByteArray::number(c.blueF(), 'g', 3);
}

void hex4(QByteArray& out, quint32 v)
{
    static const char digits[] = "0123456789ABCDEF";
    // Four upper-case hex digits of the low 16 bits, high nibble first: 0x41 gives "0041".
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(v >> shift) & 0xF];
}

QByteArray utf16Hex(const QString& text)
{
    // A PDF text string in UTF-16BE, marked by the leading FEFF: "Ab" becomes <FEFF00410062>.
    QByteArray out = "<FEFF";
    for (QChar c : text)
        hex4(out, c.unicode());
    return out + '>';
}

QByteArray deflate(const QByteArray& data)
{
    return qCompress(data, kCompression).mid(4);   // without Qt's length prefix: a plain zlib stream
}

quint16 u16(const QByteArray& t, qsizetype at)
{
    // Reads big-endian. A field past the table's end reads as 0, so a short or empty table yields
    // zeros rather than a read past its bytes.
    return at + 2 <= t.size() ? qFromBigEndian<quint16>(t.constData() + at) : 0;
}

quint32 u32(const QByteArray& t, qsizetype at)
{
    return at + 4 <= t.size() ? qFromBigEndian<quint32>(t.constData() + at) : 0;
}

void set16(QByteArray& t, qsizetype at, quint16 v)
{
    // Writes nothing when the field lies past the table's end.
    if (at + 2 <= t.size())
        qToBigEndian(v, t.data() + at);
}

void append32(QByteArray& out, quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

void append16(QByteArray& out, quint16 v)
{
    char b[2];
    qToBigEndian(v, b);
    out.append(b, 2);
}

quint32 tag(const char* t)
{
    // Packs a four-character tag big-endian, the form the table directory stores and sorts by.
    return quint32(quint8(t[0])) << 24 | quint32(quint8(t[1])) << 16 | quint32(quint8(t[2])) << 8 | quint8(t[3]);
}

quint32 checksum(const QByteArray& table)
{
    quint32 sum = 0;
    // Sums the table as big-endian 32-bit words, wrapping on overflow. A last partial word is
    // padded with zero bytes, matching the padding sfnt() adds.
    for (qsizetype i = 0; i < table.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = word << 8 | (i + k < table.size() ? quint8(table[i + k]) : 0);
        sum += word;
    }
    return sum;
}

// A TrueType font file of the given tables.
QByteArray sfnt(const std::map<quint32, QByteArray>& tables)
{
    // The directory header takes the largest power of two not above n. For 9 tables that power is
    // 8 and log2 is 3, giving fields 128, 3 and 9*16-128 = 16.
    const quint16 n = quint16(tables.size());
    quint16 power = 1, log2 = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log2;
    }
    QByteArray out;
    append32(out, 0x00010000);
    append16(out, n);
    append16(out, quint16(power * 16));
    append16(out, log2);
    append16(out, quint16(n * 16 - power * 16));
    // Table data starts after the 12-byte header and 16 bytes per directory entry. Each table then
    // starts on a 4-byte boundary, so offsets step by the padded size.
    quint32 offset = 12 + 16 * n;
    // std::map iterates in ascending tag order, so the directory comes out sorted and the data
    // follows in the order of its offsets.
    for (const auto& [t, data] : tables) {
        append32(out, t);
        append32(out, checksum(data));
        append32(out, offset);
        append32(out, quint32(data.size()));
        offset += quint32((data.size() + 3) & ~3);
    }
    for (const auto& [t, data] : tables) {
        out += data;
        out.append((4 - data.size() % 4) % 4, '\0');
    }
    return out;
}

// Gives each writer its own id. Text code memoised on a BoxText by one writer, whose font numbers
// are its own, is then not reused by another.
std::atomic<quint64> writers{0};

} // namespace

// One embedded font: its tables as read, the glyphs the file uses and what
// characters they stand for.
struct PdfWriter::Font {
    int number = 0;   // its resource name is /F<number>
    int object = 0;
    QString name;
    // Tables copied from the font. cvt, fpgm, prep, name and post may be empty and are then left
    // out of the subset.
    QByteArray head, hhea, hmtx, loca, glyf, maxp, cvt, fpgm, prep, os2, nameTable, post;
    int unitsPerEm = 1000;
    int glyphs = 0;
    int metrics = 0;   // advances in hmtx
    // One flag per glyph index plus one, set as text uses the glyph. It decides which outlines,
    // widths and characters are written.
    std::vector<bool> used;
    // Glyph index to the characters it shows, filled by readGlyphs and written out as the
    // ToUnicode map.
    QHash<quint32, QString> unicode;

    // In thousandths of the font's size.
    int advance(quint32 glyph) const
    {
        // hmtx holds 4 bytes per metric, the advance first, and glyphs past the last metric share
        // its advance. With unitsPerEm 2048, an advance of 1229 gives 1229*1000/2048, rounded to
        // 600.
        if (metrics == 0)
            return 0;
        const int at = int(std::min<quint32>(glyph, quint32(metrics - 1)));
        return int(std::lround(u16(hmtx, at * 4) * 1000.0 / unitsPerEm));
    }

    qsizetype glyphOffset(quint32 glyph) const
    {
        // A nonzero field at byte 50 of head means loca holds 32-bit offsets. Otherwise it holds
        // 16-bit ones stored halved, which are doubled here.
        return u16(head, 50) ? qsizetype(u32(loca, glyph * 4)) : qsizetype(u16(loca, glyph * 2)) * 2;
    }

    // The font cut down to the glyphs used, each at its own index; a glyph
    // made of others keeps them.
    QByteArray subset()
    {
        std::vector<quint32> pending;
        used[0] = true;   // .notdef
        // Starts from every used glyph and follows composite glyphs to their parts. Each newly
        // found part is pushed onto the stack until none is left.
        for (int g = 0; g < glyphs; ++g)
            if (used[size_t(g)])
                pending.push_back(quint32(g));
        while (!pending.empty()) {
            const quint32 g = pending.back();
            pending.pop_back();
            const qsizetype from = glyphOffset(g), to = glyphOffset(g + 1);
            // Skips glyphs too short for the 10-byte header and those whose first field, the
            // contour count, is not negative. Only a negative count marks a composite.
            if (to - from < 10 || qint16(u16(glyf, from)) >= 0)
                continue;
            qsizetype at = from + 10;
            // Each part entry starts with 2 bytes of flags and 2 of glyph index. The loop goes on
            // while flag 0x20 is set and the entry fits inside the glyph.
            for (quint16 flags = 0x20; (flags & 0x20) && at + 4 <= to;) {
                flags = u16(glyf, at);
                const quint16 part = u16(glyf, at + 2);
                if (part < glyphs && !used[part]) {
                    used[part] = true;
                    pending.push_back(part);
                }
                // Steps past the entry: 4 bytes of arguments with flag 0x1 or 2 without, then 2, 4
                // or 8 bytes of scale by flag 0x8, 0x40 or 0x80.
                at += 4 + ((flags & 0x1) ? 4 : 2) + ((flags & 0x8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0);
            }
        }
        QByteArray outlines, offsets;
        // Rebuilds glyf keeping every index. An unused glyph gets the same offset as the next, so
        // it is empty, and the glyph numbers in the page streams stay valid.
        for (int g = 0; g < glyphs; ++g) {
            append32(offsets, quint32(outlines.size()));
            if (!used[size_t(g)])
                continue;
            const qsizetype from = glyphOffset(quint32(g)), to = glyphOffset(quint32(g) + 1);
            if (to > from && to <= glyf.size())
                outlines += glyf.mid(from, to - from);
            // Pads each outline to 4 bytes so every offset stays aligned.
            outlines.append((4 - outlines.size() % 4) % 4, '\0');
        }
        // loca needs one entry past the last glyph to give that glyph's end.
        append32(offsets, quint32(outlines.size()));
        QByteArray newHead = head;
        set16(newHead, 50, 1);   // long offsets
        qToBigEndian<quint32>(0, newHead.data() + 8);   // the whole file's checksum: not needed by readers
        // Keeps only the 32-byte header, dropping the names that follow it. A post table shorter
        // than that is kept as read.
        QByteArray shortPost = post.left(32);
        if (shortPost.size() == 32)
            qToBigEndian<quint32>(0x00030000, shortPost.data());   // no glyph names
        // The required tables always go in; the optional ones go in only when the font had them.
        std::map<quint32, QByteArray> tables = {{tag("glyf"), outlines}, {tag("loca"), offsets},
                                                {tag("head"), newHead},  {tag("hhea"), hhea},
                                                {tag("hmtx"), hmtx},     {tag("maxp"), maxp}};
        const std::pair<const char*, const QByteArray*> optional[] = {
            {"cvt ", &cvt},  {"fpgm", &fpgm},      {"prep", &prep},
            {"OS/2", &os2},  {"name", &nameTable}, {"post", &shortPost}};
        for (const auto& [t, data] : optional)
            if (!data->isEmpty())
                tables.emplace(tag(t), *data);
        return sfnt(tables);
    }
};

PdfWriter::PdfWriter(const QString& path, const QPageLayout& page, int resolution, const QString& title)
    : file_(path), id_(++writers), title_(title)
{
    // The paper in points. origin_ is where the printable area starts on it, or the paper's corner
    // in full-page mode.
    paper_ = page.fullRect(QPageLayout::Point);
    origin_ = page.mode() == QPageLayout::FullPageMode ? QPointF() : page.paintRect(QPageLayout::Point).topLeft();
    // Points per device unit: at 1200 dpi one unit is 0.06 point.
    unit_ = 72.0 / resolution;
    // A file that fails to open writes nothing, and finish then returns false.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        failed_ = true;
        return;
    }
    offsets_.assign(5, 0);   // 1 catalog, 2 page tree, 3 resources, 4 document information
    // The resource dictionary shared by every page. It is written only by finish, once all fonts
    // and images are known.
    resources_ = 3;
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

PdfWriter::~PdfWriter() = default;

bool PdfWriter::isOpen() const
{
    return file_.isOpen() && !failed_;
}

int PdfWriter::newObject()
{
    // Objects are numbered in order of creation. The offset stays 0 until beginObject records
    // where the object starts.
    offsets_.push_back(0);
    return int(offsets_.size() - 1);
}

void PdfWriter::beginObject(int object)
{
    // Records the file position for the cross-reference table before the object's header is
    // written.
    offsets_[size_t(object)] = file_.pos();
    write(QByteArray::number(object) + " 0 obj\n");
}

void PdfWriter::write(const QByteArray& bytes)
{
    // After the first short write, every later write is dropped and failed_ stays set through
    // finish.
    if (!failed_ && file_.write(bytes) != bytes.size())
        failed_ = true;
}

void PdfWriter::writeStream(int object, const QByteArray& dictionary, const QByteArray& data)
{
    // Packs first, because the dictionary must state the packed length before the data.
    const QByteArray packed = deflate(data);
    beginObject(object);
    write("<<" + dictionary + "/Filter/FlateDecode/Length " + QByteArray::number(packed.size()) + ">>\nstream\n");
    write(packed);
    write("\nendstream\nendobj\n");
}

void PdfWriter::newPage()
{
    // Starting a page closes any open one, so callers need not call endPage between pages.
    if (inPage_)
        endPage();
    inPage_ = true;
    content_.truncate(0);   // keeps its room for the next page
    // The cached colours and width return to black and 1, the state each new content stream starts
    // in. setFill and setStroke then emit only real changes.
    fillColor_ = QColor(Qt::black);
    strokeColor_ = QColor(Qt::black);
    strokeWidth_ = 1;
    // Device units, y down, from the device's origin; Qt's pens end square and join bevelled.
    content_ += QByteArray::number(unit_, 'g', 8) + " 0 0 " + QByteArray::number(-unit_, 'g', 8) + ' '
                + QByteArray::number(origin_.x(), 'g', 8) + ' '
                + QByteArray::number(paper_.height() - origin_.y(), 'g', 8) + " cm 2 J 2 j\n";
}

void PdfWriter::endPage()
{
    inPage_ = false;
    // The content stream is written first, then the page that points to it, with page tree 2 as
    // its parent and object 3 as its resources.
    const int contents = newObject();
    writeStream(contents, {}, content_);
    const int page = newObject();
    beginObject(page);
    write("<</Type/Page/Parent 2 0 R/MediaBox[0 0 " + QByteArray::number(paper_.width(), 'g', 8) + ' '
          + QByteArray::number(paper_.height(), 'g', 8) + "]/Resources 3 0 R/Contents " + QByteArray::number(contents)
          + " 0 R>>\nendobj\n");
    pages_.push_back(page);
    content_.truncate(0);
}

void PdfWriter::setFill(const QColor& c)
{
    if (c == fillColor_)
        return;
    fillColor_ = c;
    content_ += color(c) + " rg\n";
}

void PdfWriter::setStroke(const QColor& c, double width)
{
    if (c != strokeColor_) {
        strokeColor_ = c;
        content_ += color(c) + " RG\n";
    }
    // Widths are compared exactly, so any change writes a new w.
    if (width != strokeWidth_) {
        strokeWidth_ = width;
        put(content_, width);
        content_ += " w\n";
    }
}

void PdfWriter::fill(const QRectF& r, const QColor& c)
{
    setFill(c);
    put(content_, {r.x(), r.y(), r.width(), r.height()});
    content_ += "re f\n";
}

void PdfWriter::line(const QLineF& l, const QColor& c, double width)
{
    setStroke(c, width);
    put(content_, {l.x1(), l.y1()});
    content_ += "m ";
    put(content_, {l.x2(), l.y2()});
    content_ += "l S\n";
}

void PdfWriter::frame(const QRectF& r, const QColor& c, double width)
{
    setStroke(c, width);
    put(content_, {r.x(), r.y(), r.width(), r.height()});
    content_ += "re S\n";
}

void PdfWriter::roundedRect(const QRectF& r, double rx, double ry, const QColor& c, double width, const QColor& fill)
{
    setStroke(c, width);
    if (fill.isValid())
        setFill(fill);
    // Radii are capped at half the side, so opposite corners meet rather than cross.
    rx = std::min(rx, r.width() / 2);
    ry = std::min(ry, r.height() / 2);
    const double kx = rx * kKappa, ky = ry * kKappa;
    const double l = r.left(), t = r.top(), ri = r.right(), b = r.bottom();
    // The path starts just after the top-left corner and runs clockwise on screen through four
    // edges and four quarter curves, then closes. B fills and strokes; S only strokes.
    put(content_, {l + rx, t});
    content_ += "m ";
    put(content_, {ri - rx, t});
    content_ += "l ";
    put(content_, {ri - rx + kx, t, ri, t + ry - ky, ri, t + ry});
    content_ += "c ";
    put(content_, {ri, b - ry});
    content_ += "l ";
    put(content_, {ri, b - ry + ky, ri - rx + kx, b, ri - rx, b});
    content_ += "c ";
    put(content_, {l + rx, b});
    content_ += "l ";
    put(content_, {l + rx - kx, b, l, b - ry + ky, l, b - ry});
    content_ += "c ";
    put(content_, {l, t + ry});
    content_ += "l ";
    put(content_, {l, t + ry - ky, l + rx - kx, t, l + rx, t});
    content_ += fill.isValid() ? "c h B\n" : "c h S\n";
}

void PdfWriter::picture(const QRectF& r, const QImage& image)
{
    // Images are keyed by Qt's cache key. A new key finds 0, and an image drawn again reuses the
    // object written the first time.
    int& object = images_[image.cacheKey()];
    if (object == 0) {
        const bool alpha = image.hasAlphaChannel();
        // Converts to a known byte layout: packed RGB without alpha, or 32-bit ARGB with it, whose
        // alpha goes into a separate gray mask.
        const QImage rgb = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
        QByteArray pixels, mask;
        pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
        for (int y = 0; y < rgb.height(); ++y) {
            if (!alpha) {
                // Copies only width*3 bytes of each scan line, leaving out any padding at the
                // line's end.
                pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
                continue;
            }
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                pixels += char(qRed(line[x]));
                pixels += char(qGreen(line[x]));
                pixels += char(qBlue(line[x]));
                mask += char(qAlpha(line[x]));
            }
        }
        const QByteArray size = "/Width " + QByteArray::number(rgb.width()) + "/Height "
                                + QByteArray::number(rgb.height()) + "/BitsPerComponent 8";
        QByteArray dict = "/Type/XObject/Subtype/Image" + size + "/ColorSpace/DeviceRGB";
        if (alpha) {
            // The mask is its own image object, linked from the colour image as its soft mask.
            const int soft = newObject();
            writeStream(soft, "/Type/XObject/Subtype/Image" + size + "/ColorSpace/DeviceGray", mask);
            dict += "/SMask " + QByteArray::number(soft) + " 0 R";
        }
        object = newObject();
        writeStream(object, dict, pixels);
    }
    content_ += "q ";
    // An image fills the unit square. The matrix scales it to the rectangle and flips it so its
    // top row lands at r.y(), and q and Q confine the change to this image.
    put(content_, {r.width(), 0, 0, -r.height(), r.x(), r.y() + r.height()});
    // The resource name is the object number, and finish lists it under that same name.
    content_ += "cm /Im" + QByteArray::number(object) + " Do Q\n";
}

void PdfWriter::text(const BoxText& box, QPointF at, const QColor& c)
{
    if (!box.layout())
        return;
    // The code is memoised on the box under this writer's id; an empty memo means it has not been
    // built yet.
    QByteArray& code = box.memo(id_);
    if (code.isEmpty()) {
        code = textCode(box);
        code.squeeze();   // kept as long as the text is
    }
    // textCode gives a single space for text without glyphs, so such a box is not rebuilt each
    // time. That space, like an empty code, draws nothing.
    if (code.size() <= 1)   // no glyphs
        return;
    setFill(c);
    // The text matrix flips y back against the page matrix, so glyphs stand upright from the given
    // corner.
    content_ += "BT 1 0 0 -1 ";
    put(content_, {at.x(), at.y()});
    content_ += "Tm\n";
    content_ += code;
    content_ += "ET\n";
}

// The text's glyphs where its layout placed them, moving from the box's
// top-left corner; a single space when it has none. Each glyph is noted with the characters it shows, joined forms
// included, so the text can be read back out of the file.
QByteArray PdfWriter::textCode(const BoxText& box)
{
    const QTextLayout& laid = *box.layout();
    const QPointF at = laid.position();
    bool unread = false;
    QByteArray body;
    QPointF line;   // where the last move went
    for (const QGlyphRun& run : laid.glyphRuns()) {
        // A font that cannot be embedded gives empty code, and the text is not drawn.
        Font* font = fontOf(run.rawFont());
        if (!font)
            return {};
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const double size = run.rawFont().pixelSize();
        // The run's pixel size is in device units, which is what user space is here.
        body += "/F" + QByteArray::number(font->number) + ' ' + QByteArray::number(size, 'f', 3) + " Tf\n";
        bool open = false;
        double lastX = 0, lastY = 0;
        int lastAdvance = 0;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const quint32 g = glyphs[i];
            if (g >= quint32(font->glyphs))
                continue;
            font->used[g] = true;
            unread = unread || !font->unicode.contains(g);
            const double x = at.x() + positions[i].x(), y = at.y() + positions[i].y();
            // A new Td begins each run and each change of baseline by more than 0.01 unit. It
            // moves from the last line start, kept in line.
            if (!open || std::fabs(y - lastY) > 0.01) {
                if (open)
                    body += ">]TJ\n";
                put(body, {x - line.x(), line.y() - y});   // text space has y up
                body += "Td[<";
                line = {x, y};
                open = true;
            } else if (const long adjust = std::lround((lastX + lastAdvance * size / 1000 - x) * 1000 / size)) {
                body += '>' + QByteArray::number(qlonglong(adjust)) + '<';
            }
            hex4(body, g);
            lastX = x;
            lastY = y;
            lastAdvance = font->advance(g);
        }
        if (open)
            body += ">]TJ\n";
    }
    // The text is read back only when some glyph has no characters yet, so repeated text costs
    // nothing more.
    if (unread)
        readGlyphs(laid);
    return body.isEmpty() ? QByteArray(" ") : body;
}

// Which characters the text's new glyphs show: the glyphs of each character
// in turn; a glyph standing for several characters in a row (a ligature)
// shows them all.
void PdfWriter::readGlyphs(const QTextLayout& laid)
{
    struct Seen {
        QString chars;
        QPointF at;    // of the glyph, to tell a ligature from a letter repeated
        int last = 0;  // the character it was last seen for
        bool done = false;
    };
    const QString chars = laid.text();
    QHash<std::pair<Font*, quint32>, Seen> found;
    for (int i = 0; i < chars.size(); ++i) {
        // Format characters and the low half of a surrogate pair have no glyphs of their own. A
        // pair is read as one character of length 2.
        if (chars[i].category() == QChar::Other_Format || chars[i].isLowSurrogate())
            continue;
        const int length = chars[i].isHighSurrogate() && i + 1 < chars.size() ? 2 : 1;
        for (const QGlyphRun& run : laid.glyphRuns(i, length)) {
            Font* font = fontOf(run.rawFont());
            if (!font)
                return;
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype j = 0; j < glyphs.size(); ++j) {
                if (font->unicode.contains(glyphs[j]))
                    continue;
                Seen& seen = found[{font, glyphs[j]}];
                // A glyph's first sighting records its character. The same glyph at the same place
                // for the next character is a ligature, so "f" then "i" on one glyph give "fi".
                // Seen anywhere else, as with the second l of "ll", it keeps what it had.
                if (seen.chars.isEmpty()) {
                    seen = {chars.mid(i, length), positions[j], i};
                } else if (!seen.done && seen.last == i - 1 && seen.at == positions[j]) {
                    seen.chars += chars.mid(i, length);
                    seen.last = i;
                } else {
                    seen.done = true;
                }
            }
        }
    }
    for (auto it = found.begin(); it != found.end(); ++it) {
        QString& text = it->chars;
        // Readers spread a glyph's characters from left to right and then put
        // a right-to-left run in reading order: a right-to-left ligature's
        // characters go in reversed.
        if (text.size() > 1 && (text[0].direction() == QChar::DirR || text[0].direction() == QChar::DirAL))
            std::reverse(text.begin(), text.end());
        // Maps are set only after the whole text is read, so a ligature gets all of its
        // characters.
        it.key().first->unicode.insert(it.key().second, text);
    }
}

PdfWriter::Font* PdfWriter::fontOf(const QRawFont& raw)
{
    for (const auto& [known, font] : rawFonts_)   // the font at each of its sizes
        if (known == raw)
            return font;
    // Each size of a face is a different QRawFont, but all of them share one Font through
    // embeddedFont's key.
    Font* font = embeddedFont(raw);
    if (rawFonts_.size() >= 256)   // a bounded memory, whatever the fonts' engines do
        rawFonts_.clear();
    // A font that could not be embedded is not remembered, so a later use looks it up again.
    if (font)
        rawFonts_.emplace_back(raw, font);
    return font;
}

PdfWriter::Font* PdfWriter::embeddedFont(const QRawFont& raw)
{
    // One Font per family, style name, weight and style, whatever the size.
    const QString key = raw.familyName() + u'|' + raw.styleName() + u'|' + QString::number(raw.weight()) + u'|'
                        + QString::number(int(raw.style()));
    if (Font* known = fontByName_.value(key))
        return known;
    auto font = std::make_unique<Font>();
    font->glyf = raw.fontTable("glyf");
    font->loca = raw.fontTable("loca");
    font->head = raw.fontTable("head");
    font->hhea = raw.fontTable("hhea");
    font->hmtx = raw.fontTable("hmtx");
    font->maxp = raw.fontTable("maxp");
    font->os2 = raw.fontTable("OS/2");
    // Bold or slanted by the font engine rather than by the font: only Qt's own engine draws it so.
    const bool madeBold = raw.weight() >= QFont::DemiBold && u16(font->os2, 4) < 600;
    const bool madeSlanted = raw.style() != QFont::StyleNormal && !(u16(font->os2, 62) & 0x201);
    // A missing table, one shorter than the fields read from it, or engine-made bold or slant
    // makes the whole file fail. Text in such a font is not drawn.
    if (font->glyf.isEmpty() || font->loca.isEmpty() || font->head.size() < 54 || font->hhea.size() < 36
        || font->maxp.size() < 6 || font->os2.size() < 64 || madeBold || madeSlanted) {
        unsupported_ = failed_ = true;
        return nullptr;
    }
    font->cvt = raw.fontTable("cvt ");
    font->fpgm = raw.fontTable("fpgm");
    font->prep = raw.fontTable("prep");
    font->nameTable = raw.fontTable("name");
    font->post = raw.fontTable("post");
    // Kept at 16 or more, so a zero field cannot divide widths by zero.
    font->unitsPerEm = std::max<int>(16, u16(font->head, 18));
    font->glyphs = u16(font->maxp, 4);
    // The metric count is capped at what hmtx really holds.
    font->metrics = std::min<int>(u16(font->hhea, 34), int(font->hmtx.size() / 4));
    font->used.assign(size_t(font->glyphs) + 1, false);
    // The font's place in fonts_ gives its resource name: /F0, /F1 and so on.
    font->number = int(fonts_.size());
    font->object = newObject();
    QString name = raw.familyName() + u'-' + raw.styleName();
    // Keeps only ASCII letters, digits and hyphens for the PDF font name.
    name.removeIf([](QChar c) { return !(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-'; });
    font->name = name;
    fonts_.push_back(std::move(font));
    return fontByName_[key] = fonts_.back().get();
}

void PdfWriter::writeFont(Font& font)
{
    // Four more objects: the descendant CID font, its descriptor, the font program and the
    // ToUnicode map.
    const int descendant = newObject(), descriptor = newObject(), program = newObject(), toUnicode = newObject();
    QByteArray prefix;
    // Six letters from the font's number in base 26, lowest first: 0 gives AAAAAA and 27 gives
    // BBAAAA. With the "+" after them, this marks the name as a subset.
    for (int i = 0, n = font.number; i < 6; ++i, n /= 26)
        prefix += char('A' + n % 26);
    const QByteArray name = prefix + '+' + font.name.toLatin1();
    const double em = 1000.0 / font.unitsPerEm;
    auto scaled = [&](qsizetype at) { return QByteArray::number(std::lround(qint16(u16(font.head, at)) * em)); };
    auto hhea = [&](qsizetype at) { return QByteArray::number(std::lround(qint16(u16(font.hhea, at)) * em)); };

    beginObject(font.object);
    // Identity-H makes each two-byte code a CID, and CIDToGIDMap Identity makes that CID the glyph
    // index. This is why textCode writes glyph numbers directly.
    write("<</Type/Font/Subtype/Type0/BaseFont/" + name + "/Encoding/Identity-H/DescendantFonts["
          + QByteArray::number(descendant) + " 0 R]/ToUnicode " + QByteArray::number(toUnicode) + " 0 R>>\nendobj\n");

    QByteArray widths;
    // Widths go out as runs of consecutive used glyphs: glyphs 3, 4 and 7 give 3[600 600]7[500].
    // Unlisted glyphs take DW 0.
    for (int g = 0; g < font.glyphs; ++g) {
        if (!font.used[size_t(g)])
            continue;
        const bool follows = g > 0 && font.used[size_t(g - 1)];
        if (!follows)
            widths += (widths.isEmpty() ? "" : "]") + QByteArray::number(g) + '[';
        else
            widths += ' ';
        widths += QByteArray::number(font.advance(quint32(g)));
    }
    if (!widths.isEmpty())
        widths += ']';
    beginObject(descendant);
    write("<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name
          + "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor "
          + QByteArray::number(descriptor) + " 0 R/DW 0/W[" + widths + "]/CIDToGIDMap/Identity>>\nendobj\n");

    beginObject(descriptor);
    // Bounding box from head's fields at 36 to 42, ascent and descent from hhea, all scaled to
    // thousandths. The ascent also serves as cap height.
    write("<</Type/FontDescriptor/FontName/" + name + "/Flags 4/FontBBox[" + scaled(36) + ' ' + scaled(38) + ' '
          + scaled(40) + ' ' + scaled(42) + "]/ItalicAngle 0/Ascent " + hhea(4) + "/Descent " + hhea(6)
          + "/CapHeight " + hhea(4) + "/StemV 80/FontFile2 " + QByteArray::number(program) + " 0 R>>\nendobj\n");

    // Subsetting happens here, after every page has marked its glyphs.
    const QByteArray file = font.subset();
    writeStream(program, "/Length1 " + QByteArray::number(file.size()), file);

    QByteArray cmap = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                      "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    std::vector<std::pair<quint32, QString>> pairs(font.unicode.keyValueBegin(), font.unicode.keyValueEnd());
    std::sort(pairs.begin(), pairs.end());
    // Mappings go out in blocks of at most 100, sorted by glyph, with each glyph's characters as
    // UTF-16 hex.
    for (size_t from = 0; from < pairs.size(); from += 100) {
        const size_t to = std::min(pairs.size(), from + 100);
        cmap += QByteArray::number(qulonglong(to - from)) + " beginbfchar\n";
        for (size_t i = from; i < to; ++i) {
            cmap += '<';
            hex4(cmap, pairs[i].first);
            cmap += "><";
            for (QChar ch : pairs[i].second)
                hex4(cmap, ch.unicode());
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    writeStream(toUnicode, {}, cmap);
}

bool PdfWriter::finish()
{
    if (!file_.isOpen())
        return false;
    // Closes the open page, or writes one blank page when there were none, so the page tree always
    // has a page.
    if (inPage_ || pages_.empty()) {
        if (!inPage_)
            newPage();
        endPage();
    }
    // Fonts are written only now, once every page has marked its glyphs and characters.
    for (const auto& font : fonts_)
        writeFont(*font);

    QByteArray resources = "<</ProcSet[/PDF/Text/ImageC]/Font<<";
    for (const auto& font : fonts_)
        resources += "/F" + QByteArray::number(font->number) + ' ' + QByteArray::number(font->object) + " 0 R";
    resources += ">>/XObject<<";
    for (const int image : std::as_const(images_))
        resources += "/Im" + QByteArray::number(image) + ' ' + QByteArray::number(image) + " 0 R";
    // Objects 1 to 4 come last in the file. The cross-reference table records their offsets, so
    // their place in the file does not matter.
    beginObject(resources_);
    write(resources + ">>>>\nendobj\n");

    QByteArray kids;
    for (const int page : pages_)
        kids += QByteArray::number(page) + " 0 R ";
    beginObject(2);
    write("<</Type/Pages/Count " + QByteArray::number(qsizetype(pages_.size())) + "/Kids[" + kids + "]>>\nendobj\n");
    beginObject(1);
    write("<</Type/Catalog/Pages 2 0 R>>\nendobj\n");
    beginObject(4);
    write("<</Title" + utf16Hex(title_) + "/Creator(Tenora)/CreationDate(D:"
          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)>>\nendobj\n");

    const qint64 xref = file_.pos();
    // Entry 0 heads the free list. Every entry is 20 bytes: a 10-digit offset, a generation and a
    // flag.
    QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(offsets_.size())) + "\n0000000000 65535 f \n";
    for (size_t i = 1; i < offsets_.size(); ++i) {
        table += QByteArray::number(offsets_[i]).rightJustified(10, '0') + " 00000 n \n";
        // Written in pieces of about 64 KiB, so a long table is never built whole in memory.
        if (table.size() > 65536 || i + 1 == offsets_.size()) {
            write(table);
            table.clear();
        }
    }
    write(table);
    write("trailer\n<</Size " + QByteArray::number(qsizetype(offsets_.size()))
          + "/Root 1 0 R/Info 4 0 R>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
    // A failed flush, or any earlier failure such as an unsupported font, makes finish return
    // false.
    if (!file_.flush())
        failed_ = true;
    file_.close();
    return !failed_ && file_.error() == QFileDevice::NoError;
}
