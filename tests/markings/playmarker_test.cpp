/*
 * Checks how a song's play and record markers are placed, moved, unset and undone. The tests act
 * on a loose prototype, which hands the tick to the song's own marker of the same kind and stays
 * at -1 itself. A tick of -1 means not placed, both as the state a marker starts in and as the
 * value that unsets it. Prototype and song share one notifier and one undo manager, so a placing
 * made through the prototype can be counted through Undo() and taken back with song->Undo().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/playmarker.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/song.h"
#include "qscore/song/songmarkers.h"
#include "testsupport/kindcalls.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

class PlayMarkerTest : public ::testing::Test, public SongKit {
protected:
    PlayMarkerTest() { ShowSong(); }

    // A marker as the play-marks palette makes it: it never goes into the song.
    std::shared_ptr<PlayMarker> Prototype(PlayMarkerKind kind)
    {
        // The -1 is the tick, so the prototype starts unplaced; it gets the fixture's notifier and
        // undo manager so that its placings reach the same undo list the tests read.
        return MakePlayMarker(ScoreServices{{}, &notifier, &undoManager}, -1, kind);
    }
    SongMarkers& Markers() { return song->GetMarkers(); }
    IUndo& Undo() { return undoManager.GetUndo(); }
};

TEST_F(PlayMarkerTest, TheSongsMarkersHaveTheirIdentityAndWriteTheirSign)
{
    // The song holds its markers before anything is placed, which is why this one can be read
    // while its tick is still -1.
    const auto& recordFrom = Markers().GetMarker(PlayMarkerKind::RecordFrom);
    EXPECT_EQ(recordFrom->GetListType(), 8);
    EXPECT_EQ(recordFrom->GetClassNumber(), 292);
    EXPECT_EQ(recordFrom->GetTypeName(), "PlayMarker");
    EXPECT_EQ(recordFrom->GetDisplayObjectType(), DisplayObjectType::PlayMarker);
    EXPECT_EQ(recordFrom->GetTick(), -1);
    EXPECT_EQ(JsonProperties::Of(*recordFrom).at("charCode"), "RECFROM");
    EXPECT_EQ(JsonProperties::Of(*Markers().GetMarker(PlayMarkerKind::PlayTo)).at("charCode"), "PLAYTO");

    context.PageGeometry().SetLineGap(45);
    // The box reaches three line gaps from the anchor in each direction: 3 x 45 = 135.
    EXPECT_EQ(test::ExtentsOf(*recordFrom), (geom::Rect<int>{-135, -135, 135, 135}));
}

TEST_F(PlayMarkerTest, PlacingAMarkerMovesTheSongsOwnInItsOwnUndoableStep)
{
    const auto prototype = Prototype(PlayMarkerKind::PlayFrom);
    prototype->PlaceSongMarker(*song, 480);

    const auto& marker = Markers().GetMarker(PlayMarkerKind::PlayFrom);
    EXPECT_EQ(prototype->GetTick(), -1);
    EXPECT_EQ(marker->GetTick(), 480);
    EXPECT_TRUE(Markers().IsPlaced(PlayMarkerKind::PlayFrom));
    EXPECT_FALSE(Markers().IsPlaced(PlayMarkerKind::PlayTo));
    EXPECT_EQ(Undo().GetUndoCaption(), "Add Marker");

    // The same place again changes nothing and records nothing.
    const int records = Undo().GetUndoCount();
    // This call goes straight to the move, without the placing around it, so the unchanged count
    // shows that the move itself drops a tick equal to the present one.
    prototype->MoveSongMarker(*song, 480);
    EXPECT_EQ(Undo().GetUndoCount(), records);

    song->Undo();
    EXPECT_EQ(marker->GetTick(), -1);
    EXPECT_FALSE(Markers().IsPlaced(PlayMarkerKind::PlayFrom));
}

// Placing a marker where it is, or unsetting one never set, is no step: it
// would mark the song edited and leave an Undo that undoes nothing.
TEST_F(PlayMarkerTest, APlacingThatChangesNothingOpensNoStep)
{
    int opened = 0;
    // The callback writes to the local counter, so the connection is declared after it and ends
    // first when the test returns.
    const boost::signals2::scoped_connection connection =
        notifier.ConnectKey("StartNewOperation", false, [&](const std::string&) { ++opened; });
    // The marker is still at -1, so asking for -1 is no change.
    Prototype(PlayMarkerKind::RecordTo)->PlaceSongMarker(*song, -1);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Undo().IsUndoListEmpty());

    const auto playFrom = Prototype(PlayMarkerKind::PlayFrom);
    playFrom->PlaceSongMarker(*song, 480);
    playFrom->PlaceSongMarker(*song, 480);
    // The first placing at 480 opens a step and the second finds the marker there already, so the
    // count stays at 1.
    EXPECT_EQ(opened, 1);
    song->Undo();
    EXPECT_FALSE(Markers().IsPlaced(PlayMarkerKind::PlayFrom)) << "one Undo takes the placing back";
}

TEST_F(PlayMarkerTest, AMarkerDroppedBesideTheLineIsUnsetAndUndoSetsItAgain)
{
    const auto prototype = Prototype(PlayMarkerKind::RecordTo);
    prototype->PlaceSongMarker(*song, 1920);
    // Nothing but the marker reaches this far, so the song's end is 1920 while it is set and falls
    // to 0 once it is unset.
    EXPECT_EQ(song->GetSongEndWithMarkers(), 1920);

    prototype->PlaceSongMarker(*song, -1);
    EXPECT_FALSE(Markers().IsPlaced(PlayMarkerKind::RecordTo));
    EXPECT_EQ(song->GetSongEndWithMarkers(), 0);

    std::vector<Tick> announcedEnds;
    // Listening begins after the marker is placed and unset, so the list holds just what the Undo
    // announces: one refresh with the end back at 1920.
    auto connection =
        notifier.ConnectObjectTick(ObjectType::EndOfSong, ActionType::Refresh,
                                   [&](ObjectType, ActionType, Tick end) { announcedEnds.push_back(end); });
    song->Undo();
    connection.disconnect();
    EXPECT_TRUE(Markers().IsPlaced(PlayMarkerKind::RecordTo));
    EXPECT_EQ(Markers().GetMarker(PlayMarkerKind::RecordTo)->GetTick(), 1920);
    EXPECT_EQ(announcedEnds, std::vector<Tick>{1920});
}

TEST_F(PlayMarkerTest, AMarkerOfNoKnownKindMovesNothing)
{
    // 99 matches none of the four kinds listed below, so the song has no marker to move; the call
    // must then leave those four unplaced.
    const auto stray = Prototype(static_cast<PlayMarkerKind>(99));
    stray->PlaceSongMarker(*song, 480);
    for (auto kind :
         {PlayMarkerKind::PlayFrom, PlayMarkerKind::PlayTo, PlayMarkerKind::RecordFrom, PlayMarkerKind::RecordTo}) {
        EXPECT_FALSE(Markers().IsPlaced(kind));
    }
}

} // namespace
} // namespace qs::test
