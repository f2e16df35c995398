/*
 * Checks a single stave's values, undo and middle C offset, then the rules of the list that holds
 * the staves. StartNewOperation opens an undo step, the setters that follow record into it, and
 * Undo puts back both the fields and the order of the list. AddStave puts a stave into the song's
 * list, which may rename and renumber it, while one from MakeStave stays outside until it is
 * inserted.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscore/io/jsonproperties.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/markings/clef.h"
#include "qscore/render/objectparts.h"
#include "testsupport/kindcalls.h"
#include "testsupport/songfixture.h"

namespace qs {
namespace {

using StaveTest = test::SongFixture;

TEST_F(StaveTest, NewStaveIdentityAndProperties)
{
    auto stave = MakeStave("Flute", 3);
    EXPECT_EQ(stave->GetListType(), 6);
    EXPECT_EQ(stave->GetClassNumber(), 329);
    EXPECT_EQ(stave->GetTypeName(), "Stave");
    EXPECT_EQ(stave->GetKey(), 3u);
    // A stave has no place of its own in time or pitch, and -1 stands for that in both.
    EXPECT_EQ(stave->GetTick(), -1);
    EXPECT_EQ(stave->GetPitch(), -1);
    EXPECT_TRUE(stave->IsStaveAttribute());
    EXPECT_TRUE(test::PartsOf(stave, OutputDeviceType::Screen).empty());
    const auto json = JsonProperties::Of(*stave);
    EXPECT_EQ(json.at("saveFlag"), "0");
    EXPECT_EQ(json.at("visible"), "1");
    EXPECT_EQ(json.at("screenOffset"), "0");
    EXPECT_EQ(json.at("braceType"), "Curly");
    EXPECT_EQ(json.at("staveNumber"), "3");
    EXPECT_EQ(json.at("spaceAbove"), "4");
    EXPECT_EQ(json.at("name"), "Flute");
}

// A band of g * (above + below + 4) must have height whatever a file or the
// dialog says, or laying out a line of staves would never move on.
TEST_F(StaveTest, RoomAroundTheStaffIsKeptInRange)
{
    StaveDescription description;
    description.spaceAbove = -9;
    description.spaceBelow = 1'000'000;
    auto stave = Make<Stave>(description);
    EXPECT_EQ(stave->GetSpaceAbove(), Stave::kMinSpace);
    EXPECT_EQ(stave->GetSpaceBelow(), Stave::kMaxSpace);
    // The setter keeps the same limits as construction from a description, so neither way in can
    // bypass them.
    stave->SetSpaceBelow(-4);
    EXPECT_EQ(stave->GetSpaceBelow(), Stave::kMinSpace);
}

TEST_F(StaveTest, UnchangedValueTakesNoUndoCopyAndAnnouncesNothing)
{
    auto stave = AddStave("Oboe", 0);
    song->StartNewOperation("Edit Stave", 1);
    const int undoCount = UndoCount();
    // Cleared after the setup, so that what is found below can only come from the two setters.
    announced.clear();
    stave->SetName("Oboe");
    // The value 7 leaves the brace Curly, so this call must count as no change too.
    stave->SetBraceType(7);
    EXPECT_EQ(stave->GetBraceType(), BraceType::Curly);
    EXPECT_EQ(UndoCount(), undoCount);
    EXPECT_TRUE(announced.empty());
}

TEST_F(StaveTest, UndoRestoresEveryFieldOfOneEdit)
{
    auto stave = AddStave("Oboe", 0);
    song->StartNewOperation("Edit Stave", 1);
    // All four setters fall into the one operation, so a single Undo has to take them back
    // together.
    stave->SetName("Cor anglais");
    stave->SetBraceType(1);
    stave->SetVisible(false);
    stave->SetSpaceAbove(9);
    song->Undo();
    EXPECT_EQ(stave->GetName(), "Oboe");
    EXPECT_EQ(stave->GetBraceType(), BraceType::Curly);
    EXPECT_TRUE(stave->IsVisible());
    EXPECT_EQ(stave->GetSpaceAbove(), 4);
    // Undo writes the old values into the same object, so pointers held to the stave stay good.
    EXPECT_EQ(song->GetStaves().front(), stave);
}

TEST_F(StaveTest, UndoOfANumberChangeKeepsTheStavesInOrder)
{
    auto first = AddStave("First", 0);
    auto second = AddStave("Second", 1);
    song->StartNewOperation("Move Stave", 1);
    // Both staves carry number 0 until the next line has run. The sort then swaps them in the list
    // itself, so Undo has the list's order to restore as well as the two numbers.
    second->SetStaveNumber(0);
    first->SetStaveNumber(1);
    std::ranges::stable_sort(song->GetStaves(), {}, [](const auto& s) { return s->GetNumber(); });
    song->Undo();
    ASSERT_EQ(song->GetStaves().size(), 2u);
    EXPECT_EQ(song->GetStaves()[0], first);
    EXPECT_EQ(song->GetStaves()[1], second);
    EXPECT_EQ(first->GetNumber(), 0);
    EXPECT_EQ(second->GetNumber(), 1);
}

TEST_F(StaveTest, MiddleCOffsetFollowsTheClefInForce)
{
    auto stave = AddStave("Cello", 0);
    song->AddToList(Make<Clef>(stave, 0, ClefType::Treble, 100));
    song->AddToList(Make<Clef>(stave, 960, ClefType::Bass, 100));
    // A tick before the first clef still gets the treble's 6. A clef is in force from its own tick
    // on: 959 gives 6 and 960 gives -6.
    EXPECT_EQ(stave->MidCOffsetAt(-1), 6);
    EXPECT_EQ(stave->MidCOffsetAt(959), 6);
    EXPECT_EQ(stave->MidCOffsetAt(960), -6);
    // The clef argument decides; tick -1 is the treble's whatever the argument.
    EXPECT_EQ(stave->MidCOffset(ClefType::Tenor, 960), -2);
    EXPECT_EQ(stave->MidCOffset(ClefType::Bass, -1), 6);

    auto bare = AddStave("Bare", 1);
    // With no clef on the stave there is nothing to look up, whereas MidCOffset below can work
    // from its argument alone.
    EXPECT_FALSE(bare->MidCOffsetAt(0));
    EXPECT_EQ(bare->MidCOffset(ClefType::Bass, 0), -6);
}

using StaveListTest = test::SongFixture;

TEST_F(StaveListTest, UntitledNamesSkipTakenOnesWithoutRegardToCase)
{
    // Numbering starts at 2 even when the list is empty. Once 2 and 3 are taken, the latter in
    // lower case, the next free name ends in 4.
    EXPECT_EQ(StaveList::MakeUntitledName(song->GetStaves()), "Untitled Stave 2");
    AddStave("Untitled Stave 2", 0);
    AddStave("untitled stave 3", 1);
    EXPECT_EQ(StaveList::MakeUntitledName(song->GetStaves()), "Untitled Stave 4");
    EXPECT_TRUE(StaveList::HasStaveNamed(song->GetStaves(), "UNTITLED STAVE 3"));
    EXPECT_FALSE(StaveList::HasStaveNamed(song->GetStaves(), ""));
}

TEST_F(StaveListTest, InsertedStaveNumberedZeroGoesLast)
{
    for (int number = 0; number < 4; ++number) {
        AddStave(fmt::format("S{}", number), number);
    }
    // For InsertStave a number of 0 means the end of the list. AddStave treats it as an ordinary
    // number and would place the stave right behind the first, as the "ACB" case further down
    // shows.
    auto added = MakeStave("New", 0);
    EXPECT_GT(StaveList::InsertStave(song->GetStaves(), added, &notifier), 0);
    EXPECT_EQ(song->GetStaves().back(), added);
    for (int number = 0; number < 5; ++number) {
        EXPECT_EQ(song->GetStaves()[static_cast<std::size_t>(number)]->GetNumber(), number);
    }
    EXPECT_EQ(StaveList::FindByNumber(song->GetStaves(), 4), added);
}

TEST_F(StaveListTest, AddedStavesStandInNumberOrderWithTiesInOrderOfAdding)
{
    // Staves are added with the numbers given, named A, B, C ... in turn;
    // a stave may be renumbered in place before the last is added. The order
    // is that of a stable sort by number after each stave, and the numbers
    // are 0, 1, 2 ... again.
    struct Renumbered {
        // Index in the order of adding, not the place in the list, which can differ by then.
        std::size_t stave;
        int number;
    };
    struct Case {
        std::vector<int> numbers;
        std::optional<Renumbered> beforeLast;
        std::string order;
    };
    // The renumbering after each stave matters to the result. With 3, 2, 9, 1, A becomes 0, B with
    // 2 follows and becomes 1, C becomes 2, and D with 1 ties with B and goes behind it: ABDC.
    // With 0, 0, 0, B has already become 1 when C arrives with 0, so C ties with A alone and lands
    // before B.
    const std::vector<Case> cases{
        {{0, 1, 2, 3}, std::nullopt, "ABCD"},     {{0, 5, 1, 2}, std::nullopt, "ABCD"},
        {{0, 0, 0}, std::nullopt, "ACB"},         {{3, 2, 9, 1}, std::nullopt, "ABDC"},
        {{0, 1, 2, 3}, Renumbered{0, 7}, "BCDA"}, {{0, 1, 2, 2}, Renumbered{1, 2}, "ABCD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // Each case needs an empty list, or staves of the case before would take part in the order
        // and the naming.
        song->GetStaves().clear();
        std::vector<std::shared_ptr<Stave>> added;
        for (std::size_t i = 0; i < c.numbers.size(); ++i) {
            if (c.beforeLast && i + 1 == c.numbers.size()) {
                // This breaks the unbroken run of numbers, and adding the last stave must mend it.
                // A renumbered to 7 ends up behind D with 3, which gives BCDA.
                added[c.beforeLast->stave]->SetStaveNumber(c.beforeLast->number);
            }
            added.push_back(AddStave(std::string(1, static_cast<char>('A' + i)), c.numbers[i]));
        }
        std::string order;
        for (std::size_t i = 0; i < song->GetStaves().size(); ++i) {
            order += song->GetStaves()[i]->GetName();
            EXPECT_EQ(song->GetStaves()[i]->GetNumber(), static_cast<int>(i));
        }
        EXPECT_EQ(order, c.order);
    }
}

// A stave added after the others is named apart from the names the list
// holds at that moment, whatever their case, however they came to hold them:
// a rename, its undo, a deletion and its undo.
TEST_F(StaveListTest, AStaveAddedLastIsNamedApartFromTheNamesHeldThen)
{
    auto piano = AddStave("Piano", 0);
    auto strings = AddStave("Strings", 1);
    // Each stave is added in an operation of its own, so a later Undo reaches only the edit made
    // after it. The number 99 is above any in use here and puts the stave last.
    const auto added = [this](const std::string& name) {
        song->StartNewOperation("Add Stave", 1);
        return AddStave(name, 99)->GetName();
    };
    EXPECT_EQ(added("PIANO"), "PIANO 2");
    // "Piano" is taken, and "PIANO 2" blocks "Piano 2" because case is ignored, so 3 is the first
    // free number.
    EXPECT_EQ(added("Piano"), "Piano 3");
    song->StartNewOperation("Edit Stave", 1);
    // Index 2 is the stave named "PIANO 2". Its renaming frees the number 2, which is used again
    // although "Piano 3" exists.
    song->GetStaves()[2]->SetName("Cello");
    EXPECT_EQ(added("piano"), "piano 2");

    song->StartNewOperation("Edit Stave", 1);
    piano->SetName("Organ");
    EXPECT_EQ(added("piano"), "piano");
    EXPECT_EQ(added("organ"), "organ 2");

    song->StartNewOperation("Edit Stave", 1);
    strings->SetName("Harp");
    song->Undo();
    ASSERT_EQ(strings->GetName(), "Strings");
    // The undone rename must leave no trace: "harp" is free again, while "Strings" is taken once
    // more.
    EXPECT_EQ(added("harp"), "harp");
    EXPECT_EQ(added("STRINGS"), "STRINGS 2");

    song->StartNewOperation("Delete Stave", 1);
    song->DetachFromList(strings, ShouldDelete::Yes);
    EXPECT_EQ(added("strings"), "strings");
    song->StartNewOperation("Delete Stave", 1);
    song->DetachFromList(piano, ShouldDelete::Yes);
    song->Undo();
    song->Redo();
    // Asserted between Redo and Undo so that the name check below really follows a deletion that
    // was repeated and then taken back.
    ASSERT_FALSE(song->IsInSong(piano));
    song->Undo();
    ASSERT_TRUE(song->IsInSong(piano));
    // The stave named "Organ" is back and "organ 2" was added earlier, so 3 is next. Had the
    // deletion stood, plain "ORGAN" would have been free.
    EXPECT_EQ(added("ORGAN"), "ORGAN 3");

    for (std::size_t i = 0; i < song->GetStaves().size(); ++i) {
        EXPECT_EQ(song->GetStaves()[i]->GetNumber(), static_cast<int>(i));
    }
    EXPECT_EQ(song->GetStaves().back()->GetName(), "ORGAN 3");
}

TEST_F(StaveListTest, SingleShownStaveDependsOnTheDevice)
{
    auto top = AddStave("Top", 0);
    auto bottom = AddStave("Bottom", 1);
    bottom->SetPrintable(false);
    // Null means that there is not exactly one shown stave: here two are shown, at the end of the
    // test none.
    EXPECT_EQ(SingleShownStave(song->GetStaves(), OutputDeviceType::Screen), nullptr);
    EXPECT_EQ(SingleShownStave(song->GetStaves(), OutputDeviceType::Printer), top);
    top->SetVisible(false);
    // The bottom stave is still not printable, yet it counts for a metafile, so that flag does not
    // hide it there as it does on the printer.
    EXPECT_EQ(SingleShownStave(song->GetStaves(), OutputDeviceType::Metafile), bottom);
    bottom->SetVisible(false);
    EXPECT_EQ(SingleShownStave(song->GetStaves(), OutputDeviceType::Screen), nullptr);
}

} // namespace
} // namespace qs
