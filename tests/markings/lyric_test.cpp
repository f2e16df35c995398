/*
 * Exercises a lyric inside a song: its identity and exported properties, how its edits are undone,
 * and how it is filed in the note list. The list is looked up by a key that follows the lyric's
 * tick, pitch and track, so a setter or an undo that changes one of these also has to refile the
 * lyric. Edits are grouped by StartNewOperation, and the undo tests call it before the first
 * setter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qscore/base/pitchtype.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/lyric.h"
#include "qscore/render/placement.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {
namespace {

class LyricTest : public MarkingsFixture {
protected:
    LyricTest() { track = AddTrack("Voice"); }

    std::shared_ptr<Lyric> AddLyric(Tick tick, NotePitch pitch, const std::string& text)
    {
        // The last argument is the alignment; 1 is exported as "Centred".
        return Add<Lyric>(track, stave, tick, pitch, 0, text, SharedFont(context.DialogMemory().GetDefaultFont()), 1);
    }

    // Whether the song finds the lyric where its key says it is.
    bool FiledUnderItsKey(const Lyric& lyric) const
    {
        // Several objects may share a key, so the whole range is searched for this very object
        // rather than for an equal one.
        const auto [first, last] = song->GetNoteList().equal_range(lyric.GetKey());
        for (auto it = first; it != last; ++it) {
            if (it->second.get() == static_cast<const IPersistable*>(&lyric)) return true;
        }
        return false;
    }

    std::shared_ptr<Track> track;
};

TEST_F(LyricTest, IsAStavePositionedTextInTheNoteList)
{
    const auto lyric = AddLyric(480, 30, "la");
    EXPECT_EQ(lyric->GetObjectType(), ObjectType::Lyric);
    EXPECT_EQ(lyric->GetClassNumber(), 290);
    EXPECT_EQ(lyric->GetTypeName(), "Lyric");
    EXPECT_EQ(lyric->GetListType(), 1);
    EXPECT_EQ(lyric->GetDisplayObjectType(), DisplayObjectType::Lyric);
    EXPECT_EQ(lyric->GetGroup(), PitchType::StavePosition);
    EXPECT_EQ(placement::HitPartsOf(*lyric),
              (std::vector{RuleMarkType::AfterSigns, RuleMarkType::Division, RuleMarkType::Pad}));
    EXPECT_TRUE(FiledUnderItsKey(*lyric));

    const auto json = JsonProperties::Of(*lyric);
    EXPECT_EQ(json.at("text"), "la");
    EXPECT_EQ(json.at("alignment"), "Centred");
    EXPECT_EQ(json.at("track"), "Voice");
}

TEST_F(LyricTest, AnEditIsOneUndoCopyAndUndoBringsBackTextFontAndAlignment)
{
    const auto lyric = AddLyric(480, 30, "la");
    const SharedFont before = lyric->GetFont();
    song->StartNewOperation("Edit Lyric", 1);
    // Counted after the operation has started, so that the difference below comes from the setters
    // alone.
    const int count = UndoCount();
    lyric->SetText("lo");
    lyric->SetAlignment(2);
    LogFont bigger = context.DialogMemory().GetDefaultFont();
    bigger.height -= 10;
    lyric->SetFont(SharedFont(bigger));
    // Three setters in one operation share the copy taken before the first change.
    EXPECT_EQ(UndoCount(), count + 1);

    song->Undo();
    EXPECT_EQ(lyric->GetText(), "la");
    EXPECT_EQ(lyric->GetAlignment(), 1);
    // Undo gives back the very font record held before, not merely one with equal values.
    EXPECT_TRUE(lyric->GetFont().SharesRecordWith(before));

    // The restore leaves room for a fresh copy in the next operation.
    song->StartNewOperation("Edit Lyric", 1);
    lyric->SetText("li");
    EXPECT_EQ(UndoCount(), count + 1);
}

TEST_F(LyricTest, UndoFilesTheLyricAgainWhenItsTickPitchOrTrackComesBack)
{
    const auto lyric = AddLyric(480, 30, "la");
    const auto other = AddTrack("Second voice");
    song->StartNewOperation("Move Lyric", 1);
    lyric->SetTick(960);
    lyric->SetPitch(24);
    lyric->SetTrack(other);
    // Checked before the undo as well: the setters themselves must have moved the entry.
    EXPECT_TRUE(FiledUnderItsKey(*lyric));

    song->Undo();
    EXPECT_EQ(lyric->GetTick(), 480);
    EXPECT_EQ(lyric->GetPitch(), 30);
    EXPECT_EQ(lyric->GetTrack(), track);
    EXPECT_TRUE(FiledUnderItsKey(*lyric));
    // A refiling that left the old entry behind would make this 2.
    EXPECT_EQ(song->GetNoteList().size(), 1u);
}

TEST_F(LyricTest, ALockedTrackRefusesChanges)
{
    const auto lyric = AddLyric(480, 30, "la");
    track->SetEditable(false);
    // A refused change throws nothing here; the setter returns and the old value stands.
    lyric->SetTick(960);
    lyric->SetText("lo");
    EXPECT_EQ(lyric->GetTick(), 480);
    EXPECT_EQ(lyric->GetText(), "la");
}

} // namespace
} // namespace qs::test
