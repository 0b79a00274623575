#pragma once

// The services of a benchmark's program, where no one sits at the screen.
#include "data/AppContext.h"

#include <QDate>

#include <iostream>
#include <memory>

namespace bench {

// Questions are answered Yes (or with their default button); critical
// messages, or every message when `printAll`, go to the error stream.
class Messages : public MessageBoxes {
public:
    Messages(bool answerYes, bool printAll) : answerYes_(answerYes), printAll_(printAll) {}
    MsgAnswer show(const Message& m) override
    {
        if (printAll_ || m.icon == MsgIcon::Critical)
            std::cerr << "message: " << m.text.toStdString() << "\n";
        if (m.buttons == MsgButtons::YesNo && answerYes_)
            return MsgAnswer::Yes;
        return m.defaultButton;
    }

private:
    bool answerYes_;
    bool printAll_;
};

class NoDialogs : public FileDialogs {
public:
    QString openFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
};

class FixedToday : public Clock {
public:
    QDate today() const override { return {2026, 12, 10}; }
};

// A program over `folder` (its Database folder holds the database).
inline std::unique_ptr<AppContext> makeApp(const QString& folder, bool answerYes = false, bool printAll = false)
{
    return std::make_unique<AppContext>(folder, std::make_unique<Messages>(answerYes, printAll),
                                        std::make_unique<NoDialogs>(), std::make_unique<FixedToday>(), nullptr);
}

}  // namespace bench
