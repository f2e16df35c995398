#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "placementfixture.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/undolist.h"
#include "testsupport/logcapture.h"
#include "testsupport/testscoreobject.h"

namespace qs::test {
namespace {

using Placement = PlacementFixture;

// Dropped on the middle line, a note is B above middle C under a treble clef
// and D below it under a bass clef.
TEST_F(Placement, APlacedNoteTakesItsPitchFromTheClefInForceAndIsFiledAsOneStep)
{
    AddClef(stave, 1920, ClefType::Bass);
    auto treble = MakeNote(480);
    auto bass = MakeNote(1920);
    song->GetSelectList().AddObject(treble);

    treble->Incorporate({}, stave, nullptr, 480, 35);
    bass->Incorporate({}, stave, nullptr, 1920, 35);

    EXPECT_EQ(treble->GetPitch(), 41);
    EXPECT_EQ(bass->GetPitch(), 29);
    EXPECT_TRUE(Filed(treble));
    EXPECT_TRUE(Filed(bass));
    EXPECT_NE(treble->GetId(), 0);
    EXPECT_FALSE(song->GetSelectList().IsSelected(treble));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Add Note");
    EXPECT_EQ(treble->GetPlayDurationTickOffset(), 0);
}

TEST_F(Placement, NothingIsPlacedWhilePlayingOffThePageOrWithoutAClef)
{
    const int before = UndoCount();
    auto whilePlaying = MakeNote(480);
    SetPlaying(true);
    whilePlaying->Incorporate({}, stave, nullptr, 480, 35);
    SetPlaying(false);
    EXPECT_FALSE(Filed(whilePlaying));

    auto offThePage = MakeNote(kLineEnd);
    offThePage->Incorporate({}, stave, nullptr, kLineEnd, 35);
    EXPECT_FALSE(Filed(offThePage));

    const auto bare = AddStave("Bare", 2);
    const int withBare = UndoCount();
    LogCapture log;
    auto withoutClef = MakeNote(480);
    withoutClef->Incorporate({}, bare, nullptr, 480, 35);
    EXPECT_FALSE(Filed(withoutClef));
    std::vector<std::string> errors;
    for (const auto& record : log.Records()) {
        if (record.severity == logger::error) errors.push_back(record.message);
    }
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors.front().starts_with("Expected to find clef for tick 480")) << errors.front();
    EXPECT_EQ(UndoCount(), withBare);
    EXPECT_EQ(withBare, before + 1);
}

TEST_F(Placement, InTripletModeANewNotePlaysTwoThirdsOfItsLength)
{
    context.EditSettings().SetUseTriplets(true);
    context.EditSettings().SetAdjustNoteLengths(true);
    auto note = MakeNote(480, 30, 240);
    note->Incorporate({}, stave, nullptr, 480, 35);
    EXPECT_EQ(note->GetPlayDurationTickOffset(), -80);
    EXPECT_EQ(note->GetTripletFlag(), 1);
    EXPECT_TRUE(Filed(note));
}

TEST_F(Placement, HorizontalPlaceIsTheTicksPlaceOnItsLinePlusTheAdjustment)
{
    auto note = AddNote(960);
    note->SetXAdjust(7);
    EXPECT_EQ(note->FindXPos(), 200 + 240 + 7);
    EXPECT_FALSE(AddNote(kLineEnd + 10)->FindXPos().has_value());
}

// A note reads its height in its clef; any other object stands on the stave
// by its own staff position.
TEST_F(Placement, HeightIsHalfALineGapPerStepFromTheMiddleLine)
{
    const auto middle = LayoutOf(context)->CalcPosition(OutputDeviceType::Screen, 960, -1, stave, true);
    ASSERT_TRUE(middle.has_value());
    const auto at = [this](Tick tick, NotePitch pitch) {
        auto object = MakeObject({tick, pitch, 0, {}, stave});
        return object->FindPos(OutputDeviceType::Screen).value_or(-1);
    };
    EXPECT_EQ(at(960, 35), middle->y);
    EXPECT_EQ(at(960, 38), middle->y - 60);
    EXPECT_EQ(at(960, 32), middle->y + 60);
    EXPECT_EQ(at(kLineEnd + 10, 35), -1);
}

} // namespace
} // namespace qs::test
