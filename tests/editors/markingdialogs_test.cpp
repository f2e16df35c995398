/*
 * Checks the dialogs for ornaments, key signatures and end-of-song marks, which have no object
 * editor and are opened by functions of their own. The path is the same for each: fill a record
 * from the marking, let the scripted user change it, convert the record to an edit or a message,
 * and apply the edit as one undo step. Some tests call the fill and convert functions directly;
 * the others run the whole dialog. EditWithOwnDialog returns true when an edit was applied, false
 * when it was cancelled or not allowed, and no value for an object without such a dialog.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/playerstatus.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/endofsongeditor.h"
#include "qscore/editors/markings/keysigeditor.h"
#include "qscore/editors/markings/ornamenteditor.h"
#include "qscore/editors/objecteditors.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/ornament.h"
#include "testsupport/editors/markingdialogsfixture.h"

namespace qs::dlg {
namespace {

// An ornament with this glyph counts as a rest, which changes the title of its dialog.
constexpr int kRestGlyph = 112;

class MarkingDialogsTest : public test::MarkingDialogsFixture {};

// The ornament's offset is 125 page units and the units are millimetres of 50 page units, so it
// shows as 2.50.
TEST_F(MarkingDialogsTest, TheOrnamentRecordShowsItsPlaceInTheUsersUnits)
{
    const OrnamentArgs args = FillOrnamentArgs(*ornament, context, "Edit Ornament");
    EXPECT_EQ(args.stave.strings, (std::vector<std::string>{"Upper", "Lower"}));
    EXPECT_EQ(args.stave.GetSelection(), "Upper");
    EXPECT_EQ(args.track.strings, (std::vector<std::string>{"Piano", "Organ"}));
    EXPECT_EQ(args.track.GetSelection(), "Piano");
    EXPECT_EQ(args.xOffset, "2.50");
    EXPECT_EQ(args.units, "mm");
}

// The limit applies to the number typed, in the user's units, before scaling: 100 becomes 100 * 50
// = 5000. The sign may be written out, but an exponent such as "1e3" is refused.
TEST_F(MarkingDialogsTest, AnOffsetMustBeANumberFromMinusToPlusAHundred)
{
    OrnamentArgs args = FillOrnamentArgs(*ornament, context, "Edit Ornament");
    // The text as first shown. Conversion compares the typed text with it to tell whether the
    // offset was touched.
    const std::string filled = args.xOffset;
    const struct {
        std::string text;
        std::optional<int> pageUnits;
    } cases[] = {{"100", 5000},           {"-100", -5000},    {"+1.5", 75},          {"0", 0},
                 {"100.5", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}, {"1e3", std::nullopt}};
    for (const auto& c : cases) {
        args.xOffset = c.text;
        const auto edit = ConvertOrnamentArgs(args, filled, context);
        // Must stop the test on a mismatch, since the lines below read either the edit or the
        // error and one of them does not exist.
        ASSERT_EQ(edit.has_value(), c.pageUnits.has_value()) << c.text;
        if (edit) {
            EXPECT_EQ(edit->xAdjust, c.pageUnits) << c.text;
        } else {
            EXPECT_EQ(edit.error(), "value must be in range -100.000000 to 100.000000");
        }
    }
}

// Stave, track and offset change in one step, so a single Undo restores the three. The typed -4 is
// stored as -4 * 50 = -200.
TEST_F(MarkingDialogsTest, AConfirmedOrnamentEditIsOneUndoableStep)
{
    Answer<OrnamentArgs>([](OrnamentArgs& args) {
        args.stave.Select("Lower");
        args.track.Select("Organ");
        args.xOffset = "-4";
    });
    ASSERT_EQ(EditWithOwnDialog(Editors(), *ornament), std::optional<bool>(true));
    EXPECT_EQ(dialogIds, std::vector<int>{kOrnamentDialogId});
    EXPECT_EQ(ornament->GetStave(), lower);
    EXPECT_EQ(ornament->GetTrack(), organ);
    EXPECT_EQ(ornament->GetXAdjust(), -200);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Ornament");

    song->Undo();
    EXPECT_EQ(ornament->GetStave(), upper);
    EXPECT_EQ(ornament->GetTrack(), piano);
    EXPECT_EQ(ornament->GetXAdjust(), 125);
}

// Two decimals of an inch cannot show 125 page units: "0.10" read back is
// 127. An offset left as shown stays as it was; one retyped is taken.
TEST_F(MarkingDialogsTest, AnOffsetIsWrittenBackOnlyWhenItsTextChanged)
{
    // An inch has 1270 page units: 125 / 1270 is 0.098 and shows as "0.10", while 0.10 * 1270
    // would give 127 and 0.20 * 1270 gives 254.
    context.PageGeometry().SetActiveUnitsToQsUnits(1270.0);
    context.PageGeometry().SetActiveUnitName("inches");
    // The untouched case has to run first: it leaves 125 in place, so the second case still opens
    // with "0.10".
    for (const auto& [typed, stored] : {std::pair{"", 125}, std::pair{"0.20", 254}}) {
        Answer<OrnamentArgs>([typed = std::string(typed)](OrnamentArgs& args) {
            EXPECT_EQ(args.xOffset, "0.10");
            if (!typed.empty()) args.xOffset = typed;
        });
        ASSERT_EQ(EditWithOwnDialog(Editors(), *ornament), std::optional<bool>(true)) << typed;
        EXPECT_EQ(ornament->GetXAdjust(), stored) << typed;
    }
}

// The stave chosen is valid and the offset is not, so this also shows that a record is never
// applied in part.
TEST_F(MarkingDialogsTest, ABadOffsetKeepsTheDialogOpenAndChangesNothing)
{
    const int stepsBefore = undoManager.GetUndo().GetUndoCount();
    // The dialog would not close; the user then cancels it.
    ui.SetDialogHandler([this](int, std::any& record) {
        auto* request = RequestOf<OrnamentArgs>(record);
        request->record->stave.Select("Lower");
        request->record->xOffset = "100.5";
        // The check returns its message and changes nothing; no message would mean that the dialog
        // may close.
        refusal = request->check(*request->record);
        return platform::Answer::Cancel;
    });
    EXPECT_EQ(EditWithOwnDialog(Editors(), *ornament), std::optional<bool>(false));
    EXPECT_EQ(refusal, std::optional<std::string>("value must be in range -100.000000 to 100.000000"));
    EXPECT_EQ(ornament->GetStave(), upper);
    EXPECT_EQ(ornament->GetXAdjust(), 125);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), stepsBefore);
}

// The title depends on the glyph, but the caption of the undo step does not, so Undo names a
// rest's edit after ornaments.
TEST_F(MarkingDialogsTest, ARestIsTitledEditRestButItsStepIsAnOrnaments)
{
    const auto rest = Add<Ornament>(piano, upper, 960, 35, kRestGlyph);
    std::string title;
    ui.SetDialogHandler([&](int, std::any& record) {
        title = RecordOf<OrnamentArgs>(record)->caption;
        return platform::Answer::Ok;
    });
    ASSERT_EQ(EditWithOwnDialog(Editors(), *rest), std::optional<bool>(true));
    EXPECT_EQ(title, "Edit Rest");
    // OK without a change still opens the step.
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Ornament");
}

// Distinguishes two kinds of no: false for an ornament that may not be edited now, and no value
// for a stave, which has no dialog of this kind. A caller can then try the object editor for the
// stave.
TEST_F(MarkingDialogsTest, NothingOpensWhileTheSongPlaysOrForAnObjectWithAnEditor)
{
    notifier.Notify(PlayerStatus::Playing);
    EXPECT_EQ(EditWithOwnDialog(Editors(), *ornament), std::optional<bool>(false));
    EXPECT_FALSE(EditKeySig(Editors(), *keySig));
    EXPECT_TRUE(ui.Prompts().empty());
    notifier.Notify(PlayerStatus::Stopped);
    // Playback has to be stopped first, so that the missing value is due to the type of the object
    // and not to the player.
    EXPECT_EQ(EditWithOwnDialog(Editors(), *upper), std::nullopt);
    // The key signature, ornament and end-of-song mark have no object editor.
    for (ObjectType type : {ObjectType::KeySig, ObjectType::Ornament, ObjectType::EndOfSong}) {
        EXPECT_FALSE(Editors().MakeEditor(type));
    }
}

TEST_F(MarkingDialogsTest, TheKeySignatureOpensOnItsOwnKeyAndOkWithoutChangesKeepsIt)
{
    KeySigArgs shown;
    ui.SetDialogHandler([&](int id, std::any& record) {
        dialogIds.push_back(id);
        // Copied inside the handler, because the record belongs to the dialog run and the checks
        // come after it.
        shown = *RecordOf<KeySigArgs>(record);
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(EditKeySig(Editors(), *keySig));
    EXPECT_EQ(dialogIds, std::vector<int>{kKeySigDialogId});
    // Fifteen keys: C major, then the sharp keys starting with G at index 1, then the flat keys
    // starting with F at index 8.
    ASSERT_EQ(shown.keySig.strings.size(), 15U);
    EXPECT_EQ(shown.keySig.strings.front(), "C Major/A Minor");
    EXPECT_EQ(shown.keySig.strings[1], "G Major/E Minor");
    EXPECT_EQ(shown.keySig.strings[8], "F Major/D Minor");
    EXPECT_EQ(shown.keySig.GetSelection(), "F Major/D Minor");
    EXPECT_EQ(shown.stave.GetSelection(), "Upper");
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::FMajor);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Key Signature");
}

// The dialog offers the key but not the mode. The edit must take the mode from the key signature
// itself, or the 1 set here would be lost.
TEST_F(MarkingDialogsTest, AKeySignatureEditIsOneUndoableStepThatKeepsTheMode)
{
    keySig->SetKeySig({KeySigType::FMajor, 1});
    // Separates the mode set above from the edit that follows, so that Undo takes back the edit
    // and not the setup.
    undoManager.BeginOperation();
    Answer<KeySigArgs>([](KeySigArgs& args) {
        args.keySig.Select("D Major/B Minor");
        args.stave.Select("Lower");
        args.playStartOffset = -10;
    });
    ASSERT_TRUE(EditKeySig(Editors(), *keySig));
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::DMajor);
    EXPECT_EQ(keySig->GetKeySigMode(), 1);
    EXPECT_EQ(keySig->GetStave(), lower);
    EXPECT_EQ(keySig->GetPlayTickOffset(), -10);
    song->Undo();
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::FMajor);
    EXPECT_EQ(keySig->GetStave(), upper);
    EXPECT_EQ(keySig->GetPlayTickOffset(), 0);
}

// The user may type into the lists, so text without a matching entry reaches the conversion with
// index -1. The message quotes that text.
TEST_F(MarkingDialogsTest, ATypedKeyOrStaveThatDoesNotExistIsRefused)
{
    KeySigArgs args = FillKeySigArgs(*keySig, *song);
    args.keySig.SelectIndex(-1);
    args.keySig.selection = "H Major";
    const auto noKey = ConvertKeySigArgs(args, *keySig, *song);
    ASSERT_FALSE(noKey.has_value());
    EXPECT_EQ(noKey.error(), "\"H Major\" is not a key signature");
    args.keySig.Select("G Major/E Minor");
    args.stave.SelectIndex(-1);
    args.stave.selection = "Middle";
    const auto noStave = ConvertKeySigArgs(args, *keySig, *song);
    ASSERT_FALSE(noStave.has_value());
    EXPECT_EQ(noStave.error(), "there is no stave \"Middle\"");
    // The index is still -1 here and the stave is found all the same, so the text decides and not
    // the index.
    args.stave.selection = "Lower";
    EXPECT_EQ(ConvertKeySigArgs(args, *keySig, *song)->stave, lower);
}

// The choice stands for the state of three flags: an ignored mark opens as 0, and choosing 2 must
// clear ignore as well as set the end, or the mark would stay without effect.
TEST_F(MarkingDialogsTest, ChoosingEndOfSongClearsIgnore)
{
    mark->SetIgnore(true);
    undoManager.BeginOperation();
    // Starts at a value no valid choice has, so the check fails if the handler never ran.
    int shownKind = -1;
    ui.SetDialogHandler([&](int id, std::any& record) {
        dialogIds.push_back(id);
        auto* args = RecordOf<EndOfSongArgs>(record);
        shownKind = args->choice;
        args->choice = 2;
        args->justify = false;
        return platform::Answer::Ok;
    });
    ASSERT_EQ(EditWithOwnDialog(Editors(), *mark), std::optional<bool>(true));
    EXPECT_EQ(dialogIds, std::vector<int>{kEndOfSongDialogId});
    EXPECT_EQ(shownKind, 0);
    EXPECT_FALSE(mark->GetIgnore());
    EXPECT_TRUE(mark->GetTreatAsEnd());
    EXPECT_FALSE(mark->GetJustify());
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit End of Song");
    // A choice of -1 means that no button is selected, and it converts to no edit.
    EXPECT_FALSE(ConvertEndOfSongArgs({-1, true}));
}

// The end-of-song mark steers the layout, not the run: it opens while the song plays.
TEST_F(MarkingDialogsTest, TheEndOfSongMarkIsEditedWhileTheSongPlays)
{
    // The same notice stops the ornament and key signature dialogs, so the mark's edit must
    // explicitly allow playing.
    notifier.Notify(PlayerStatus::Playing);
    ui.SetDialogHandler([&](int id, std::any& record) {
        dialogIds.push_back(id);
        RecordOf<EndOfSongArgs>(record)->choice = 1;
        return platform::Answer::Ok;
    });
    ASSERT_EQ(EditWithOwnDialog(Editors(), *mark), std::optional<bool>(true));
    EXPECT_EQ(dialogIds, std::vector<int>{kEndOfSongDialogId});
    // Choice 1 makes the mark end a part and not the song; the two flags must not be set together.
    EXPECT_TRUE(mark->GetTreatAsPart());
    EXPECT_FALSE(mark->GetTreatAsEnd());
}

} // namespace
} // namespace qs::dlg
