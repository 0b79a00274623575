#pragma once

// The services of a benchmark's program, where no one sits at the screen.
#include "BuildingGenerator.h"
#include "data/AppContext.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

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

class FixedToday : public Clock {
public:
    QDate today() const override { return {2026, 12, 10}; }
};

// A program over `folder` (its Database folder holds the database).
inline std::unique_ptr<AppContext> makeApp(const QString& folder, bool answerYes = false, bool printAll = false)
{
    return std::make_unique<AppContext>(folder, std::make_unique<Messages>(answerYes, printAll),
                                        MakeNoDialogs(), std::make_unique<FixedToday>(), nullptr);
}

// A benchmark's command line: "--db=PATH" names the ten-year building, made
// there (about a minute) when the file does not exist yet, or in `scratch`
// without it; "--size=N" makes it with N times the history (see
// BuildingSize::times); the other arguments are the benchmark library's.
struct BuildingArgs {
    std::string path;
    std::vector<char*> rest;
};

inline BuildingArgs buildingFromArgs(int argc, char** argv, const QTemporaryDir& scratch)
{
    BuildingArgs args;
    int factor = 1;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--db=", 5) == 0)
            args.path = argv[i] + 5;
        else if (std::strncmp(argv[i], "--size=", 7) == 0)
            factor = std::max(1, std::atoi(argv[i] + 7));
        else
            args.rest.push_back(argv[i]);
    }
    if (args.path.empty())
        args.path = scratch.filePath(QStringLiteral("VezirAziv.accdb")).toStdString();
    if (!QFile::exists(QString::fromStdString(args.path))) {
        std::cerr << "Generating " << 10 * factor << " years of a 300-room building...\n";
        GenerateBuilding(TENORA_DELIVERED_DB, args.path, BuildingSize::times(factor));
    }
    return args;
}

}  // namespace bench
