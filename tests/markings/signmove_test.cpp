// Signs placed at a staff position: ornaments, user symbols and guitar chords
// move with the mouse as one undoable step, and drops that cannot be carried
// out change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "qscore/context/isupportlists.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/iundo.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {
namespace {

enum class Sign { Ornament, Symbol, GuitarTab };

// moveCaption is the undo text expected after a successful drop. Symbols and guitar tabs share the
// caption "Move Guitar Chord", so the caption alone does not tell those two kinds apart.
struct SignCase {
    Sign sign;
    const char* moveCaption;
};

// The result becomes the suffix of each generated test name as well as the printed parameter, so
// it has to stay unique per sign and free of spaces and punctuation, which GoogleTest rejects in
// names.
std::string SignName(Sign sign)
{
    switch (sign) {
    case Sign::Ornament:
        return "Ornament";
    case Sign::Symbol:
        return "Symbol";
    case Sign::GuitarTab:
        return "GuitarTab";
    }
    return "Unknown";
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages in place of a
// raw byte dump.
void PrintTo(const SignCase& c, std::ostream* out) { *out << SignName(c.sign); }

class SignMove : public MarkingsFixture, public ::testing::WithParamInterface<SignCase> {
protected:
    // Members are initialised in declaration order, so track and lower exist before the body runs.
    // The sign is made last because the symbol case refers to the "segno" definition by name, and
    // the clef gives lower a staff position for a symbol dropped there.
    SignMove() : lower(AddStave("Lower", 2))
    {
        AddClef(lower, 0, ClefType::Bass);
        auto definition = std::make_shared<SymbolDefinition>();
        definition->name = "segno";
        definition->font = "Arial";
        definition->pointSize = 12;
        definition->string = "S";
        context.SupportLists().GetSymbols().push_back(definition);
        sign = AddSign(GetParam().sign);
    }

    // Each kind starts at tick 480 and pitch 37 on the upper stave. The tests compare against
    // these values, so change them together.
    std::shared_ptr<MusicObjectImpl> AddSign(Sign kind)
    {
        switch (kind) {
        case Sign::Ornament:
            return AddOrnamentAt(Services(), stave, 480, 37, 113, track);
        case Sign::Symbol:
            return AddSymbolAt(Services(), track, stave, 480, 37, "segno");
        case Sign::GuitarTab:
            return AddGuitarTabAt(Services(), track, stave, 480, 37, "C");
        }
        return nullptr;
    }
    [[nodiscard]] const IMusicObjectView& View() const { return *ObjectView(sign); }

    // This only finishes the gesture. A test that expects an undo step calls Start first, while
    // the refused drops go straight to Finish.
    void Drop(const CursorPos& cursor)
    {
        Gestures(View()).Finish(context, *sign, OutputDeviceType::Screen, cursor, 30, nullptr);
    }

    std::shared_ptr<Track> track = AddTrack("Guitar");
    std::shared_ptr<Stave> lower;
    std::shared_ptr<MusicObjectImpl> sign;
};

TEST_P(SignMove, RefusedDropsLeaveItAsItWas)
{
    auto invalid = DropAt(960, lower);
    invalid.coord.isValid = false;
    // The cursor is built while the stave still exists, then the test's own reference is released,
    // so the drop names a stave that has gone.
    auto gone = MakeStave("Gone", 3);
    const auto vanished = DropAt(960, gone);
    gone.reset();
    const auto bare = AddStave("Bare", 4); // no clef is in force on it
    // Counted after the extra stave is added, so that a later difference can come only from the
    // drops.
    const int undoBefore = UndoCount();
    struct Refused {
        const char* what;
        CursorPos cursor;
        bool playing;
    };
    std::vector<Refused> refused{Refused{"while playing", DropAt(960, lower), true},
                                 Refused{"invalid drop", invalid, false}, Refused{"vanished stave", vanished, false}};
    // A symbol finds its staff position from the clef in force; the others are handed theirs.
    if (GetParam().sign == Sign::Symbol) refused.push_back({"stave without a clef", DropAt(960, bare), false});
    // All cases share one sign, so each relies on the one before having left it at tick 480.
    // Playing is switched off again before the checks so that it cannot cause the next refusal.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        SetPlaying(r.playing);
        Drop(r.cursor);
        SetPlaying(false);
        EXPECT_EQ(View().GetTick(), 480);
        EXPECT_EQ(View().GetStave(), stave);
        EXPECT_EQ(View().GetPitch(), 37);
        EXPECT_EQ(UndoCount(), undoBefore);
    }
}

TEST_P(SignMove, DropMovesItAsOneStepThatUndoPutsBack)
{
    Gestures(View()).Start(context, *sign, {}, View().GetDisplayObjectType());
    Drop(DropAt(960, lower));
    EXPECT_EQ(View().GetTick(), 960);
    EXPECT_EQ(View().GetStave(), lower);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), GetParam().moveCaption);
    EXPECT_FALSE(refreshed.empty());

    // A single Undo has to restore tick, stave and pitch together, which shows that the move was
    // recorded as one step.
    song->Undo();
    EXPECT_EQ(View().GetTick(), 480);
    EXPECT_EQ(View().GetStave(), stave);
    EXPECT_EQ(View().GetPitch(), 37);
}

INSTANTIATE_TEST_SUITE_P(Signs, SignMove,
                         ::testing::Values(SignCase{Sign::Ornament, "Move Ornament"},
                                           SignCase{Sign::Symbol, "Move Guitar Chord"},
                                           SignCase{Sign::GuitarTab, "Move Guitar Chord"}),
                         [](const ::testing::TestParamInfo<SignCase>& info) { return SignName(info.param.sign); });

} // namespace
} // namespace qs::test
