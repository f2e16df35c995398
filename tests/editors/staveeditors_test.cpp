// Edit Stave, Stave Titles and Edit Track: what each record shows, what a
// confirmed record changes as one undo step, and the values they refuse.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/playerstatus.h"
#include "qscore/context/font.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/editors/staves/staveeditor.h"
#include "qscore/editors/staves/stavetitleeditor.h"
#include "qscore/editors/staves/trackeditor.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysigutils.h"
#include "testsupport/editors/scoredialogsfixture.h"

namespace qs::test {
namespace {

using dlg::EditStaveArgs;
using dlg::EditTrackArgs;
using dlg::StaveTitleArgs;

class StaveEditorTest : public ScoreDialogsFixture {
protected:
    // Reads the clef in force at tick 0 from the song's key signature list, not from the stave.
    // The result is dereferenced directly, so the stave needs a clef there.
    [[nodiscard]] ClefType FirstClef(const std::shared_ptr<Stave>& stave) const
    {
        return (*bl::KeySigUtils::ClefForTick(song->GetKeySigList(), 0, stave.get()))->GetClefType();
    }
};

TEST_F(StaveEditorTest, TheRecordShowsTheStaveOverTheKeptRecord)
{
    data::AddStaveArgs kept;
    kept.braceTypeIndex = 1;
    kept.spaceAbove = 9;
    // The stave says 3 and the kept record 9, so the value shown tells which of the two won.
    upper->SetSpaceAbove(3);
    song->GetSelectList().AddObject(upper);
    const data::AddStaveArgs args = dlg::FillEditStaveArgs(upper, *song, kept);
    EXPECT_EQ(args.staveTitle, "Upper");
    EXPECT_EQ(args.clefTypeIndex, 0);
    EXPECT_EQ(args.spaceAbove, 3);
    EXPECT_EQ(args.notes, 2);
    EXPECT_TRUE(args.selected);
    // Empty is a state of its own, neither true nor false: the record opens without an answer
    // about the notes.
    EXPECT_FALSE(args.selectNotes.has_value());
    // The same kept record gives another clef index for the other stave, so the index comes from
    // the stave. The note count follows the stave too: both notes are on the upper one.
    EXPECT_EQ(dlg::FillEditStaveArgs(lower, *song, kept).clefTypeIndex, 1);
    EXPECT_EQ(dlg::FillEditStaveArgs(lower, *song, kept).notes, 0);
}

TEST_F(StaveEditorTest, OkAppliesAsOneStepAndIsKeptForTheNextStave)
{
    // The lambda runs when the dialog opens and edits the record in place; with no answer given,
    // the dialog is confirmed.
    Answer<EditStaveArgs>([](EditStaveArgs& args) {
        args.values.staveTitle = "Violin";
        // Index 2 is the alto clef, as the check on the first clef shows; the stave opens with
        // index 0, treble.
        args.values.clefTypeIndex = 2;
        args.values.spaceAbove = 6;
        args.values.spaceBelow = 2;
        args.values.hideLines = true;
    });
    ASSERT_TRUE(dlg::EditStave(Editors(), upper));
    EXPECT_EQ(dialogIds, std::vector<int>{dlg::kEditStaveDialogId});
    EXPECT_EQ(upper->GetName(), "Violin");
    EXPECT_EQ(FirstClef(upper), ClefType::Alto);
    EXPECT_TRUE(upper->AreLinesHidden());
    // A confirmed record goes to two places: the stave, and the dialog memory, whose record later
    // dialogs can start from.
    EXPECT_EQ(context.DialogMemory().GetAddStaveArgs()->spaceAbove, 6);
    EXPECT_EQ(context.DialogMemory().GetAddStaveArgs()->spaceBelow, 2);
    EXPECT_EQ(UndoCaption(), "Edit Stave");
    EXPECT_EQ(context.EditSettings().GetEditMode(), EditMode::Null);

    // A single Undo has to bring back title, clef and spacing together, which it could not do if
    // the edit had been split into several steps. The 4 is the spacing the stave had before the
    // dialog.
    song->Undo();
    EXPECT_EQ(upper->GetName(), "Upper");
    EXPECT_EQ(FirstClef(upper), ClefType::Treble);
    EXPECT_EQ(upper->GetSpaceAbove(), 4);
}

TEST_F(StaveEditorTest, ATitleMustBeGivenAndBeNoOtherStaves)
{
    struct Case {
        std::string title;
        std::optional<std::string> refusal;
    };
    // Titles are compared without regard to case. "lower" therefore clashes with the stave Lower,
    // and the message repeats the title as typed. "UPPER" matches only the stave being edited,
    // which does not count against itself.
    const Case cases[] = {
        {"", "You must enter a title for this stave. Staves cannot be unnamed."},
        {"lower", "stave lower already exists"},
        {"UPPER", std::nullopt},
    };
    for (const auto& each : cases) {
        const auto converted = dlg::ConvertEditStaveArgs({.staveTitle = each.title}, *song, *upper);
        // Turns the result into an optional message, empty on success, so one comparison covers
        // accepted and refused rows.
        EXPECT_EQ(converted ? std::nullopt : std::optional(converted.error()), each.refusal) << each.title;
    }
}

TEST_F(StaveEditorTest, CancelAndARefusedTitleChangeNothing)
{
    // A copy, not the pointer, so a later change to the dialog memory cannot alter the value
    // compared against.
    const data::AddStaveArgs kept = *context.DialogMemory().GetAddStaveArgs();
    const int steps = UndoSteps();
    Answer<EditStaveArgs>([](EditStaveArgs& args) { args.values.spaceAbove = 7; }, platform::Answer::Cancel);
    EXPECT_FALSE(dlg::EditStave(Editors(), upper));
    // The spacing of 7 would be valid by itself. It is sent with a title another stave holds to
    // show that a refused record is dropped whole, not applied field by field.
    Answer<EditStaveArgs>([](EditStaveArgs& args) {
        args.values.staveTitle = "Lower";
        args.values.spaceAbove = 7;
    });
    EXPECT_FALSE(dlg::EditStave(Editors(), upper));
    EXPECT_EQ(refusal, "stave Lower already exists");
    EXPECT_EQ(upper->GetSpaceAbove(), 4);
    EXPECT_EQ(context.DialogMemory().GetAddStaveArgs()->spaceAbove, kept.spaceAbove);
    EXPECT_EQ(UndoSteps(), steps);

    // During playback the edit is turned down before any dialog opens, so the count of dialogs
    // stays at the two from the calls above.
    notifier.Notify(PlayerStatus::Playing);
    EXPECT_FALSE(dlg::EditStave(Editors(), upper));
    EXPECT_EQ(dialogIds.size(), 2U);
}

TEST_F(StaveEditorTest, TitlesRenamesInItsOwnStepAndTheStaveDialogShowsOnlyANewTitle)
{
    // Each press of Titles: what Stave Titles is given and answers, and the
    // title the Edit Stave dialog is handed back (none: keep the typed one).
    struct Press {
        std::string title;
        platform::Answer answer;
        std::optional<std::string> shown;
    };
    // The order matters, since each press acts on what the one before left behind. The cancelled
    // "Soprano" must not stick, the confirmed "Upper" is no change and so hands nothing back, and
    // only the last press renames the stave.
    const std::vector<Press> presses{{"Soprano", platform::Answer::Cancel, std::nullopt},
                                     {"Upper", platform::Answer::Ok, std::nullopt},
                                     {"Soprano", platform::Answer::Ok, "Soprano"}};
    std::vector<std::optional<std::string>> shown;
    // Shared by reference between the loop that presses Titles and the nested dialog it opens, so
    // the nested call knows which row to answer with.
    std::size_t press = 0;
    // This handler is entered again while it is still running: editTitles opens Stave Titles
    // through the same interaction. The type of the record tells the inner call from the outer
    // one.
    ui.SetDialogHandler([&](int id, std::any& record) {
        dialogIds.push_back(id);
        if (auto* titles = dlg::RecordOf<StaveTitleArgs>(record)) {
            titles->title = presses[press].title;
            return presses[press].answer;
        }
        auto* stave = dlg::RecordOf<EditStaveArgs>(record);
        // Cancelling any other record keeps an unexpected dialog from being taken for Edit Stave.
        if (stave == nullptr) return platform::Answer::Cancel;
        for (press = 0; press < presses.size(); ++press) shown.push_back(stave->editTitles());
        return platform::Answer::Cancel;
    });
    EXPECT_FALSE(dlg::EditStave(Editors(), upper));
    EXPECT_EQ(dialogIds.front(), dlg::kEditStaveDialogId);
    // The last dialog is a Stave Titles one, so Edit Stave was not opened again after the presses.
    EXPECT_EQ(dialogIds.back(), dlg::kStaveTitleDialogId);
    for (std::size_t i = 0; i < presses.size(); ++i) EXPECT_EQ(shown[i], presses[i].shown) << "press " << i;
    // Cancelling Edit Stave leaves what Stave Titles did.
    EXPECT_EQ(upper->GetName(), "Soprano");
    EXPECT_EQ(UndoCaption(), "Edit Stave Titles");
    // One Undo leads straight back to "Upper", so the cancelled Edit Stave put no step of its own
    // on top of the rename.
    song->Undo();
    EXPECT_EQ(upper->GetName(), "Upper");
}

class StaveTitleEditorTest : public ScoreDialogsFixture {};

TEST_F(StaveTitleEditorTest, TheRecordShowsTheTitleSettingsAndOkAppliesThem)
{
    LogFont font;
    font.SetFaceName("Arial");
    font.height = -14;
    // Font, position and count live in the page geometry and not on the stave; only the title
    // belongs to the stave being edited.
    context.PageGeometry().SetStaveFont(Font(font));
    context.PageGeometry().SetStaveTitlePosition(StaveTitlePosition::Left);
    context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(5);
    Answer<StaveTitleArgs>([](StaveTitleArgs& args) {
        args.title = "Bass";
        // The list position is not the order seen on the page: index 1 is stored as Below, while
        // Left is shown as index 2.
        args.position = 1;
        // Zero stands for no shortening and is stored as an empty optional, not as the number 0.
        args.charsAfterFirstPage = 0;
        args.repeatOnAllPages = true;
        args.font.SetFaceName("Times New Roman");
    });
    ASSERT_TRUE(dlg::EditStaveTitles(Editors(), lower));
    // This is the record as the dialog received it, before the scripted changes, hence "Lower" and
    // 5 rather than "Bass" and 0.
    const auto& shown = Shown<StaveTitleArgs>();
    EXPECT_EQ(shown.title, "Lower");
    EXPECT_EQ(shown.position, 2);
    EXPECT_EQ(shown.charsAfterFirstPage, 5);
    EXPECT_EQ(shown.font.FaceName(), "Arial");

    EXPECT_EQ(lower->GetName(), "Bass");
    EXPECT_EQ(context.PageGeometry().GetStaveTitlePosition(), StaveTitlePosition::Below);
    EXPECT_FALSE(context.PageGeometry().GetShowFirstNCharsStaveTitleAfterPage1().has_value());
    EXPECT_TRUE(context.PageGeometry().GetRepeatStaveTitlesEachPage());
    // The geometry hands out its font through a more general type, so the cast is needed to reach
    // the record with the face name.
    EXPECT_EQ(dynamic_cast<const Font*>(context.PageGeometry().GetStaveFont())->GetRecord().FaceName(),
              "Times New Roman");
    EXPECT_EQ(UndoCaption(), "Edit Stave Titles");
}

TEST_F(StaveTitleEditorTest, RefusesWhatEditStaveRefusesAndACountOutOfRange)
{
    struct Case {
        std::string title;
        int count;
        bool accepted;
    };
    // The title rules match Edit Stave's: not empty, not another stave's in any case, but the
    // stave's own is fine. The count may run from 0 to 50, with both ends tested from the inside
    // or just outside: -1 and 51 are refused, 50 is taken.
    const Case cases[] = {
        {"", 0, false}, {"upper", 0, false}, {"Lower", 51, false}, {"Lower", -1, false}, {"LOWER", 50, true}};
    for (const auto& each : cases) {
        StaveTitleArgs args{.title = each.title, .charsAfterFirstPage = each.count};
        EXPECT_EQ(dlg::ConvertStaveTitleArgs(args, *song, *lower).has_value(), each.accepted)
            << each.title << " " << each.count;
    }
    // The rows above call the conversion alone; this goes through the whole dialog, where a
    // refusal must return false and leave the name as it was.
    Answer<StaveTitleArgs>([](StaveTitleArgs& args) { args.title = ""; });
    EXPECT_FALSE(dlg::EditStaveTitles(Editors(), lower));
    EXPECT_EQ(lower->GetName(), "Lower");
}

class TrackEditorTest : public ScoreDialogsFixture {};

TEST_F(TrackEditorTest, TheRecordShowsChannelAndPatchFromOneAndTheCounts)
{
    // Channel and patch are stored from zero but shown from one, so 0 appears as 1 and 40 as 41.
    piano->SetChannel(0);
    piano->SetPatch(40);
    const EditTrackArgs args = dlg::FillEditTrackArgs(piano, *song, context);
    EXPECT_EQ(args.title, "Piano");
    EXPECT_EQ(args.channel, 1);
    EXPECT_EQ(args.patch, 41);
    // The counts are text for display, unlike channel and patch, which are numbers the user can
    // change.
    EXPECT_EQ(args.notes, "2");
    EXPECT_EQ(args.beams, "0");
    EXPECT_FALSE(args.selectNotes.has_value());
}

TEST_F(TrackEditorTest, RefusesValuesNoTrackCanPlay)
{
    struct Case {
        const char* what;
        std::function<void(EditTrackArgs&)> change;
        std::optional<std::string> refusal;
    };
    // The first row changes nothing and must pass, which proves that a refusal further down comes
    // from that row's single change. Limits are tested at the edge: channel 16 passes while 0 and
    // 17 do not, and pitch offset 127 passes while -128 does not.
    const Case cases[] = {
        {"as filled", {}, std::nullopt},
        {"no title", [](EditTrackArgs& a) { a.title.clear(); },
         "You must enter a title for this track. Tracks cannot be unnamed."},
        {"another's title", [](EditTrackArgs& a) { a.title = "ORGAN"; }, "track ORGAN already exists"},
        {"own title in capitals", [](EditTrackArgs& a) { a.title = "PIANO"; }, std::nullopt},
        {"channel 0", [](EditTrackArgs& a) { a.channel = 0; }, "The channel must be from 1 to 16."},
        {"channel 17", [](EditTrackArgs& a) { a.channel = 17; }, "The channel must be from 1 to 16."},
        {"channel 16", [](EditTrackArgs& a) { a.channel = 16; }, std::nullopt},
        {"patch 129", [](EditTrackArgs& a) { a.patch = 129; }, "The patch must be from 1 to 128."},
        {"velocity 128", [](EditTrackArgs& a) { a.velocity = 128; }, "The velocity must be from 0 to 127."},
        {"velocity -1", [](EditTrackArgs& a) { a.velocity = -1; }, "The velocity must be from 0 to 127."},
        {"pitch offset -128", [](EditTrackArgs& a) { a.pitchOffset = -128; },
         "The pitch offset must be from -127 to 127."},
        {"pitch offset 127", [](EditTrackArgs& a) { a.pitchOffset = 127; }, std::nullopt},
    };
    const auto flags = context.Services().GetControlFlags();
    for (const auto& each : cases) {
        // Filled again for each row, so one row's bad value does not carry over into the next.
        EditTrackArgs args = dlg::FillEditTrackArgs(piano, *song, context);
        // The first row holds an empty function, and calling an empty std::function throws.
        if (each.change) each.change(args);
        const auto converted = dlg::ConvertEditTrackArgs(args, *song, *piano, *flags);
        EXPECT_EQ(converted ? std::nullopt : std::optional(converted.error()), each.refusal) << each.what;
    }
}

TEST_F(TrackEditorTest, OkAppliesAsOneStepWithChannelAndPatchStoredFromZero)
{
    Answer<EditTrackArgs>([](EditTrackArgs& args) {
        args.title = "Strings";
        // Entered from one and stored from zero: channel 5 becomes 4 and patch 49 becomes 48.
        args.channel = 5;
        args.patch = 49;
        args.velocity = 90;
        args.pitchOffset = -12;
        args.selected = true;
        // Together with the track's own flag this selects its notes as well, which is why the
        // selection below holds three objects.
        args.selectNotes = true;
        args.colour = Colour::FromRgb(200, 0, 0);
    });
    ASSERT_TRUE(dlg::EditTrack(Editors(), piano));
    EXPECT_EQ(piano->GetName(), "Strings");
    EXPECT_EQ(piano->GetChannel(), 4);
    EXPECT_EQ(piano->GetPatch(), 48);
    EXPECT_EQ(piano->GetVelocity(), 90);
    EXPECT_EQ(piano->GetPitchOffset(), -12);
    // Red is the low byte of the stored colour, so 200, 0, 0 reads back as plain 200.
    EXPECT_EQ(piano->GetColour(), 200);
    EXPECT_EQ(song->GetSelectList().GetCount(), 3); // the track and its two notes
    EXPECT_EQ(UndoCaption(), "Edit Track");

    song->Undo();
    EXPECT_EQ(piano->GetName(), "Piano");
    EXPECT_EQ(piano->GetChannel(), 0);
}

TEST_F(TrackEditorTest, ATrackWithNoChannelOfItsOwnCanStillBeEdited)
{
    // As the MIDI import leaves a track that plays nothing.
    const auto conductor = AddTrack({.name = "Conductor", .channel = 255});
    // Only the title is changed. The stored channel 255 lies far outside 1 to 16, yet left
    // untouched it must neither block the edit nor be altered by it.
    Answer<EditTrackArgs>([](EditTrackArgs& args) { args.title = "Tempo"; });
    ASSERT_TRUE(dlg::EditTrack(Editors(), conductor));
    EXPECT_EQ(conductor->GetName(), "Tempo");
    EXPECT_EQ(conductor->GetChannel(), 255);

    // The allowance covers just the channel the track came with: a different one out of range is
    // refused as for other tracks, and one within range is taken and stored from zero.
    Answer<EditTrackArgs>([](EditTrackArgs& args) { args.channel = 257; });
    EXPECT_FALSE(dlg::EditTrack(Editors(), conductor));
    Answer<EditTrackArgs>([](EditTrackArgs& args) { args.channel = 3; });
    ASSERT_TRUE(dlg::EditTrack(Editors(), conductor));
    EXPECT_EQ(conductor->GetChannel(), 2);
}

TEST_F(TrackEditorTest, ALockedTrackKeepsWhatItHoldsButItsFlagsStillChange)
{
    // The track is still editable when the dialog opens, and the same answer locks it. The
    // confirmed flag decides, so the new title and channel are dropped while all three flags are
    // stored, and the call still reports success.
    Answer<EditTrackArgs>([](EditTrackArgs& args) {
        args.editable = false;
        args.visible = false;
        args.printable = false;
        args.title = "Strings";
        args.channel = 9;
    });
    ASSERT_TRUE(dlg::EditTrack(Editors(), piano));
    EXPECT_FALSE(piano->IsEditable());
    EXPECT_FALSE(piano->IsVisible());
    EXPECT_FALSE(piano->IsPrintable());
    EXPECT_EQ(piano->GetName(), "Piano");
    EXPECT_EQ(piano->GetChannel(), 0);

    // Unlocked and renamed in the same dialog: the name is taken.
    Answer<EditTrackArgs>([](EditTrackArgs& args) {
        args.editable = true;
        args.title = "Strings";
    });
    ASSERT_TRUE(dlg::EditTrack(Editors(), piano));
    // The reverse case: the track was locked when the dialog opened, but the answer unlocks it, so
    // the title sent along is accepted.
    EXPECT_EQ(piano->GetName(), "Strings");
}

TEST_F(TrackEditorTest, CancelChangesNothing)
{
    // Compared after the cancelled dialog, since an empty undo step would not show in the track's
    // own values.
    const int steps = UndoSteps();
    Answer<EditTrackArgs>([](EditTrackArgs& args) { args.colour = Colour::FromRgb(1, 2, 3); },
                          platform::Answer::Cancel);
    EXPECT_FALSE(dlg::EditTrack(Editors(), piano));
    EXPECT_EQ(piano->GetColour(), 0);
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(TrackEditorTest, SelectTrackListsEveryTrackWithTheFirstChosen)
{
    const dlg::ChooseTrackArgs args = dlg::FillChooseTrackArgs(*song);
    // The names come in the order of the song's tracks, so index 0 is Piano and the selection read
    // back as text must agree with it.
    EXPECT_EQ(args.tracks.strings, (std::vector<std::string>{"Piano", "Organ"}));
    EXPECT_EQ(args.tracks.selIndex, 0);
    EXPECT_EQ(args.tracks.GetSelection(), "Piano");
}

} // namespace
} // namespace qs::test
