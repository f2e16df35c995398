// Questions the user may switch off: the warning dialog and the function that runs it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include <optional>
#include <utility>

#include "qscore/dlg/showwarning.h"
#include "qscore/dlg/warningdlg.h"
#include "testsupport/scripteduserinteraction.h"

namespace qs {
namespace {

// The switch where a caller keeps it, and what the dialog is answered.
struct Question {
    bool enabled{true};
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
    return [=](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kWarningDialogId);
        auto* args = std::any_cast<dlg::WarningArgs*>(record);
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
        test::ScriptedUserInteraction interaction;
        std::optional<dlg::WarningArgs> seen;
        interaction.SetDialogHandler(Answering(c.answer, c.tick, &seen));
        Question question;
        EXPECT_EQ(dlg::ShowWarning(interaction, "Caption", "Tie anyway?", question.isEnabled(), question.setEnabled()),
                  c.result)
            << c.what;
        EXPECT_EQ(question.enabled, c.enabledAfter) << c.what;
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
    EXPECT_EQ(question.stores, 0);
}

TEST(WarningDlg, ShowsTheRecordAndWritesTheBoxBackOnlyOnOk)
{
    dlg::WarningArgs args{"Notes have different pitches. Tie anyway?", false, ""};
    {
        dlg::WarningDlg dialog(nullptr, args);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Quillstave Vododava") << "an empty caption keeps the dialog's";
        EXPECT_EQ(dialog.TextLabel()->text().toStdString(), args.text);
        EXPECT_EQ(dialog.DontShowAgainBox()->text().toStdString(), "Don't show me this message again");
        dialog.DontShowAgainBox()->setChecked(true);
        dialog.reject();
    }
    EXPECT_FALSE(args.dontShowAgain);
    args.caption = "Quillstave Vododava - Song.qsw";
    dlg::WarningDlg dialog(nullptr, args);
    EXPECT_EQ(dialog.windowTitle().toStdString(), args.caption);
    dialog.DontShowAgainBox()->setChecked(true);
    dialog.accept();
    EXPECT_TRUE(args.dontShowAgain);
}

} // namespace
} // namespace qs
