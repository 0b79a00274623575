/*
 * Converts between twips and pixels at 1440 twips to the inch. It uses the widget's logical DPI,
 * else the primary screen's, else 96; at 96 DPI, 1440 twips are 96 pixels.
 */
#include "data/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
double logicalDpi(const QWidget* w)
{
    if (w)
        return w->logicalDpiX();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchX();
    return 96.0;
}
} // namespace

int TwipsToPixels(int twips, const QWidget* widget)
{
    return int(std::lround(twips * logicalDpi(widget) / 1440.0));
}

int PixelsToTwips(int pixels, const QWidget* widget)
{
    return int(std::lround(pixels * 1440.0 / logicalDpi(widget)));
}
