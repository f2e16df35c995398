// The player bar: its buttons drive the play window model and follow its
// state, the record strip stores the record markers by dragging, and the
// bar, strip and read-out follow the song's markers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "common/actiontype.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/playbar.h"
#include "qscore/panes/playwindow.h"
#include "qscore/panes/qsreadoutwindow.h"
#include "qscore/panes/recordwindow.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/play/playbararithmetic.h"
#include "qscore/play/playwindowmodel.h"
#include "qscore/song/songmarkers.h"
#include "testsupport/kitmarkers.h"
#include "testsupport/manualtimer.h"
#include "testsupport/memorymididevices.h"
#include "testsupport/postedcalls.h"
#include "testsupport/songkit.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

// Tests put a real play window pane on a real model and song, with MIDI devices held in memory, a
// timer fired by hand and a queue for posted calls, so no test waits on a clock or on hardware.
// Input enters as mouse and key events on the pane's widgets, and the results are read from the
// model, the song's markers and the widgets. Marker changes made in the song reach the pane
// through the notifier. After a button click, Settle has to run before the outcome is read, since
// the model's posted calls wait in the queue until then.
class PlayWindowTest : public ::testing::Test, public test::SongKit {
protected:
    PlayWindowTest()
    {
        // With 240 ticks to a crotchet a bar of four crotchets is 960 ticks; the ticks and the
        // bar:beat:tick texts in the tests below rest on this.
        context.EditSettings().SetCrotchetDuration(240);
        ShowSong();
        song->SetCurrentTrack(track);
        devices.SetInputs({{"Keyboard", platform::MidiTechnology::Port}});
        model = std::make_unique<PlayWindowModel>(
            [](const std::variant<int, std::string>&, const std::string&, int) {},
            PlayWindowModel::Services{&manager,
                                      [this] {
                                          // The model owns the timer, and timer_ only points at it
                                          // so that a test can fire it. If the model asks for
                                          // another timer, timer_ moves on to the newest.
                                          auto timer = std::make_unique<test::ManualTimer>();
                                          timer_ = timer.get();
                                          return timer;
                                      },
                                      [this](std::function<void()> call) { posted.Post(std::move(call)); }});
        model->SetContext(&context, &notifier);
        pane = std::make_unique<PlayWindow>(context, notifier, nullptr);
        pane->SetModel(model.get());
        pane->resize(700, PlayWindow::kHeight);
        pane->show();
        // Handles the events that showing the pane has queued, so that the tests measure the strip
        // as it is laid out.
        QApplication::processEvents();
    }
    ~PlayWindowTest() override
    {
        // The pane goes before the model because it was given only a raw pointer to it.
        pane.reset();
        model.reset();
    }

    // Sets the marker in the song first and notifies last, so that whoever is told reads the
    // finished state. The pane is up to date when this returns: tests read the bar and the
    // read-out next without calling Settle.
    void PlaceMarker(PlayMarkerKind kind, Tick tick)
    {
        auto& markers = song->GetMarkers();
        markers.SetPlaced(kind, true);
        test::SetMarkerTick(markers, kind, tick);
        notifier.Notify(ActionType::Refresh, test::MarkerObject(markers, kind));
    }
    Tick MarkerTick(PlayMarkerKind kind) const { return song->GetMarkers().GetPlacedTick(kind); }
    // Runs the window thread's posted calls and queued events.
    void Settle()
    {
        // Posted calls run first, so that Qt events they queue are handled in the same Settle.
        posted.RunAll();
        QApplication::processEvents();
    }
    void Click(int id) { QTest::mouseClick(&pane->GetButton(id), Qt::LeftButton); }
    // Presses at fromX, makes a single move straight to toX and releases there. The move is built
    // by hand to carry the held left button in its buttons, while its own button is none, as a
    // move changes no button.
    void Drag(int fromX, int toX)
    {
        auto& strip = pane->GetRecordWindow();
        QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(fromX, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(toX, 5), strip.mapToGlobal(QPointF(toX, 5)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&strip, &move);
        QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(toX, 5));
    }

    std::shared_ptr<Stave> stave = SongKit::AddStave("Upper", 0, ClefType::Treble);
    std::shared_ptr<Track> track = AddTrack({.channel = 0, .velocity = 100});
    // The devices, the manager and the queue are declared before the model, which uses them, and
    // so outlive it.
    test::MemoryMidiDevices devices;
    play::MidiDeviceManager manager{devices};
    test::PostedCalls posted;
    test::ManualTimer* timer_{nullptr};
    std::unique_ptr<PlayWindowModel> model;
    std::unique_ptr<PlayWindow> pane;
};

TEST_F(PlayWindowTest, TheRecordButtonRecordsAndTheButtonsFollowTheModel)
{
    // Record-from lies 960 / 240 = 4 crotchets into the song, which makes the 2 s of pre-roll at
    // 120 crotchets a minute.
    PlaceMarker(PlayMarkerKind::RecordFrom, 960);
    PlaceMarker(PlayMarkerKind::RecordTo, 2880);
    PlaceMarker(PlayMarkerKind::PlayTo, 3840);
    Click(323);
    ASSERT_NE(timer_, nullptr);
    timer_->Fire(101); // the pre-roll up to the record-from marker: 2 s
    Settle();
    ASSERT_TRUE(model->IsRecording());
    EXPECT_EQ(pane->GetButton(323).GetState(), 1);
    EXPECT_EQ(pane->GetButton(322).GetState(), 0) << "recording without a song to play along";
    const QImage picture = pane->grab().toImage();
    ASSERT_TRUE(picture.save(QString::fromStdString(test::ShownPicture("playwindow_recording").string())));

    Click(325);
    Settle();
    EXPECT_FALSE(model->IsRecording());
    EXPECT_EQ(pane->GetButton(323).GetState(), 0);

    // Play leaves the record mode as it is; only Record chooses real time.
    context.Services().SetRecordMode(1);
    // Gives the song something to play; until here it held no note.
    AddNote({.tick = 0, .pitch = 35, .duration = 240, .stave = stave, .track = track});
    Click(322);
    Settle();
    EXPECT_EQ(pane->GetButton(322).GetState(), 1);
    EXPECT_EQ(context.Services().GetRecordMode(), 1);
    Click(322);
    Settle();
    EXPECT_TRUE(model->IsPlaying()) << "play while playing does nothing";
    // CanClose does more than answer: the song still plays on the line before and has stopped when
    // it returns, so these three checks only work in this order.
    EXPECT_TRUE(pane->CanClose());
    EXPECT_FALSE(model->IsPlaying());
}

TEST_F(PlayWindowTest, DraggingAMarkerPastTheOtherSwapsThemAndAClickStoresNothing)
{
    // The play-to marker gives the strip its scale: its right end stands for tick 4000.
    PlaceMarker(PlayMarkerKind::PlayTo, 4000);
    PlaceMarker(PlayMarkerKind::RecordFrom, 1000);
    PlaceMarker(PlayMarkerKind::RecordTo, 2000);
    auto& strip = pane->GetRecordWindow();
    const int fromX = strip.GetFromX();
    const int toX = strip.GetToX();
    ASSERT_LT(fromX, toX);

    // At the pane's 700 pixels one pixel covers more than 5 of the 4000 ticks, so a tick worked
    // out again from the click's pixel could easily miss 1000.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(fromX, 5));
    EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordFrom), 1000) << "a click without a drag stores no marker";
    EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordTo), 2000);

    const int end = strip.width() - strip.GetMargin();
    // Record-from is dragged from 1000 to 4000, past record-to at 2000. The pair is stored in
    // order, so 2000 becomes record-from and 4000 record-to.
    Drag(fromX, end);
    EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordTo), 4000) << "the dragged marker went past the other";
    EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordFrom), 2000) << "the marker not dragged keeps its own tick";
    EXPECT_EQ(strip.GetToX(), end);
}

TEST_F(PlayWindowTest, APositionTypedInTheReadoutMovesTheMarkerLastDragged)
{
    PlaceMarker(PlayMarkerKind::PlayTo, 4000);
    PlaceMarker(PlayMarkerKind::RecordFrom, 1000);
    PlaceMarker(PlayMarkerKind::RecordTo, 2000);
    auto& strip = pane->GetRecordWindow();
    auto& readout = pane->GetReadout();
    const auto type = [&readout](const char* text) {
        // Emptied first, as the typed keys would otherwise join the text already there; Return
        // then enters the position.
        readout.clear();
        QTest::keyClicks(&readout, text);
        QTest::keyClick(&readout, Qt::Key_Return);
    };
    type("1:3:0");
    EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordFrom), 1000) << "the mouse has not been over the strip";

    // A move with no button held is enough to let the next typed position through.
    QMouseEvent hover(QEvent::MouseMove, QPointF(strip.width() / 2, 5),
                      strip.mapToGlobal(QPointF(strip.width() / 2, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&strip, &hover);
    type("1:3:0");
    // 1:3:0 is the third crotchet of the first bar: 2 * 240 = 480.
    EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordFrom), 480) << "record-from is current before any drag";
    EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordTo), 2000);
    EXPECT_EQ(strip.GetFromX(), playbar::MarkerX(480, 4000, strip.width(), strip.GetMargin()));

    // Dragging the record-to marker makes it current; the read-out follows the drag.
    const int toX = strip.GetToX();
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(toX, 5));
    const QPointF to(strip.width() - strip.GetMargin(), 5);
    QMouseEvent drag(QEvent::MouseMove, to, strip.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&strip, &drag);
    // Read before the release, so the text comes from the drag itself: 4000 = 4 * 960 + 160, which
    // is bar 5, beat 1, tick 160.
    EXPECT_EQ(readout.text().toStdString(), "5:1:160") << "the end of the strip: the song's end, tick 4000";
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, to.toPoint());
    type("1:2:0");
    // 1:2:0 is tick 240 and goes to record-to, the marker just dragged. That puts it before
    // record-from at 480, so 240 is stored as record-from and 480 as record-to.
    EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordFrom), 240) << "typed before the other, the two swap";
    EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordTo), 480);

    for (const char* text : {"", "bar", "+1:0:0"}) {
        type(text);
        EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordFrom), 240) << "\"" << text << "\" names no position";
        EXPECT_EQ(MarkerTick(PlayMarkerKind::RecordTo), 480);
    }
    const QImage picture = pane->grab().toImage();
    ASSERT_TRUE(picture.save(QString::fromStdString(test::ShownPicture("playwindow_typedmarker").string())));
}

TEST_F(PlayWindowTest, AddingAndDeletingAPlayMarkerBothRefreshTheBarAndTheReadout)
{
    PlaceMarker(PlayMarkerKind::PlayFrom, 1000);
    // 1000 = 960 + 40, so bar 2, beat 1, tick 40.
    EXPECT_EQ(pane->GetReadout().text().toStdString(), "2:1:40");
    EXPECT_EQ(pane->GetPlayBar().value(), 1000);

    auto& markers = song->GetMarkers();
    // The marker is taken out before the notification, which has to find the song without it.
    markers.SetPlaced(PlayMarkerKind::PlayFrom, false);
    notifier.Notify(ActionType::Deleted, test::MarkerObject(markers, PlayMarkerKind::PlayFrom));
    EXPECT_EQ(pane->GetReadout().text().toStdString(), "") << "without a play-from marker the read-out is empty";
    EXPECT_EQ(pane->GetPlayBar().value(), 0);
    // The song has no notes and no other marker, so nothing is left to give it a length.
    EXPECT_EQ(pane->GetPlayBar().maximum(), 0) << "the song's end went with the marker";
}

// BitmapFor takes the state and then picture numbers, 0 meaning none. State 1 picks the second
// picture if there is one; states 0 and 7, and state 2 with no picture in the last place, fall
// back on the first.
TEST_F(PlayWindowTest, TheButtonPicturesFollowTheirState)
{
    EXPECT_EQ(HXJBitButton::BitmapFor(0, 2185, 2186, 0), 2185);
    EXPECT_EQ(HXJBitButton::BitmapFor(1, 2185, 2186, 0), 2186);
    EXPECT_EQ(HXJBitButton::BitmapFor(1, 2252, 0, 0), 2252) << "no down picture: the up one on the pressed face";
    EXPECT_EQ(HXJBitButton::BitmapFor(2, 2185, 2186, 0), 2185);
    // An unknown state shows the first picture even when the last one, 9, is given.
    EXPECT_EQ(HXJBitButton::BitmapFor(7, 2185, 2186, 9), 2185);
}

} // namespace
} // namespace qs
