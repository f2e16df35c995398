/*
 * Lays out the transport buttons, play bar, record strip and read-out, and carries data between
 * them and the model. Clicks go through OnCommand to the model, while button states come back from
 * the model through UpdateButtons. Song and marker changes arrive as notifications and lead to
 * UpdateFromSong, which refreshes the bar, the strip and the read-out together. The children don't
 * know each other: the lambdas set in the constructor link them. The model is set after
 * construction and may be null, so each use tests it first.
 */
#include "qscore/panes/playwindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "common/eventtype.h"
#include "common/objecttype.h"
#include "common/playerstatus.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/ipersistable.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/playmarkerkind.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/playbar.h"
#include "qscore/panes/qsreadoutwindow.h"
#include "qscore/panes/recordwindow.h"
#include "qscore/play/iplaywindowmodel.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songmarkers.h"

namespace qs {

namespace {

constexpr int kRewind = 327;
constexpr int kPlay = 322;
constexpr int kPause = 326;
constexpr int kStop = 325;
constexpr int kRecord = 323;
// The buttons overlap by a pixel.
constexpr int kButtonStep = 35;
constexpr int kStripHeight = 10;
// How long closing waits for the player to stop.
constexpr int kCloseWaitMs = 5000;

// A down value of 0 stands in the rows for rewind and stop, the two buttons UpdateButtons never
// switches to state 1.
struct TransportButton {
    int id;
    int up;
    int down;
};
// The rows run from left to right on the bar. The constructor indexes this table by the size of
// m_buttons, so the two must keep the same length.
constexpr TransportButton kTransportButtons[] = {
    {kRewind, 2239, 0}, {kPlay, 2185, 2186}, {kPause, 2179, 2180}, {kStop, 2252, 0}, {kRecord, 2195, 2196},
};

} // namespace

PlayWindow::PlayWindow(IQSContext& context, INotifier& notifier, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_notifier(notifier)
{
    setObjectName("PlayWindow");
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
    // After the loop m_nextX is 5 * 35 = 175, the left edge LayOut gives to the play bar and the
    // record strip.
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const auto& entry = kTransportButtons[i];
        auto* button =
            new HXJBitButton(this, entry.id, m_nextX, 0, m_nextX + kButtonWidth, kButtonHeight, entry.up, entry.down);
        connect(button, &QAbstractButton::clicked, this, [this, id = entry.id] { OnCommand(id); });
        m_buttons[i] = button;
        m_nextX += kButtonStep;
    }
    m_readout = new QSReadoutWindow(context, notifier, this);
    m_recordWindow = new RecordWindow(context, notifier, this);
    // A typed position goes to the record strip the mouse has been over.
    connect(m_readout, &QSReadoutWindow::PositionTyped, this, [this](Tick tick) {
        if (m_recordWindow->HasSeenMouse()) m_recordWindow->PlaceCurrentMarker(tick);
    });
    // While the player runs the read-out follows it, not a dragged marker.
    m_recordWindow->SetShowPosition([this](Tick tick) {
        if (!IsBusy()) m_readout->ShowTick(tick);
    });
    m_playBar = new PlayBar(
        notifier, [this](Tick tick) { m_readout->ShowTick(tick); },
        [this](Tick tick) {
            // The model is looked up when the scroll ends, not captured here, because SetModel
            // comes later and may change it.
            if (m_model != nullptr) m_model->JumpToTick(tick);
        },
        this);

    // A marker added, moved or deleted changes the song's end and the strip.
    m_connections.Keep(notifier.ConnectPersistable([this](ActionType, const IPersistable* object) {
        if (object != nullptr && object->GetObjectType() == ObjectType::PlayMarker) UpdateFromCurrentSong();
    }));
    m_connections.Keep(
        notifier.ConnectObjectText(ObjectType::EndOfSong, ActionType::Refresh,
                                   [this](ObjectType, ActionType, const std::string&) { UpdateFromCurrentSong(); }));
    m_connections.Keep(notifier.ConnectKey("File.New", false, [this](const std::string&) { UpdateFromCurrentSong(); }));
    notifier.Notify(PlayerStatus::Stopped);
    // The report may come from the timer's thread: the buttons change on the window's.
    m_connections.Keep(notifier.ConnectEvent([this](EventType type, int, int) {
        if (type != EventType::PlayRecordStateChanged) return;
        QMetaObject::invokeMethod(
            this, [this] { UpdateButtons(); }, Qt::QueuedConnection);
    }));
    // Needs the play bar, record strip and read-out to exist already, so it stays after their
    // creation.
    UpdateFromCurrentSong();
}

// The handlers reach into the child widgets, which the QWidget base deletes only after this body,
// so the connections are cut first.
PlayWindow::~PlayWindow() { m_connections.DisconnectAll(); }

// Null detaches the model, and the play, pause and record buttons then go back to state 0.
void PlayWindow::SetModel(IPlayWindowModel* model)
{
    m_model = model;
    UpdateButtons();
}

// An id that belongs to no button gives the first one, rewind, so the reference is valid for every
// id.
HXJBitButton& PlayWindow::GetButton(int id) const
{
    for (auto* button : m_buttons) {
        if (button->GetId() == id) return *button;
    }
    return *m_buttons.front();
}

bool PlayWindow::IsBusy() const { return m_model != nullptr && (m_model->IsPlaying() || m_model->IsRecording()); }

void PlayWindow::OnCommand(int id)
{
    if (m_model == nullptr) return;
    switch (id) {
    case kPlay:
        if (!IsBusy()) m_model->PlaySong(-1, -1);
        break;
    case kPause:
        m_model->Pause();
        break;
    case kStop:
        m_model->Stop();
        break;
    case kRewind:
        m_model->Reposition();
        break;
    case kRecord:
        m_context.Services().SetRecordMode(0);
        if (!IsBusy()) {
            // Brings the bar and the strip up to date with the song's end and markers before
            // recording starts.
            UpdateFromCurrentSong();
            m_model->Record();
        }
        break;
    default:
        break;
    }
    // Shows the new state straight after the command; changes that come later arrive through the
    // queued PlayRecordStateChanged handler.
    UpdateButtons();
}

void PlayWindow::UpdateButtons()
{
    const bool playing = m_model != nullptr && m_model->IsPlaying();
    const bool paused = m_model != nullptr && m_model->IsPaused();
    const bool recording = m_model != nullptr && m_model->IsRecording();
    GetButton(kPlay).SetState(playing ? 1 : 0);
    GetButton(kPause).SetState(paused ? 1 : 0);
    GetButton(kRecord).SetState(recording ? 1 : 0);
}

void PlayWindow::UpdateFromCurrentSong()
{
    const auto song = SongOf(m_context);
    // Without a song the end is 0.
    UpdateFromSong(song ? song->GetSongEndWithMarkers() : 0);
}

void PlayWindow::UpdateFromSong(Tick end)
{
    const auto song = SongOf(m_context);
    // Here -1 means either no song or no play-from marker; the play bar then goes to its start.
    const Tick playFrom = song ? song->GetMarkers().GetPlacedTick(PlayMarkerKind::PlayFrom) : -1;
    m_playBar->UpdateRange(end, playFrom);
    m_recordWindow->UpdateMarkers(end);
    if (playFrom == -1) {
        // ShowTick ignores -1, so the old position has to be cleared explicitly.
        m_readout->clear();
    } else {
        m_readout->ShowTick(playFrom);
    }
}

bool PlayWindow::CanClose()
{
    if (m_model == nullptr) return true;
    // The flag is reset before Stop, so the loop below waits for this stop and not an earlier one.
    // In the other order, a stop reported during the call would be wiped and the wait would run to
    // the deadline.
    m_model->SetStopped(false);
    m_model->Stop();
    // Window events go on being handled while the player winds down, but
    // closing never waits longer than this.
    const QDeadlineTimer deadline(kCloseWaitMs);
    while (!m_model->IsStopped() && !deadline.hasExpired()) {
        QEventLoop loop;
        loop.processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    // Runs after a timeout too, so the model is released whether or not it reported its stop.
    m_model->StopAndRelease();
    return true;
}

void PlayWindow::resizeEvent(QResizeEvent*) { LayOut(); }

// With a width of 800 and the default height of 16, the play bar gets 800 - 175 - 70 = 555 pixels,
// the strip lies below it from y 16 to 26, and the read-out starts at x 730. In a window narrower
// than 245 the bar width stays at 0 instead of going negative.
void PlayWindow::LayOut()
{
    const int barHeight = m_context.Services().GetConfig()->GetInt("PlayerBar.ScrollBarHeight", 16);
    const int barWidth = std::max(0, width() - m_nextX - kReadoutWidth);
    m_playBar->setGeometry(m_nextX, 0, barWidth, barHeight);
    m_recordWindow->setGeometry(m_nextX, barHeight, barWidth, kStripHeight);
    m_readout->move(width() - kReadoutWidth, 0);
}

} // namespace qs
