#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>
#include <string>
#include <vector>

#include "common/playerstatus.h"
#include "qscore/dlg/editorcontext.h"
#include "qscore/dlg/endofsongdlg.h"
#include "qscore/dlg/endofsongedit.h"
#include "qscore/dlg/ieditor.h"
#include "qscore/dlg/keysigdlg.h"
#include "qscore/dlg/keysigedit.h"
#include "qscore/dlg/markingdialogs.h"
#include "qscore/dlg/ornamentdlg.h"
#include "qscore/dlg/ornamentedit.h"
#include "qscore/dlg/transferrequest.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/ornament.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

constexpr int kTrillGlyph = 80;
constexpr int kRestGlyph = 112;

// A song with two staves and two tracks, an ornament on the upper stave, a
// key signature in F major and an end-of-song mark; the user's units are
// millimetres (50 page units each).
class MarkingDialogsTest : public ::testing::Test, public test::SongKit {
protected:
    MarkingDialogsTest()
    {
        piano = AddTrack("Piano");
        organ = AddTrack("Organ");
        upper = AddStave("Upper", 0, ClefType::Treble);
        lower = AddStave("Lower", 1, ClefType::Bass);
        context.SetActiveUnitsToQsUnits(50.0);
        context.SetActiveUnitName("mm");
        ornament = Add<Ornament>(piano, upper, 480, 38, kTrillGlyph);
        ornament->SetXAdjust(125.0);
        keySig = Add<KeySig>(upper, 0, KeySigDetails{KeySigType::FMajor, 0}, 0);
        mark = Add<EndOfSong>(1920);
        undoManager.BeginOperation(); // what the set-up did is no step of the user's
    }

    // The user's answer to the next dialog: changes made to the record, then OK.
    template <class Args>
    void Answer(std::function<void(Args&)> change, platform::Answer answer = platform::Answer::Ok)
    {
        ui.SetDialogHandler([this, change, answer](int id, std::any& record) {
            dialogIds.push_back(id);
            Args* args = RecordOf<Args>(record);
            if (args == nullptr) return platform::Answer::Cancel;
            change(*args);
            // The dialog runs the caller's check before it closes with OK.
            if (answer == platform::Answer::Ok) {
                if (auto* request = RequestOf<Args>(record); request->check) refusal = request->check(*args);
            }
            return answer;
        });
    }

    [[nodiscard]] EditorContext Editors() { return {&ui, &context, &notifier}; }

    test::ScriptedUserInteraction ui;
    std::vector<int> dialogIds;
    std::optional<std::string> refusal;
    std::shared_ptr<Track> piano;
    std::shared_ptr<Track> organ;
    std::shared_ptr<Stave> upper;
    std::shared_ptr<Stave> lower;
    std::shared_ptr<Ornament> ornament;
    std::shared_ptr<KeySig> keySig;
    std::shared_ptr<EndOfSong> mark;
};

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

TEST_F(MarkingDialogsTest, AnOffsetMustBeANumberFromMinusToPlusAHundred)
{
    OrnamentArgs args = FillOrnamentArgs(*ornament, context, "Edit Ornament");
    const struct {
        std::string text;
        std::optional<double> pageUnits;
    } cases[] = {{"100", 5000.0},         {"-100", -5000.0},  {"+1.5", 75.0},        {"0", 0.0},
                 {"100.5", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}, {"1e3", std::nullopt}};
    for (const auto& c : cases) {
        args.xOffset = c.text;
        const auto edit = ConvertOrnamentArgs(args, context);
        ASSERT_EQ(edit.has_value(), c.pageUnits.has_value()) << c.text;
        if (edit) {
            EXPECT_DOUBLE_EQ(edit->xAdjust, *c.pageUnits) << c.text;
        } else {
            EXPECT_EQ(edit.error(), "value must be in range -100.000000 to 100.000000");
        }
    }
}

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

TEST_F(MarkingDialogsTest, ABadOffsetKeepsTheDialogOpenAndChangesNothing)
{
    const int stepsBefore = undoManager.GetUndo().GetUndoCount();
    // The dialog would not close; the user then cancels it.
    ui.SetDialogHandler([this](int, std::any& record) {
        auto* request = RequestOf<OrnamentArgs>(record);
        request->record->stave.Select("Lower");
        request->record->xOffset = "100.5";
        refusal = request->check(*request->record);
        return platform::Answer::Cancel;
    });
    EXPECT_EQ(EditWithOwnDialog(Editors(), *ornament), std::optional<bool>(false));
    EXPECT_EQ(refusal, std::optional<std::string>("value must be in range -100.000000 to 100.000000"));
    EXPECT_EQ(ornament->GetStave(), upper);
    EXPECT_EQ(ornament->GetXAdjust(), 125);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), stepsBefore);
}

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

TEST_F(MarkingDialogsTest, NothingOpensWhileTheSongPlaysOrForAnObjectWithAnEditor)
{
    notifier.Notify(PlayerStatus::Playing);
    EXPECT_EQ(EditWithOwnDialog(Editors(), *ornament), std::optional<bool>(false));
    EXPECT_EQ(EditWithOwnDialog(Editors(), *mark), std::optional<bool>(false));
    EXPECT_FALSE(EditKeySig(Editors(), *keySig));
    EXPECT_TRUE(ui.Prompts().empty());
    notifier.Notify(PlayerStatus::Stopped);
    EXPECT_EQ(EditWithOwnDialog(Editors(), *keySig), std::nullopt);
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
        shown = *RecordOf<KeySigArgs>(record);
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(EditKeySig(Editors(), *keySig));
    EXPECT_EQ(dialogIds, std::vector<int>{kKeySigDialogId});
    ASSERT_EQ(shown.keySig.strings.size(), 15U);
    EXPECT_EQ(shown.keySig.strings.front(), "C Major/A Minor");
    EXPECT_EQ(shown.keySig.strings[1], "G Major/E Minor");
    EXPECT_EQ(shown.keySig.strings[8], "F Major/D Minor");
    EXPECT_EQ(shown.keySig.GetSelection(), "F Major/D Minor");
    EXPECT_EQ(shown.stave.GetSelection(), "Upper");
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::FMajor);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Key Signature");
}

TEST_F(MarkingDialogsTest, AKeySignatureEditIsOneUndoableStepThatKeepsTheMode)
{
    keySig->SetKeySig({KeySigType::FMajor, 1});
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
    args.stave.selection = "Lower";
    EXPECT_EQ(ConvertKeySigArgs(args, *keySig, *song)->stave, lower);
}

TEST_F(MarkingDialogsTest, ChoosingEndOfSongClearsIgnore)
{
    mark->SetIgnore(true);
    undoManager.BeginOperation();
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
    EXPECT_FALSE(ConvertEndOfSongArgs({-1, true}));
}

TEST_F(MarkingDialogsTest, TheOrnamentDialogTakesItsTitleAndRefusesAnOffsetOutOfRange)
{
    OrnamentArgs args = FillOrnamentArgs(*ornament, context, "Edit Symbol");
    OrnamentDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.windowTitle(), "Edit Symbol");
    auto* offset = dialog.findChild<QLineEdit*>();
    ASSERT_NE(offset, nullptr);
    EXPECT_EQ(offset->text(), "2.50");
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_ornament").string())));
    offset->setText("100.5");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"value must be in range -100.000000 to 100.000000"});
    EXPECT_EQ(args.xOffset, "2.50");
    offset->setText("100");
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.xOffset, "100");
}

TEST_F(MarkingDialogsTest, TheKeySignatureAndEndOfSongDialogsShowTheirRecords)
{
    KeySigArgs keyArgs = FillKeySigArgs(*keySig, *song);
    keyArgs.playStartOffset = 12;
    KeySigDlg keyDialog(nullptr, keyArgs, ui);
    keyDialog.SetupWindow();
    const auto boxes = keyDialog.findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->currentText(), "F Major/D Minor");
    EXPECT_EQ(boxes[1]->currentText(), "Upper");
    EXPECT_TRUE(keyDialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_keysig").string())));
    boxes[0]->setCurrentIndex(1);
    ASSERT_TRUE(keyDialog.TryOk());
    EXPECT_EQ(keyArgs.keySig.GetSelection(), "G Major/E Minor");
    EXPECT_EQ(keyArgs.playStartOffset, 12);

    EndOfSongArgs markArgs{1, true};
    EndOfSongDlg markDialog(nullptr, markArgs, ui);
    markDialog.SetupWindow();
    const auto kinds = markDialog.findChildren<QRadioButton*>();
    ASSERT_EQ(kinds.size(), 3);
    EXPECT_TRUE(kinds[1]->isChecked());
    EXPECT_TRUE(markDialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_endofsong").string())));
    kinds[0]->setChecked(true);
    ASSERT_TRUE(markDialog.TryOk());
    EXPECT_EQ(markArgs.choice, 0);
}

} // namespace
} // namespace qs::dlg
