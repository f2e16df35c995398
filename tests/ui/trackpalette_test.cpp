// The track palette: the song's tracks sorted, with their flags; the chosen
// line is the song's current track and follows it; New, Edit, Merge and
// Delete act on the chosen track.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>

#include <fmt/format.h>
#include <vector>

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscore/dlg/staves/edittrackdlg.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/staves/choosetrackargs.h"
#include "qscore/editors/staves/edittrackargs.h"
#include "qscore/panes/trackpalette.h"
#include "qscore/song/track.h"
#include "testsupport/notesin.h"
#include "ui/listpalettefixture.h"
#include "ui/realdialog.h"

namespace qs {
namespace {

class TrackPaletteTest : public test::ListPaletteFixture {
protected:
    TrackPaletteTest() : palette(Show<TrackPalette>("Tracks")), list(palette.GetList()) {}

    QPushButton& Button(const char* text)
    {
        for (auto* button : palette.findChildren<QPushButton*>()) {
            if (button->text() == text) return *button;
        }
        throw std::logic_error(text);
    }
    // How many notes of the song each track has.
    int NotesOf(const std::shared_ptr<Track>& of)
    {
        int count = 0;
        for (const auto& note : test::NotesIn(song->GetNoteList())) count += note->GetTrack() == of ? 1 : 0;
        return count;
    }

    TrackPalette& palette;
    PaletteList& list;
};

TEST_F(TrackPaletteTest, TheTracksAreSortedByTheirWholeLineWithTheirFlags)
{
    AddTrack({.name = "Bass", .isVisible = false, .isPrintable = false, .isEditable = false});
    AddTrack({.name = "Drums", .isVisible = true, .isPrintable = false, .isEditable = true});
    notifier.Notify(SignalType::TracksChanged);
    // A blank flag sorts before a letter, whatever the song's order.
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"   \tBass", "EV \tDrums", "EVP\tPiano"}));
    EXPECT_EQ(TrackPalette::MakeTrackLine(*track), "EVP\tPiano");
}

TEST_F(TrackPaletteTest, TheChosenLineIsTheCurrentTrackAndFollowsIt)
{
    const auto bass = AddTrack("Bass");
    notifier.Notify(SignalType::TracksChanged);
    list.setFocus();
    ChooseLine(list, "EVP\tBass");
    EXPECT_EQ(song->GetCurrentTrack().lock(), bass);
    EXPECT_EQ(frame->focusWidget(), &Page());

    song->SetCurrentTrack(track);
    EXPECT_EQ(list.ChosenLine(), "EVP\tPiano");
    // After a refill nothing is chosen until the current track changes again.
    notifier.Notify(SignalType::TracksChanged);
    EXPECT_EQ(list.ChosenLine(), "");
    song->SetCurrentTrack(bass);
    EXPECT_EQ(list.ChosenLine(), "EVP\tBass");
}

TEST_F(TrackPaletteTest, WithoutAChoiceOnlyNewActs)
{
    Button("Edit").click();
    Button("Merge").click();
    Button("Delete").click();
    EXPECT_TRUE(DialogsRun().empty());
    EXPECT_EQ(song->GetTracks().size(), 1U);

    // While the player plays New is refused: the button stays as it is and adds nothing.
    notifier.Notify(PlayerStatus::Playing);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(palette.mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(&palette, &enter);
    ASSERT_TRUE(Button("New").isEnabled());
    Button("New").click();
    QApplication::processEvents();
    ASSERT_EQ(song->GetTracks().size(), 1U);
    notifier.Notify(PlayerStatus::Stopped);
    Button("New").click();
    QApplication::processEvents();
    ASSERT_EQ(song->GetTracks().size(), 2U);
    EXPECT_EQ(UndoCaption(), "Add Track");
    EXPECT_EQ(list.count(), 2);
}

TEST_F(TrackPaletteTest, EditAndADoubleClickOpenTheTrackOfTheChosenLine)
{
    std::vector<std::string> edited;
    interaction.SetDialogHandler([&](int id, std::any& record) {
        if (auto* args = dlg::RecordOf<dlg::EditTrackArgs>(record); args && id == dlg::kEditTrackDialogId)
            edited.push_back(args->title);
        return platform::Answer::Cancel;
    });
    ChooseLine(list, "EVP\tPiano");
    list.setFocus();
    Button("Edit").click();
    EXPECT_NE(frame->focusWidget(), &Page());
    DoubleClickLine(list, "EVP\tPiano");
    EXPECT_EQ(edited, (std::vector<std::string>{"Piano", "Piano"}));
    EXPECT_EQ(frame->focusWidget(), &Page());
}

// Edit Track shows a track's channel as the user counts it, and a track with
// no channel of its own (as the MIDI import leaves one that plays nothing)
// as "none"; OK without a change keeps each channel as it was.
TEST_F(TrackPaletteTest, EditTrackShowsNoChannelAsNoneAndKeepsIt)
{
    struct Case {
        int stored;
        const char* shown;
    };
    for (const Case c : {Case{0, "1"}, Case{9, "10"}, Case{15, "16"}, Case{255, "none"}}) {
        SCOPED_TRACE(c.shown);
        const auto edited = AddTrack({.name = fmt::format("Channel {}", c.stored), .channel = c.stored});
        QApplication::processEvents();
        std::string field;
        interaction.SetDialogHandler([&](int, std::any& record) {
            return test::RunRealDialog<dlg::EditTrackDlg, dlg::EditTrackArgs>(
                record, interaction, [&](dlg::EditTrackDlg& dialog) {
                    field = dialog.findChild<QLineEdit*>("channel")->text().toStdString();
                    EXPECT_TRUE(dialog.TryOk());
                });
        });
        ChooseLine(list, "EVP\t" + edited->GetName());
        Button("Edit").click();
        EXPECT_EQ(field, c.shown);
        EXPECT_EQ(edited->GetChannel(), c.stored);
    }
    // A channel typed for the track of none is its channel from then on.
    const auto none = song->GetTracks().back();
    interaction.SetDialogHandler([&](int, std::any& record) {
        return test::RunRealDialog<dlg::EditTrackDlg, dlg::EditTrackArgs>(
            record, interaction, [](dlg::EditTrackDlg& dialog) {
                auto* channel = dialog.findChild<QLineEdit*>("channel");
                channel->setText("3");
                EXPECT_TRUE(dialog.TryOk());
            });
    });
    ChooseLine(list, "EVP\t" + none->GetName());
    Button("Edit").click();
    EXPECT_EQ(none->GetChannel(), 2);
}

TEST_F(TrackPaletteTest, TitlesDifferingInLetterCaseMeanTheFirstTrack)
{
    // A new track is named apart from "Piano"; renamed, it can still differ
    // from it only in letter case.
    const auto second = AddTrack("Organ");
    second->SetName("PIANO");
    notifier.Notify(SignalType::TracksChanged);
    ChooseLine(list, "EVP\tPIANO");
    EXPECT_EQ(palette.GetSelectedTrack(), track);
    Button("Delete").click();
    ASSERT_EQ(song->GetTracks().size(), 1U);
    EXPECT_EQ(song->GetTracks().front(), second);
    EXPECT_EQ(UndoCaption(), "Delete Track");
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"EVP\tPIANO"}));
}

TEST_F(TrackPaletteTest, MergeMovesTheObjectsToThePickedTrackAndDeletesTheMergedOne)
{
    const auto bass = AddTrack("Bass");
    notifier.Notify(SignalType::TracksChanged);
    std::string pick;
    interaction.SetDialogHandler([&](int id, std::any& record) {
        auto* args = dlg::RecordOf<dlg::ChooseTrackArgs>(record);
        if (args == nullptr || id != dlg::kChooseTrackDialogId) return platform::Answer::Cancel;
        EXPECT_EQ(args->tracks.strings, (std::vector<std::string>{"Piano", "Bass"}));
        args->tracks.Select(pick);
        return platform::Answer::Ok;
    });
    const auto pitches = [this] {
        std::vector<NotePitch> all;
        for (const auto& note : test::NotesIn(song->GetNoteList())) all.push_back(note->GetPitch());
        return all;
    };
    const auto before = pitches();

    // Picking the track itself would delete its notes with it: nothing happens.
    pick = "Piano";
    ChooseLine(list, "EVP\tPiano");
    Button("Merge").click();
    EXPECT_EQ(song->GetTracks().size(), 2U);
    EXPECT_EQ(NotesOf(track), 16);

    pick = "Bass";
    ChooseLine(list, "EVP\tPiano");
    Button("Merge").click();
    ASSERT_EQ(song->GetTracks().size(), 1U);
    EXPECT_EQ(song->GetTracks().front(), bass);
    EXPECT_EQ(NotesOf(bass), 16);
    // Only the track changed.
    EXPECT_EQ(pitches(), before);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"EVP\tBass"}));
}

TEST_F(TrackPaletteTest, ALockedTrackIsNotMerged)
{
    AddTrack({.name = "Locked", .isEditable = false});
    notifier.Notify(SignalType::TracksChanged);
    ChooseLine(list, " VP\tLocked");
    Button("Merge").click();
    EXPECT_TRUE(DialogsRun().empty());
    EXPECT_EQ(song->GetTracks().size(), 2U);
}

// The palette opens four buttons wide; its grip resizes it, never below 150
// by 120, where the four buttons stay in two rows under the list.
TEST_F(TrackPaletteTest, AtItsSmallestTheFourButtonsStayInTwoRowsUnderTheList)
{
    EXPECT_EQ(palette.size(), QSize(146, 172));
    const QSize work = frame->GetWorkWindow().size();
    DragCorner(palette, {50, 30});
    EXPECT_EQ(palette.size(), QSize(196, 202));
    EXPECT_EQ(frame->GetWorkWindow().size(), work) << "the grip resizes the palette, not the window";
    DragCorner(palette, {-300, -300});
    EXPECT_EQ(palette.size(), QSize(150, 120));
    const int y0 = 118 - 54;
    EXPECT_EQ(list.geometry(), QRect(2, 18, 144, y0 - 18));
    EXPECT_EQ(Button("New").geometry(), QRect(2, y0, 70, 26));
    EXPECT_EQ(Button("Merge").geometry(), QRect(72, y0, 72, 26));
    EXPECT_EQ(Button("Edit").geometry(), QRect(2, y0 + 26, 70, 26));
    EXPECT_EQ(Button("Delete").geometry(), QRect(72, y0 + 26, 72, 26));
}

} // namespace
} // namespace qs
