/*
 * Shared screen styling helpers: the house colours, picture loading from the compiled-in
 * resources, a picture-backed frame, a clickable label, and palette and font helpers. Pictures
 * come from the resource bundle, registered before each load. Read-only greying and amount
 * colouring share two dynamic properties on each box: "amountColour" marks a ledger amount that
 * keeps its colour, and "greyedReadOnly" records which background was last applied, so a box is
 * only repainted when its read-only state differs from that record.
 */
#include "screenkit/HouseLook.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

// The pictures live in a static library, so they are registered by hand;
// registering again is a no-op.
static void registerPictures()
{
    Q_INIT_RESOURCE(pictures);
}

QPixmap housePicture(const QString& name)
{
    registerPictures();
    // The name is taken relative to the ":/pictures/" resource prefix; an unknown name gives a
    // null pixmap.
    return QPixmap(QStringLiteral(":/pictures/") + name);
}

PictureFrame::PictureFrame(const QPixmap& picture, QWidget* parent) : QFrame(parent), picture_(picture) {}

void PictureFrame::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureFrame::paintEvent(QPaintEvent* event)
{
    {
        // The painter is scoped so it is destroyed before QFrame paints its border on top of the
        // picture, since one widget cannot have two active painters at once.
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_);
    }
    QFrame::paintEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Emits only when the left button is released inside the label, so a press that is dragged off
    // the label before release is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void paintScreenBackground(QWidget* screen)
{
    QPalette pal = screen->palette();
    pal.setColor(QPalette::Window, House::background);
    screen->setPalette(pal);
    screen->setAutoFillBackground(true);
}

void centreHorizontally(QWidget* frame)
{
    const QWidget* parent = frame->parentWidget();
    if (!parent)
        return;
    // The vertical position is kept. When the frame is wider than its parent, the offset is
    // clamped to 0 so the left edge stays visible rather than going negative.
    frame->move(qMax(0, (parent->width() - frame->width()) / 2), frame->y());
}

void setPointFont(QWidget* w, int pointSize, bool bold)
{
    QFont f = w->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    w->setFont(f);
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    // WindowText covers labels and Text covers edit boxes, so the one call serves both.
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

namespace {

// Follows a box's read-only state with its background.
class ReadOnlyLook : public QObject {
public:
    using QObject::QObject;

    static void apply(QLineEdit* box)
    {
        // Amount boxes are skipped entirely, so colourAmountBox's Base colour survives locking and
        // unlocking.
        if (box->property("amountColour").isValid())
            return;   // a ledger amount keeps its colour
        const bool greyed = box->property("greyedReadOnly").toBool();
        // An unset "greyedReadOnly" reads as false, so a box that was never greyed and is editable
        // needs no change.
        if (box->isReadOnly() == greyed)
            return;
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base,
                     box->isReadOnly() ? House::readOnlyBox : QApplication::palette(box).color(QPalette::Base));
        box->setPalette(pal);
        box->setProperty("greyedReadOnly", box->isReadOnly());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ReadOnlyChange) {
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                apply(box);
        }
        // Returning false lets the box still handle the event itself.
        return false;
    }
};

}  // namespace

void colourAmountBox(QLineEdit* box, const QColor& colour)
{
    box->setAlignment(Qt::AlignCenter);
    // This property makes ReadOnlyLook leave the box's background alone from now on.
    box->setProperty("amountColour", colour);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colour);
    box->setPalette(pal);
}

void greyReadOnlyBoxes(QWidget* root)
{
    // One filter object for the whole program, owned by the application object.
    static auto* look = new ReadOnlyLook(qApp);
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        // Removing before installing means a repeated call for the same root leaves the filter
        // installed once per box. Only boxes that exist under root at the time of the call are
        // covered.
        box->removeEventFilter(look);
        box->installEventFilter(look);
        ReadOnlyLook::apply(box);
    }
}
