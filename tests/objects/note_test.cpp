/*
 * Checks how one note takes its values from typed setters, from the texts a user enters and from
 * moves, and how it clamps, refuses, announces and undoes them. The fixture listens to the song
 * kit's notifier and logs each action, so a test can count the announcements its own calls cause.
 * The expected numbers rest on 240 ticks to a crotchet and on the kit's starting velocity of 96.
 * The last test reads a note back through its const view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/note.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

class NoteTest : public ::testing::Test, public test::SongKit {
protected:
    NoteTest()
    {
        // The callback captures this and keeps only the action, in the order announced; which
        // object it concerned is dropped.
        m_connection = notifier.ConnectPersistable(
            [this](ActionType action, const IPersistable*) { announced.push_back(action); });
    }

    // Hides the kit's own AddNote. The log is emptied after the note is added, so later counts
    // hold only what the test itself causes.
    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch = 30, Tick duration = 240)
    {
        auto note = SongKit::AddNote({.tick = tick, .pitch = pitch, .duration = duration});
        announced.clear();
        return note;
    }

    void SetFlags(bool variableVelocity, bool oneBasedChannels)
    {
        // Works on a copy of the current flags, so those not set here keep their values, and then
        // hands the whole set back to the services.
        auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        flags->useVariableVelocity = variableVelocity;
        flags->oneBasedChannels = oneBasedChannels;
        context.Services().SetControlFlags(flags);
    }

    std::vector<ActionType> announced;

private:
    // Declared after announced and so destroyed before it: the list that the callback appends to
    // outlasts the held connection.
    INotifier::Connection m_connection;
};

// A crotchet's 240 ticks are 64 units, so 420 ticks are 112 units. Without double dots that lies
// 16 from both 96 and 128 and the longer wins; with them 64 + 32 + 16 fits exactly. Lengths beyond
// either end stop at the shortest value or at the breve with the most dots allowed.
TEST_F(NoteTest, NoteValueOfADurationSnapsToTheNearestLengthTheLongerOnATie)
{
    auto note = AddNote(0);
    struct Case {
        Tick ticks;
        DoubleDotted dd;
        NoteType type;
        Dot dot;
    };
    const Case cases[] = {
        {240, DoubleDotted::No, NoteType::Crotchet, Dot::None},
        {360, DoubleDotted::No, NoteType::Crotchet, Dot::Single},
        {420, DoubleDotted::Yes, NoteType::Crotchet, Dot::Double},
        {420, DoubleDotted::No, NoteType::Minim, Dot::None}, // exactly between 96 and 128 units
        {1, DoubleDotted::No, NoteType::HemiDemiSemiQuaver, Dot::None},
        {10000, DoubleDotted::No, NoteType::Breve, Dot::Single},
        {10000, DoubleDotted::Yes, NoteType::Breve, Dot::Double},
        {270, DoubleDotted::No, NoteType::Crotchet, Dot::None},   // 72 units: nearer 64
        {300, DoubleDotted::No, NoteType::Crotchet, Dot::Single}, // 80 units: a tie takes the longer
        {210, DoubleDotted::No, NoteType::Crotchet, Dot::None},   // 56 units between 48 and 64
    };
    for (const auto& c : cases) {
        EXPECT_EQ(note->GetNoteTypeFromDuration(c.ticks, c.dd), std::make_tuple(c.type, c.dot)) << c.ticks;
    }
}

// A plain number replaces the velocity and a signed one changes it, and both end within 0 to 127:
// 120 with "+10" gives 127, and 5 with "-10" gives 0. The answers must be the same with variable
// velocity on and off.
TEST_F(NoteTest, VelocityTextsStayWithinTheMidiRange)
{
    for (const bool variable : {false, true}) {
        SetFlags(variable, true);
        auto note = AddNote(0);
        struct Case {
            std::uint16_t before;
            std::string text;
            std::uint16_t after;
        };
        const Case cases[] = {
            {100, "200", 127}, {120, "+10", 127}, {100, "-10", 90}, {5, "-10", 0}, {100, "", 100}, {100, "64", 64},
        };
        for (const auto& c : cases) {
            // The numeric overload sets the starting value that the text overload then works from,
            // so no case depends on the one before.
            note->SetVelocity(c.before);
            note->SetVelocity(c.text);
            EXPECT_EQ(note->GetVelocity(), c.after) << c.text << (variable ? " variable" : "");
        }
    }
}

TEST_F(NoteTest, VelocityRampRunsOverTheSelectionAndSurvivesASelectionAtOneTick)
{
    SetFlags(true, true);
    auto first = AddNote(0);
    auto middle = AddNote(480);
    auto last = AddNote(960);
    // The whole selection has to stand before any text is applied, because each note finds its
    // place on the ramp from the selection's span of ticks.
    for (const auto& note : {first, middle, last}) song->GetSelectList().AddObject(note);
    // Each note gets the same text and works out its own share: the middle one is at 480 of 960
    // ticks, so it takes 40 + 60 / 2 = 70.
    for (const auto& note : {first, middle, last}) note->SetVelocity("40-100");
    EXPECT_EQ(first->GetVelocity(), 40);
    EXPECT_EQ(middle->GetVelocity(), 70);
    EXPECT_EQ(last->GetVelocity(), 100);

    // With one note selected the span is zero ticks, so there is nothing to interpolate over and
    // the ramp's first number is taken. Its plus sign does not make it a change: the result is 20,
    // not 70 + 20.
    song->GetSelectList().Clear();
    song->GetSelectList().AddObject(middle);
    middle->SetVelocity("+20-90");
    EXPECT_EQ(middle->GetVelocity(), 20);
}

TEST_F(NoteTest, SettersSaveOneUndoCopyPerOperationAndUndoPutsEverythingBack)
{
    auto note = AddNote(0);
    // The count is read after the operation is opened, so the difference below comes from the
    // setters alone.
    song->StartNewOperation("Edit", 1);
    const int before = undoManager.GetUndo().GetUndoCount();
    note->SetVelocity(std::uint16_t{50});
    note->SetPatch(12);
    note->SetOrientation(0);
    note->SetHeadFlipped(true);
    note->SetHeadType(HeadType::Drum);
    note->SetAccent(Accent::Tenuto);
    note->SetShowAccidental(false);
    note->SetAfterTouch({{0, 64}});
    note->SetChannel(3);
    // Nine setters give nine announcements but a single undo entry, since the note is saved only
    // once within an operation. That one copy must therefore hold the state from before the first
    // setter.
    EXPECT_EQ(announced.size(), 9u);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), before + 1);

    undoManager.GetUndo().Undo(song);
    EXPECT_EQ(note->GetVelocity(), 96);
    EXPECT_EQ(note->GetPatch(), Note::kNoPatch);
    EXPECT_EQ(note->GetOrientation(), 1);
    EXPECT_FALSE(note->IsHeadFlipped());
    EXPECT_EQ(note->GetHeadType(), HeadType::Normal);
    EXPECT_EQ(note->GetAccent(), Accent::None);
    EXPECT_TRUE(note->GetShowAccidental());
    EXPECT_TRUE(note->GetAfterTouches().empty());
    EXPECT_EQ(note->GetChannel(), BaseNoteImpl::kTrackChannel);
}

// Lists are compared by content, not just by length: an equal list is dropped without an
// announcement, while a pressure going from 80 to 81 is stored and announced once.
TEST_F(NoteTest, AnEditedAfterTouchValueOfTheSameLengthIsTakenOver)
{
    auto note = AddNote(0);
    note->SetAfterTouch({{0, 64}, {30, 80}});
    announced.clear();
    note->SetAfterTouch({{0, 64}, {30, 80}});
    EXPECT_TRUE(announced.empty());
    note->SetAfterTouch({{0, 64}, {30, 81}});
    EXPECT_EQ(note->GetAfterTouches()[1].GetPressure(), 81);
    EXPECT_EQ(announced.size(), 1u);
}

// The track's lock is checked by the setters themselves, so velocity, channel and duration all
// keep the values the note was made with.
TEST_F(NoteTest, SettersOnALockedTrackChangeNothing)
{
    auto track = AddTrack({.name = "Piano", .isEditable = false});
    auto note = MakeNote({.track = track});
    note->SetVelocity(std::uint16_t{10});
    note->SetChannel(4);
    note->SetDuration(480, DoubleDotted::No);
    EXPECT_EQ(note->GetVelocity(), 96);
    EXPECT_EQ(note->GetChannel(), BaseNoteImpl::kTrackChannel);
    EXPECT_EQ(note->GetDuration(), 240);
}

TEST_F(NoteTest, DurationTextsAreChangesNamesOrTicks)
{
    auto note = AddNote(0);
    // The terms hold only a pointer to the names, so the names must outlive them.
    const NoteValueNames names(240, "");
    const NoteEditTerms terms{.noteNames = &names};
    // Each step starts from the previous result: 240 + 120 = 360, then 360 - 240 = 120. Text
    // without a sign is absolute, whether given in ticks or by name, and a dotted minim is 480 +
    // 240 = 720.
    note->SetDuration("+120", terms);
    EXPECT_EQ(note->GetDuration(), 360);
    note->SetDuration("-240", terms);
    EXPECT_EQ(note->GetDuration(), 120);
    note->SetDuration("960", terms);
    EXPECT_EQ(note->GetDuration(), 960);
    note->SetDuration("Dotted Minim", terms);
    EXPECT_EQ(note->GetDuration(), 720);
    EXPECT_THROW(note->SetDuration("long", terms), std::invalid_argument);
}

// Both halves of a pair are hexadecimal, tick first and pressure second: "1E:50" is tick 30 with
// pressure 80. A readable number without a colon yields no entry, but an unreadable one throws
// even then.
TEST_F(NoteTest, AfterTouchListTextReadsHexadecimalPairs)
{
    const auto list = Note::ParseAfterTouchList("0:40, 1E:50");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (AfterTouch{0, 64}));
    EXPECT_EQ(list[1], (AfterTouch{30, 80}));
    EXPECT_TRUE(Note::ParseAfterTouchList("12").empty());
    struct Failure {
        const char* text;
        const char* what;
    };
    // The message tells which half failed, as ticks are read with stol and pressures with stoi.
    // 80000000 is one more than 7FFFFFFF, the largest tick, which the last check accepts.
    for (const auto& [text, what] :
         {Failure{"0:zz", "invalid stoi argument"}, Failure{"zz", "invalid stoi argument"},
          Failure{"x:40", "invalid stol argument"}, Failure{"80000000:40", "stol argument out of range"},
          Failure{"0:80000000", "stoi argument out of range"}}) {
        try {
            (void)Note::ParseAfterTouchList(text);
            ADD_FAILURE() << text << " was read";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), what) << text;
        }
    }
    EXPECT_EQ(Note::ParseAfterTouchList("7FFFFFFF:1").front(), (AfterTouch{0x7FFFFFFF, 1}));
}

// An empty result means that the text asks for no change. Only unsigned numbers are shifted for
// one-based numbering; signed ones move the current channel and stop at 0, so 4 with "-9" gives 0.
// A note on its track's channel, 255, stays there whatever the change.
TEST_F(NoteTest, ChannelTextsOfTheEditSelectedDialog)
{
    struct Case {
        std::string text;
        std::uint8_t current;
        bool oneBased;
        std::optional<std::uint8_t> result;
    };
    const Case cases[] = {
        {"[multiple]", 4, true, std::nullopt},
        {"[Use Channel from Layer]", 4, true, 255},
        {"16", 4, true, 15},
        {"16", 4, false, 15}, // no channel beyond 15 is ever stored
        {"1", 4, true, 0},
        {"+1", 4, true, 5}, // a change is never made one-based
        {"-1", 4, true, 3},
        {"-9", 4, true, 0},
        {"+1", 255, true, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BaseNoteImpl::ChannelFromText(c.text, c.current, c.oneBased), c.result) << c.text;
    }
    EXPECT_EQ(BaseNoteImpl::ChannelText(0, true), "1");
    EXPECT_EQ(BaseNoteImpl::ChannelText(255, true), "[Use Channel from Layer]");
}

TEST_F(NoteTest, SetChannelKeepsAChannelPastTheLastAtTheLast)
{
    auto note = AddNote(0);
    // 255 is the one value above 15 that is kept, as it stands for the track's channel; 16 to 254
    // are stored as 15.
    for (const auto& [given, stored] : {std::pair<std::uint8_t, std::uint8_t>{9, 9},
                                        {15, 15},
                                        {16, 15},
                                        {254, 15},
                                        {255, BaseNoteImpl::kTrackChannel},
                                        {0, 0}}) {
        note->SetChannel(given);
        EXPECT_EQ(note->GetChannel(), stored) << int{given};
    }
}

TEST_F(NoteTest, PitchFromOctaveAndLetterTexts)
{
    auto note = AddNote(0);
    // Pitch counts scale steps, not semitones, so C in octave 4 is 35 with or without its sharp,
    // which is held separately as the accidental.
    note->SetPitch("4", "C", SharpOrFlat::Sharp);
    EXPECT_EQ(note->GetPitch(), 35);
    EXPECT_EQ(note->GetAccidental(), SharpOrFlat::Sharp);
    note->SetPitch("x", "C", SharpOrFlat::None);
    EXPECT_EQ(note->GetPitch(), 0);
    note->SetPitch("4", "H", SharpOrFlat::None);
    EXPECT_EQ(note->GetPitch(), 34);
}

TEST_F(NoteTest, MovingANoteNeverGivesItANegativeTick)
{
    auto note = AddNote(100);
    // 100 - 500 would be negative, so the tick stops at 0, while the pitch still moves by its full
    // two steps.
    note->MoveBy({-500, -2, {}});
    EXPECT_EQ(note->GetTick(), 0);
    EXPECT_EQ(note->GetPitch(), 28);
    note->SetBeatAndFixTiesAndBeams(480);
    EXPECT_EQ(note->GetTick(), 480);
}

// The view sits in the note at an offset of its own: each read must land on
// the note's field, not on its neighbour's.
TEST_F(NoteTest, ItsViewReadsWhatTheNoteHoldsAndNoOtherKindHasOne)
{
    auto note = AddNote(480, 33, 120);
    note->SetVelocity(std::uint16_t{77});
    note->SetPatch(5);
    note->SetHeadType(HeadType::Drum);
    note->SetAccent(Accent::Staccato);
    note->SetOrientation(0);
    note->SetHeadFlipped(true);
    note->SetAccidentalOffset(-3);
    note->SetGraceType(1);

    // The view is reached through two different bases, and both routes must lead to the same
    // address.
    const INoteView* view = AsNote(static_cast<const IPartOwner&>(*note));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(AsNote(static_cast<const ITieable&>(*note)), view);
    EXPECT_EQ(&view->Object(), static_cast<const IMusicObjectView*>(note.get()));
    EXPECT_EQ(view->GetId(), note->GetId());
    EXPECT_EQ(view->GetTick(), 480);
    EXPECT_EQ(view->GetPitch(), 33);
    EXPECT_EQ(view->GetDuration(), 120);
    EXPECT_EQ(view->GetStave(), note->GetStave());
    EXPECT_EQ(view->GetVelocity(), 77);
    EXPECT_EQ(view->GetPatch(), 5);
    EXPECT_EQ(view->GetHeadType(), HeadType::Drum);
    EXPECT_EQ(view->GetAccent(), Accent::Staccato);
    EXPECT_EQ(view->GetOrientation(), 0);
    EXPECT_TRUE(view->IsHeadFlipped());
    EXPECT_EQ(view->GetAccidentalOffset(), -3);
    EXPECT_EQ(view->GetGraceType(), 1);
    EXPECT_EQ(view->GetStatus(), note->GetStatus());

    // Other kinds share the base that AsNote accepts, so callers must expect null for them.
    EXPECT_EQ(AsNote(static_cast<const IPartOwner&>(*MakeObject())), nullptr);
    EXPECT_EQ(AsNote(static_cast<const IPartOwner&>(*AddStave("other"))), nullptr);
}

} // namespace
} // namespace qs
