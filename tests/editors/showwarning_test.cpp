// Questions the user may switch off: the function that runs the warning dialog.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "qscore/editors/warning/showwarning.h"
#include "qscore/editors/warning/warningargs.h"
#include "testsupport/scripteduserinteraction.h"

namespace qs {
namespace {

// The switch where a caller keeps it, and what the dialog is answered.
struct Question {
    // The accessors below capture this object's address, so a Question has to stay in place and
    // outlive the ShowWarning call that uses them.
    bool enabled{true};
    // Counts writes, so a test can tell a switch left alone from one stored again with the same
    // value.
    int stores{0};
    std::function<bool()> isEnabled()
    {
        return [this] { return enabled; };
    }
    std::function<void(bool)> setEnabled()
    {
        return [this](bool on) {
            enabled = on;
            ++stores;
        };
    }
};

test::ScriptedUserInteraction::DialogHandler Answering(platform::Answer answer, bool tick,
                                                       std::optional<dlg::WarningArgs>* seen = nullptr)
{
    // The handler copies the pointer, not the optional behind it, so the caller's optional must
    // live as long as the handler.
    return [=](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kWarningDialogId);
        // The record carries a pointer, so the tick written below lands in the caller's own
        // arguments.
        auto* args = std::any_cast<dlg::WarningArgs*>(record);
        // Copied before the tick is written; otherwise the check that the box starts clear would
        // see the scripted answer.
        if (seen) *seen = *args;
        args->dontShowAgain = tick;
        return answer;
    };
}

TEST(ShowWarning, TheSwitchIsTurnedOffOnlyByOkWithTheBoxTicked)
{
    const struct {
        const char* what;
        platform::Answer answer;
        bool tick;
        bool result;
        bool enabledAfter;
    } cases[] = {
        {"OK", platform::Answer::Ok, false, true, true},
        {"OK, box ticked", platform::Answer::Ok, true, true, false},
        {"Cancel, box ticked", platform::Answer::Cancel, true, false, true},
    };
    for (const auto& c : cases) {
        // Each row gets its own interaction and Question, as a switch turned off by the second row
        // would keep the third row's dialog from opening.
        test::ScriptedUserInteraction interaction;
        std::optional<dlg::WarningArgs> seen;
        interaction.SetDialogHandler(Answering(c.answer, c.tick, &seen));
        Question question;
        EXPECT_EQ(dlg::ShowWarning(interaction, "Caption", "Tie anyway?", question.isEnabled(), question.setEnabled()),
                  c.result)
            << c.what;
        EXPECT_EQ(question.enabled, c.enabledAfter) << c.what;
        // Stays empty if no dialog opened, and the lines below dereference it.
        ASSERT_TRUE(seen) << c.what;
        EXPECT_EQ(seen->text, "Tie anyway?");
        EXPECT_EQ(seen->caption, "Caption");
        EXPECT_FALSE(seen->dontShowAgain) << "the box starts clear";
    }
}

TEST(ShowWarning, AQuestionSwitchedOffIsAnsweredYesWithoutAWindow)
{
    test::ScriptedUserInteraction interaction;
    Question question{.enabled = false};
    EXPECT_TRUE(dlg::ShowWarning(interaction, "", "Tie anyway?", question.isEnabled(), question.setEnabled()));
    EXPECT_TRUE(interaction.Prompts().empty());
    // The switch is only read on this path: storing false again would leave the same value but
    // raise the count.
    EXPECT_EQ(question.stores, 0);
}

} // namespace
} // namespace qs
