/*
 * Builds a caption as a list of pieces, each fixed or inserted. Empty text adds no piece, and
 * text() joins what remains in order.
 */
#include "reports/engine/Caption.h"

#include "data/AccessRoutines.h"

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

Caption& Caption::insertedListEntry(const QString& entry)
{
    const QString name = ListEntryName(entry);
    // The number is the trimmed entry with the name's length cut off its end, trimmed again. A
    // 5-character name in "12      Smith" leaves "12".
    const QString number = entry.trimmed().left(entry.trimmed().size() - name.size()).trimmed();
    inserted(number);
    // With no name, only the number is inserted, without the gap of spaces.
    if (!name.isEmpty())
        fixed(QStringLiteral("      ")).inserted(name);
    return *this;
}
