/*
 * Checks what a newly made song looks like before anything is filed in it: empty lists, no current
 * track, the starting state and ids of its markers, and its own fixed identity. Each test gets a
 * fresh song from the fixture and mostly just reads it. A second song made beside the fixture's
 * shows how marker ids run on from one song to the next.
 */
#include <gtest/gtest.h>

#include "qscore/io/jsonproperties.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/songmarkers.h"
#include "qscore/song/songnumbering.h"
#include "testsupport/kitmarkers.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

using SongDocument = SongFixture;

TEST_F(SongDocument, StartsEmptyWithItsMarkersUnplaced)
{
    EXPECT_TRUE(song->GetStaves().empty());
    EXPECT_TRUE(song->GetTracks().empty());
    EXPECT_TRUE(song->GetNoteList().empty());
    EXPECT_TRUE(song->GetTextList().empty());
    EXPECT_TRUE(song->GetCurrentTrack().expired());
    EXPECT_EQ(song->SelectListSize(), 0);

    const auto json = JsonProperties::Of(*song);
    for (const char* marker : {"recordFrom", "recordTo", "playFrom", "playTo"}) {
        // The values come out as text, and an unplaced marker reads as tick -1, which cannot be
        // confused with tick 0.
        EXPECT_EQ(json.at(marker), "-1") << marker;
    }
    EXPECT_EQ(json.at("currentTick"), "0");
    EXPECT_EQ(json.at("crotchetDuration"), "240");
}

TEST_F(SongDocument, MarkersTakeConsecutiveIdsInPlayThenRecordOrder)
{
    auto second = MakeSong();
    for (const auto* markers : {&song->GetMarkers(), &second->GetMarkers()}) {
        const int first = test::MarkerObject(*markers, PlayMarkerKind::PlayFrom)->GetId();
        EXPECT_GT(first, 0);
        EXPECT_EQ(test::MarkerObject(*markers, PlayMarkerKind::PlayTo)->GetId(), first + 1);
        EXPECT_EQ(test::MarkerObject(*markers, PlayMarkerKind::RecordFrom)->GetId(), first + 2);
        EXPECT_EQ(test::MarkerObject(*markers, PlayMarkerKind::RecordTo)->GetId(), first + 3);
    }
    // Only the order is fixed, not the gap: if the first song's markers hold 1 to 4, the second's
    // start at 5 or later.
    EXPECT_GE(test::MarkerObject(second->GetMarkers(), PlayMarkerKind::PlayFrom)->GetId(),
              test::MarkerObject(song->GetMarkers(), PlayMarkerKind::RecordTo)->GetId() + 1);
}

TEST_F(SongDocument, IsTheRootAndNeverFiled)
{
    song->SetId(5);
    // The new id is ignored: the song stays at 0, below the ids its markers take.
    EXPECT_EQ(song->GetId(), 0);
    EXPECT_EQ(song->GetListType(), 9);
    EXPECT_EQ(song->GetClassNumber(), 351);
    EXPECT_EQ(song->GetObjectType(), ObjectType::Song);
    EXPECT_EQ(song->GetTypeName(), "song");
}

} // namespace
} // namespace qs::test
