/*
 * Checks how a repeat ending's number is edited through the region dialog. A test adds an ending,
 * scripts the user's answer with PlayUser or Answer, and then calls Edit, so the script has to be
 * in place before Edit runs. What the dialog opened with is read back from shown, and the outcome
 * from the ending itself, the undo caption and the refusal text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qscore/editors/markings/regioneditor.h"
#include "qscore/markings/repeatcontinue.h"
#include "qscore/markings/repeatregion.h"
#include "testsupport/editors/markingeditorfixture.h"

namespace qs::test {
namespace {

using dlg::RegionArgs;

class RepeatRegionEditorTest : public MarkingEditorFixture {
protected:
    void Answer(platform::Answer answer, int number)
    {
        PlayUser<RegionArgs>(dlg::kRegionDialogId, answer, [number](RegionArgs& args) { args.number = number; });
    }
};

class BothEndingsTest : public RepeatRegionEditorTest, public ::testing::WithParamInterface<ObjectType> {};

TEST_P(BothEndingsTest, OpensWithTheStoredNumberAndStoresTheChoiceInOneUndoStep)
{
    const auto ending = AddEnding(GetParam(), 3);
    PlayUser<RegionArgs>(dlg::kRegionDialogId, platform::Answer::Ok);
    EXPECT_TRUE(Edit(ending));
    EXPECT_EQ(std::any_cast<RegionArgs>(shown).number, 3);
    EXPECT_EQ(ending->GetNumberToShow(), 3);

    Answer(platform::Answer::Ok, 0);
    // Dropping earlier notices lets the search below prove that this edit refreshed the ending.
    refreshed.clear();
    EXPECT_TRUE(Edit(ending));
    EXPECT_EQ(ending->GetNumberToShow(), 0);
    EXPECT_EQ(UndoCaption(), "Edit Repeat");
    EXPECT_NE(std::ranges::find(refreshed, ending.get()), refreshed.end());
    song->Undo();
    EXPECT_EQ(ending->GetNumberToShow(), 3);

    // The script still writes 2 into the record, so the 3 found afterwards shows that Cancel
    // discards it.
    Answer(platform::Answer::Cancel, 2);
    EXPECT_FALSE(Edit(ending));
    EXPECT_EQ(ending->GetNumberToShow(), 3);
}

TEST_P(BothEndingsTest, NothingOpensWhilePlayingAndALockedTrackKeepsTheNumber)
{
    const auto track = AddTrack("Locked");
    const auto ending = AddEnding(GetParam(), 2, track);
    Answer(platform::Answer::Ok, 4);
    SetPlaying(true);
    EXPECT_FALSE(Edit(ending));
    EXPECT_EQ(dialogRuns, 0);
    SetPlaying(false);
    track->SetEditable(false);
    // Edit returns true here although the number stays 2, so its result alone does not prove that
    // anything was stored.
    EXPECT_TRUE(Edit(ending));
    EXPECT_EQ(ending->GetNumberToShow(), 2);
}

INSTANTIATE_TEST_SUITE_P(RepeatAndContinue, BothEndingsTest,
                         ::testing::Values(ObjectType::RepeatRegion, ObjectType::RepeatContinue),
                         [](const ::testing::TestParamInfo<ObjectType>& info) {
                             // GoogleTest needs these suffixes to be unique and made of plain
                             // letters or digits.
                             return info.param == ObjectType::RepeatRegion ? "RepeatRegion" : "RepeatContinue";
                         });

TEST_F(RepeatRegionEditorTest, ANumberNoButtonShowsIsFilledAsNoneAndMustBeChosen)
{
    const auto ending = AddEnding(ObjectType::RepeatRegion, 7);
    EXPECT_EQ(dlg::FillRegionArgs(*ending).number, -1);
    PlayUser<RegionArgs>(dlg::kRegionDialogId, platform::Answer::Ok, {}, true);
    EXPECT_FALSE(Edit(ending));
    EXPECT_EQ(refusal, "Choose the ending's number.");
    EXPECT_EQ(ending->GetNumberToShow(), 7);
}

} // namespace
} // namespace qs::test
