#include "reports/engine/Caption.h"

Caption& Caption::fixed(const QString& text)
{
    if (!text.isEmpty())
        pieces_.push_back({text, false});
    return *this;
}

Caption& Caption::inserted(const QString& text)
{
    if (!text.isEmpty())
        pieces_.push_back({text, true});
    return *this;
}

QString Caption::text() const
{
    QString all;
    for (const CaptionPiece& p : pieces_)
        all += p.text;
    return all;
}
