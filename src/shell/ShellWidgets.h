#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>

// A shell picture by file name (":/pictures/<name>").
QPixmap ShellPicture(const QString& name);

// A frame whose background is a picture stretched over it.
class PictureFrame : public QFrame {
    Q_OBJECT
public:
    explicit PictureFrame(const QPixmap& picture, QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// A picture or caption that reports a click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A screen's own light background.
void PaintScreenBackground(QWidget* screen);
// Moves `frame` so that it is centred across its parent's width.
void CentreHorizontally(QWidget* frame);
// A label in the given point size, bold or not.
void SetFont(QWidget* w, int pointSize, bool bold = false);
