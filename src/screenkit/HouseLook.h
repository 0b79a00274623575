#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>

class QLineEdit;

// The look every screen shares: its colours, fonts and pictures.
namespace House {
inline const QColor background{0xee, 0xf3, 0xf9};   // a screen's own light background
inline const QColor band{0x1f, 0x56, 0x9c};         // title bands
inline const QColor bandText{Qt::white};
inline const QColor readOnlyBox{0xe4, 0xe7, 0xec};  // a box the user cannot type into
// The amount boxes of a ledger entry: the debit (received, recovered), the
// credit (due, paid out) and the new balance.
inline const QColor ledgerDebit{0xc8, 0xf5, 0xc8};
inline const QColor ledgerCredit{0xff, 0xd9, 0xa8};
inline const QColor ledgerNewBalance{0xff, 0xff, 0xc0};
// The business's name on the splash, the login and the dashboard.
inline const QColor nameText{0x12, 0x2a, 0x4f};
inline const QColor splashText{0x0b, 0x24, 0x6b};   // the address lines of the splash
inline const QColor loginHeading{0xf2, 0xb7, 0x2e};
// A warning or closing mark (the login's close box, the password title).
inline const QColor alert{0xc8, 0x10, 0x2e};
inline const QColor newPasswordBox{0xd8, 0xf5, 0xd0};   // the boxes of a new password
inline const QColor pathText{0x00, 0x00, 0x8b};          // a folder shown on a settings screen
inline const QColor workspace{0xf4, 0xf7, 0xfb};        // the main window behind its screens
inline const QColor menuHighlight{0xff, 0xf2, 0x7a};    // the selected menu item, its text in `alert`
inline const QColor disabledText{0x9a, 0x9a, 0x9a};
inline const QColor separator{0xd0, 0xd0, 0xd0};
// The bar of a ledger's balance, under its grid.
inline const QColor balanceBar{0x1d, 0x7a, 0x35};
inline const QColor balanceBarText{Qt::white};
inline constexpr int captionPoints = 10;
inline constexpr int titlePoints = 16;
}  // namespace House

// A picture of the screens by file name (":/pictures/<name>").
QPixmap housePicture(const QString& name);

// A frame whose background is a picture stretched over it.
class PictureFrame : public QFrame {
    Q_OBJECT
public:
    explicit PictureFrame(const QPixmap& picture, QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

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
void paintScreenBackground(QWidget* screen);
// Moves `frame` so that it is centred across its parent's width.
void centreHorizontally(QWidget* frame);
// The widget's font in the given point size, bold or not.
void setPointFont(QWidget* w, int pointSize, bool bold = false);
// Every one-line box under `root` is greyed while it is read-only, now and
// whenever it is locked or unlocked later.
void greyReadOnlyBoxes(QWidget* root);
// An amount box of a ledger entry in its colour (House::ledgerDebit...), the
// amount centred; read-only, it keeps its colour.
void colourAmountBox(QLineEdit* box, const QColor& colour);
// The widget's text colour.
void setTextColour(QWidget* w, const QColor& colour);
