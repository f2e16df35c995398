// The play window model's recording: setting a recording up, starting and
// stopping its input, and landing it in the song.
#include <algorithm>
#include <optional>

#include "common/eventtype.h"
#include "common/objecttype.h"
#include "platform/imidiinput.h"
#include "platform/imidioutput.h"
#include "platform/itimer.h"
#include "platform/midiinputqueue.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/play/iplayer.h"
#include "qscore/play/makemidieventplayer.h"
#include "qscore/play/metronome.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/play/passthroughecho.h"
#include "qscore/play/player.h"
#include "qscore/play/playmessageids.h"
#include "qscore/play/playtimer.h"
#include "qscore/play/playwindowmodel.h"
#include "qscore/play/recorder.h"
#include "qscore/play/timebeatconverter.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songmarkers.h"

namespace qs {

namespace {

using namespace playmessages;

// These are single bits of the same flag fields that Play tests, so each kind of run has its own
// switch: a metronomeMode of 3 opens the metronome for playing and for recording.
constexpr int kUsePatchCachesOnRecord = 8;
constexpr int kUsePatchCachesOnRecordOnly = 32;
constexpr int kMetronomeOnRecord = 1;
// Closing the input tears the run down as a stop report does.
constexpr int kStopOnInputClose = 2;
constexpr auto kRecordCaption = "record";
constexpr auto kMidiErrorCaption = "MIDI Error";
constexpr auto kPastLastTick =
    "The recording has reached the last tick a song can hold: what is played from now on is placed there.";

// The record and play markers of a run. An absent start marker counts as
// the song's start; an absent end marker sets no end.
struct RecordRange {
    Tick recordFrom{0};
    Tick playFrom{0};
    std::optional<Tick> recordTo;
    std::optional<Tick> playTo;

    // The earlier marker starts the run: with play-from at 960 and record-from at 1920 it starts
    // at 960, and the 960 ticks between them lead in to the recording.
    [[nodiscard]] Tick Start() const { return std::min(recordFrom, playFrom); }
    // 0 for no end, as the player takes it.
    [[nodiscard]] Tick End() const
    {
        if (!recordTo && !playTo) return 0;
        // The run lasts until the later end, and an absent end counts as 0, so a single placed
        // marker decides alone: record-to at 3840 without a play-to marker gives 3840.
        return std::max(recordTo.value_or(0), playTo.value_or(0));
    }
};

// An empty result keeps an absent marker apart from one placed at tick 0, a difference that End
// and the record end depend on.
std::optional<Tick> PlacedTick(const SongMarkers& markers, PlayMarkerKind kind)
{
    if (!markers.IsPlaced(kind)) return std::nullopt;
    return std::max<Tick>(0, markers.GetPlacedTick(kind));
}

RecordRange ReadRecordRange(const ISong& song)
{
    const auto& markers = song.GetMarkers();
    RecordRange range;
    range.recordFrom = PlacedTick(markers, PlayMarkerKind::RecordFrom).value_or(0);
    range.playFrom = PlacedTick(markers, PlayMarkerKind::PlayFrom).value_or(0);
    range.recordTo = PlacedTick(markers, PlayMarkerKind::RecordTo);
    range.playTo = PlacedTick(markers, PlayMarkerKind::PlayTo);
    return range;
}

} // namespace

bool PlayWindowModel::CanRecord(bool needsOutput)
{
    if (m_context == nullptr) return false;
    const auto song = SongOf(*m_context);
    if (!song) return false;
    if (m_services.devices == nullptr || m_services.devices->GetInputCount() == 0) {
        ShowMessage(kNoInputDevices, kErrorIcon);
        return false;
    }
    if (needsOutput && m_services.devices->GetOutputCount() == 0) {
        ShowMessage(kNoOutputDevices, kErrorIcon);
        return false;
    }
    if (!Recorder::FindTarget(*m_context, *song)) {
        ShowMessage("There is no track or stave to record into: add a track and a stave first.", kRecordCaption, 0);
        return false;
    }
    return true;
}

void PlayWindowModel::Record()
{
    if (m_context == nullptr) return;
    const auto song = SongOf(*m_context);
    if (!song) return;
    CloseToolOutput();
    const auto flags = m_context->Services().GetControlFlags();
    const bool hasNotes = song->CountObjectsOfType(ObjectType::Note) > 0;
    // An output is demanded only when something will sound: the echoed input, the metronome or the
    // song's own notes.
    const bool needsOutput = flags->passThrough || (flags->metronomeMode & kMetronomeOnRecord) != 0 || hasNotes;
    if (!CanRecord(needsOutput)) return;
    if (m_playing || m_recording) return;
    // The player is made only after the checks, so a refused recording leaves none behind. Both
    // ways of recording take it from m_run without testing for null.
    CreatePlayer();
    m_stopRequested = false;
    m_countInTicks = 0;
    if (const auto player = m_run.Copy().player) {
        player->SetRecordingStarted(false);
        player->SetRecordingStopped(false);
    }
    if (hasNotes) {
        RecordWithPlayback();
    } else {
        RecordOnly();
    }
}

bool PlayWindowModel::RecordWithPlayback()
{
    if (m_playing || m_recording) return false;
    CloseToolOutput();
    m_stopRequested = false;
    const auto song = SongOf(*m_context);
    const RecordRange range = ReadRecordRange(*song);
    const Tick start = range.Start();
    const Tick end = range.End();
    TimeBeatConverter times(m_context, &song->GetGlobalList(), 0);
    const auto player = m_run.Copy().player;
    if (song->CountObjectsOfType(ObjectType::Note) == 0) {
        ShowMessage(kNoDataToPlay, 0);
        return false;
    }
    const auto flags = m_context->Services().GetControlFlags();
    if (!OpenPlayOutput()) {
        StopAndRelease();
        return false;
    }
    if ((flags->usePatchCaches & kUsePatchCachesOnRecord) != 0) CachePatches();
    if ((flags->metronomeMode & kMetronomeOnRecord) != 0) OpenMetronome(false);

    // This sets m_startTime, from which the times below are counted, so it has to come before
    // them. With the start at time 1000 and record-from at time 3000, the record start becomes
    // 2000.
    StartPlayer(*player, times, std::make_shared<TrackListEventGrabber>(&song->GetNoteList()), start, end, true, true);
    player->SetSpareTime(0);
    player->SetEndTime(start < end ? times.GetTime(end) - m_startTime : 0);
    player->SetRecordStartTime(times.GetTime(range.recordFrom) - m_startTime);
    // 0 stands for no record end, and is also given when the record-to marker does not lie after
    // the record-from marker.
    player->SetRecordEndTime(
        range.recordTo && range.recordFrom < *range.recordTo ? times.GetTime(*range.recordTo) - m_startTime : 0);
    // The input is only opened here. It starts when the player reports the record start and
    // OnEvent posts StartMidiInput.
    if (!OpenMidiInput()) {
        Stop();
        return false;
    }
    return StartRun(true);
}

void PlayWindowModel::RecordOnly()
{
    const auto song = SongOf(*m_context);
    const RecordRange range = ReadRecordRange(*song);
    const Tick start = range.Start();
    const Tick end = range.End();
    TimeBeatConverter times(m_context, &song->GetGlobalList(), 0);
    const auto flags = m_context->Services().GetControlFlags();
    const bool metronome = (flags->metronomeMode & kMetronomeOnRecord) != 0;
    // The start is never later than record-from, so the test passed to OpenMetronome holds only
    // when the two are equal, that is, when no pre-roll comes before the recording.
    if (metronome) {
        // Only the metronome sounds: the patches are cached on its device, once it is open.
        OpenMetronome(range.recordFrom <= start);
        if ((flags->usePatchCaches & kUsePatchCachesOnRecordOnly) != 0) CachePatches();
    }
    const auto player = m_run.Copy().player;
    StartPlayer(*player, times, std::make_shared<TrackListEventGrabber>(&song->GetNoteList()), start, end, metronome,
                true);
    if (!OpenMidiInput()) {
        Stop();
        NotifyStateChanged();
        return;
    }
    const Tick recordTo = range.recordTo.value_or(0);
    const bool hasRecordEnd = range.recordTo && recordTo > range.recordFrom;
    player->SetSpareTime(0);
    if (range.recordFrom > start) {
        // A pre-roll before the record-from marker.
        player->SetRecordStartTime(times.GetTime(range.recordFrom) - m_startTime);
        player->SetRecordEndTime(hasRecordEnd ? times.GetTime(recordTo) - m_startTime : 0);
        player->SetEndTime(end > start ? times.GetTime(end) - m_startTime : 0);
    } else {
        player->SetRecordStartTime(0);
        const int countIn = m_context->Services().GetConfig()->GetInt("Metronome.CountIn", 0);
        if (m_metronome && countIn > 0) {
            // With a bar of 1920 ticks and a count-in of 2 this gives 3840. The record start moves
            // back by the time of those ticks, and NotifyPlayTick takes them off the published
            // position.
            m_countInTicks =
                TicksPerBarAt(song->GetGlobalList(), range.recordFrom, m_context->EditSettings().GetCrotchetDuration(),
                              flags->defaultNumerator, flags->defaultDenominator) *
                countIn;
            player->SetRecordStartTime(times.GetTime(m_countInTicks));
        }
        // Both ends move by the count-in as well, or it would shorten the take: with a lead of
        // 4000, a start time of 2000 and an end at time 10000, the run ends at 12000.
        const int lead = player->GetRecordStartTime();
        player->SetRecordEndTime(hasRecordEnd ? lead + times.GetTime(recordTo) - m_startTime : 0);
        player->SetEndTime(end > start ? lead + times.GetTime(end) - m_startTime : 0);
    }
    if (!StartRun(false)) NotifyStateChanged();
}

// Sets up a step recording, which has a player but no running timer: the timer is made and not
// started. With no tick to report a record start, the input is started directly.
bool PlayWindowModel::PreparePlayer()
{
    if (m_context == nullptr || m_recording || m_playing || m_run.Copy().player) return false;
    // A step recording plays nothing: only the pass-through would want an output, and goes without one.
    if (!CanRecord(false)) return false;
    m_countInTicks = 0;
    auto eventPlayer = MakeMidiEventPlayer(*m_context->Services().GetConfig(), m_notifier);
    auto player = std::make_shared<Player>(eventPlayer);
    auto timer =
        std::make_shared<PlayTimer>(m_useOldTimer, m_timerCallBeginPeriod, m_timerStartDelay, m_timerInterval,
                                    m_timerResolution, m_services.makeTimer ? m_services.makeTimer() : nullptr);
    player->Prepare(m_context);
    ++m_runNumber;
    m_run.Set({std::move(timer), player, std::move(eventPlayer)});
    // m_playerCreated stays false here, so without this flag ReleasePlayer would return early and
    // leave the player in m_run.
    m_stepPlayer = true;
    OpenMidiInput();
    if (StartInputDevice() != 0) return false;
    NotifyStateChanged();
    return true;
}

std::shared_ptr<platform::IMidiInput> PlayWindowModel::OpenMidiInput()
{
    if (!m_midiInput && m_services.devices != nullptr && m_context != nullptr) {
        // The input's thread only echoes and queues; the window thread takes the queue.
        m_inputQueue = std::make_shared<platform::MidiInputQueue>(
            [this] {
                // One waiting call is enough, since TakeInput empties the whole queue; events that
                // arrive before it runs go with it.
                if (m_takePosted.exchange(true)) return;
                Post([this] { TakeInput(); });
            },
            [echo = m_echo](const platform::MidiInputEvent& event) { echo->Echo(event); });
        m_midiInput =
            m_services.devices->OpenInputDevice(m_context->Services().GetControlFlags()->recorderDevice, m_inputQueue);
        // The recorder starts when the input is opened, before the device is started, so it is
        // ready for the first event.
        if (m_midiInput) StartRecorder();
    }
    const auto flags = m_context != nullptr ? m_context->Services().GetControlFlags() : nullptr;
    if (m_midiInput && flags && flags->passThrough && !m_passThroughOutput) {
        m_passThroughOutput =
            m_services.devices->OpenOutputDevice(flags->allMidiOutput ? flags->playerDevice : flags->passThroughDevice);
        m_echo->SetOutput(m_passThroughOutput);
    }
    return m_midiInput;
}

void PlayWindowModel::StartRecorder()
{
    const auto song = SongOf(*m_context);
    const auto target = song ? Recorder::FindTarget(*m_context, *song) : std::nullopt;
    if (!target) return;
    const auto mode = m_context->Services().GetRecordMode() == 1 ? Recorder::Mode::Step : Recorder::Mode::RealTime;
    const Tick recordFrom = ReadRecordRange(*song).recordFrom;
    // A recorder that cannot start gives only a message; the opened input stays open.
    if (const auto started = m_recorder->Start(*m_context, song, *target, recordFrom, mode); !started) {
        ShowMessage(started.error(), kRecordCaption, 0);
    }
}

int PlayWindowModel::StartInputDevice()
{
    OpenMidiInput();
    if (m_recording || !m_midiInput) {
        NotifyStateChanged();
        return 0;
    }
    if (!m_midiInput->Start()) {
        ShowMessage("Unknown MIDI error", kMidiErrorCaption, kErrorIcon);
        NotifyStateChanged();
        return 1;
    }
    // Tells the player that the input runs, so that its ticks stop reporting the record start.
    if (const auto player = m_run.Copy().player) player->SetRecordingStarted(true);
    m_recording = true;
    NotifyStateChanged();
    return 0;
}

void PlayWindowModel::StartMidiInput()
{
    StartInputDevice();
    NotifyStateChanged();
}

void PlayWindowModel::TakeInput()
{
    // Cleared before the queue is emptied. If it were cleared afterwards, an event arriving in
    // between would post no call and wait in the queue until the next one.
    m_takePosted = false;
    if (!m_inputQueue) return;
    const auto events = m_inputQueue->TakeAll();
    if (!events.empty() && m_recorder->Take(events)) ShowMessage(kPastLastTick, kRecordCaption, 0);
}

void PlayWindowModel::StopRecording()
{
    if (m_recording) {
        if (const auto player = m_run.Copy().player) player->SetRecordingStopped(true);
        // After Stop no more input arrives: what came before it is taken now.
        if (m_midiInput) m_midiInput->Stop();
        // Taken directly and not posted, so the last events are in the recording before a caller
        // such as CloseMidiInput lands it. A call still posted from before finds the queue empty.
        TakeInput();
        // A song playing along goes on to its end time.
        m_recording = false;
    }
    NotifyStateChanged();
}

void PlayWindowModel::CloseMidiInput()
{
    // From here the order matters: the input is stopped and let go, what is left in the queue is
    // taken, and only then is the queue dropped and the recording landed. Landing earlier would
    // leave the last events out.
    StopRecording();
    if (!m_midiInput) return;
    m_midiInput.reset();
    TakeInput();
    m_inputQueue.reset();
    LandRecording();
    if (m_context != nullptr && (m_context->Services().GetControlFlags()->controlPlayer & kStopOnInputClose) != 0 &&
        m_notifier != nullptr) {
        // OnEvent answers with a posted StopAndRelease, which comes back to this method.
        // m_midiInput is empty by then, so it returns early and sends no second notice.
        m_notifier->Notify(EventType::Stopped, 0, 0);
    }
    m_echo->SetOutput(nullptr);
    m_passThroughOutput.reset();
}

void PlayWindowModel::LandRecording() { m_recorder->Land(); }

// True only for an active recording that is not a step recording.
bool PlayWindowModel::HoldsUndo() const { return m_recorder->IsActive() && !m_recorder->IsStepRecording(); }

} // namespace qs
