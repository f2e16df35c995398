// The status bar: its fields follow the cursor's place in the score, its
// buttons follow the mode settings and post their commands, the page number
// opens Go To, and its edit field hands typed text and edit steps to the tool.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "panes/panefixture.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/statusedit.h"
#include "qscore/panes/statuswindow.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

// Drives a status bar 900 wide by the messages it listens to and by clicks, then reads its fields,
// button states and posted commands. Cursor places and mode settings arrive through the notifier
// and are read back straight after the call, without running the event loop; resizes are followed
// by processEvents. The choice between ways of writing positions and pitches lies in the context's
// control flags, so a test sets these before it moves the cursor. A second fixture builds on this
// one for the edit field, adding a tool that records its edit steps.
class StatusWindowTest : public test::PaneFixture {
protected:
    StatusWindowTest()
    {
        bar = std::make_unique<StatusWindow>(context, notifier, Commands());
        bar->resize(900, StatusWindow::kHeight);
        bar->show();
        QApplication::processEvents();
    }

    void SetFlags(bool barBeatTick, bool midiPitch)
    {
        // Changes a copy and hands that over, so the flags not named here keep their values and a
        // holder of the former object sees no change.
        auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        flags->showBarBeatTick = barBeatTick;
        flags->displayMidiMode = midiPitch;
        context.Services().SetControlFlags(std::move(flags));
    }
    void MoveCursor(const std::string& staveName, Tick tick, DisplayPitch pitch, int page = 1)
    {
        notifier.Notify(MessageType::CursorLocation, CursorLocation{page, false, tick, staveName, pitch});
    }
    // The event goes straight to the bar with x in the bar's own coordinates, whatever child
    // widget may lie at that point.
    void ClickAt(int x) { QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(x, 10)); }

    std::unique_ptr<StatusWindow> bar;
};

TEST_F(StatusWindowTest, PositionsReadAsBarBeatTickOrAsTicks)
{
    struct Case {
        bool barBeatTick;
        Tick tick;
        const char* text;
    };
    // With a crotchet of 240 a bar of four beats has 960 ticks, so 1030 is 70 ticks into the first
    // beat of bar 2, and 480 is the start of beat 3. Bars and beats count from 1, the remaining
    // ticks from 0.
    for (const auto& [barBeatTick, tick, text] :
         {Case{true, 0, "1:1:0"}, Case{true, 480, "1:3:0"}, Case{true, 1030, "2:1:70"}, Case{false, 480, "480"}}) {
        SetFlags(barBeatTick, true);
        EXPECT_EQ(StatusWindow::PositionText(*song, context, tick), text) << tick;
    }
}

TEST_F(StatusWindowTest, NotePitchesReadAsOctaveAndLetterAndNoneBelowTheLowestOctave)
{
    struct Case {
        NotePitch pitch;
        const char* text;
    };
    // Seven letters make an octave: 41 is 5 * 7 + 6, hence 5B, and 42 begins octave 6. The
    // negative cases differ because C++ division truncates towards zero: -1 / 7 is 0 and -7 % 7 is
    // 0, so neither the quotient nor the remainder alone reveals a pitch below the range.
    for (const auto& [pitch, text] :
         {Case{35, "5C"}, Case{41, "5B"}, Case{42, "6C"}, Case{0, "0C"}, Case{-1, ""}, Case{-7, ""}, Case{-100, ""}}) {
        EXPECT_EQ(StatusWindow::OctaveAndLetter(pitch), text) << pitch;
    }
}

TEST_F(StatusWindowTest, TheFieldsFollowTheCursorOverTheStaves)
{
    AddStave("Bass", 1, ClefType::Bass);
    song->SetCurrentTrack(AddTrack("Piano"));
    MoveCursor("Melody", 480, 35, 2);
    EXPECT_EQ(bar->GetPageText(), "2");
    EXPECT_EQ(bar->GetStaveText(), "Melody");
    EXPECT_EQ(bar->GetTrackText(), "Piano");
    EXPECT_EQ(bar->GetPositionText(), "1:3:0");
    // The middle line of a treble stave is the B above middle C.
    EXPECT_EQ(bar->GetPitchText(), "71");
    // The same display pitch gives 50 here and 71 on the treble stave, so the number depends on
    // the clef of the stave named in the message.
    MoveCursor("Bass", 480, 35);
    EXPECT_EQ(bar->GetPitchText(), "50");
    SetFlags(true, false);
    MoveCursor("Melody", 480, 35);
    // Display pitch 35 on the treble stave is note pitch 41, six higher, which reads as 5B.
    EXPECT_EQ(bar->GetPitchText(), "5B");
    // Far below the staves no letter is shown rather than one from before the table.
    MoveCursor("Melody", 480, -60);
    EXPECT_EQ(bar->GetPitchText(), "");
    // Leaves 6D in the pitch field (37 + 6 = 43 = 6 * 7 + 1), a value that the next move must not
    // replace with one made from its own pitch of 10.
    MoveCursor("Melody", 480, 37);
    // Onto empty paper: the stave empties, the pitch stays.
    MoveCursor("", 960, 10);
    EXPECT_EQ(bar->GetStaveText(), "");
    EXPECT_EQ(bar->GetPitchText(), "6D");
    EXPECT_EQ(bar->GetPositionText(), "2:1:0");
}

TEST_F(StatusWindowTest, ANarrowBarDropsTheFieldsOnTheRightFirst)
{
    bar->resize(700, StatusWindow::kHeight);
    QApplication::processEvents();
    EXPECT_TRUE(bar->ShowsTrack());
    EXPECT_TRUE(bar->ShowsPosition());
    EXPECT_TRUE(bar->ShowsPitch());
    EXPECT_FALSE(bar->ShowsStave());
    bar->resize(900, StatusWindow::kHeight);
    QApplication::processEvents();
    EXPECT_TRUE(bar->ShowsStave());
    // The page controls keep 90 at the right end, which puts their left edge at 810.
    EXPECT_EQ(bar->GetPageX(), 900 - 2 * 30 - 30);
    // Never over the mode buttons.
    bar->resize(190, StatusWindow::kHeight);
    QApplication::processEvents();
    // 190 - 90 would be 100, but the page controls stop at 120.
    EXPECT_EQ(bar->GetPageX(), 120);
}

TEST_F(StatusWindowTest, ModeButtonsFollowTheSettingsAndPostTheirToggles)
{
    struct Case {
        int id;
        const char* key;
        int command;
    };
    for (const auto& [id, key, command] :
         {Case{3084, "Context.PlayNoteWhenDragging", 32775}, Case{3085, "Context.Snap", 32776},
          Case{3090, "Context.DivisionsMatchNote", 32774}, Case{3089, "Context.ShowHandles", 32773}}) {
        SCOPED_TRACE(key);
        // Pressed first, so that the differently written text below is seen to release the button
        // and not merely to leave it up.
        notifier.Notify(std::string(key), std::string("true"));
        EXPECT_EQ(bar->FindButton(id)->GetState(), 1);
        // Only the exact text presses it.
        notifier.Notify(std::string(key), std::string("True"));
        EXPECT_EQ(bar->FindButton(id)->GetState(), 0);
        // Drops what the click of the round before posted.
        posted.clear();
        bar->FindButton(id)->click();
        EXPECT_EQ(posted, std::vector<int>{command});
        // The click posts; the button waits for the setting's announcement.
        EXPECT_EQ(bar->FindButton(id)->GetState(), 0);
    }
}

TEST_F(StatusWindowTest, PageButtonsAndThePageNumberGoToPages)
{
    bar->FindButton(3074)->click();
    bar->FindButton(3075)->click();
    EXPECT_EQ(posted, (std::vector<int>{6074, 6075}));
    posted.clear();
    // The page number starts 30 to the right of the page controls' left edge, after the first
    // button.
    const int field = bar->GetPageX() + 30;
    // The borders with the buttons open nothing; inside, Go To.
    ClickAt(field);
    ClickAt(field + bar->GetPageNumberWidth());
    EXPECT_TRUE(posted.empty());
    ClickAt(field + 10);
    EXPECT_EQ(posted, std::vector<int>{540});
}

class StatusEditTest : public StatusWindowTest {
protected:
    StatusEditTest()
    {
        // Makes the recording tool the current one, so the edit steps asked for by the field end
        // up in its list.
        tool = offered.Choose(tools, std::make_shared<test::EditStepTool>(&context, &notifier));
        // Set before a test begins an edit, so the first switch of tables is recorded too.
        edit().SetAcceleratorSwitch([this](int table) { tables.push_back(table); });
        typed =
            notifier.ConnectKey("StatusEdit.Char", false, [this](const std::string& text) { texts.push_back(text); });
    }

    StatusWindow::Edit& edit() const { return bar->GetEdit(); }

    std::shared_ptr<test::EditStepTool> tool;
    std::vector<int> tables;
    std::vector<std::string> texts;
    // Declared after texts and so destroyed before it: the handler is disconnected while the list
    // it writes to still exists.
    boost::signals2::scoped_connection typed;
};

TEST_F(StatusEditTest, TheFieldLiesOverTheFieldsWhileTheToolTakesText)
{
    EXPECT_TRUE(edit().isHidden());
    notifier.Notify(std::string("LyricTool.EditText"), std::string("begin"));
    EXPECT_FALSE(edit().isHidden());
    EXPECT_EQ(edit().text(), "");
    // The field runs from 119 to 810, the left edge of the page controls, and so covers the value
    // fields between the mode buttons and the page number.
    EXPECT_EQ(edit().geometry(), QRect(119, -1, 900 - 119 - 90, 24));
    notifier.Notify(std::string("LyricTool.EditText"), std::string("end"));
    EXPECT_TRUE(edit().isHidden());
    // Ended again, or anything else: nothing changes.
    notifier.Notify(std::string("LyricTool.EditText"), std::string("end"));
    notifier.Notify(std::string("LyricTool.EditText"), std::string("other"));
    EXPECT_TRUE(edit().isHidden());
    // Table 133 comes with the beginning and 1000 with the end. One entry for each shows that the
    // second end and the unknown word switched nothing.
    EXPECT_EQ(tables, (std::vector<int>{133, 1000}));
}

TEST_F(StatusEditTest, TypingAndPastingHandTheToolTheWholeText)
{
    notifier.Notify(std::string("LyricTool.EditText"), std::string("begin"));
    QTest::keyClicks(&edit(), "ab");
    // Each key hands over the text so far, not the new letter, and opening the empty field has
    // sent nothing.
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "ab"}));
    texts.clear();
    QApplication::clipboard()->setText("two words");
    edit().paste();
    // The paste lands after the typed letters and is announced once, as a whole.
    EXPECT_EQ(texts, std::vector<std::string>{"abtwo words"});
}

TEST_F(StatusEditTest, TabShiftTabEnterAndEscAreTheToolsEditSteps)
{
    notifier.Notify(std::string("LyricTool.EditText"), std::string("begin"));
    QTest::keyClick(&edit(), Qt::Key_Tab);
    QTest::keyClick(&edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&edit(), Qt::Key_Return);
    QTest::keyClick(&edit(), Qt::Key_Escape);
    EXPECT_EQ(tool->steps, (std::vector<std::string>{"next", "previous", "accept", "cancel"}));
    // None of the four keys counts as typing, so the tool receives steps without a text message.
    EXPECT_TRUE(texts.empty());
}

// No edit is begun here, so the edit field stays hidden and the value fields beneath it can be
// seen in the picture.
TEST_F(StatusEditTest, TheBarIsShownForPeopleToLookAt)
{
    AddTrack("Piano");
    song->SetCurrentTrack(song->GetTracks().front());
    notifier.Notify(std::string("Context.Snap"), std::string("true"));
    MoveCursor("Melody", 1030, 37, 3);
    QImage picture(bar->size() * 2, QImage::Format_RGB32);
    picture.setDevicePixelRatio(2);
    bar->render(&picture);
    EXPECT_TRUE(picture.save(QString::fromStdString(test::ShownPicture("status_bar").string())));
    // Something is written in every value box.
    for (const auto* field :
         {&bar->GetTrackField(), &bar->GetPositionField(), &bar->GetPitchField(), &bar->GetStaveField()}) {
        // Picture pixels are twice the bar's units, hence the factor 2. The box starts after the
        // label and stops 4 short of the field's right end, so the label's own letters cannot pass
        // for a value.
        const QRect box(2 * (field->x + field->labelWidth), 2 * 3, 2 * (field->width - field->labelWidth - 4), 2 * 15);
        EXPECT_GT(test::PixelsOtherThan(picture, box, QColor(230, 235, 240).rgb()), 20) << field->x;
    }
}

} // namespace
} // namespace qs
