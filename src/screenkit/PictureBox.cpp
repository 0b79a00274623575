/*
 * A bordered picture frame that loads its picture from in-memory file bytes and signals a left
 * double click.
 */
#include "screenkit/PictureBox.h"

#include <QMouseEvent>

PictureBox::PictureBox(QWidget* parent) : PictureFrame(QPixmap(), parent)
{
    setFrameShape(QFrame::Box);
}

bool PictureBox::showBytes(const QByteArray& bytes)
{
    QPixmap shown;
    // Empty bytes, or bytes that fail to decode, leave a null pixmap, which clears the frame and
    // makes the call return false.
    if (!bytes.isEmpty())
        shown.loadFromData(bytes);
    setPicture(shown);
    return !shown.isNull();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    PictureFrame::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
