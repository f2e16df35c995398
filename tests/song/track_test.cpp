/*
 * Checks how a track's setters work with undo, with its editable lock and with the channel range,
 * and how a track selects its objects. Where undo matters, a test opens an operation first and
 * then compares the undo count before and after the setters. The lock holds back the name and
 * channel, but not visibility or printing.
 */
#include <gtest/gtest.h>

#include <boost/signals2/connection.hpp>

#include "common/signaltype.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

using TrackTest = SongFixture;

TEST_F(TrackTest, TwoChangesInOneOperationUndoTogether)
{
    auto track = AddTrack("Piano");
    int tracksChanged = 0;
    // Connected before the setters run, so the final count of 1 covers both edits and the undo
    // together.
    auto connection = notifier.ConnectSignal(SignalType::TracksChanged, [&] { ++tracksChanged; });
    song->StartNewOperation("Edit Track", 1);
    const int opened = UndoCount();
    track->SetChannel(3);
    track->SetPatch(40);
    EXPECT_EQ(UndoCount(), opened + 1); // one saved copy for both

    song->Undo();
    connection.disconnect();
    EXPECT_EQ(track->GetChannel(), 0);
    EXPECT_EQ(track->GetPatch(), 0);
    EXPECT_EQ(tracksChanged, 1);
}

TEST_F(TrackTest, ALockedTrackRefusesChangesUntilUnlocked)
{
    auto track = AddTrack("Piano");
    track->SetEditable(false);
    song->StartNewOperation("Edit Track", 1);
    // Counted once the operation is open, so any difference could come only from the refused
    // setters.
    const int opened = UndoCount();
    track->SetName("Organ");
    track->SetChannel(9);
    EXPECT_EQ(track->GetName(), "Piano");
    EXPECT_EQ(track->GetChannel(), 0);
    EXPECT_EQ(UndoCount(), opened);

    track->SetEditable(true);
    track->SetName("Organ");
    EXPECT_EQ(track->GetName(), "Organ");
}

TEST_F(TrackTest, AChannelOutsideTheSixteenIsRefused)
{
    auto track = AddTrack("Piano");
    // Clamping would turn 16 and 255 into 15; staying at 0 shows the old channel is kept.
    for (const int channel : {-1, 16, 255}) {
        track->SetChannel(channel);
        EXPECT_EQ(track->GetChannel(), 0) << channel;
    }
    track->SetChannel(15);
    EXPECT_EQ(track->GetChannel(), 15);
}

TEST_F(TrackTest, ALockedTrackMayStillBeHiddenAndLeftUnprinted)
{
    auto track = AddTrack("Piano");
    track->SetEditable(false);
    track->SetVisible(false);
    track->SetPrintable(false);
    EXPECT_FALSE(track->IsVisible());
    EXPECT_FALSE(track->IsPrintable());
}

TEST_F(TrackTest, SelectAttachedTakesTheObjectsOfTheTrack)
{
    auto piano = AddTrack("Piano");
    auto strings = AddTrack("Strings");
    AddObject({.tick = 0, .pitch = 30, .track = piano});
    // Shares tick 0 with a piano object, so selecting by tick would give a different count than 2.
    AddObject({.tick = 0, .pitch = 31, .track = strings});
    AddObject({.tick = 240, .pitch = 30, .track = piano});
    piano->SelectAttached();
    EXPECT_EQ(song->SelectListSize(), 2);
    piano->DeselectNote();
    EXPECT_EQ(song->SelectListSize(), 0);
}

} // namespace
} // namespace qs::test
