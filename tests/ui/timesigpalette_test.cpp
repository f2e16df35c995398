// The time-signature palette: the choice is a current tool property, shown
// on its buttons and handed to the note tool as a time signature to place.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <QLineEdit>

#include <boost/signals2/connection.hpp>

#include "qscore/dlg/markings/timesigdlg.h"
#include "qscore/editors/markings/timesigargs.h"
#include "qscore/layout/timesigspacing.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/panes/iconwindow.h"
#include "qscore/panes/timesigpalette.h"
#include "qscore/song/isong.h"
#include "ui/palettefixture.h"
#include "ui/realdialog.h"

namespace qs {
namespace {

// Drives the palette through real button clicks and checks the result at three points: the text
// announced under one notifier key, the object the note tool holds ready, and the time signatures
// that end up in the song after a click on the page. The fixture records announcements from
// construction on, so each test starts with an empty record and reads it after its clicks. Later
// tests answer the program's dialog through a handler set on the interaction object, and finish
// with the keyboard route, where Space places at a marker instead of the mouse.
constexpr int kTwoFour = 2301, kThreeFour = 2304, kFourFour = 2307, kToBeGiven = 2309, kCommon = 2310;

class TimeSigPaletteTest : public test::PaletteFixture {
protected:
    TimeSigPaletteTest()
    {
        // Listens on the key the palette announces its choice under. The text is numerator, slash,
        // denominator, then a semicolon and 1 for the sign form or 0 for plain numbers, so common
        // time arrives as "4/4;1".
        connection = notifier.ConnectKey("CurrentToolProperties.TimeSig.TimeSig", false,
                                         [this](const std::string& text) { announced.push_back(text); });
    }
    Palette& TimeSigs() { return Shown("Time Signatures"); }
    std::tuple<int, int, bool> PreparedValue()
    {
        // The cast gives null when the tool holds nothing or some other kind of object. The -9
        // values then stand apart from 0/0, which is a real answer: the signature still to be
        // given.
        const auto* timeSig = dynamic_cast<const TimeSigSpacing*>(DragView().get());
        if (!timeSig) return {-9, -9, false};
        return {timeSig->GetNumerator(), timeSig->GetDenominator(), timeSig->IsAlternateDisplay()};
    }

    std::vector<std::string> announced;
    // Declared after the vector it feeds, so it is destroyed first and the slot is disconnected
    // before the vector goes.
    boost::signals2::scoped_connection connection;
};

TEST_F(TimeSigPaletteTest, AChosenTimeSignatureIsPlacedOnThePage)
{
    Click(TimeSigs(), kThreeFour);
    EXPECT_EQ(Button(TimeSigs(), kThreeFour).GetState(), 1);
    EXPECT_EQ(PreparedValue(), std::make_tuple(3, 4, false));
    EXPECT_EQ(announced, (std::vector<std::string>{"3/4;0"}));

    ClickOnPage(960, 32);
    std::vector<std::tuple<Tick, int, int>> placed;
    // Searches all three lists, so the test doesn't depend on which one holds a time signature.
    // The reference cast below throws if an object found has no tick to report.
    for (const auto* list : {&song->GetGlobalList(), &song->GetNoteList(), &song->GetExtrasList()}) {
        for (const auto& [key, object] : *list) {
            if (const auto* timeSig = dynamic_cast<const TimeSigSpacing*>(object.get())) {
                placed.emplace_back(dynamic_cast<const IPartOwner&>(*object).GetTick(), timeSig->GetNumerator(),
                                    timeSig->GetDenominator());
            }
        }
    }
    EXPECT_NE(std::ranges::find(placed, std::make_tuple(Tick{960}, 3, 4)), placed.end());
}

// A time signature with its numbers is placed at once; the one still to be
// given asks for them first, and a cancelled dialog places nothing.
TEST_F(TimeSigPaletteTest, OnlyATimeSignatureStillToBeGivenAsksForItsNumbers)
{
    // Counts only prompts for this one dialog, so other messages shown meanwhile don't disturb the
    // numbers.
    const auto dialogs = [this] {
        return std::ranges::count_if(interaction.Prompts(), [](const test::Prompt& prompt) {
            return prompt.kind == test::Prompt::Kind::Dialog && prompt.dialogId == dlg::kTimeSigDialogId;
        });
    };
    Click(TimeSigs(), kThreeFour);
    // Taken before the first click. That click adds one entry; the cancelled dialog must leave the
    // count there, so both checks compare with before + 1.
    const auto before = song->GetGlobalList().size();
    ClickOnPage(960, 32);
    EXPECT_EQ(dialogs(), 0);
    EXPECT_EQ(song->GetGlobalList().size(), before + 1);

    Click(TimeSigs(), kToBeGiven);
    ClickOnPage(1920, 32);
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(song->GetGlobalList().size(), before + 1);
}

// "?" asks for its numbers in the program's dialog, which offers the
// signature in force where it goes: Enter places that one and re-bars
// nothing. A number out of range is refused with its range and the dialog
// stays open; cancelled, nothing is placed.
TEST_F(TimeSigPaletteTest, TheSignatureStillToBeGivenOpensOnTheOneInForce)
{
    const auto placed = [this] {
        std::vector<std::pair<int, int>> found;
        for (const auto& [key, object] : song->GetGlobalList()) {
            if (const auto* timeSig = dynamic_cast<const TimeSigSpacing*>(object.get()))
                found.emplace_back(timeSig->GetNumerator(), timeSig->GetDenominator());
        }
        return found;
    };
    ASSERT_EQ(placed(), (std::vector<std::pair<int, int>>{{4, 4}}));
    Click(TimeSigs(), kThreeFour);
    ClickOnPage(960, 32);
    ASSERT_EQ(placed(), (std::vector<std::pair<int, int>>{{4, 4}, {3, 4}}));

    Click(TimeSigs(), kToBeGiven);
    std::vector<std::pair<QString, QString>> offered;
    // The handler stays set after this returns and serves every later dialog until replaced, so it
    // keeps its own copy of play. It holds offered by reference, which is why it is cleared at the
    // end of the test.
    const auto run = [&](std::function<void(QLineEdit*, QLineEdit*, dlg::TimeSigDlg&)> play) {
        interaction.SetDialogHandler([this, &offered, play](int, std::any& record) {
            return test::RunRealDialog<dlg::TimeSigDlg, dlg::TimeSigArgs>(
                record, interaction, [&offered, &play](dlg::TimeSigDlg& dialog) {
                    auto* numerator = dialog.findChild<QLineEdit*>("numerator");
                    auto* denominator = dialog.findChild<QLineEdit*>("denominator");
                    offered.emplace_back(numerator->text(), denominator->text());
                    play(numerator, denominator, dialog);
                });
        });
    };
    run([](QLineEdit* numerator, QLineEdit*, dlg::TimeSigDlg&) { QTest::keyClick(numerator, Qt::Key_Return); });
    ClickOnPage(2400, 32);
    // This goes in ahead of the earlier change: 2400 lies after the 3/4 at 960 and is offered 3/4,
    // while 240 lies before it and is offered 4/4. The song then reads 4/4, 4/4, 3/4, 3/4, in song
    // order and not in the order of the clicks.
    ClickOnPage(240, 32);
    EXPECT_EQ(offered, (std::vector<std::pair<QString, QString>>{{"3", "4"}, {"4", "4"}}));
    EXPECT_EQ(placed(), (std::vector<std::pair<int, int>>{{4, 4}, {4, 4}, {3, 4}, {3, 4}}));

    const auto before = placed();
    run([this](QLineEdit* numerator, QLineEdit* denominator, dlg::TimeSigDlg& dialog) {
        for (const auto& [field, typed, refusal] :
             {std::tuple{numerator, "0", "The numerator must be from 1 to 32."},
              {numerator, "33", "The numerator must be from 1 to 32."},
              {denominator, "3", "The denominator must be 1, 2, 4, 8, 16 or 32."}}) {
            field->selectAll();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
            // An accepted QDialog has the result 1, so 0 shows that Enter did not take the number.
            EXPECT_EQ(dialog.result(), 0) << typed;
            ASSERT_FALSE(interaction.Texts().empty());
            EXPECT_EQ(interaction.Texts().back(), refusal);
            // Puts a valid number back, so the next case fails on its own field alone. Without it
            // the 33 would still be in the numerator when the denominator is tried.
            field->setText(field == numerator ? "3" : "4");
        }
        // No Enter was accepted, so the dialog has to be closed here for the page click to finish.
        dialog.reject();
    });
    ClickOnPage(3120, 32);
    EXPECT_EQ(placed(), before);
    interaction.SetDialogHandler({});
}

// Four clicks give three announcements: the second 2/4 changes nothing, but going from 4/4 to
// common time does, because the flag differs though the numbers are equal.
TEST_F(TimeSigPaletteTest, OnlyAChangeIsAnnouncedAndTheSignFormCountsAsOne)
{
    Click(TimeSigs(), kTwoFour);
    Click(TimeSigs(), kTwoFour);
    Click(TimeSigs(), kFourFour);
    Click(TimeSigs(), kCommon);
    EXPECT_EQ(announced, (std::vector<std::string>{"2/4;0", "4/4;0", "4/4;1"}));
    EXPECT_EQ(States(TimeSigs(), {kTwoFour, kFourFour, kCommon}), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(PreparedValue(), std::make_tuple(4, 4, true));

    Click(TimeSigs(), kToBeGiven);
    EXPECT_EQ(PreparedValue(), std::make_tuple(0, 0, false));
}

TEST_F(TimeSigPaletteTest, AnAnnouncedValueWithoutAButtonChangesNothing)
{
    Click(TimeSigs(), kThreeFour);
    // Comparing the pointers is stricter than comparing values: even an equal object built anew
    // would fail.
    const auto before = DragView();
    for (const char* text : {"6/8;0", "x/4;0", ""}) {
        notifier.Notify("CurrentToolProperties.TimeSig.TimeSig", text);
        EXPECT_EQ(DragView(), before) << text;
        EXPECT_EQ(Button(TimeSigs(), kThreeFour).GetState(), 1) << text;
    }
}

// The keys a user reaches for after placing a time signature: the tool bar's
// note button, "3" and Space. Space says what it lacks until it can place,
// and then places at the marker without the mouse crossing the page.
TEST_F(TimeSigPaletteTest, SpaceSaysWhatItLacksAndThenPlacesAtTheMarker)
{
    constexpr int kNoteButton = 2002, kCrotchetKey = 32786, kSpace = 32794, kCrotchet = 2107, kPlainNoteTool = 2;
    // Counts notes of the pitch over the whole song, at whatever tick.
    const auto notesAt = [this](NotePitch pitch) {
        return std::ranges::count_if(song->GetNoteList(), [pitch](const auto& entry) {
            const auto* object = dynamic_cast<const IMusicObjectView*>(entry.second.get());
            return object && object->IsNote() && object->GetPitch() == pitch;
        });
    };
    Click(TimeSigs(), kThreeFour);
    ClickOnPage(960, 32);
    frame->GetIconWindow().FindButton(kNoteButton)->click();
    ASSERT_TRUE(frame->DispatchCommand(kCrotchetKey));
    ASSERT_TRUE(frame->DispatchCommand(kSpace));
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(interaction.Texts().empty());
    EXPECT_NE(interaction.Texts().back().find("there is no insertion marker"), std::string::npos);

    ChooseTool(IMusicTool::kPointer);
    ASSERT_TRUE(frame->DispatchCommand(kSpace));
    EXPECT_NE(interaction.Texts().back().find("there is no insertion marker"), std::string::npos);
    // The note tool with nothing chosen from a palette.
    ChooseTool(kPlainNoteTool);
    // There is still no marker at this point, yet the message is about the missing choice.
    ASSERT_TRUE(frame->DispatchCommand(kSpace));
    EXPECT_NE(interaction.Texts().back().find("nothing is chosen to place"), std::string::npos);
    // With the pointer in hand, the next click sets the marker and not a note.
    ChooseTool(IMusicTool::kPointer);

    QTest::mouseClick(Surface(), Qt::LeftButton, {}, PixelOfNote(600, 44));
    ASSERT_TRUE(Page().IsMarkerShown());
    Click(Shown("Notes"), kCrotchet);
    // An unchanged count of messages after Space proves it placed without complaint. The note's
    // pitch of 44 comes from the marker, since the mouse has gone only to the palette since then.
    const auto told = interaction.Texts().size();
    ASSERT_TRUE(frame->DispatchCommand(kSpace));
    EXPECT_EQ(interaction.Texts().size(), told);
    EXPECT_EQ(notesAt(44), 1);
    EXPECT_EQ(UndoCaption(), "Add Note");
    SaveShown("timesig_then_space_placed");
}

} // namespace
} // namespace qs
