/*
 * Draws and sizes a custom push button and turns its key presses into numeric key codes. The
 * constructor lets it take the focus by Tab and by click and makes it repaint on hover. setPicture
 * stores the pixmap, then asks for a new layout size and a repaint; sizeHint and paintEvent use
 * the same 24-pixel picture slot and margins. Every key press raises keyDown first, and Space or
 * Select are swallowed on press and on release, so the keyboard never clicks the button by itself.
 */
#include "input/WanButtonPNG.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

WanButtonPNG::WanButtonPNG(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void WanButtonPNG::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    updateGeometry();
    update();
}

QSize WanButtonPNG::sizeHint() const
{
    // The base is the caption width plus 28 by the font height plus 14; a picture adds 30 to the
    // width for the 24-pixel picture and its gap. A 50-pixel caption with a 16-pixel font height
    // gives 78 x 30, or 108 x 34 with a picture.
    const QFontMetrics fm(font());
    QString caption = text();
    // Each '&' is removed before measuring, since the mnemonic mark it usually is takes no width
    // when drawn.
    caption.remove(u'&');
    int w = fm.horizontalAdvance(caption) + 28;
    int h = fm.height() + 14;
    if (!picture_.isNull()) {
        if (caption.isEmpty())
            return {40, qMax(h, 34)};   // a picture alone makes a square-ish button
        w += 24 + 6;
        h = qMax(h, 24 + 10);
    }
    return {qMax(w, 72), qMax(h, 30)};
}

QSize WanButtonPNG::minimumSizeHint() const
{
    return {24, 20};
}

int WanButtonPNG::keyCode(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Space: return 32;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: return event->key();   // letters and digits are their character codes
    }
}

void WanButtonPNG::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(keyCode(event));
    // The base class would press the button on Space; here only the screens
    // decide what a key does.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        event->accept();
        return;
    }
    // The QAbstractButton handler is bypassed, so every other key gets QWidget's default handling.
    QWidget::keyPressEvent(event);
}

void WanButtonPNG::keyReleaseEvent(QKeyEvent* event)
{
    // This matches the swallowed press, so the base class sees neither half of a Space or Select
    // key.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void WanButtonPNG::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool on = isEnabled();
    const bool down = isDown();
    const bool hover = on && underMouse();

    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    // Disabled takes precedence over pressed, and pressed over hover.
    if (!on) {
        fill.setColorAt(0, QColor(0xe4, 0xe4, 0xe4));
        fill.setColorAt(1, QColor(0xc8, 0xc8, 0xc8));
    } else if (down) {
        fill.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
        fill.setColorAt(1, QColor(0x2f, 0x6f, 0xb5));
    } else {
        fill.setColorAt(0, hover ? QColor(0x6f, 0xa8, 0xe8) : QColor(0x5a, 0x96, 0xdc));
        fill.setColorAt(1, hover ? QColor(0x2b, 0x66, 0xb0) : QColor(0x1f, 0x56, 0x9c));
    }
    QPainterPath path;
    path.addRoundedRect(face, 6, 6);
    p.fillPath(path, fill);
    p.setPen(QPen(on ? QColor(0x12, 0x35, 0x66) : QColor(0xa0, 0xa0, 0xa0), 1));
    p.drawPath(path);
    if (hasFocus()) {
        p.setPen(QPen(QColor(0xff, 0xd8, 0x40), 2));
        p.drawRoundedRect(face.adjusted(2, 2, -2, -2), 4, 4);
    }

    QRect area = rect().adjusted(8, 4, -8, -4);
    if (!picture_.isNull()) {
        const int side = qMin(24, area.height());
        // A button without a caption shows its picture in the middle.
        const int left = text().isEmpty() ? area.center().x() - side / 2 : area.left();
        const QRect pic(left, area.center().y() - side / 2, side, side);
        p.setOpacity(on ? 1.0 : 0.4);
        p.drawPixmap(pic, picture_);
        p.setOpacity(1.0);
        area.setLeft(pic.right() + 6);
    }
    p.setPen(on ? Qt::white : QColor(0x80, 0x80, 0x80));
    p.setFont(font());
    p.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
