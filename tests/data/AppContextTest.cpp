// The program's context is whole once built: nothing is left for a screen to fill.
#include "TestApp.h"

#include <QDir>
#include <gtest/gtest.h>
#include <type_traits>

TEST(AppContextTest, IsWholeWhenBuilt)
{
    auto messages = std::make_unique<RecordingMessages>();
    auto clock = std::make_unique<FixedClock>();
    RecordingMessages* shown = messages.get();
    clock->day = QDate(2026, 3, 1);
    const QString folder = QDir::tempPath() + "/tenora-context";
    AppContext app(folder, std::move(messages), std::make_unique<ScriptedDialogs>(), std::move(clock), nullptr);

    static_assert(std::is_const_v<decltype(app.passwords)>, "the password store is handed in when built");
    EXPECT_EQ(app.passwords, nullptr);

    // The services handed in are the ones it uses.
    EXPECT_EQ(app.workingDate(), QDate(2026, 3, 1));
    app.msg("Saved", "Info", MsgIcon::Information);
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->last().text, "Saved");
}
