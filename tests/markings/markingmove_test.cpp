/*
 * Runs the same two drag tests over a clef, a key signature, a tempo and a time signature. Each
 * marking is filed at tick 480, and a drop at tick 960 on the lower stave goes through the
 * gestures registered for its kind. The flags in MoveCase say where the kinds differ: whether a
 * drop works during playback and whether the marking takes the stave. Refused drops must leave
 * tick, stave and undo count alone, and a successful drop must come back with one undo.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "qscore/objects/imusicobjectview.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {
namespace {

enum class Marking { Clef, KeySig, Tempo, TimeSig };

struct MoveCase {
    Marking marking;
    bool movesWhilePlaying; // the key signature does not wait for the player
    bool takesStave;        // the time signature takes only the tick
};

std::string MarkingName(Marking marking)
{
    switch (marking) {
    case Marking::Clef:
        return "Clef";
    case Marking::KeySig:
        return "KeySig";
    case Marking::Tempo:
        return "Tempo";
    case Marking::TimeSig:
        return "TimeSig";
    }
    // Reached only by a value outside the enumeration; it also keeps every path returning a
    // string.
    return "Unknown";
}

// Used as the suffix of the test names, so the results must be unique and free of spaces and
// punctuation.
std::string Name(const ::testing::TestParamInfo<MoveCase>& info) { return MarkingName(info.param.marking); }

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MoveCase; without it a failure would print raw bytes.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << MarkingName(c.marking); }

// Each marking sits at tick 480 on the upper stave (the tempo and time
// signature have no stave of their own until placed); drops go to the lower one.
class MarkingMove : public MarkingsFixture, public ::testing::WithParamInterface<MoveCase> {
protected:
    // The fixture base is built first, so the song and the upper stave exist when Make runs.
    // Members are initialised in their order of declaration, lower before marking.
    MarkingMove() : lower(AddStave("Lower", 2)), marking(Make(GetParam().marking)) {}

    std::shared_ptr<MusicObjectImpl> Make(Marking kind)
    {
        // The clef and key signature are filed beside any sign at their tick.
        switch (kind) {
        case Marking::Clef:
            return Filed(MakeClefAt(Services(), stave, 480, ClefType::Alto), ShouldDelete::No);
        case Marking::KeySig:
            return Filed(MakeKeySigAt(Services(), stave, 480, KeySigType::GMajor), ShouldDelete::No);
        case Marking::Tempo:
            return Filed(MakeTempoAt(ScoreServices{song, &notifier, &undoManager}, 480, 90));
        case Marking::TimeSig:
            return Filed(MakeTimeSigAt(ScoreServices{song, &notifier, &undoManager}, 480, 3, 4));
        }
        return nullptr;
    }

    // Files the object in the song first, then returns the same object as the implementation type
    // that the gestures take.
    std::shared_ptr<MusicObjectImpl> Filed(const std::shared_ptr<IPersistable>& object)
    {
        song->AddToList(object);
        return ScoreObject(object);
    }
    std::shared_ptr<MusicObjectImpl> Filed(const std::shared_ptr<IPersistable>& object, ShouldDelete shouldDelete)
    {
        song->AddToList(object, shouldDelete);
        return ScoreObject(object);
    }
    [[nodiscard]] const IMusicObjectView& View() const { return *ObjectView(marking); }

    // The marking's kind's gestures, as the pointer tool uses them.
    [[nodiscard]] const KindGestures& Gestures() const { return GestureTable::Get().For(View()); }
    void Drop(const CursorPos& cursor)
    {
        Gestures().Finish(context, *marking, OutputDeviceType::Screen, cursor, 20, nullptr);
    }

    std::shared_ptr<Stave> lower;
    std::shared_ptr<MusicObjectImpl> marking;
};

TEST_P(MarkingMove, RefusedDropsLeaveItAsItWas)
{
    // Remembered instead of assumed to be the upper stave, since for the tempo and the time
    // signature it is whatever they start with.
    const auto stavePlaced = View().GetStave();
    auto invalid = DropAt(960, lower);
    invalid.coord.isValid = false;
    auto gone = MakeStave("Gone", 3);
    const auto vanished = DropAt(960, gone);
    // Gives up the test's own pointer after the cursor was made, leaving the drop aimed at a stave
    // that is gone.
    gone.reset();
    const int undoBefore = UndoCount();

    struct Refused {
        const char* what;
        CursorPos cursor;
        bool playing;
        bool applies;
    };
    // Each refusal is tried only where it holds: the key signature moves even during playback, and
    // the time signature ignores the stave, so a vanished one does not stop it.
    for (const auto& r : {Refused{"while playing", DropAt(960, lower), true, !GetParam().movesWhilePlaying},
                          Refused{"invalid drop", invalid, false, true},
                          Refused{"vanished stave", vanished, false, GetParam().takesStave}}) {
        if (!r.applies) continue;
        SCOPED_TRACE(r.what);
        SetPlaying(r.playing);
        Drop(r.cursor);
        // Stopped again at once so that the next case does not inherit the playing state.
        SetPlaying(false);
        EXPECT_EQ(View().GetTick(), 480);
        EXPECT_EQ(View().GetStave(), stavePlaced);
        EXPECT_EQ(UndoCount(), undoBefore);
    }
}

TEST_P(MarkingMove, DropMovesItAndUndoPutsItBack)
{
    const auto stavePlaced = View().GetStave();
    const auto pitchPlaced = View().GetPitch();
    // The key signature is dropped during playback and the others while stopped, so each kind is
    // tested in the freest state it allows.
    SetPlaying(GetParam().movesWhilePlaying);
    Gestures().Start(context, *marking, {}, View().GetDisplayObjectType());
    Drop(DropAt(960, lower));
    SetPlaying(false);
    EXPECT_EQ(View().GetTick(), 960);
    // The time signature moves in time but keeps the stave it had.
    EXPECT_EQ(View().GetStave(), GetParam().takesStave ? lower : stavePlaced);

    song->Undo();
    EXPECT_EQ(View().GetTick(), 480);
    EXPECT_EQ(View().GetStave(), stavePlaced);
    EXPECT_EQ(View().GetPitch(), pitchPlaced);
}

INSTANTIATE_TEST_SUITE_P(Markings, MarkingMove,
                         ::testing::Values(MoveCase{Marking::Clef, false, true}, MoveCase{Marking::KeySig, true, true},
                                           MoveCase{Marking::Tempo, false, true},
                                           MoveCase{Marking::TimeSig, false, false}),
                         Name);

} // namespace
} // namespace qs::test
