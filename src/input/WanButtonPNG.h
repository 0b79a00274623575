#pragma once

#include <QAbstractButton>
#include <QPixmap>

// The picture button of the screens: a caption on a drawn face with an
// optional picture, the click, the enabled state, the focus, and a key signal
// carrying the key code (13 Enter, 32 Space, 27 Escape, 8 Backspace, letters
// and digits as their upper-case character code). Enter and Space do not click
// it by themselves; KeyRule::buttonKeys adds that on the buttons that want it.
class WanButtonPNG : public QAbstractButton {
    Q_OBJECT
public:
    explicit WanButtonPNG(const QString& caption = {}, QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The code a key press carries on the keyDown signal.
    static int keyCode(const QKeyEvent* event);

signals:
    void keyDown(int keyCode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
};
