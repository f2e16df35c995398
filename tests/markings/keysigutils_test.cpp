/*
 * Checks the lookups that tell which key signature or clef is in force on a stave and how much
 * room signs need at or after a tick. Signs are filed straight into an ObjectList, without a song,
 * and the lookups read that list with a stave or a predicate to choose among them. A missing sign
 * is answered in different ways: null for a key in force, an error for a clef or a size, and no
 * value for a next sign. The last test repeats the lookups inside a ClefScope, which must not
 * change any answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "qscore/base/objectlist.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/keysigutils.h"
#include "testsupport/songkitkinds.h"

namespace qs::bl {
namespace {

// Key signatures and clefs filed straight into a list, as the song files them.
class KeySigUtilsTest : public ::testing::Test, public test::SongKit {
protected:
    std::shared_ptr<KeySig> AddKeySig(const std::shared_ptr<Stave>& on, Tick tick, KeySigType type)
    {
        auto keySig = MakeWithoutSong<KeySig>(on, tick, KeySigDetails{type, 0}, 0);
        // Filed under the sign's own key, which has to be computed after tick and stave are set. A
        // second sign with an equal key goes behind the first, and the test of two keys at one
        // tick relies on that.
        list.insert(keySig->GetKey(), keySig);
        return keySig;
    }

    std::shared_ptr<Clef> AddClef(const std::shared_ptr<Stave>& on, Tick tick, ClefType type)
    {
        auto clef = MakeWithoutSong<Clef>(on, tick, type, 100);
        list.insert(clef->GetKey(), clef);
        return clef;
    }

    std::shared_ptr<Stave> NewStave(const char* name) { return MakeStaveWithoutSong(name, 1); }

    // Accepts each object, for tests in which no stave is to be left out.
    static KeySigUtils::Predicate Any()
    {
        return [](const IMusicObjectView*) { return true; };
    }

    ObjectList list;
    // Made anew for each test by member initialisers, which run after the SongKit base that builds
    // the staves is ready.
    std::shared_ptr<Stave> upper = NewStave("Upper");
    std::shared_ptr<Stave> lower = NewStave("Lower");
};

TEST_F(KeySigUtilsTest, KeySigInForceIsTheLastOnTheStaveAtOrBeforeTheTick)
{
    auto first = AddKeySig(upper, 0, KeySigType::GMajor);
    auto second = AddKeySig(upper, 960, KeySigType::DMajor);
    AddKeySig(lower, 480, KeySigType::FMajor);

    // The tick itself counts: at 959 the first key still holds, and at 960 the second is already
    // in force.
    EXPECT_EQ(KeySigUtils::KeySigForTick(list, 959, upper.get()), first);
    EXPECT_EQ(KeySigUtils::KeySigForTick(list, 960, upper.get()), second);
    EXPECT_EQ(KeySigUtils::KeySigForTick(list, 700, upper.get()), first) << "another stave's key never counts";
    // The lower stave has no key before 480, and this is answered with null rather than an error,
    // since a stave may begin without a key signature.
    EXPECT_EQ(KeySigUtils::KeySigForTick(list, 479, lower.get()), nullptr);
}

TEST_F(KeySigUtilsTest, OfTwoKeySigsAtOneTickTheLaterFiledIsInForce)
{
    AddKeySig(upper, 480, KeySigType::GMajor);
    auto later = AddKeySig(upper, 480, KeySigType::DMajor);
    EXPECT_EQ(KeySigUtils::KeySigForTick(list, 480, upper.get()), later);
}

TEST_F(KeySigUtilsTest, ClefInForceFollowsClefChanges)
{
    auto treble = AddClef(upper, 0, ClefType::Treble);
    auto bass = AddClef(upper, 480, ClefType::Bass);
    AddClef(lower, 0, ClefType::Alto);
    // Key signatures and clefs share the list, so a key filed between the two clefs must be passed
    // over by the clef lookup.
    AddKeySig(upper, 240, KeySigType::GMajor);

    // Tick -1 is accepted and answered with the clef at tick 0.
    EXPECT_EQ(KeySigUtils::ClefForTick(list, -1, upper.get()).value(), treble);
    EXPECT_EQ(KeySigUtils::ClefForTick(list, 479, upper.get()).value(), treble);
    EXPECT_EQ(KeySigUtils::ClefForTick(list, 480, upper.get()).value(), bass);
}

TEST_F(KeySigUtilsTest, StaveWithoutClefAtTickZeroIsAnError)
{
    // Tick -1 is treated as tick 0, and the error text names 0 for that reason.
    const auto none = KeySigUtils::ClefForTick(list, -1, upper.get());
    ASSERT_FALSE(none.has_value());
    EXPECT_EQ(none.error(),
              (Error{1, "Expected to find clef for tick 0 in KeySigUtils::ClefForTick, but clefs is empty"}));

    // A clef at 240 does not help, not even for ticks at or after it: the first clef on a stave
    // must stand at tick 0, or the lookup fails for each tick tried here.
    AddClef(upper, 240, ClefType::Bass);
    for (Tick tick : {0, 240, 10000}) {
        const auto late = KeySigUtils::ClefForTick(list, tick, upper.get());
        ASSERT_FALSE(late.has_value());
        EXPECT_EQ(late.error().text, fmt::format("Expected to find clef for tick {} in KeySigUtils::ClefForTick, but "
                                                 "first clefs is not at tick 0",
                                                 tick));
    }
}

TEST_F(KeySigUtilsTest, ClefBeforeTickZeroIsAnErrorNotACrash)
{
    AddClef(upper, 0, ClefType::Treble);
    // Only -1 stands for the start. With -5 no clef lies at or before the tick, and although a
    // clef exists at 0 the result is an error.
    EXPECT_FALSE(KeySigUtils::ClefForTick(list, -5, upper.get()).has_value());
}

// previous is filed at 0 and current at 960; space is the number of signs to make room for when
// the cancelling flag is as given.
struct SizeCase {
    KeySigType previous;
    KeySigType current;
    bool cancel;
    int space;
};

class KeySigSize : public KeySigUtilsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(KeySigSize, CountsAccidentalsAndCancellingNaturals)
{
    const auto& c = GetParam();
    AddKeySig(upper, 0, c.previous);
    AddKeySig(upper, 960, c.current);
    // Asked at 1000, the answer names 960, the tick of the key in force and not the tick asked
    // for.
    EXPECT_EQ(KeySigUtils::GetSizeOfKeySigForTick(list, 1000, c.cancel, Any()).value(), (TickAndSpace{960, c.space}));
}

// C major has no signs but still takes a space of 1. With cancelling, E flat to C major needs 3
// naturals, and B flat to E major needs 2 naturals and 4 sharps, so 6; without cancelling only the
// 4 sharps count.
INSTANTIATE_TEST_SUITE_P(Keys, KeySigSize,
                         ::testing::Values(SizeCase{KeySigType::DMajor, KeySigType::CMajor, false, 1},
                                           SizeCase{KeySigType::EFlatMajor, KeySigType::CMajor, true, 3},
                                           SizeCase{KeySigType::BFlatMajor, KeySigType::EMajor, true, 6},
                                           SizeCase{KeySigType::BFlatMajor, KeySigType::EMajor, false, 4}));

TEST_F(KeySigUtilsTest, SizeIsTheWidestOfTheAcceptedStaves)
{
    AddKeySig(upper, 480, KeySigType::DMajor);
    AddKeySig(lower, 480, KeySigType::AFlatMajor);
    // Both staves have a key at 480, with 2 sharps and 4 flats. The room is shared by the staves,
    // so the larger number wins and the two are not added.
    EXPECT_EQ(KeySigUtils::GetSizeOfKeySigForTick(list, 480, false, Any()).value(), (TickAndSpace{480, 4}));

    // Refusing the lower stave leaves only the 2 sharps, which shows that the predicate is applied
    // before the widest is chosen.
    const auto onlyUpper = [this](const IMusicObjectView* object) { return object->GetStave() == upper; };
    EXPECT_EQ(KeySigUtils::GetSizeOfKeySigForTick(list, 480, false, onlyUpper).value(), (TickAndSpace{480, 2}));
}

TEST_F(KeySigUtilsTest, SizeWithoutKeySigIsAnError)
{
    // An empty list gives an error here, because this lookup expects some key to be in force. The
    // lookups for the next sign give an empty optional instead, as there may well be none.
    const auto size = KeySigUtils::GetSizeOfKeySigForTick(list, 480, false, Any());
    ASSERT_FALSE(size.has_value());
    EXPECT_EQ(size.error().text,
              "Expected to find keySig for tick 480 in KeySigUtils::GetSizeOfKeySig, but found none");
}

TEST_F(KeySigUtilsTest, NextSignsAreFoundAtOrAfterTheTick)
{
    AddKeySig(upper, 0, KeySigType::CMajor);
    AddKeySig(upper, 960, KeySigType::AMajor);
    AddClef(upper, 0, ClefType::Treble);
    AddClef(upper, 720, ClefType::Drum);

    // From tick 1 the signs at 0 are already past, so the key at 960 with its 3 sharps is next.
    // One tick after the last sign, at 961 or 721, nothing follows. A clef takes a space of 1.
    EXPECT_EQ(KeySigUtils::GetSizeOfNextKeySigForTick(list, 1, false, Any()), (TickAndSpace{960, 3}));
    EXPECT_EQ(KeySigUtils::GetSizeOfNextKeySigForTick(list, 961, false, Any()), std::nullopt);
    EXPECT_EQ(KeySigUtils::GetSizeOfNextClefForTick(list, 1, Any()), (TickAndSpace{720, 1}));
    EXPECT_EQ(KeySigUtils::GetSizeOfNextClefForTick(list, 721, Any()), std::nullopt);
}

} // namespace
} // namespace qs::bl

namespace qs::bl {
namespace {

// What the page-building scope keeps must answer as the list itself does,
// whatever the predicate refuses on the way.
TEST_F(KeySigUtilsTest, SignLookupsAnswerTheSameWithinAScope)
{
    AddClef(upper, 0, ClefType::Treble);
    AddClef(lower, 0, ClefType::Bass);
    AddKeySig(upper, 0, KeySigType::DMajor);
    AddKeySig(lower, 0, KeySigType::FMajor);
    // Ten keys on the lower stave put long runs of signs between those of the upper one, so the
    // predicate for the upper stave has to refuse many before it finds one.
    for (Tick tick = 480; tick <= 4800; tick += 480) AddKeySig(lower, tick, KeySigType::AFlatMajor);
    AddKeySig(upper, 2400, KeySigType::EMajor);
    AddClef(lower, 2400, ClefType::Alto);
    AddClef(upper, 3840, ClefType::Tenor);
    const auto bare = NewStave("Bare");

    const auto onlyUpper = [this](const IMusicObjectView* object) { return object->GetStave() == upper; };
    const std::vector<KeySigUtils::Predicate> predicates{Any(), onlyUpper};
    // Runs the lookups for both predicates over a range of ticks and writes each result as text,
    // so two passes can be compared as whole vectors. It reads the list at the time of the call,
    // so the same lambda serves before and within the scope.
    const auto answers = [&] {
        std::vector<std::string> found;
        for (const auto& accepts : predicates) {
            // Starting at -1 in steps of 120, the ticks fall just before multiples of 120, such as
            // 479 and 2399, and so never on a sign's own tick.
            for (Tick tick = -1; tick <= 5300; tick += 120) {
                for (bool cancel : {false, true}) {
                    const auto size = KeySigUtils::GetSizeOfKeySigForTick(list, tick, cancel, accepts);
                    const auto next = KeySigUtils::GetSizeOfNextKeySigForTick(list, tick, cancel, accepts);
                    // -2 stands for no answer; it lies below the lowest tick asked for, so it
                    // cannot be confused with a sign found in this list.
                    found.push_back(fmt::format("{} {} {}/{} {}/{}", tick, cancel, size ? size->tick : -2,
                                                size ? size->space : -2, next ? next->tick : -2,
                                                next ? next->space : -2));
                }
                const auto clef = KeySigUtils::GetSizeOfNextClefForTick(list, tick, accepts);
                found.push_back(fmt::format("{} {} {}", tick, clef ? clef->tick : -2,
                                            KeySigUtils::GetWidthOfClefsAtTick(list, tick, accepts)));
                // A stave of no sign at all answers too: no key, and an error for its clef.
                for (const auto& on : {upper, lower, bare}) {
                    const auto clef = KeySigUtils::ClefForTick(list, tick, on.get());
                    // Prints addresses, so the same object must be found and not merely one with
                    // the same key or clef type. A failed clef lookup is compared by its error
                    // text.
                    found.push_back(fmt::format("{} {}",
                                                fmt::ptr(KeySigUtils::KeySigForTick(list, tick, on.get()).get()),
                                                clef ? fmt::format("{}", fmt::ptr(clef->get())) : clef.error().text));
                }
            }
        }
        return found;
    };
    // Taken before the scope exists, so these are the answers of the plain list, against which
    // those within the scope are measured.
    const auto walked = answers();
    {
        // The scope lives only until the end of this block and refers to the fixture's list, which
        // outlives it.
        const KeySigUtils::ClefScope scope(list);
        EXPECT_EQ(answers(), walked);
        // A sign filed while the scope lives is found: the list's length changed.
        const auto filed = AddKeySig(upper, 5280, KeySigType::BMajor);
        // The sign just filed at 5280 lies after the last one known when the scope began; B major
        // gives it a space of 5.
        EXPECT_EQ(KeySigUtils::GetSizeOfNextKeySigForTick(list, 4900, false, onlyUpper), (TickAndSpace{5280, 5}));
        EXPECT_EQ(KeySigUtils::KeySigForTick(list, 5300, upper.get()), filed);
        // This stave had no clef, and its lookups within the scope ended in an error. The new clef
        // at 0 must replace that answer, so a kept failure may not outlast a change of the list.
        const auto clef = AddClef(bare, 0, ClefType::Bass);
        EXPECT_EQ(KeySigUtils::ClefForTick(list, 5300, bare.get()), clef);
    }
}

} // namespace
} // namespace qs::bl
