/*
 * Runs the multi-bar rest dialog against scripted answers and checks the stored number, the undo
 * step, the warning after OK and the refusal to open during playback. Answer sets the reply and
 * the number to enter; Edit from the fixture then runs the editor. A scripted answer stays in
 * force for later edits until another one replaces it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/editors/markings/multibarrestregioneditor.h"
#include "qscore/markings/multibarrestregion.h"
#include "testsupport/editors/markingeditorfixture.h"

namespace qs::test {
namespace {

using dlg::MultiBarRestArgs;

class MultiBarRestRegionEditorTest : public MarkingEditorFixture {
protected:
    void Answer(platform::Answer answer, int bars)
    {
        PlayUser<MultiBarRestArgs>(dlg::kMultiBarRestDialogId, answer,
                                   [bars](MultiBarRestArgs& args) { args.numberToShow = bars; });
    }
};

TEST_F(MultiBarRestRegionEditorTest, OpensWithTheStoredNumberAndStoresTheNewOneInOneUndoStep)
{
    const auto rest = AddRest(8);
    Answer(platform::Answer::Ok, 12);
    const std::string captionBefore = UndoCaption();
    // Emptied so that a refresh from adding the rest cannot satisfy the check below.
    refreshed.clear();
    EXPECT_TRUE(Edit(rest));
    EXPECT_EQ(std::any_cast<MultiBarRestArgs>(shown).numberToShow, 8);
    EXPECT_EQ(rest->GetNumberToShow(), 12);
    EXPECT_EQ(UndoCaption(), "Multi-bar Rest");
    EXPECT_NE(std::ranges::find(refreshed, rest.get()), refreshed.end());
    song->Undo();
    EXPECT_EQ(UndoCaption(), captionBefore);
    EXPECT_EQ(rest->GetNumberToShow(), 8);
    // Counted after the undo; the cancelled and the refused edit must both leave this count as it
    // is.
    const int before = UndoCount();

    Answer(platform::Answer::Cancel, 3);
    EXPECT_FALSE(Edit(rest));
    EXPECT_EQ(rest->GetNumberToShow(), 8);
    // The user presses OK, but 40000 is above 32767, so the edit ends as false and the rest keeps
    // its 8.
    Answer(platform::Answer::Ok, 40000);
    EXPECT_FALSE(Edit(rest));
    EXPECT_EQ(ui.Texts().back(), "The number to show must be from 0 to 32767.");
    EXPECT_EQ(rest->GetNumberToShow(), 8);
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(MultiBarRestRegionEditorTest, TheWarningFollowsEveryOkUntilSwitchedOff)
{
    const auto rest = AddRest(4);
    Answer(platform::Answer::Ok, 5);
    EXPECT_TRUE(Edit(rest));
    EXPECT_TRUE(Edit(rest));
    ASSERT_EQ(editorFrame.warnings.size(), 2u);
    EXPECT_EQ(editorFrame.warnings[0], dlg::kPrintOnSingleStaveWarning);
    EXPECT_EQ(editorFrame.warnings[0].size(), 240u);

    // The third OK still shows the warning, and it is switched off there. The fourth finds the
    // setting false and adds none, so the count stops at 3.
    editorFrame.switchOffWarnings = true;
    EXPECT_TRUE(Edit(rest));
    EXPECT_FALSE(config->GetBool("Warnings.PrintOnSingleStave", true));
    EXPECT_TRUE(Edit(rest));
    EXPECT_EQ(editorFrame.warnings.size(), 3u);

    Answer(platform::Answer::Cancel, 5);
    // With the warning enabled again, only the Cancel can explain why the count stays at 3.
    config->SetBool("Warnings.PrintOnSingleStave", true);
    EXPECT_FALSE(Edit(rest));
    EXPECT_EQ(editorFrame.warnings.size(), 3u);
}

TEST_F(MultiBarRestRegionEditorTest, NothingOpensWhilePlaying)
{
    const auto rest = AddRest(4);
    Answer(platform::Answer::Ok, 5);
    SetPlaying(true);
    EXPECT_FALSE(Edit(rest));
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(rest->GetNumberToShow(), 4);
}

} // namespace
} // namespace qs::test
