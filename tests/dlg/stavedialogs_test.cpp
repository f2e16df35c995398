// The Edit Stave, Stave Titles and Edit Track dialogs as the user sees them:
// each shows the record its editor fills, reads the user's changes back and
// is kept open by a record its editor refuses.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/dlg/staves/addstavedlg.h"
#include "qscore/dlg/staves/choosetrackdlg.h"
#include "qscore/dlg/staves/edittrackdlg.h"
#include "qscore/dlg/staves/stavetitledlg.h"
#include "qscore/editors/staves/staveeditor.h"
#include "qscore/editors/staves/stavetitlecheck.h"
#include "qscore/editors/staves/stavetitleeditor.h"
#include "qscore/editors/staves/trackeditor.h"
#include "testsupport/editors/scoredialogsfixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

class StaveDialogsTest : public test::ScoreDialogsFixture {
protected:
    // grab renders the widget without needing it on screen; a failed save is recorded but lets the
    // test go on.
    void SavePicture(QWidget& dialog, const std::string& name)
    {
        EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture(name).string())));
    }
};

TEST_F(StaveDialogsTest, EditStaveShowsTheStaveAndTitlesRefreshesItsTitle)
{
    // What the Titles button gets back: empty when cancelled or when the name was left alone, else
    // the new title. The lambda reads it anew at each click, so the test can switch it between
    // clicks.
    std::optional<std::string> renamed;
    EditStaveArgs args{FillEditStaveArgs(upper, *song, *context.DialogMemory().GetAddStaveArgs()),
                       [&] { return renamed; },
                       [&](const std::string& title) { return StaveTitleRefusal(*song, *upper, title); }};
    AddStaveDlg dialog(nullptr, args, ui);
    // The check converts args.values, the record the dialog fills, so it judges what was read from
    // the fields. A conversion that works returns no message, and OK goes through.
    dialog.SetRecordCheck([&]() -> std::optional<std::string> {
        const auto converted = ConvertEditStaveArgs(args.values, *song, *upper);
        if (converted) return std::nullopt;
        return converted.error();
    });
    dialog.SetupWindow();
    auto* title = dialog.findChild<QLineEdit*>("title");
    auto* notes = dialog.findChild<QLabel*>("notes");
    auto* selectNotes = dialog.findChild<QCheckBox*>();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(title->text(), "Upper");
    EXPECT_EQ(notes->text(), "2");
    const auto radios = dialog.findChildren<QRadioButton*>();
    // Clefs and braces share this list, clefs first, so radios[3] further down is clefTypeIndex 3.
    ASSERT_EQ(radios.size(), 9);
    EXPECT_TRUE(radios[0]->isChecked()); // treble
    // Clefs and braces are shown by pictures, not named.
    for (const QRadioButton* radio : radios) {
        EXPECT_TRUE(radio->text().isEmpty());
        EXPECT_FALSE(radio->icon().isNull());
    }
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text() == "Select all notes on stave") selectNotes = box;
    }
    // Partly checked stands for no decision; left so, it is read back as an empty selectNotes at
    // the end.
    EXPECT_EQ(selectNotes->checkState(), Qt::PartiallyChecked);
    SavePicture(dialog, "dialog_editstave");

    // Titles cancelled or leaving the name: the typed title is not lost.
    title->setText("Typed");
    dialog.findChild<QPushButton*>("titles")->click();
    EXPECT_EQ(title->text(), "Typed");
    renamed = "Soprano";
    dialog.findChild<QPushButton*>("titles")->click();
    EXPECT_EQ(title->text(), "Soprano");
    // Clashes with the stave Lower although the case differs; the message repeats the title as
    // typed.
    title->setText("lower");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"stave lower already exists"});
    // A plain notice under the program's name, not a field's warning.
    EXPECT_EQ(ui.Prompts().back().caption, "Quillstave Vododava");
    EXPECT_EQ(ui.Prompts().back().icon, platform::MessageIcon::None);
    title->setText("Soprano");
    radios[3]->setChecked(true);
    dialog.findChild<QLineEdit*>("spaceAbove")->setText("6");
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.values.staveTitle, "Soprano");
    EXPECT_EQ(args.values.clefTypeIndex, 3);
    EXPECT_EQ(args.values.spaceAbove, 6);
    EXPECT_FALSE(args.values.selectNotes.has_value());
}

TEST_F(StaveDialogsTest, StaveTitlesShowsThePositionAndKeepsAChosenFontUntilOk)
{
    // Must come before FillStaveTitleArgs, which takes the position from the context; Left then
    // shows up as the third button.
    context.PageGeometry().SetStaveTitlePosition(StaveTitlePosition::Left);
    StaveTitleArgs args = FillStaveTitleArgs(*lower, context);
    args.titleRefusal = [&](const std::string& title) { return StaveTitleRefusal(*song, *lower, title); };
    // Set in the record before the dialog is built, the font has to survive a refused OK and come
    // out unchanged after the accepted one.
    args.font.SetFaceName("Arial");
    StaveTitleDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    const auto radios = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 4);
    EXPECT_TRUE(radios[2]->isChecked());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("title")->text(), "Lower");
    SavePicture(dialog, "dialog_stavetitles");

    radios[1]->setChecked(true);
    dialog.findChild<QLineEdit*>("count")->setText("12");
    // Titles are compared without regard to case, so UPPER clashes with the other stave. The
    // stave's own title, Lower, passes afterwards because the check is told which stave is being
    // edited.
    dialog.findChild<QLineEdit*>("title")->setText("UPPER");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Prompts().back().text, "stave UPPER already exists");
    EXPECT_EQ(ui.Prompts().back().icon, platform::MessageIcon::None);
    dialog.findChild<QLineEdit*>("title")->setText("Lower");
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.position, 1);
    EXPECT_EQ(args.charsAfterFirstPage, 12);
    EXPECT_EQ(args.font.FaceName(), "Arial");
}

TEST_F(StaveDialogsTest, EditTrackKeepsThePatchAndTheInstrumentTogether)
{
    // The track counts patches from 0 and the dialog from 1, so patch 1 shows as 2 and selects the
    // second instrument, at index 1.
    piano->SetPatch(1);
    EditTrackArgs args = FillEditTrackArgs(piano, *song, context);
    args.titleRefusal = [&](const std::string& title) { return TrackTitleRefusal(*song, *piano, title); };
    // Three known names replace the list that was filled in, so the index checks do not depend on
    // it and a patch of 200 lies beyond its end.
    args.instrument = {};
    for (const char* name : {"Acoustic Grand", "Bright Acoustic", "Electric Grand"}) args.instrument.AddString(name);
    EditTrackDlg dialog(nullptr, args, ui);
    // Held in a local because the check below dereferences it whenever it runs.
    const auto flags = context.Services().GetControlFlags();
    dialog.SetRecordCheck([&]() -> std::optional<std::string> {
        const auto converted = ConvertEditTrackArgs(args, *song, *piano, *flags);
        if (converted) return std::nullopt;
        return converted.error();
    });
    dialog.SetupWindow();
    auto* instrument = dialog.findChild<QComboBox*>("instrument");
    auto* patch = dialog.findChild<QLineEdit*>("patch");
    ASSERT_NE(instrument, nullptr);
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->text(), "2");
    EXPECT_EQ(instrument->currentText(), "Bright Acoustic");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("channel")->text(), "1");
    EXPECT_EQ(dialog.findChild<QLabel*>("notes")->text(), "2");
    SavePicture(dialog, "dialog_edittrack");

    // Called directly, as if the first entry had been picked. Index 0 becomes patch 1; going the
    // other way, patch 3 becomes index 2.
    dialog.InstrumentChosen(0);
    EXPECT_EQ(patch->text(), "1");
    patch->setText("3");
    dialog.PatchEdited();
    EXPECT_EQ(instrument->currentIndex(), 2);
    // A patch with no entry in the list, or text that is no number, leaves the instrument where it
    // was, at index 2.
    patch->setText("200");
    dialog.PatchEdited();
    EXPECT_EQ(instrument->currentIndex(), 2);
    patch->setText("abc");
    dialog.PatchEdited();
    EXPECT_EQ(instrument->currentIndex(), 2);

    // Puts a valid patch back so that abc cannot be what makes the next OK fail.
    patch->setText("3");
    auto* title = dialog.findChild<QLineEdit*>("title");
    title->setText("");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Prompts().back().text, "You must enter a title for this track. Tracks cannot be unnamed.");
    EXPECT_EQ(ui.Prompts().back().icon, platform::MessageIcon::None);
    title->setText("organ");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Prompts().back().text, "track organ already exists");
    title->setText("Piano");
    dialog.findChild<QLineEdit*>("channel")->setText("17");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Prompts().back().text, "The channel must be from 1 to 16.");
    dialog.findChild<QLineEdit*>("channel")->setText("16");
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.channel, 16);
    // The record keeps the number as the field shows it, counted from 1, unlike the track's own
    // patch.
    EXPECT_EQ(args.patch, 3);
}

// Each of these dialogs checks its title itself; a number field is still
// never read as a number it does not hold.
TEST_F(StaveDialogsTest, JunkInANumberFieldKeepsEachStaveAndTrackDialogOpen)
{
    // The Edit Stave and Stave Titles dialogs below both work on upper, so they share one title
    // check, which lets that stave's own title pass.
    const auto staveRefusal = [&](const std::string& title) { return StaveTitleRefusal(*song, *upper, title); };
    EditStaveArgs stave{FillEditStaveArgs(upper, *song, *context.DialogMemory().GetAddStaveArgs()),
                        [] { return std::optional<std::string>{}; }, staveRefusal};
    AddStaveDlg editStave(nullptr, stave, ui);
    StaveTitleArgs titles = FillStaveTitleArgs(*upper, context);
    titles.titleRefusal = staveRefusal;
    // A known starting value, which the refused text must leave alone.
    titles.charsAfterFirstPage = 7;
    StaveTitleDlg staveTitles(nullptr, titles, ui);
    EditTrackArgs track = FillEditTrackArgs(piano, *song, context);
    track.titleRefusal = [&](const std::string& title) { return TrackTitleRefusal(*song, *piano, title); };
    EditTrackDlg editTrack(nullptr, track, ui);

    struct Case {
        TransferDialog* dialog;
        const char* field;
        const char* junk;
        // Points into the dialog's own record, so the value is read live after TryOk and not from
        // a copy.
        const int* value;
    };
    // Some of these texts begin with digits that a lenient parser would take: 4 from "4 spaces", 1
    // from "1OO", 0 from "0x10". The whole text has to be a number.
    const std::vector<Case> cases{
        {&editStave, "spaceAbove", "abc", &stave.values.spaceAbove},
        {&editStave, "spaceBelow", "4 spaces", &stave.values.spaceBelow},
        {&staveTitles, "count", "+", &titles.charsAfterFirstPage},
        {&editTrack, "velocity", "1OO", &track.velocity},
        {&editTrack, "patch", "0x10", &track.patch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        c.dialog->SetupWindow();
        const int before = *c.value;
        auto* field = c.dialog->findChild<QLineEdit*>(c.field);
        ASSERT_NE(field, nullptr);
        field->setText(c.junk);
        ASSERT_FALSE(c.dialog->TryOk());
        EXPECT_EQ(ui.Prompts().back().text, "value must be a whole number");
        // The refused text must not reach the record, not even as a 0.
        EXPECT_EQ(*c.value, before);
    }
    // The channel takes a number, or the word for none; nothing else.
    auto* channel = editTrack.findChild<QLineEdit*>("channel");
    // The channel is an optional, since a track may have none, so it does not fit the table above,
    // whose pointers are to plain ints.
    for (const char* junk : {"x", "non", "none1"}) {
        channel->setText(junk);
        ASSERT_FALSE(editTrack.TryOk()) << junk;
        EXPECT_EQ(ui.Prompts().back().text, "value must be a whole number");
        EXPECT_EQ(track.channel, std::optional<int>(1));
    }
}

TEST_F(StaveDialogsTest, SelectTrackShowsTheSongsTracksAndReadsTheChoiceBack)
{
    ChooseTrackArgs args = FillChooseTrackArgs(*song);
    ChooseTrackDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* tracks = dialog.findChild<QComboBox*>("tracks");
    ASSERT_NE(tracks, nullptr);
    ASSERT_EQ(tracks->count(), 2);
    EXPECT_EQ(tracks->currentText(), "Piano");
    SavePicture(dialog, "dialog_selecttrack");

    // The choice is read from the box when OK is tried, so setting the index is enough and no
    // activated signal is needed.
    tracks->setCurrentIndex(1);
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.tracks.selIndex, 1);
    EXPECT_EQ(args.tracks.GetSelection(), "Organ");
}

} // namespace
} // namespace qs::dlg
