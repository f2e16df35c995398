#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "qscleancore/keptconnections.h"
#include "qscore/play/iplaywindowmodel.h"
#include "qscore/play/playobjects.h"

namespace platform {
class IMidiOutput;
class ITimer;
class MidiInputQueue;
} // namespace platform

namespace qs {

class IPlayer;
class ISong;
class PassThroughEcho;
class Recorder;
class TimeBeatConverter;

namespace play {
class Metronome;
class MidiDeviceManager;
} // namespace play

// The play window model: it owns a run's devices, timer, player and
// metronome, starts, pauses and stops runs, and publishes the run's
// position. Every operation runs on the user-interface thread; the reports
// the timer raises on its own thread are posted there through the poster.
class PlayWindowModel final : public IPlayWindowModel {
public:
    // A message for the user: a string-table id or a text, the caption, and
    // the style (16 the error icon, 0 plain).
    using MessageCallback =
        std::function<void(const std::variant<int, std::string>& message, const std::string& caption, int style)>;
    // Runs a function later on the user-interface thread; callable from any thread.
    using Poster = std::function<void(std::function<void()>)>;
    using TimerMaker = std::function<std::unique_ptr<platform::ITimer>()>;

    struct Services {
        play::MidiDeviceManager* devices{nullptr};
        TimerMaker makeTimer;
        Poster post;
    };

    PlayWindowModel(const MessageCallback& showMessage, Services services);
    ~PlayWindowModel() override;
    PlayWindowModel(const PlayWindowModel&) = delete;
    PlayWindowModel& operator=(const PlayWindowModel&) = delete;

    void SetContext(IQSContext* context, INotifier* notifier) override;
    void Stop() override;
    void StopAndRelease() override;
    void Pause() override;
    bool Play(std::shared_ptr<TrackListEventGrabber> source, Tick start, Tick end) override;
    bool PlaySong(Tick start, Tick end) override;
    bool PlayStave(Tick start, Tick end) override;
    bool PlayTrack(Tick start, Tick end) override;
    bool PlaySelection(int unused, Tick end) override;
    void Record() override;
    [[nodiscard]] bool IsStopped() const override { return m_stopped; }
    void SetStopped(bool stopped) override { m_stopped = stopped; }
    [[nodiscard]] bool HasMidiInput() const override { return m_midiInput != nullptr; }
    [[nodiscard]] bool HasMidiOutput() const override { return m_playOutput != nullptr; }
    [[nodiscard]] bool HasPlayer() const override { return m_playerCreated; }
    [[nodiscard]] bool HasMetronomeOutput() const override { return m_metronomeOutput != nullptr; }
    [[nodiscard]] bool IsPlaying() const override { return m_playing; }
    [[nodiscard]] bool IsRecording() const override { return m_recording; }
    [[nodiscard]] bool IsTimerRunning() const override { return m_timerRunning; }
    void StartMidiInput() override;
    void StopMidiInput() override;
    bool PreparePlayer() override;
    void StopPlaying() override;
    void StopRecording() override;
    void ReleasePlayer() override;
    void ReleaseMidiOutput() override;
    void CloseMidiInput() override;
    void RequestStop() override;
    void Reposition() override;
    void JumpToTick(Tick tick) override;
    [[nodiscard]] bool IsPlayerStarted() const override { return false; }
    [[nodiscard]] bool IsPaused() const override { return m_paused; }
    [[nodiscard]] bool IsStopRequested() const override { return m_stopRequested; }
    [[nodiscard]] int GetTimerStartDelay() const override { return m_timerStartDelay; }
    [[nodiscard]] int GetTimerResolution() const override { return m_timerResolution; }
    [[nodiscard]] int GetTimerInterval() const override { return m_timerInterval; }
    [[nodiscard]] int GetRecordSetting() const override { return 0; }
    void NotifyPlayTick() override;
    void ResetMidiInput() override;
    [[nodiscard]] bool HoldsUndo() const override;
    [[nodiscard]] std::shared_ptr<platform::IMidiInput> GetMidiInHandle() const override { return m_midiInput; }

    // Outputs and metronome of a run.
    std::shared_ptr<platform::IMidiOutput> OpenPlayOutput();
    void OpenMetronome(bool countIn);
    // Asks the play device, when the run holds it open and it keeps a patch
    // cache, to load the patches the run will use.
    void CachePatches();
    void ReleaseMetronome();

    // Recording: a run with the song playing along, or with the metronome
    // alone; the input, its recorder and its pass-through output.
    bool RecordWithPlayback();
    void RecordOnly();
    std::shared_ptr<platform::IMidiInput> OpenMidiInput();
    void StartRecorder();
    // 0 when the input started.
    int StartInputDevice();
    // Takes what the input has received into the recording (user-interface thread).
    void TakeInput();
    [[nodiscard]] const Recorder& GetRecorder() const { return *m_recorder; }

private:
    void ShowMessage(const std::variant<int, std::string>& message, int style);
    void ShowMessage(const std::variant<int, std::string>& message, const std::string& caption, int style);
    // Refuses, with a message, what cannot record: no input, no output where
    // one is needed, no track or stave to record into.
    bool CanRecord(bool needsOutput);
    void LandRecording();
    void ShowStartBeat(Tick start, Tick end);
    // Says once, the first time a run plays to an output nobody hears, that
    // no sound output could be opened and which MIDI outputs there are.
    void ReportUnheardOutput();
    void CloseToolOutput();
    // The play device as the run holds it: its own output, or the metronome's on the same device.
    [[nodiscard]] std::shared_ptr<platform::IMidiOutput> PlayDeviceOutput() const;
    void CreatePlayer();
    // Starts the player on a new run from start to end through the play
    // filter; the run's times count from start. A report of an earlier run
    // that arrives now is dropped by its run number.
    void StartPlayer(IPlayer& player, TimeBeatConverter& times, std::shared_ptr<TrackListEventGrabber> source,
                     Tick start, Tick end, bool metronome, bool recording);
    // Starts the run's timer; a run that plays the song shows as playing, a
    // recording alone does not. A timer that does not start ends the run
    // with a message, whichever run it is.
    bool StartRun(bool playsSong);
    bool StartTimer();
    void StopTimer();
    void NotifyStateChanged();
    // Called on whatever thread raised the report: only posts.
    void OnEvent(int type);
    // A run that played to its end: again from the start marker when auto
    // repeat is on, else "Play.Finish" with where it ended.
    void OnPlayEnded();
    void Post(std::function<void()> call);

    IQSContext* m_context{nullptr};
    INotifier* m_notifier{nullptr};
    bool m_stopped{true};
    bool m_playing{false};
    bool m_timerRunning{false};
    bool m_playerCreated{false};
    bool m_paused{false};
    int m_useOldTimer{0};
    int m_timerStartDelay{0};
    int m_timerInterval{20};
    int m_timerResolution{0};
    bool m_timerCallBeginPeriod{true};
    bool m_stopRequested{false};
    bool m_unheardReported{false};
    std::shared_ptr<platform::IMidiOutput> m_playOutput;
    std::shared_ptr<platform::IMidiOutput> m_metronomeOutput;
    std::shared_ptr<platform::IMidiOutput> m_passThroughOutput;
    std::shared_ptr<platform::MidiInputQueue> m_inputQueue;
    std::shared_ptr<platform::IMidiInput> m_midiInput;
    // Shared with the input's thread, which echoes through it.
    std::shared_ptr<PassThroughEcho> m_echo;
    // Kept from one recording to the next: its patch carries over.
    std::unique_ptr<Recorder> m_recorder;
    std::atomic<bool> m_recording{false};
    // A step-recording player is not a run's player, but goes with the run's tear-down all the same.
    bool m_stepPlayer{false};
    // One posted take of the input at a time, and one posted start of it.
    std::atomic<bool> m_takePosted{false};
    std::atomic<bool> m_startPosted{false};
    PlayObjects m_run;
    std::unique_ptr<play::Metronome> m_metronome;
    // The song of the run, kept while the run's converter and player read it.
    std::shared_ptr<ISong> m_runSong;
    std::unique_ptr<TimeBeatConverter> m_converter;
    int m_countInTicks{0};
    Tick m_startTick{0};
    int m_startTime{0};
    MessageCallback m_showMessage;
    Services m_services;
    // Which run a posted stop report belongs to: a report of an earlier run
    // must not stop the next one.
    std::atomic<int> m_runNumber{0};
    // One posted position report at a time; it reads the newest time when it runs.
    std::atomic<bool> m_positionPosted{false};
    // Posted calls run only while the model lives.
    std::shared_ptr<PlayWindowModel*> m_alive{std::make_shared<PlayWindowModel*>(this)};
    KeptConnections m_connections;
};

} // namespace qs
