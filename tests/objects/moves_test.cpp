#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/barbeattick.h"
#include "placementfixture.h"
#include "qscore/base/listkey.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/objects/beatstruct.h"
#include "testsupport/kitviews.h"
#include "testsupport/testscoreobject.h"

namespace qs::test {
namespace {

// Bars of 960 ticks: 4/4 with 240 ticks to a crotchet.
class Moves : public PlacementFixture {
protected:
    // A plain object moves by the base's rules, a note by its own; both must
    // land in the same place.
    std::vector<std::shared_ptr<MusicObjectImpl>> BothKinds(Tick tick)
    {
        auto plain = MakeObject({tick, 30, 0, {}, stave});
        song->AddToList(plain);
        return {plain, AddNote(tick)};
    }
};

TEST_F(Moves, PositionTextsSetBarsAndBeatsCountedFromOneOrMoveByThem)
{
    struct Case {
        Tick from;
        const char* bars;
        const char* beats;
        Tick expected;
    };
    const Case cases[] = {
        {500, "3", "2:120", 2280}, // bar 3, beat 2, tick 120
        {500, "2", "", 960},       // the start of bar 2
        {500, "1", ":3", 480},     // nothing before the colon: beats
        {500, "1", "90", 90},      // no colon: ticks
        {500, "x", "0", 0},        // no bar number: the first bar
        {500, "+1", "0", 1460},    // one bar later
        {500, "+0", "+1:0", 740},  // one beat later
        {500, "-1", "", 500},      // before the first bar counts as the first
        {1200, "-2", "0", 240},    // same place in the first bar
    };
    for (const auto& c : cases) {
        for (const auto& object : BothKinds(c.from)) {
            object->SetTick(c.bars, c.beats);
            EXPECT_EQ(object->GetTick(), c.expected)
                << object->GetTypeName() << " from " << c.from << " by " << c.bars << " / " << c.beats;
        }
    }
}

TEST_F(Moves, ABeatTextThatIsNoNumberChangesNothing)
{
    for (const auto& object : BothKinds(500)) {
        EXPECT_THROW(object->SetTick("2", "1:x"), std::invalid_argument);
        EXPECT_EQ(object->GetTick(), 500);
    }
}

TEST_F(Moves, ShiftsKeepThePlaceInTheBarAndNeverGoBeforeTheStart)
{
    struct Case {
        Tick from;
        BeatStruct move;
        Tick expected;
    };
    const Case cases[] = {
        {100, {0, -500}, 0},
        {2980, {-5, 0}, 100},
        {1200, {1, 10}, 2170},
        {500, {0, 0}, 500},
    };
    for (const auto& c : cases) {
        for (const auto& object : BothKinds(c.from)) {
            object->Shift(&c.move);
            EXPECT_EQ(object->GetTick(), c.expected) << object->GetTypeName() << " from " << c.from;
        }
    }
    for (const auto& object : BothKinds(500)) {
        object->ShiftByTicks(245);
        EXPECT_EQ(object->GetTick(), 745);
        object->ShiftByTicks(-1000);
        EXPECT_EQ(object->GetTick(), 0);
    }
}

// While dragging moves only the selected notes, a move along the ties does nothing.
TEST_F(Moves, AMoveAlongTheTiesWaitsWhileOnlySelectedNotesAreDragged)
{
    for (const bool onlySelected : {true, false}) {
        for (const auto& object : BothKinds(480)) {
            object->ShiftTickWithTie(240, 1, onlySelected);
            EXPECT_EQ(object->GetTick(), onlySelected ? 480 : 720) << object->GetTypeName() << " " << onlySelected;
        }
    }
}

// A move far past the song's end stops at the last tick a list key holds, so
// the object is still filed after everything before it, and no sum overflows.
TEST_F(Moves, AMovePastTheLastTickASongHoldsStopsThere)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    const std::function<void(MusicObjectImpl&)> moves[] = {
        [](MusicObjectImpl& o) { o.SetTick(kLastKeyedTick + 1); },
        [](MusicObjectImpl& o) { o.SetTick(most); },
        [](MusicObjectImpl& o) {
            const BeatStruct far{most, most};
            o.Shift(&far);
        },
        [](MusicObjectImpl& o) { o.SetTick("+2147483647", "+2147483647:2147483647"); },
        [](MusicObjectImpl& o) { o.ShiftByTicks(std::numeric_limits<std::int64_t>::max() / 2); },
    };
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        for (const auto& object : BothKinds(500)) {
            moves[i](*object);
            EXPECT_EQ(object->GetTick(), kLastKeyedTick) << object->GetTypeName() << " move " << i;
        }
        (void)AddNote(100);
        std::vector<Tick> filed;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (const auto* placed = dynamic_cast<const MusicObjectImpl*>(object.get())) {
                filed.push_back(placed->GetTick());
            }
        }
        EXPECT_TRUE(std::ranges::is_sorted(filed)) << "move " << i;
    }
}

// The song moves the selection; each object then takes the rest of the record.
TEST_F(Moves, EditSelectedPositionIsAbsoluteOrAChangeAndMultipleLeavesItAlone)
{
    AddStave("Lower", 2);
    auto object = MakeObject({500, 30, 0, {}, stave});
    song->AddToList(object);
    song->GetSelectList().AddObject(Selectable(object));
    data::EditSelectedArgs args;
    args.track = "[multiple]";
    args.stave = "[multiple]";

    const int opened = UndoCount();
    args.beatValue = "[multiple]";
    song->EditSelected(&args, {}, {});
    EXPECT_EQ(object->GetTick(), 500);
    EXPECT_EQ(UndoCount(), opened + 2); // the step and the one undo copy

    const struct {
        const char* beat;
        Tick expected;
    } moves[] = {{"2:2:0", 1200}, {"+0:1:0", 1440}, {"+0:-7:0", 0}, {"+1:1:+10", 1210}, {"-1:0:0", 250}};
    for (const auto& move : moves) {
        args.beatValue = move.beat;
        song->EditSelected(&args, {}, {});
        EXPECT_EQ(object->GetTick(), move.expected) << move.beat;
    }

    args.beatValue = "[multiple]";
    args.stave = "Lower";
    song->EditSelected(&args, {}, {});
    EXPECT_EQ(object->GetStave()->GetName(), "Lower");
}

// Pitch 35 is middle C; a change is octaves and semitones, spelled in the key,
// and stops at the ends of the MIDI keys (G9, pitch 74, and C-1, pitch 0).
TEST_F(Moves, APitchChangeMovesBySemitonesAndIsSpelledInTheKey)
{
    struct Case {
        const char* octaves;
        const char* semitones;
        NotePitch pitch;
        SharpOrFlat accidental;
    };
    const Case inC[] = {
        {"+1", "0", 42, SharpOrFlat::None}, {"+0", "+2", 36, SharpOrFlat::None}, {"+0", "+1", 35, SharpOrFlat::Sharp},
        {"-1", "0", 28, SharpOrFlat::None}, {"+0", "+0", 35, SharpOrFlat::None}, {"+10", "0", 74, SharpOrFlat::None},
        {"-9", "-1", 0, SharpOrFlat::None},
    };
    for (const auto& c : inC) {
        auto note = AddNote(0, 35);
        note->SetPitch(std::string(c.octaves), std::string(c.semitones), SharpOrFlat::None);
        EXPECT_EQ(note->GetPitch(), c.pitch) << c.octaves << " " << c.semitones;
        EXPECT_EQ(note->GetAccidental(), c.accidental) << c.octaves << " " << c.semitones;
    }

    AddKeySig(stave, 1920, KeySigType::FMajor);
    auto inF = AddNote(1920, 35);
    inF->SetPitch(std::string("+0"), std::string("+1"), SharpOrFlat::None);
    EXPECT_EQ(inF->GetPitch(), 36);
    EXPECT_EQ(inF->GetAccidental(), SharpOrFlat::Flat);
    EXPECT_THROW(inF->SetPitch(std::string("+x"), std::string("1"), SharpOrFlat::None), std::invalid_argument);
}

} // namespace
} // namespace qs::test
