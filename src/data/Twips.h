#pragma once

class QWidget;

// Screen sizes are given in twips: 1440 to the inch at the screen's logical DPI.
int TwipsToPixels(int twips, const QWidget* widget = nullptr);
int PixelsToTwips(int pixels, const QWidget* widget = nullptr);
