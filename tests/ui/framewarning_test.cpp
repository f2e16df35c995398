// The main window's Warning: questions go through the warning dialog, plain
// messages are always shown.
#include <gtest/gtest.h>

#include <optional>

#include "qscore/editors/warning/warningargs.h"
#include "ui/framefixture.h"

namespace qs {
namespace {

class FrameWarning : public test::FrameFixture {};

TEST_F(FrameWarning, QuestionsGoThroughTheDialogAndMessagesAreAlwaysShown)
{
    bool enabled = true;
    const auto isEnabled = [&] { return enabled; };
    const auto setEnabled = [&](bool on) { enabled = on; };
    std::optional<dlg::WarningArgs> seen;
    interaction.SetDialogHandler([&](int id, std::any& record) {
        EXPECT_EQ(id, dlg::kWarningDialogId);
        auto* args = std::any_cast<dlg::WarningArgs*>(record);
        seen = *args;
        args->dontShowAgain = true;
        return platform::Answer::Ok;
    });
    EXPECT_TRUE(frame->Warning("Tie anyway?", IQSBaseWindow::CanDisableWarning::Yes, isEnabled, setEnabled));
    EXPECT_FALSE(enabled);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->caption, frame->windowTitle().toStdString()) << "the window's caption";

    // A plain message ignores the switch.
    EXPECT_TRUE(frame->Warning("Left note already tied.", IQSBaseWindow::CanDisableWarning::No, isEnabled, setEnabled));
    ASSERT_FALSE(interaction.Prompts().empty());
    EXPECT_EQ(interaction.Prompts().back().text, "Left note already tied.");
    EXPECT_EQ(interaction.Prompts().back().buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(interaction.Prompts().back().icon, platform::MessageIcon::None);
    EXPECT_EQ(interaction.Prompts().back().caption, frame->windowTitle().toStdString());
}

// A question the editing code asks on the main window: Yes and No with the
// question sign, under the program's name; only Yes agrees.
TEST_F(FrameWarning, AYesOrNoQuestionAgreesOnlyOnYes)
{
    const std::size_t before = interaction.Prompts().size();
    interaction.QueueAnswer(platform::Answer::Yes);
    EXPECT_TRUE(frame->AskYesNo("Move them?"));
    interaction.QueueAnswer(platform::Answer::No);
    EXPECT_FALSE(frame->AskYesNo("Move them?"));
    ASSERT_EQ(interaction.Prompts().size(), before + 2);
    for (std::size_t i = before; i < before + 2; ++i) {
        const auto& prompt = interaction.Prompts()[i];
        EXPECT_EQ(prompt.text, "Move them?");
        EXPECT_EQ(prompt.buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(prompt.icon, platform::MessageIcon::Question);
        EXPECT_EQ(prompt.caption, "Quillstave Vododava");
    }
}

} // namespace
} // namespace qs
