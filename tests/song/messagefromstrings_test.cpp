/*
 * Checks that a message box is built from a string id and a style number, and that ids or styles
 * it does not know fall back to plain values instead of suppressing the box.
 */
#include <gtest/gtest.h>

#include "common/stringtable.h"
#include "qscore/song/messagefromstrings.h"
#include "testsupport/scripteduserinteraction.h"

namespace {

using platform::Answer;
using platform::MessageButtons;
using platform::MessageIcon;

TEST(ShowMessageFromStrings, ShowsTheStringUnderTheProgramCaption)
{
    qs::test::ScriptedUserInteraction ui;
    // The answer must be queued first, because the box is answered during the call.
    ui.QueueAnswer(Answer::Yes);
    EXPECT_EQ(qs::ShowMessageFromStrings(ui, 448, 0x34), Answer::Yes);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    const auto& shown = ui.Prompts()[0];
    EXPECT_EQ(shown.caption, "Quillstave Vododava");
    EXPECT_EQ(shown.text, "There is no data to play");
    EXPECT_EQ(shown.buttons, MessageButtons::YesNo);
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
}

TEST(ShowMessageFromStrings, UnknownIdsAndStylesStillShowABox)
{
    qs::test::ScriptedUserInteraction ui;
    // No answer is queued here, and the result is still Ok.
    EXPECT_EQ(qs::ShowMessageFromStrings(ui, 999999, 0x5F), Answer::Ok);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "");
    EXPECT_EQ(ui.Prompts()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(ui.Prompts()[0].icon, MessageIcon::None);
    EXPECT_EQ(qs::LoadProgramString(-1), "");
}

} // namespace
