// The filter-set dialog: what each control shows of a filter, how the
// summaries and the scope options steer the others, and that only OK writes
// the edited sets back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

#include "qscore/dlg/clipboard/pastespecialdlg.h"

namespace qs {
namespace {

// Builds the arguments as a caller would: a name for each of the 128 controllers and a default
// filter for each type. In a default filter the control change override is true and the stave
// scope, lyrics and tempo are on, which the tests below build on.
data::PasteSpecialArgs Args(int type, const std::string& caption)
{
    data::PasteSpecialArgs args;
    for (int controller = 0; controller < 128; ++controller)
        args.controllerNames.push_back("controller " + std::to_string(controller));
    for (int set = 0; set < FilterList::kCount; ++set) args.filterSets[set] = Filter{};
    args.type = type;
    args.caption = caption;
    return args;
}

class PasteSpecialDlgTest : public ::testing::Test {
protected:
    // Looks a control up by its object name, so the names in these tests have to match those the
    // dialog gives its widgets.
    template <class T>
    T* Find(const dlg::PasteSpecialDlg& dialog, const char* name)
    {
        auto* found = dialog.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QCheckBox* Box(const dlg::PasteSpecialDlg& dialog, const char* name) { return Find<QCheckBox>(dialog, name); }
};

TEST_F(PasteSpecialDlgTest, OpensOnTheOperationsFilterInTheBasicViewWithTheCallersCaption)
{
    auto args = Args(FilterList::PasteSpecial, "Paste Special");
    dlg::PasteSpecialDlg dialog(nullptr, args);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Paste Special");
    EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text(), "Ok");
    EXPECT_EQ(dialog.CurrentType(), FilterList::PasteSpecial);
    EXPECT_FALSE(dialog.IsAdvanced());
    EXPECT_EQ(Find<QPushButton>(dialog, "view")->text().toStdString(), "Advanced >>");
    auto* shown = Find<QRadioButton>(dialog, "type Paste Special");
    EXPECT_TRUE(shown->isChecked());
    EXPECT_FALSE(shown->isEnabled()) << "only the operation's own filter is edited";

    // The default filter's override holds true: the controllers are the override's.
    EXPECT_EQ(Box(dialog, "defeatControlChanges")->checkState(), Qt::Checked);
    // These four act on the mask of single controllers. While the override decides for all
    // controllers at once the mask has no effect, so they are greyed.
    for (const char* name : {"on", "allOn", "allOff", "restore"})
        EXPECT_FALSE(dialog.findChild<QWidget*>(name)->isEnabled()) << name;
    Find<QPushButton>(dialog, "view")->click();
    EXPECT_TRUE(dialog.IsAdvanced());
    dialog.accept();
    // Changing the view and confirming is no edit: the override must come back as true, not as
    // nullopt, which would hand the decision to the mask.
    EXPECT_EQ(args.filterSets.at(FilterList::PasteSpecial).overrideControlChanges, std::optional<bool>(true));
}

TEST_F(PasteSpecialDlgTest, UncheckingMidiEventsTurnsEveryEventOffAndNoControlChangePasses)
{
    auto args = Args(FilterList::Paste, "Paste");
    dlg::PasteSpecialDlg dialog(nullptr, args);
    auto* summary = Box(dialog, "midiEvents");
    ASSERT_EQ(summary->checkState(), Qt::Checked);
    summary->setCheckState(Qt::Unchecked);
    // setCheckState does not emit clicked, so the test emits it to stand for the user's click. The
    // summary box then has to pass its state on to the single event boxes.
    emit summary->clicked(false);
    for (const char* name :
         {"noteOnOff", "patch", "pitchBend", "afterTouch", "channelPressure", "defeatControlChanges"})
        EXPECT_EQ(Box(dialog, name)->checkState(), Qt::Unchecked) << name;
    dialog.accept();
    const Filter& stored = args.filterSets.at(FilterList::Paste);
    // The override has three states, matching the box: checked is true and lets all control
    // changes pass, unchecked is false and lets none pass, partially checked is nullopt and leaves
    // each controller to its mask bit. False therefore holds whatever the mask contains.
    EXPECT_EQ(stored.overrideControlChanges, std::optional<bool>(false));
    EXPECT_FALSE(stored.Has(Filter::MidiEvents));
    EXPECT_FALSE(stored.Has(Filter::NoteOnOff));
}

TEST_F(PasteSpecialDlgTest, AnUndecidedDefeatLetsTheMaskDecideAndRestoreBringsBackTheCallersMask)
{
    auto args = Args(FilterList::Merge, "Merge");
    args.filterSets[FilterList::Merge].controlChanges.reset();
    // Controller 7 is the one bit set, so rows 7 and 8 can tell the caller's mask apart from one
    // that is all on or all off.
    args.filterSets[FilterList::Merge].controlChanges.set(7);
    dlg::PasteSpecialDlg dialog(nullptr, args);
    auto* defeat = Box(dialog, "defeatControlChanges");
    defeat->setCheckState(Qt::PartiallyChecked);
    emit defeat->clicked(false);
    auto* on = Box(dialog, "on");
    EXPECT_TRUE(on->isEnabled());
    EXPECT_EQ(Box(dialog, "midiEvents")->checkState(), Qt::PartiallyChecked);
    Find<QListWidget>(dialog, "controllers")->setCurrentRow(7);
    EXPECT_TRUE(on->isChecked());

    Find<QPushButton>(dialog, "allOn")->click();
    Find<QPushButton>(dialog, "restore")->click();
    EXPECT_TRUE(on->isChecked());
    // Row 7 would read as on after "allOn" as well. Row 8 is the one that shows whether "restore"
    // has really brought back the old mask.
    Find<QListWidget>(dialog, "controllers")->setCurrentRow(8);
    EXPECT_FALSE(on->isChecked()) << "the mask as the caller had it, not all on";

    Find<QPushButton>(dialog, "allOff")->click();
    dialog.accept();
    const Filter& stored = args.filterSets.at(FilterList::Merge);
    EXPECT_TRUE(stored.controlChanges.none());
    EXPECT_FALSE(stored.overrideControlChanges.has_value());
}

TEST_F(PasteSpecialDlgTest, SetFiltersKeepsEveryTypesEditsUntilOkAndCancelKeepsNone)
{
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        // Built anew in each pass, so the edits confirmed in the first pass cannot reach the
        // cancelled one.
        auto args = Args(FilterList::Default, "Set Filters");
        // With the type Default no single operation is given, so the type buttons are enabled and
        // the dialog has to hold one edited filter per type while the user moves between them.
        dlg::PasteSpecialDlg dialog(nullptr, args);
        EXPECT_EQ(dialog.CurrentType(), FilterList::FileIn) << "the user chooses, starting at Input";
        EXPECT_TRUE(Find<QRadioButton>(dialog, "type Record")->isEnabled());
        Box(dialog, "lyrics")->setChecked(false);
        Find<QRadioButton>(dialog, "type Record")->click();
        EXPECT_TRUE(Box(dialog, "lyrics")->isChecked()) << "Record shows its own filter";
        Box(dialog, "tempo")->setChecked(false);
        if (confirm) {
            dialog.accept();
        } else {
            dialog.reject();
        }
        // Both flags start on and were unchecked in the dialog. After OK they must be off in both
        // types, including the one no longer shown; after Cancel both must still be on.
        EXPECT_EQ(args.filterSets.at(FilterList::FileIn).Has(Filter::Lyrics), !confirm);
        EXPECT_EQ(args.filterSets.at(FilterList::Record).Has(Filter::Tempo), !confirm);
    }
}

TEST_F(PasteSpecialDlgTest, ScopeButtonsAreRadioButtonsOfTwoPairs)
{
    auto args = Args(FilterList::FileIn, "Open Special");
    dlg::PasteSpecialDlg dialog(nullptr, args);
    auto* staves = Find<QRadioButton>(dialog, "staves");
    auto* currentStave = Find<QRadioButton>(dialog, "currentStave");
    auto* tracks = Find<QRadioButton>(dialog, "tracks");
    ASSERT_TRUE(staves->isChecked());
    currentStave->click();
    EXPECT_FALSE(staves->isChecked()) << "the two stave choices exclude each other";
    EXPECT_TRUE(Box(dialog, "tempo")->isEnabled());
    // A click on the checked button keeps it checked, in either pair.
    currentStave->click();
    EXPECT_TRUE(currentStave->isChecked());
    EXPECT_FALSE(staves->isChecked());
    EXPECT_TRUE(Box(dialog, "tempo")->isEnabled());
    tracks->click();
    tracks->click();
    EXPECT_TRUE(tracks->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(dialog, "currentTrack")->isChecked());
    dialog.accept();
    const Filter& stored = args.filterSets.at(FilterList::FileIn);
    // The pair of buttons is stored as two separate flags, so choosing one has to clear the other:
    // a filter with both set would name two scopes.
    EXPECT_TRUE(stored.Has(Filter::UseCurrentStave));
    EXPECT_FALSE(stored.Has(Filter::Staves));
    EXPECT_TRUE(stored.Has(Filter::Tracks));
}

TEST_F(PasteSpecialDlgTest, WithoutAStaveChoiceEveryStaveAndTrackOptionIsDisabled)
{
    auto args = Args(FilterList::FileIn, "Open Special");
    // Neither flag set is a state a filter may arrive in. The dialog must show it as two unchecked
    // buttons and hand it back unchanged, not choose a scope for the caller.
    args.filterSets[FilterList::FileIn].Set(Filter::Staves, false);
    args.filterSets[FilterList::FileIn].Set(Filter::UseCurrentStave, false);
    dlg::PasteSpecialDlg dialog(nullptr, args);
    EXPECT_FALSE(Find<QRadioButton>(dialog, "staves")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(dialog, "currentStave")->isChecked());
    for (const char* name : {"timeSignatures", "keySignatures", "tempo", "midiEvents", "trackName", "instrumentName",
                             "extendedFlag", "noteOnOff", "defeatControlChanges"})
        EXPECT_FALSE(Box(dialog, name)->isEnabled()) << name;
    EXPECT_TRUE(Box(dialog, "lyrics")->isEnabled()) << "not a stave or track option";
    dialog.accept();
    EXPECT_FALSE(args.filterSets.at(FilterList::FileIn).HasStaveScope());
}

TEST_F(PasteSpecialDlgTest, AClickOnTheSelectedControllerShowsItsMaskBitAgain)
{
    auto args = Args(FilterList::Merge, "Merge");
    args.filterSets[FilterList::Merge].controlChanges.reset();
    dlg::PasteSpecialDlg dialog(nullptr, args);
    Find<QPushButton>(dialog, "view")->click();
    // The list needs its layout before a row has a rectangle to click, so the advanced view is
    // opened and the dialog shown first.
    dialog.show();
    auto* controllers = Find<QListWidget>(dialog, "controllers");
    controllers->setCurrentRow(8);
    auto* on = Box(dialog, "on");
    ASSERT_FALSE(on->isChecked());
    // Letting the mask decide shows the override the filter still holds.
    auto* defeat = Box(dialog, "defeatControlChanges");
    defeat->setCheckState(Qt::PartiallyChecked);
    emit defeat->clicked(false);
    ASSERT_TRUE(on->isChecked());
    const QRect line = controllers->visualItemRect(controllers->item(8));
    // The clicked row is already current, so the list reports no change of row and the dialog has
    // to react to the click itself. visualItemRect gives viewport coordinates, which is why the
    // click goes to the viewport and not to the list.
    QTest::mouseClick(controllers->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(controllers->currentRow(), 8);
    EXPECT_FALSE(on->isChecked()) << "the mask bit, not the override";
}

} // namespace
} // namespace qs
