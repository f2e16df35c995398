#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "qscore/markings/keysig.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/songkitkinds.h"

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
    return "Unknown";
}

std::string Name(const ::testing::TestParamInfo<MoveCase>& info) { return MarkingName(info.param.marking); }

void PrintTo(const MoveCase& c, std::ostream* out) { *out << MarkingName(c.marking); }

// Each marking sits at tick 480 on the upper stave (the tempo and time
// signature have no stave of their own until placed); drops go to the lower one.
class MarkingMove : public MarkingsFixture, public ::testing::WithParamInterface<MoveCase> {
protected:
    MarkingMove() : lower(AddStave("Lower", 2)), marking(Make(GetParam().marking)) {}

    std::shared_ptr<MusicObjectImpl> Make(Marking kind)
    {
        switch (kind) {
        case Marking::Clef:
            return AddClef(stave, 480, ClefType::Alto);
        case Marking::KeySig:
            return AddKeySig(stave, 480, KeySigType::GMajor);
        case Marking::Tempo:
            return Filed(MakeTempo(ScoreServices{song, &notifier, &undoManager}, 480, 90));
        case Marking::TimeSig:
            return Filed(MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 480, 3, 4, false));
        }
        return nullptr;
    }

    std::shared_ptr<MusicObjectImpl> Filed(std::shared_ptr<MusicObjectImpl> object)
    {
        song->AddToList(object);
        return object;
    }

    // The marking's kind's gestures, as the pointer tool uses them.
    [[nodiscard]] const KindGestures& Gestures() const { return GestureTable::Get().For(*marking); }
    void Drop(const CursorPos& cursor)
    {
        Gestures().Finish(context, *marking, OutputDeviceType::Screen, cursor, 20, nullptr);
    }

    std::shared_ptr<Stave> lower;
    std::shared_ptr<MusicObjectImpl> marking;
};

TEST_P(MarkingMove, RefusedDropsLeaveItAsItWas)
{
    const auto stavePlaced = marking->GetStave();
    auto invalid = DropAt(960, lower);
    invalid.coord.isValid = false;
    auto gone = MakeStave("Gone", 3);
    const auto vanished = DropAt(960, gone);
    gone.reset();
    const int undoBefore = UndoCount();

    struct Refused {
        const char* what;
        CursorPos cursor;
        bool playing;
        bool applies;
    };
    for (const auto& r : {Refused{"while playing", DropAt(960, lower), true, !GetParam().movesWhilePlaying},
                          Refused{"invalid drop", invalid, false, true},
                          Refused{"vanished stave", vanished, false, GetParam().takesStave}}) {
        if (!r.applies) continue;
        SCOPED_TRACE(r.what);
        SetPlaying(r.playing);
        Drop(r.cursor);
        SetPlaying(false);
        EXPECT_EQ(marking->GetTick(), 480);
        EXPECT_EQ(marking->GetStave(), stavePlaced);
        EXPECT_EQ(UndoCount(), undoBefore);
    }
}

TEST_P(MarkingMove, DropMovesItAndUndoPutsItBack)
{
    const auto stavePlaced = marking->GetStave();
    const auto pitchPlaced = marking->GetPitch();
    SetPlaying(GetParam().movesWhilePlaying);
    Gestures().Start(context, *marking, {}, marking->GetDisplayObjectType());
    Drop(DropAt(960, lower));
    SetPlaying(false);
    EXPECT_EQ(marking->GetTick(), 960);
    EXPECT_EQ(marking->GetStave(), GetParam().takesStave ? lower : stavePlaced);

    song->Undo();
    EXPECT_EQ(marking->GetTick(), 480);
    EXPECT_EQ(marking->GetStave(), stavePlaced);
    EXPECT_EQ(marking->GetPitch(), pitchPlaced);
}

INSTANTIATE_TEST_SUITE_P(Markings, MarkingMove,
                         ::testing::Values(MoveCase{Marking::Clef, false, true}, MoveCase{Marking::KeySig, true, true},
                                           MoveCase{Marking::Tempo, false, true},
                                           MoveCase{Marking::TimeSig, false, false}),
                         Name);

} // namespace
} // namespace qs::test
