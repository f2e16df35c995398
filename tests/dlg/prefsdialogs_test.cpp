// The settings, device and information dialogs as the user sees them:
// fields that follow each other, greyed choices, the questions asked before
// closing, the metronome's test buttons; each is saved as a picture.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/dlg/settings/aboutdlg.h"
#include "qscore/dlg/settings/configurationdlg.h"
#include "qscore/dlg/settings/displaypreferencesdlg.h"
#include "qscore/dlg/settings/informationdlg.h"
#include "qscore/dlg/settings/layoutdlg.h"
#include "qscore/dlg/settings/metronomedlg.h"
#include "qscore/dlg/settings/mididevicedlg.h"
#include "qscore/dlg/settings/midifilepreferencesdlg.h"
#include "qscore/dlg/settings/pagesetupdlg.h"
#include "qscore/dlg/settings/preferencesdlg.h"
#include "qscore/dlg/settings/statisticsdlg.h"
#include "qscore/editors/settings/abouteditor.h"
#include "qscore/editors/settings/displaypreferenceseditor.h"
#include "qscore/editors/settings/imetronometester.h"
#include "qscore/editors/settings/informationeditor.h"
#include "qscore/editors/settings/layouteditor.h"
#include "qscore/editors/settings/metronomeeditor.h"
#include "qscore/editors/settings/mididevicechoice.h"
#include "qscore/editors/settings/pagesetupeditor.h"
#include "qscore/editors/settings/preferenceseditor.h"
#include "qscore/editors/settings/songstatistics.h"
#include "qscore/song/songnumbering.h"
#include "testsupport/editors/scoredialogsfixture.h"
#include "testsupport/memorymididevices.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

class PrefsDialogsTest : public test::ScoreDialogsFixture {
protected:
    // The dialog takes its preferred size first, because it is often grabbed without having been
    // shown. A picture that cannot be written fails the test.
    void SavePicture(QWidget& dialog, const std::string& name)
    {
        dialog.adjustSize();
        EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture(name).string())));
    }
    template <class Widget>
    Widget* Find(QWidget& dialog, const char* name)
    {
        auto* widget = dialog.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

// Plays nothing: it writes down what the metronome's buttons asked for, and
// ends a single note only when the test says so.
class RecordingTester : public IMetronomeTester {
public:
    // Keeps the callback instead of calling it, so the note counts as sounding until the test
    // calls finish().
    void PlayNote(int device, const MetronomeNote& note, std::function<void()> done) override
    {
        devices.push_back(device);
        notes.push_back(note);
        finish = std::move(done);
    }
    // Writes the down beat into the same lists as the single notes, so a started click adds one
    // entry to each list and the two stay in step. True tells the dialog that the click has
    // started.
    bool StartClick(int device, const MetronomeNote& down, const MetronomeNote&) override
    {
        devices.push_back(device);
        notes.push_back(down);
        running = true;
        return true;
    }
    void StopClick() override { running = false; }

    std::vector<int> devices;
    std::vector<MetronomeNote> notes;
    std::function<void()> finish;
    bool running{false};
};

TEST_F(PrefsDialogsTest, DisplayPreferencesGreyTheFieldsTheirChoiceDoesNotUse)
{
    DisplayIni display;
    display.midiEvents = 42;
    // Every fourth bar is numbered, so the interval field is in use and the custom one is not. The
    // 42 likewise switches the MIDI event box on and fills its field.
    SongNumbering numbering;
    numbering.barNumberType = BarNumberType::EveryN;
    numbering.barNumberInterval = 4;
    DisplayPreferencesArgs args = FillDisplayPreferencesArgs(display, numbering);
    DisplayPreferencesDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    SavePicture(dialog, "dialog_displaypreferences");
    auto* interval = Find<QLineEdit>(dialog, "interval");
    auto* custom = Find<QLineEdit>(dialog, "custom");
    auto* event = Find<QLineEdit>(dialog, "event");
    auto* events = Find<QCheckBox>(dialog, "MIDI Events");
    EXPECT_TRUE(interval->isEnabled());
    EXPECT_FALSE(custom->isEnabled());
    EXPECT_EQ(event->text(), "42");
    EXPECT_TRUE(event->isEnabled());
    Find<QRadioButton>(dialog, "Custom")->click();
    EXPECT_FALSE(interval->isEnabled());
    EXPECT_TRUE(custom->isEnabled());
    // Switching the events off greys what depends on them: the field with the event number and the
    // "Single" choice.
    events->click();
    EXPECT_FALSE(event->isEnabled());
    EXPECT_FALSE(Find<QRadioButton>(dialog, "Single")->isEnabled());

    // The tab matrix's three states, each with its own tip.
    auto* matrix = Find<QCheckBox>(dialog, "Display Tab Matrix");
    EXPECT_EQ(matrix->checkState(), Qt::PartiallyChecked);
    const std::vector<QString> tips{"Display matrix for all guitar tabs", "Do not display matrix for guitar tabs",
                                    "Display guitar tab matrix only where selected"};
    EXPECT_EQ(matrix->toolTip(), tips[2]);
    // A three-state box moves on from partially checked to checked, then to unchecked, then back
    // to partially checked. The tips are listed in that order, so the loop ends in the state it
    // began with.
    for (const QString& tip : tips) {
        matrix->click();
        EXPECT_EQ(matrix->toolTip(), tip);
    }
    custom->setText("1-4");
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.barNumbering, 4);
    EXPECT_EQ(args.numberText, "1-4");
    EXPECT_FALSE(args.showMidiEvents);
    // The matrix box has come full circle to partially checked, which is stored as nullopt:
    // neither on nor off for all tabs.
    EXPECT_EQ(args.showTabBodies, std::nullopt);
}

TEST_F(PrefsDialogsTest, UserPreferencesRefuseMoreRecentFilesThanTheMenuHolds)
{
    data::PreferencesArgs args = FillPreferencesArgs(context);
    PreferencesDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    SavePicture(dialog, "dialog_preferences");
    EXPECT_TRUE(Find<QRadioButton>(dialog, "1 based")->isChecked());
    // The dialog has this field but keeps it hidden. isVisibleTo answers for a dialog that has not
    // been shown, where isVisible would be false for each child.
    EXPECT_FALSE(Find<QLineEdit>(dialog, "Undo list size:")->isVisibleTo(&dialog));
    auto* recent = Find<QLineEdit>(dialog, "Recent files:");
    recent->setText("16");
    EXPECT_FALSE(dialog.TryOk());
    // Comparing the whole list of texts also proves that the refusal was reported once and that
    // nothing else was said before it.
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Recent files must be between 0 and 15."});
    // 15 is the upper limit itself and must pass, after 16 was refused with the dialog still open
    // and usable.
    recent->setText("15");
    Find<QRadioButton>(dialog, "Inches")->click();
    Find<QRadioButton>(dialog, "0 based")->click();
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.mruCount, 15);
    EXPECT_EQ(args.unitTypeIndex, 2);
    EXPECT_EQ(args.patchTypeIndex, 0);
}

// The dialog opens on a paper no standard size has, takes a size typed to
// the whole millimetre, and a paper or orientation chosen fills in the size.
TEST_F(PrefsDialogsTest, PageSetupShowsAndTakesTheSongsPaper)
{
    IPageSize& page = *context.PageGeometry().GetPageSize();
    // Lengths are held at 50 units to the millimetre: 12500 is 250 mm and 14850 is 297 mm. The
    // height is that of A4 but the width is not, so the paper reads "Custom". The margins of 1000
    // are 20 mm.
    page.SetPaperSize({12500, 14850});
    page.SetMargins(1000, 1000, 1000, 1000);
    PageSetupArgs args = FillPageSetupArgs(page, context.PageGeometry());
    // The arguments as they were before the user touched them. ConvertPageSetupArgs takes them
    // beside the edited ones, so they must be copied before the dialog writes to args.
    const PageSetupArgs filled = args;
    PageSetupDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    SavePicture(dialog, "dialog_pagesetup");
    auto* paper = Find<QComboBox>(dialog, "Paper");
    auto* width = Find<QLineEdit>(dialog, "Width");
    auto* height = Find<QLineEdit>(dialog, "Height");
    QRadioButton* landscape = nullptr;
    // The button is found by its label, in which the ampersand marks the shortcut key.
    for (auto* radio : dialog.findChildren<QRadioButton*>())
        if (radio->text() == "&Landscape") landscape = radio;
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(paper->currentText(), "Custom");
    EXPECT_EQ(width->text(), "250.00");

    // The dialog says what the song file keeps.
    EXPECT_EQ(Find<QLabel>(dialog, "kept")->text(), "The song file keeps lengths in whole millimetres.");

    // Typed as the user types it: a size of a standard paper names it, as
    // does one within a millimetre of it, which the song file gives back as
    // that paper.
    width->clear();
    // keyClicks sends single key presses, so the dialog also sees the half-typed sizes "2", "20"
    // and "208". It must leave the text as typed. At 208.5 the width is 1.5 mm short of A4's 210,
    // too far to be named.
    QTest::keyClicks(width, "208.5");
    EXPECT_EQ(width->text(), "208.5");
    height->clear();
    QTest::keyClicks(height, "297");
    EXPECT_EQ(paper->currentText(), "Custom");
    width->clear();
    // 209.5 is half a millimetre off 210, so the size counts as A4.
    QTest::keyClicks(width, "209.5");
    EXPECT_EQ(paper->currentText(), "A4");
    width->clear();
    QTest::keyClicks(width, "210");
    height->clear();
    QTest::keyClicks(height, "297");
    EXPECT_EQ(paper->currentText(), "A4");

    // Turned, the paper's sides change places.
    landscape->setChecked(true);
    // The two texts trade places as they were typed, without being reformatted to two decimals.
    EXPECT_EQ(width->text(), "297");
    EXPECT_EQ(height->text(), "210");
    paper->setCurrentText("Letter");
    // Setting the combo box from code does not emit activated, so the user's choice is emitted by
    // hand. Letter is 8.5 by 11 inches, or 215.90 by 279.40 mm, and landscape, still chosen, puts
    // the longer side in the width.
    emit paper->activated(paper->currentIndex());
    EXPECT_EQ(width->text(), "279.40");
    EXPECT_EQ(height->text(), "215.90");
    width->clear();
    QTest::keyClicks(width, "209.5");
    ASSERT_TRUE(dialog.TryOk());
    const auto edit = ConvertPageSetupArgs(args, filled, page);
    ASSERT_TRUE(edit);
    // Both sides are rounded to the whole millimetre and then multiplied by 50: 209.5 becomes 210,
    // so 10500, and 215.90 becomes 216, so 10800. The margin was not edited and keeps its 1000.
    EXPECT_EQ(edit->paper, (geom::Size<int>{10500, 10800}));
    EXPECT_EQ(edit->margins.left, 1000);
}

// A length typed with a plus sign, which the fields take, is the length
// typed without: kept to the whole millimetre the song file keeps, and
// naming the paper it is the size of.
TEST_F(PrefsDialogsTest, PageSetupReadsALengthWithAPlusSignAsWithout)
{
    IPageSize& page = *context.PageGeometry().GetPageSize();
    page.SetPaperSize({12500, 14850});
    page.SetMargins(1000, 1000, 1000, 1000);
    const PageSetupArgs filled = FillPageSetupArgs(page, context.PageGeometry());
    // Converts the same four lengths with or without a sign. It starts from a fresh copy of the
    // filled arguments each time, so the two results differ by nothing but the sign.
    const auto convert = [&](const std::string& sign) {
        PageSetupArgs args = filled;
        args.width = sign + "209.5";
        args.height = sign + "297";
        args.left = sign + "12.3";
        args.top = sign + "7.5";
        return ConvertPageSetupArgs(args, filled, page);
    };
    const auto plain = convert("");
    const auto withPlus = convert("+");
    ASSERT_TRUE(plain);
    ASSERT_TRUE(withPlus);
    EXPECT_EQ(withPlus->paper, plain->paper);
    // 12.3 mm is kept as 12, so 12 * 50 = 600; 7.5 mm rounds up to 8, so 400. The fixed numbers
    // are needed because comparing with the plain result alone would also pass if both were wrong
    // in the same way.
    EXPECT_EQ(withPlus->margins.left, 600);
    EXPECT_EQ(withPlus->margins.top, 400);
    EXPECT_EQ(withPlus->margins.left, plain->margins.left);
    EXPECT_EQ(withPlus->margins.top, plain->margins.top);

    PageSetupArgs args = filled;
    PageSetupDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* width = Find<QLineEdit>(dialog, "Width");
    auto* height = Find<QLineEdit>(dialog, "Height");
    width->clear();
    // The same rule seen in the dialog: the sign must not stop the typed size from being
    // recognised as a standard paper.
    QTest::keyClicks(width, "+210");
    height->clear();
    QTest::keyClicks(height, "+297");
    EXPECT_EQ(Find<QComboBox>(dialog, "Paper")->currentText(), "A4");
}

TEST_F(PrefsDialogsTest, LayoutFieldsAndScrollBarsFollowEachOther)
{
    context.EditSettings().SetCrotchetDuration(96);
    // The division length is shown at half its ticks, so 96 reads "48". The scroll bar counts
    // doublings: from position 3 down to 0 is a factor of 8, which leaves 12 ticks, shown as "6".
    context.EditSettings().SetTicksPerDivision(96);
    LayoutArgs args = FillLayoutArgs(context);
    LayoutDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    SavePicture(dialog, "dialog_layout");
    auto* size = Find<QLineEdit>(dialog, "staveSizeEdit");
    auto* sizeBar = Find<QScrollBar>(dialog, "staveSize");
    auto* width = Find<QLineEdit>(dialog, "widthEdit");
    auto* divisions = Find<QScrollBar>(dialog, "divisions");
    EXPECT_EQ(divisions->value(), 3);
    EXPECT_EQ(Find<QLabel>(dialog, "Div")->text(), "48");

    size->setText("12");
    // setText does not emit editingFinished, so the test emits it as if the user had left the
    // field. The size is corrected then, not during typing: 12 is above the largest size and
    // becomes 8, in the field and on the bar.
    emit size->editingFinished();
    EXPECT_EQ(size->text(), "8");
    EXPECT_EQ(sizeBar->value(), 8);
    EXPECT_EQ(Find<QLabel>(dialog, "Size")->text(), "5.00mm");
    size->clear();
    // An empty field gives no number to correct, so the last valid size returns.
    emit size->editingFinished();
    EXPECT_EQ(size->text(), "8");
    sizeBar->setValue(2);
    EXPECT_EQ(size->text(), "2");

    // The width is held between 50 and 200 percent: a value outside moves to the nearer limit. The
    // last pass leaves 200 in the field, which is what OK stores below.
    for (const auto& [typed, shown] : std::vector<std::pair<QString, QString>>{{"30", "50"}, {"250", "200"}}) {
        width->setText(typed);
        emit width->editingFinished();
        EXPECT_EQ(width->text(), shown);
    }
    divisions->setValue(0);
    EXPECT_EQ(Find<QLabel>(dialog, "Div")->text(), "6");
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.staveSizeIndex, 2);
    EXPECT_EQ(args.widthPercent, 200);
    EXPECT_EQ(args.ticksPerDivision, 12);
}

class MidiDialogsTest : public PrefsDialogsTest {
protected:
    MidiDialogsTest()
    {
        // Two outputs and no input: Synth has index 0 and Port index 1 in the lists. The missing
        // input lets a test see what the dialog does when there is nothing to record from.
        devices.SetOutputs({{"Synth", platform::MidiTechnology::Synth}, {"Port", platform::MidiTechnology::Port}});
        devices.SetInputs({});
    }

    test::MemoryMidiDevices devices;
};

TEST_F(MidiDialogsTest, MidiDevicesAskBeforeMixingTheDefaultOutputWithADevice)
{
    ControlFlags flags;
    // With all output going to one device the metronome has no choice of its own, so its list is
    // greyed until "sendAll" is switched off.
    flags.allMidiOutput = true;
    MidiDeviceArgs args = FillMidiDeviceArgs(flags, devices);
    MidiDeviceDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    SavePicture(dialog, "dialog_mididevices");
    EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text(), "Ok");
    auto* metronome = Find<QComboBox>(dialog, "metronome");
    EXPECT_FALSE(metronome->isEnabled());
    Find<QCheckBox>(dialog, "sendAll")->click();
    EXPECT_TRUE(metronome->isEnabled());

    // The player now addresses Port directly while the metronome goes to the default output, which
    // follows the two devices at index 2. This mixture is what raises the question.
    Find<QComboBox>(dialog, "player")->setCurrentIndex(1);
    metronome->setCurrentIndex(2); // the default output
    Find<QCheckBox>(dialog, "metronomeOnPlay")->click();
    // No answer has been queued, so the scripted user says No. OK must then fail and leave the
    // dialog open with its choices, because the same dialog is confirmed again below.
    EXPECT_FALSE(dialog.TryOk()) << "the question is answered No";
    ASSERT_EQ(ui.Prompts().size(), 1U);
    EXPECT_EQ(ui.Prompts().back().text, "Some output devices are set to MIDI Mapper and some are set directly to a "
                                        "device. This may cause a conflict when recording music.\nContinue ?");
    ui.QueueAnswer(platform::Answer::Yes);
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.metronomeDevice.selIndex, 2);
    EXPECT_TRUE(args.metronomeOnPlay);
}

TEST_F(MidiDialogsTest, DefaultSetsTheOutputsAndSaysThereIsNoInput)
{
    ControlFlags flags;
    // Both outputs start on Port, so that "Default" has something to move back to index 0.
    flags.playerDevice = 1;
    flags.notePlayerDevice = 1;
    MidiDeviceArgs args = FillMidiDeviceArgs(flags, devices);
    MidiDeviceDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    Find<QPushButton>(dialog, "Default")->click();
    EXPECT_EQ(ui.Texts(),
              std::vector<std::string>{"No MIDI input devices were found. You may need to reconfigure your system"});
    EXPECT_EQ(Find<QComboBox>(dialog, "player")->currentIndex(), 0);
    EXPECT_EQ(Find<QComboBox>(dialog, "notePlayer")->currentIndex(), 0);
    // With no input device there is no row to select, so the recorder list stays without a
    // selection while the outputs are still set.
    EXPECT_EQ(Find<QComboBox>(dialog, "recorder")->currentIndex(), -1);
}

TEST_F(MidiDialogsTest, MetronomeButtonsPlayTheFieldsAndWaitForTheNote)
{
    // A changed copy replaces the flags, so an owner that still holds the old object does not see
    // them change.
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->allMidiOutput = false;
    context.Services().SetControlFlags(flags);
    // Declared before the dialog and so destroyed after it. The arguments hold a plain pointer to
    // the tester, which has to stay valid for as long as the dialog may call it.
    RecordingTester tester;
    MetronomeArgs args = FillMetronomeArgs(context, devices);
    args.tester = &tester;
    MetronomeDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    SavePicture(dialog, "dialog_metronome");
    EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text(), "Ok");
    auto* click = Find<QPushButton>(dialog, "click");
    auto* playDown = Find<QPushButton>(dialog, "playDown");
    Find<QComboBox>(dialog, "device")->setCurrentIndex(1);
    Find<QLineEdit>(dialog, "downChannel")->setText("10");

    playDown->click();
    ASSERT_EQ(tester.notes.size(), 1U);
    // Channels are typed from 1 and played from 0, so 10 in the field is 9 in the note. The other
    // values come from the fields as they were filled.
    EXPECT_EQ(tester.notes[0], (MetronomeNote{9, 0, 50, 120, 300}));
    EXPECT_EQ(tester.devices[0], 1);
    EXPECT_TRUE(dialog.IsNoteSounding());
    EXPECT_FALSE(click->isEnabled());
    dialog.reject();
    EXPECT_EQ(dialog.result(), 0) << "a sounding note keeps the dialog open";
    // Ends the note as the real player would. The events are then processed, so that anything the
    // callback has posted to the event loop is done before the buttons are looked at.
    tester.finish();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.IsNoteSounding());
    EXPECT_TRUE(click->isEnabled());

    // One button starts and stops the click, and its text tells which comes next. While the click
    // runs the single notes are locked, just as a sounding note locks the click.
    click->click();
    EXPECT_TRUE(tester.running);
    EXPECT_EQ(click->text(), "Stop");
    EXPECT_FALSE(playDown->isEnabled());
    click->click();
    EXPECT_FALSE(tester.running);
    EXPECT_EQ(click->text(), "Play");
    // Started again because closing has to be tried on a running click. Unlike a single note, a
    // click does not hold the dialog open: it is stopped.
    click->click();
    dialog.reject();
    EXPECT_FALSE(tester.running) << "closing stops the click";

    // A field that is no note plays nothing and says why.
    Find<QLineEdit>(dialog, "upVelocity")->setText("300");
    Find<QPushButton>(dialog, "playUp")->click();
    // The three entries are the down beat and the two starts of the click. The refused up beat has
    // added none, so the field is checked before the tester is called.
    EXPECT_EQ(tester.notes.size(), 3U);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"The up beat's velocity must be a number from 0 to 127."});
}

TEST_F(MidiDialogsTest, MetronomeOkRefusesAFieldTheButtonsRefuseAndStoresWhatTheyPlay)
{
    MetronomeArgs args = FillMetronomeArgs(context, devices);
    MetronomeDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    // None of these texts is a number as a whole. "12abc" and "2 bars" begin with one, so a reader
    // that stops at the first letter would wrongly take them as 12 and 2.
    const struct {
        const char* field;
        const char* text;
        const char* refusal;
    } junk[] = {
        {"downPitch", "abc", "The down beat's pitch must be a number from 0 to 127."},
        {"upDuration", "12abc", "The up beat's duration must be a number from 0 to 5000."},
        {"countIn", "2 bars", "value must be a whole number"},
    };
    for (const auto& entry : junk) {
        auto* edit = Find<QLineEdit>(dialog, entry.field);
        const QString kept = edit->text();
        edit->setText(entry.text);
        EXPECT_FALSE(dialog.TryOk()) << entry.field;
        EXPECT_EQ(ui.Texts().back(), entry.refusal);
        // The good text goes back in, so that the next pass is refused for its own field and not
        // for this one.
        edit->setText(kept);
    }
    // A leading space is allowed, and a leading zero does not mean octal: "010" is stored as 10,
    // not as 8.
    Find<QLineEdit>(dialog, "downPitch")->setText(" 60");
    Find<QLineEdit>(dialog, "countIn")->setText("010");
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.downPitch, 60);
    EXPECT_EQ(args.countIn, 10);
}

TEST_F(PrefsDialogsTest, InformationAndTheListsShowTheSong)
{
    ShowSong();
    context.SongTexts().SetSongTitle("Air on a String");
    InformationArgs info = FillInformationArgs(context);
    InformationDlg information(nullptr, info, ui);
    information.SetupWindow();
    EXPECT_EQ(Find<QLineEdit>(information, "Song Title")->text(), "Air on a String");
    SavePicture(information, "dialog_information");

    ListBoxArgs statistics = ListSongStatistics(context);
    StatisticsDlg statisticsDialog(nullptr, statistics, ui);
    statisticsDialog.SetupWindow();
    // Second row, second column, as both count from 0.
    EXPECT_EQ(statisticsDialog.List()->topLevelItem(1)->text(1), "2");
    SavePicture(statisticsDialog, "dialog_statistics");

    ListBoxArgs folders;
    AddTextEntry(folders, "Music Folder", "/home/user/Music");
    // The 200 letters make the row wider than the list, so the list has to scroll sideways and not
    // cut the path off.
    AddTextEntry(folders, "Support Folder", "/a/very/long/path/" + std::string(200, 'x'));
    ConfigurationDlg configuration(nullptr, folders, ui);
    configuration.SetupWindow();
    // The scroll bar gets its range when the list is laid out, so the dialog is shown and its
    // events are processed before the range is read.
    configuration.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(configuration.List()->horizontalScrollBar()->maximum() > 0) << "a long row scrolls sideways";
    SavePicture(configuration, "dialog_configuration");
}

TEST_F(PrefsDialogsTest, AboutShowsThePictureAndThreeLinksOutOfTheBox)
{
    AboutArgs args = FillAboutArgs(*config);
    args.infoText = "Built with Qt";
    AboutDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    for (const char* link : {"home", "privacy", "notice"}) {
        EXPECT_TRUE(Find<QLabel>(dialog, link)->isVisibleTo(&dialog)) << link;
    }
    EXPECT_TRUE(Find<QLabel>(dialog, "home")->text().contains(kDefaultHomePage));
    // The angle brackets pin down the visible text of the link: the bare host name, without the
    // scheme that the address itself carries.
    EXPECT_TRUE(Find<QLabel>(dialog, "home")->text().contains(">quillstave.example.org<"));
    EXPECT_TRUE(Find<QLabel>(dialog, "notice")->text().contains(kDefaultHomePage));
    EXPECT_TRUE(Find<QLabel>(dialog, "privacy")->text().contains(kDefaultPrivacyPage));
    // The picture fills the box: its stave runs across under the texts.
    const QImage shown = dialog.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(AboutDlg::kWidth, AboutDlg::kHeight));
    int inked = 0;
    // Walks down a single column, a third of the way across, and counts the rows darker than grey
    // level 230. A stave has five lines, so a picture that fills the box must darken at least five
    // rows.
    for (int y = 0; y < shown.height(); ++y) {
        if (qGray(shown.pixel(AboutDlg::kWidth / 3, y)) < 230) ++inked;
    }
    EXPECT_GE(inked, 5) << "the stave lines cross the box";
    SavePicture(dialog, "dialog_about_default");
}

TEST_F(PrefsDialogsTest, AboutShowsOnlyWebLinks)
{
    config->SetString("About.HomePage", "https://quillstave.example/");
    // A link to a local file is not a web page, so its label must be hidden, while the home page
    // set beside it is still shown with its own address.
    config->SetString("About.PrivacyPage", "file:///etc/passwd");
    AboutArgs args = FillAboutArgs(*config);
    AboutDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_TRUE(Find<QLabel>(dialog, "home")->isVisibleTo(&dialog));
    EXPECT_TRUE(Find<QLabel>(dialog, "home")->text().contains("https://quillstave.example/"));
    EXPECT_FALSE(Find<QLabel>(dialog, "privacy")->isVisibleTo(&dialog));
    SavePicture(dialog, "dialog_about");

    MidiFilePreferencesArgs midiFile{true, false, 1};
    MidiFilePreferencesDlg midiDialog(nullptr, midiFile, ui);
    midiDialog.SetupWindow();
    EXPECT_TRUE(Find<QRadioButton>(midiDialog, "Select by Average Note Pitch")->isChecked());
    SavePicture(midiDialog, "dialog_midifilepreferences");
}

} // namespace
} // namespace qs::dlg
