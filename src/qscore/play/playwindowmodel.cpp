/*
 * Runs playback of the song from the first checks to the tear-down. The play methods each choose
 * an event source and hand it to Play, which creates the player, opens the outputs, starts the
 * player and last of all the timer. Reports return through the notifier to OnEvent, which posts
 * them to the window thread; there they end the run, start the input or publish the position. The
 * timer callback reads the objects in m_run, so the timer is stopped before they are taken apart.
 * Tear-down then releases player, outputs and input in that order.
 */
#include "qscore/play/playwindowmodel.h"

#include <boost/signals2/connection.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "common/eventtype.h"
#include "common/objecttype.h"
#include "common/playerstatus.h"
#include "common/stringtable.h"
#include "platform/imidioutput.h"
#include "platform/itimer.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/play/iplayer.h"
#include "qscore/play/makemidieventplayer.h"
#include "qscore/play/metronome.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/play/passthroughecho.h"
#include "qscore/play/placemarker.h"
#include "qscore/play/player.h"
#include "qscore/play/playmessageids.h"
#include "qscore/play/playtimer.h"
#include "qscore/play/recorder.h"
#include "qscore/play/selectlistgetevents.h"
#include "qscore/play/timebeatconverter.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "qscore/play/tracklistgeteventsonstave.h"
#include "qscore/play/tracklistgeteventsontrack.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songmarkers.h"

namespace qs {

namespace {

using namespace playmessages;

constexpr int kUsePatchCachesOnPlay = 4;
constexpr int kMetronomeOnPlay = 2;

} // namespace

PlayWindowModel::PlayWindowModel(const MessageCallback& showMessage, Services services)
    : m_echo(std::make_shared<PassThroughEcho>()),
      m_recorder(std::make_unique<Recorder>()),
      m_showMessage(showMessage),
      m_services(std::move(services))
{}

PlayWindowModel::~PlayWindowModel()
{
    // Connections go first, so no report reaches a model that is half torn down. The timer
    // follows, since its callback holds a pointer to m_run and must not tick while the run objects
    // go.
    m_connections.DisconnectAll();
    StopTimer();
    StopPlaying();
    StopRecording();
    if (const auto refs = m_run.Copy(); refs.player) refs.player->Stop();
    ReleasePlayer();
    ReleaseMidiOutput();
    ReleaseMetronome();
    CloseMidiInput();
    // The timer of the last run goes with the run objects; it joins its thread.
    m_run.Release();
}

// The context must not be null, as its configuration is read at once. The timer settings are read
// only here, so a changed configuration takes effect with the next call.
void PlayWindowModel::SetContext(IQSContext* context, INotifier* notifier)
{
    m_context = context;
    m_notifier = notifier;
    const auto config = context->Services().GetConfig();
    m_useOldTimer = config->GetBool("Play.UseOldTimer", false) ? 1 : 0;
    m_timerStartDelay = config->GetInt("Play.TimerStartDelayMS", 0);
    m_timerResolution = config->GetInt("Play.TimerResolutionMS", 0);
    m_timerInterval = config->GetInt("Play.TimerIntervalMS", m_useOldTimer == 1 ? 1 : 20);
    m_timerCallBeginPeriod = config->GetBool("Play.TimerCallBeginPeriod", true);
    if (notifier != nullptr) {
        // Without this a second call would leave two subscriptions, and each report would be
        // handled twice.
        m_connections.DisconnectAll();
        m_connections.Keep(
            notifier->ConnectEvent([this](EventType type, int, int) { OnEvent(static_cast<int>(type)); }));
        // A run does not outlast its song.
        m_connections.Keep(notifier->ConnectKey("File.New", false, [this](const std::string&) { Stop(); }));
    }
}

void PlayWindowModel::OnEvent(int type)
{
    if (type == static_cast<int>(EventType::Stopped)) {
        // The run number is taken when the report is raised and compared when the call runs: a
        // stop raised in run 3 that arrives after run 4 has started compares 3 with 4 and is
        // dropped.
        Post([this, run = m_runNumber.load()] {
            if (run != m_runNumber.load()) return;
            // Only a song played to its end goes round again; a stop the user
            // asked for, or the end of a recording, does not.
            const bool playedToEnd = m_playing && !m_stopRequested && !m_recording && !m_stepPlayer;
            // The release clears m_playing and m_stepPlayer, so they are read above. It must also
            // come before OnPlayEnded, whose PlaySong would otherwise find a run playing and stop
            // it instead of starting again.
            StopAndRelease();
            if (playedToEnd) OnPlayEnded();
        });
    } else if (type == static_cast<int>(EventType::CountInOver)) {
        // Every tick past the record start reports it until the input runs: one start at a time.
        if (m_startPosted.exchange(true)) return;
        // The state is tested when the call runs, because the run may have ended since the report.
        // A step-recording player does not set m_playerCreated, so it never starts its input this
        // way.
        Post([this] {
            m_startPosted = false;
            if (m_playerCreated && !m_recording) StartMidiInput();
        });
    } else if (type == static_cast<int>(EventType::Position)) {
        // Reports that come faster than the window thread takes them merge into one.
        if (m_positionPosted.exchange(true)) return;
        // The flag is cleared before the position is read: a report raised during the read then
        // posts a new call, and the newest position is not lost.
        Post([this] {
            m_positionPosted = false;
            NotifyPlayTick();
        });
    }
}

void PlayWindowModel::OnPlayEnded()
{
    const auto flags = m_context != nullptr ? m_context->Services().GetControlFlags() : nullptr;
    if (flags && flags->playAutoRepeat) {
        // The repeat plays the whole note list between the play markers, even when the run that
        // ended played one track, a stave or a selection.
        PlaySong(-1, -1);
        return;
    }
    const auto song = SongOf(m_context);
    if (m_notifier != nullptr && song)
        m_notifier->Notify("Play.Finish", std::to_string(song->GetMarkers().GetCurrentTick()));
}

void PlayWindowModel::Post(std::function<void()> call)
{
    if (!m_services.post) return;
    // The queued call holds only a weak reference to m_alive, which goes with the model, so a call
    // that comes too late does nothing instead of using a destroyed object.
    m_services.post([alive = std::weak_ptr<PlayWindowModel*>(m_alive), call = std::move(call)] {
        if (alive.lock()) call();
    });
}

void PlayWindowModel::ShowMessage(const std::variant<int, std::string>& message, int style)
{
    ShowMessage(message, LoadProgramString(ProductCaptionStringId), style);
}

void PlayWindowModel::ShowMessage(const std::variant<int, std::string>& message, const std::string& caption, int style)
{
    m_showMessage(message, caption, style);
}

void PlayWindowModel::NotifyStateChanged()
{
    if (m_notifier != nullptr) m_notifier->Notify(EventType::PlayRecordStateChanged, 0, 0);
}

// The common path of the play methods; false means no run was started. Checks that can refuse come
// before CreatePlayer, so a refusal leaves nothing to release. A failure after it tears down
// through StopAndRelease, or through Stop when the timer does not start.
bool PlayWindowModel::Play(std::shared_ptr<TrackListEventGrabber> source, Tick start, Tick end)
{
    if (m_context == nullptr) return false;
    const auto song = SongOf(*m_context);
    if (!song) return false;
    const auto config = m_context->Services().GetConfig();
    if (config->GetInt("Play.ShowStartBeat", 0) != 0) ShowStartBeat(start, end);
    CloseToolOutput();
    m_stopRequested = false;
    if (m_services.devices == nullptr || m_services.devices->GetOutputCount() == 0) {
        ShowMessage(kNoOutputDevices, kErrorIcon);
        return false;
    }
    if (m_playing || m_recording) return false;
    m_countInTicks = 0;
    if (song->CountObjectsOfType(ObjectType::Note) == 0) {
        ShowMessage(kNoDataToPlay, 0);
        return false;
    }
    CreatePlayer();
    const auto flags = m_context->Services().GetControlFlags();
    if (!OpenPlayOutput()) {
        StopAndRelease();
        return false;
    }
    // The device is asked once it is open.
    if ((flags->usePatchCaches & kUsePatchCachesOnPlay) != 0) CachePatches();
    ReportUnheardOutput();
    if ((flags->metronomeMode & kMetronomeOnPlay) != 0) OpenMetronome(false);

    const auto& markers = song->GetMarkers();
    // -1 asks for the marker: with the play-from marker at 960 the run starts at 960, and a
    // negative marker tick counts as 0. An end of 0 means no end.
    if (start == -1) start = std::max<Tick>(0, markers.GetPlacedTick(PlayMarkerKind::PlayFrom));
    if (end == -1) end = std::max<Tick>(0, markers.GetPlacedTick(PlayMarkerKind::PlayTo));
    TimeBeatConverter times(m_context, &song->GetGlobalList(), 0);
    StartPlayer(*m_run.Copy().player, times, std::move(source), start, end, true, false);
    return StartRun(true);
}

void PlayWindowModel::StartPlayer(IPlayer& player, TimeBeatConverter& times,
                                  std::shared_ptr<TrackListEventGrabber> source, Tick start, Tick end, bool metronome,
                                  bool recording)
{
    m_startTick = start;
    // The player counts its time from the start tick, so the start's own time is kept for
    // converting back: with a start at 2000 and a player time of 500, NotifyPlayTick looks up
    // 2500.
    m_startTime = times.GetTime(start);
    // Raised before the player starts, so that a report of the new run already carries the new
    // number.
    ++m_runNumber;
    const auto& filters = m_context->Services().GetFilters();
    const auto filter = filters.find(FilterList::Play);
    player.Start(m_context, std::move(source), m_playOutput, m_metronomeOutput, m_timerInterval, start, end,
                 filter == filters.end() ? nullptr : &filter->second, metronome, recording, m_metronome.get());
}

bool PlayWindowModel::StartRun(bool playsSong)
{
    if (!StartTimer()) {
        // Nothing will run: the run and its devices go again.
        ShowMessage(kUnableToSetTimer, kErrorIcon);
        Stop();
        return false;
    }
    if (playsSong) {
        // Setting this after the timer start is early enough: a report from the first tick is only
        // posted, and runs once this thread is free again.
        m_playing = true;
        if (m_notifier != nullptr) m_notifier->Notify(PlayerStatus::Playing);
    }
    NotifyStateChanged();
    return true;
}

void PlayWindowModel::ShowStartBeat(Tick start, Tick end)
{
    const auto song = SongOf(*m_context);
    const auto& markers = song->GetMarkers();
    ShowMessage(fmt::format("start tick {} end tick {} recorder play from {} to {}", start, end,
                            markers.GetPlacedTick(PlayMarkerKind::PlayFrom),
                            markers.GetPlacedTick(PlayMarkerKind::PlayTo)),
                "starting player in PlayWindowModel::Play", 0);
}

void PlayWindowModel::ReportUnheardOutput()
{
    if (m_unheardReported || !m_playOutput || m_playOutput->IsHeard()) return;
    m_unheardReported = true;
    // The run goes on all the same: the tracker shows where the song is.
    std::string text = "No sound output could be opened, so the song plays without sound.\n\nMIDI outputs:";
    for (const auto& name : m_services.devices->GetOutputNames()) text += "\n" + name;
    ShowMessage(text, 0);
}

void PlayWindowModel::CloseToolOutput()
{
    if (const auto tool = m_context->Ports().GetCurrentTool(); tool && tool->GetMidiOutHandle())
        tool->CloseMidiOutHandle();
}

// Works as a toggle: during a run it stops that run and returns true, so true does not prove that
// playing has begun. Reposition and JumpToTick therefore call Stop before they call this.
bool PlayWindowModel::PlaySong(Tick start, Tick end)
{
    if (m_playing || m_recording) {
        Stop();
        return true;
    }
    const auto song = SongOf(m_context);
    if (!song) return false;
    return Play(std::make_shared<TrackListEventGrabber>(&song->GetNoteList()), start, end);
}

bool PlayWindowModel::PlayStave(Tick start, Tick end)
{
    const auto song = SongOf(m_context);
    if (!song) return false;
    const auto* state = ViewStateOf(m_context);
    auto stave = state != nullptr ? state->current.stave.lock() : nullptr;
    return Play(std::make_shared<TrackListGetEventsOnStave>(&song->GetNoteList(), std::move(stave)), start, end);
}

bool PlayWindowModel::PlayTrack(Tick start, Tick end)
{
    const auto song = SongOf(m_context);
    if (!song) return false;
    return Play(std::make_shared<TrackListGetEventsOnTrack>(&song->GetNoteList(), song->GetCurrentTrack().lock()),
                start, end);
}

bool PlayWindowModel::PlaySelection(int /*unused*/, Tick end)
{
    const auto song = SongOf(m_context);
    if (!song) return false;
    auto source = std::make_shared<SelectListGetEvents>(&song->GetNoteList(), &song->GetSelectList());
    const Tick start = source->GetStartTick();
    return Play(std::move(source), start, end);
}

// Does nothing when the run already has its player, so Play, Record and StartTimer can all call
// it. The context must hold a song, because the converter is built from the song's list.
void PlayWindowModel::CreatePlayer()
{
    if (m_playerCreated) return;
    auto eventPlayer = MakeMidiEventPlayer(*m_context->Services().GetConfig(), m_notifier);
    auto player = std::make_shared<Player>(eventPlayer);
    auto refs = m_run.Copy();
    refs.player = std::move(player);
    refs.eventPlayer = std::move(eventPlayer);
    m_run.Set(std::move(refs));
    m_playerCreated = true;
    m_runSong = SongOf(*m_context);
    m_converter = std::make_unique<TimeBeatConverter>(m_context, &m_runSong->GetGlobalList(), 0);
}

bool PlayWindowModel::StartTimer()
{
    CreatePlayer();
    auto timer =
        std::make_shared<PlayTimer>(m_useOldTimer, m_timerCallBeginPeriod, m_timerStartDelay, m_timerInterval,
                                    m_timerResolution, m_services.makeTimer ? m_services.makeTimer() : nullptr);
    auto refs = m_run.Copy();
    // The timer is stored before it starts, so that the first tick finds it in m_run together with
    // the player.
    refs.timer = timer;
    m_run.Set(std::move(refs));
    m_timerRunning = timer->Start([objects = &m_run] { PlayTimerCallback(*objects); });
    return m_timerRunning;
}

void PlayWindowModel::StopTimer()
{
    if (!m_timerRunning) return;
    // Waits for a tick under way; ticks only post, so none waits for this thread.
    if (const auto timer = m_run.Copy().timer) timer->Stop();
    m_timerRunning = false;
}

void PlayWindowModel::Pause()
{
    // A take is not held: its input goes on while the song would stand still.
    if (!m_playing || m_recording) return;
    if (m_paused) {
        StartTimer();
        m_paused = false;
    } else {
        // m_playing stays true during a pause. The timer stops before the buffers do, so no tick
        // can drive the player after its buffers were stopped.
        m_paused = true;
        StopTimer();
        if (const auto player = m_run.Copy().player) player->StopBuffers();
    }
    NotifyStateChanged();
}

void PlayWindowModel::StopPlaying()
{
    if (!m_playing) return;
    if (const auto player = m_run.Copy().player) player->Stop();
    // Cleared before the notices go out, so a listener that asks IsPlaying gets the new state.
    m_playing = false;
    if (m_notifier != nullptr) m_notifier->Notify(PlayerStatus::Stopped);
    NotifyStateChanged();
}

void PlayWindowModel::Stop()
{
    m_paused = false;
    StopTimer();
    StopPlaying();
    StopRecording();
    // A recording without the song never sets m_playing, so StopPlaying has passed over its
    // player; it is stopped here.
    if (const auto player = m_run.Copy().player) player->Stop();
    StopAndRelease();
    m_stopped = true;
}

// The player goes first, while the outputs are still open for its last note releases. The input
// goes last, and closing it lands the recording in the song.
void PlayWindowModel::StopAndRelease()
{
    ReleasePlayer();
    ReleaseMidiOutput();
    ReleaseMetronome();
    CloseMidiInput();
}

void PlayWindowModel::ReleasePlayer()
{
    StopTimer();
    if (!m_playerCreated && !m_stepPlayer) return;
    auto refs = m_run.Copy();
    // A run that ends by its end time still has notes sounding: they are
    // released before the player goes.
    if (refs.player) refs.player->Stop();
    refs.player.reset();
    m_run.Set(std::move(refs));
    m_playerCreated = false;
    m_stepPlayer = false;
    // The converter reads a list that belongs to the song, so it goes before the reference that
    // keeps the song alive.
    m_converter.reset();
    m_runSong.reset();
}

void PlayWindowModel::ReleaseMidiOutput()
{
    StopPlaying();
    m_playOutput.reset();
}

void PlayWindowModel::StopMidiInput()
{
    StopRecording();
    NotifyStateChanged();
}

// Unlike Stop this releases nothing: OnEvent does so when the stop report arrives. m_stopRequested
// keeps that report from counting as a song played to its end, which could start a repeat.
void PlayWindowModel::RequestStop()
{
    if (!m_playing && !m_recording) return;
    m_stopRequested = true;
    // The next tick sees it and reports the stop.
    if (const auto player = m_run.Copy().player) player->SetStopRequested(true);
}

// Goes back in two steps. With the play-from marker at 960 and the position at 1920, the first
// call moves the position to 960; a second call finds it on the marker and sets both marker and
// position to 0. A run that is playing starts again from there.
void PlayWindowModel::Reposition()
{
    // A take is not cut short by moving the position.
    if (m_recording || m_paused || m_context == nullptr) return;
    const auto song = SongOf(*m_context);
    if (!song) return;
    auto& markers = song->GetMarkers();
    const Tick from = markers.GetPlacedTick(PlayMarkerKind::PlayFrom);
    if (markers.GetCurrentTick() == from) {
        if (m_notifier != nullptr) m_notifier->Notify("Play.Tick", "0");
        PlaceMarker(markers, PlayMarkerKind::PlayFrom, 0, m_notifier);
        markers.SetCurrentTick(0);
    } else {
        if (m_notifier != nullptr) m_notifier->Notify("Play.Tick", std::to_string(from));
        markers.SetCurrentTick(from);
    }
    if (m_playing) {
        Stop();
        PlaySong(markers.GetCurrentTick(), -1);
    }
}

void PlayWindowModel::JumpToTick(Tick tick)
{
    if (!m_playing || m_paused || m_recording || m_context == nullptr) return;
    Stop();
    if (const auto song = SongOf(*m_context)) song->GetMarkers().SetCurrentTick(tick);
    PlaySong(tick, -1);
}

void PlayWindowModel::NotifyPlayTick()
{
    const auto player = m_run.Copy().player;
    if (!player || !m_converter) return;
    const long long time = player->GetTime();
    if (time < player->GetMinUpdateTime() || time > player->GetMaxUpdateTime()) return;
    // The count-in is part of the converted time but not of the song, so its ticks are taken off:
    // a time that converts to 2400 after a count-in of 1920 is published as 480. Play sets the
    // count-in to 0.
    const long long tick =
        static_cast<long long>(m_converter->GetTick(static_cast<int>(time) + m_startTime)) - m_countInTicks;
    if (tick < player->GetMinUpdateBeat() || tick > player->GetMaxUpdateBeat()) return;
    if (m_notifier != nullptr) m_notifier->Notify("Play.Tick", std::to_string(tick));
}

} // namespace qs
