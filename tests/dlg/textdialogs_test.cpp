// The Edit Lyric, Edit Text, Edit Selected Lyrics, Edit Guitar Tab and
// Marker Position dialogs as the user sees them: each shows the record its
// editor fills, reads the user's changes back and refuses what its
// validators refuse.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isupportlists.h"
#include "qscore/dlg/markings/markerdlg.h"
#include "qscore/dlg/markings/tabdlg.h"
#include "qscore/dlg/texts/lyricdlg.h"
#include "qscore/dlg/texts/selectedlyricsdlg.h"
#include "qscore/dlg/texts/textdlg.h"
#include "qscore/editors/markings/guitartabeditor.h"
#include "qscore/editors/markings/playmarkereditor.h"
#include "qscore/editors/texts/lyriceditor.h"
#include "qscore/editors/texts/selectedlyricseditor.h"
#include "qscore/editors/texts/texteditor.h"
#include "qscore/markings/playmarker.h"
#include "qscore/song/songmarkers.h"
#include "testsupport/editors/textdialogsfixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

class TextDialogsTest : public test::TextDialogsFixture {
protected:
    // Fails the running test when the picture cannot be written, but compares it with nothing.
    void SavePicture(QWidget& dialog, const std::string& name)
    {
        EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture(name).string())));
    }
};

TEST_F(TextDialogsTest, EditLyricShowsTheSyllableAndRefusesTheHeightFirst)
{
    const auto lyric = AddLyric(480, -8, "Glo", 125);
    LyricArgs args = FillLyricArgs(*lyric, context);
    LyricDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* text = dialog.findChild<QLineEdit*>("text");
    auto* y = dialog.findChild<QLineEdit*>("yPosition");
    auto* x = dialog.findChild<QLineEdit*>("xOffset");
    EXPECT_EQ(text->text(), "Glo");
    EXPECT_EQ(y->text(), "-8");
    // The stored offset of 125 is shown in millimetres at 50 units each: 125 / 50 = 2.50.
    EXPECT_EQ(x->text(), "2.50");
    EXPECT_EQ(dialog.findChild<QLabel*>("units")->text(), "mm");
    const auto alignment = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(alignment.size(), 3);
    EXPECT_TRUE(alignment[1]->isChecked());
    SavePicture(dialog, "dialog_lyric");

    // Both fields are out of range here, yet each refused OK reports one field only. The height is
    // named first, and the offset only once the height is valid.
    y->setText("-101");
    x->setText("500.5");
    EXPECT_FALSE(dialog.TryOk());
    // The limit itself is still valid, so this OK gets past the height and stops at the offset.
    y->setText("-100");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Y Position must be between values -100 and 100.",
                                                    "X Offset must be between values -500 and 500."}));
    x->setText("500");
    // An empty syllable is accepted; no validator asks for text.
    text->clear();
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.yPosition, -100);
    // The record takes the text as it was typed, not reformatted to the two decimals the field
    // showed at first.
    EXPECT_EQ(args.xOffset, "500");
    EXPECT_TRUE(args.text.empty());
}

TEST_F(TextDialogsTest, EditTextShowsThePlacementAndThePageFollowsTheClicks)
{
    const auto text = Add<Text>(piano, geom::Point<int>{1000, 2025}, 5, "Fine",
                                SharedFont(context.DialogMemory().GetDefaultFont()), 0);
    TextArgs args = FillTextArgs(*text, context);
    TextDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* page = dialog.findChild<QLineEdit*>("page");
    EXPECT_EQ(page->text(), "5");
    // The point's 1000 units at 50 to the millimetre are 20.00.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("horizontal")->text(), "20.00");
    const auto radios = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 8);
    EXPECT_TRUE(radios[0]->isChecked());
    EXPECT_TRUE(page->isEnabled());
    SavePicture(dialog, "dialog_text");

    // The page field follows the click at once, before any OK: the fifth button disables it and
    // the first enables it again.
    radios[4]->click();
    EXPECT_FALSE(page->isEnabled());
    radios[0]->click();
    EXPECT_TRUE(page->isEnabled());
    // The third button is the placement expected in the record below, where it is stored as its
    // index, 2.
    radios[2]->click();
    dialog.findChild<QLineEdit*>("vertical")->setText("10000.5");
    EXPECT_FALSE(dialog.TryOk());
    // Counted before the next refusals, so that the message is known to come from 10000.5.
    EXPECT_EQ(ui.Texts().size(), 1U);
    // In millimetres the song file keeps less than the place's own limit.
    dialog.findChild<QLineEdit*>("vertical")->setText("-655.35");
    EXPECT_FALSE(dialog.TryOk());
    // At 50 units to the millimetre this is -32767 units, which is accepted, while -655.35 would
    // be -32767.5 and is refused.
    dialog.findChild<QLineEdit*>("vertical")->setText("-655.34");
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.placement, 2);
    EXPECT_EQ(args.vertical, "-655.34");
}

TEST_F(TextDialogsTest, EditSelectedLyricsOffersTheFontOnlyWithoutMultiple)
{
    const auto first = AddLyric(0, -8, "la");
    const auto second = AddLyric(480, -6, "lo");
    // Only the weight differs between the two fonts, which is enough for them to count as
    // multiple.
    LogFont bold = first->GetFont().GetLogFont();
    bold.weight = 700;
    second->SetFont(SharedFont(bold));
    song->GetSelectList().AddObject(first);
    song->GetSelectList().AddObject(second);
    auto args = *MakeSelectedLyricsArgs({"Piano", "Organ"}, {"Upper", "Lower"}, song->GetSelectList(), 50, "mm");
    SelectedLyricsDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* multiple = dialog.findChild<QCheckBox*>();
    auto* choose = dialog.findChild<QPushButton*>("choose");
    auto* y = dialog.findChild<QLineEdit*>("yPosition");
    // The heights -8 and -6 differ, so the field shows a placeholder in place of either one.
    EXPECT_EQ(y->text(), "[multiple]");
    EXPECT_TRUE(multiple->isChecked());
    EXPECT_FALSE(choose->isEnabled());
    SavePicture(dialog, "dialog_selectedlyrics");

    // Clearing the box is what lets the user choose one font for all the selected lyrics; the
    // record reports it as multipleFonts being false.
    multiple->click();
    EXPECT_TRUE(choose->isEnabled());
    auto* x = dialog.findChild<QLineEdit*>("xOffset");
    // A number that ends in its decimal point is refused, though it could be read as 1.
    x->setText("1.");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Invalid x offset"});
    x->setText("-2");
    // Unlike the marks' stored whole heights, a height with a fraction passes and reaches the
    // record as text.
    y->setText("2.5");
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_FALSE(args.multipleFonts);
    EXPECT_EQ(args.yPosition, "2.5");
    EXPECT_EQ(args.xOffset, "-2");
}

TEST_F(TextDialogsTest, EditGuitarTabAndMarkerPositionShowTheirRecords)
{
    // The names are added out of alphabetical order on purpose of the check below, and before the
    // record is filled, since the chord list is made from them.
    for (const char* name : {"G", "Am", "C"})
        context.SupportLists().GetGuitarTabs().push_back(std::make_shared<GuitarTabDefinition>(name, "", ""));
    const auto tab = Add<GuitarTab>(piano, upper, Tick{960}, 45, "G", true, false, ObjectType::GuitarTab);
    const auto flags = context.Services().GetControlFlags();
    TabArgs tabArgs = FillTabArgs(*tab, *song, context, *flags);
    TabDlg tabDialog(nullptr, tabArgs, ui);
    tabDialog.SetupWindow();
    EXPECT_EQ(tabDialog.findChild<QComboBox*>("chord")->currentText(), "G");
    // Tick 960 is the start of the second bar: a bar here has four beats of 240 ticks.
    EXPECT_EQ(tabDialog.findChild<QLineEdit*>("beat")->text(), "2:1:0");
    EXPECT_EQ(tabDialog.findChild<QLineEdit*>("position")->text(), "10");
    SavePicture(tabDialog, "dialog_guitartab");
    // The list is sorted, so index 0 is "Am" although "G" was added first.
    tabDialog.findChild<QComboBox*>("chord")->setCurrentIndex(0);
    ASSERT_TRUE(tabDialog.TryOk());
    EXPECT_EQ(tabArgs.chord.GetSelection(), "Am");
    EXPECT_FALSE(tabArgs.showMatrix);

    ShowSong();
    const auto& marker = song->GetMarkers().GetMarker(PlayMarkerKind::PlayFrom);
    // 1200 is one bar of 960 ticks and one beat of 240, hence 2:2:0 in the field.
    marker->MoveSongMarker(*song, 1200);
    MarkerArgs markerArgs = FillMarkerArgs(*marker, *song, *flags);
    MarkerDlg markerDialog(nullptr, markerArgs, ui);
    markerDialog.SetupWindow();
    EXPECT_EQ(markerDialog.findChild<QLineEdit*>("beat")->text(), "2:2:0");
    SavePicture(markerDialog, "dialog_marker");
    // OK writes the new place into the record as text; the dialog is given the record and not the
    // marker.
    markerDialog.findChild<QLineEdit*>("beat")->setText("4:1:0");
    ASSERT_TRUE(markerDialog.TryOk());
    EXPECT_EQ(markerArgs.beat, "4:1:0");
}

} // namespace
} // namespace qs::dlg
