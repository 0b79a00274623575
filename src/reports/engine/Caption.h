#pragma once

#include <QString>
#include <vector>

// A label's caption: fixed words of the layout or of the opener, with text
// from the database inserted between them. Inserted text prints in its own
// direction, isolated from its neighbours (a right-to-left name does not turn
// the date after it around), and a caption too long for its box is cut in its
// inserted pieces, never in its fixed words.
struct CaptionPiece {
    QString text;
    bool inserted = false;

    bool operator==(const CaptionPiece&) const = default;
};

class Caption {
public:
    Caption() = default;
    // Fixed words only, as the layouts store them.
    Caption(const QString& fixedText) { fixed(fixedText); }
    Caption(const char* fixedText) { fixed(QString::fromUtf8(fixedText)); }

    Caption& fixed(const QString& text);
    Caption& inserted(const QString& text);
    // A list entry "number      name" from the database: number and name are
    // inserted apart, so a right-to-left name never moves the number after it.
    Caption& insertedListEntry(const QString& entry);
    // A caption that is text from the database alone.
    static Caption fromData(const QString& text) { return Caption().inserted(text); }

    const std::vector<CaptionPiece>& pieces() const { return pieces_; }
    // The whole caption as it reads.
    QString text() const;
    bool isEmpty() const { return text().isEmpty(); }

    bool operator==(const Caption&) const = default;

private:
    std::vector<CaptionPiece> pieces_;
};
