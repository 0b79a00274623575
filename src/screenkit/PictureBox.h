#pragma once

#include "screenkit/HouseLook.h"

#include <QByteArray>

// A bordered picture stretched over its frame, shown straight from the bytes
// of a picture file (no file on disk in between); a double click asks for a
// new one.
class PictureBox : public PictureFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows the picture the bytes hold; false, and an empty frame, when they
    // hold none.
    bool showBytes(const QByteArray& bytes);
    void clearPicture() { setPicture(QPixmap()); }
    bool hasPicture() const { return !picture().isNull(); }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
