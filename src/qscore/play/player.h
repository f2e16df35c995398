/*
 * Declares the player that holds one run at a time, with a non-null m_context marking it as taken.
 * Start, Prepare and StartAt do nothing while it is taken, and Stop frees it. During a run the
 * timer's tick counts itself, advances the time, compares it with the end and record times and
 * walks the block, while the setters let other code steer those values.
 */
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "qscore/play/eventproxy.h"
#include "qscore/play/iplayer.h"
#include "qscore/play/playentry.h"

namespace qs {

class EventProxyFactory;
class IMidiEventPlayer;
class IMusicObjectView;
class TimeBeatConverter;

// Builds a run's block from the song's events merged with the metronome's
// clicks, and holds the clock the play timer's tick advances. The block is
// built on the user-interface thread before the timer starts and only read
// by the tick; the values the tick and the recorder share are atomic.
class Player final : public IPlayer {
public:
    explicit Player(std::shared_ptr<IMidiEventPlayer> eventPlayer);
    // Defined in the source file, where the types held by the unique_ptr members are complete, as
    // their deletion requires.
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The context and the metronome are kept as plain pointers and not owned.
    void Start(IQSContext* context, std::shared_ptr<TrackListEventGrabber> source, Device playDevice,
               Device metronomeDevice, int interval, Tick startTick, Tick endTick, const Filter* filter, bool playSong,
               bool recording, play::Metronome* metronome) override;
    void Prepare(IQSContext* context) override;
    void StartAt(IQSContext* context, Tick startTick) override;
    bool Stop() override;
    bool StopBuffers() override;

    // Returns the count after the step, so the first tick of a run is number 1.
    int NextTickCount() override { return ++m_tickCount; }
    [[nodiscard]] int GetReportInterval() const override { return m_reportInterval; }
    // With 10, ticks 10, 20 and so on are reported; zero or less turns the tick report off.
    void SetReportInterval(int ticks) override { m_reportInterval = ticks; }
    [[nodiscard]] int GetTime() const override { return m_time; }
    // Returns the time after the step: at an interval of 5 ms the first tick already works with 5.
    int AdvanceTime(int ms) override { return m_time += ms; }
    [[nodiscard]] Tick GetStartTick() const override { return m_startTick; }
    [[nodiscard]] int GetSpareTime() const override { return m_spareTime; }
    void SetSpareTime(int ms) override { m_spareTime = ms; }
    [[nodiscard]] int GetEndTime() const override { return m_endTime; }
    // Zero or less means the run has no end time.
    void SetEndTime(int ms) override { m_endTime = ms; }
    [[nodiscard]] int GetRecordStartTime() const override { return m_recordStartTime; }
    void SetRecordStartTime(int ms) override { m_recordStartTime = ms; }
    [[nodiscard]] int GetRecordEndTime() const override { return m_recordEndTime; }
    // Counts only when later than the record start time; otherwise recording has no end of its
    // own.
    void SetRecordEndTime(int ms) override { m_recordEndTime = ms; }
    [[nodiscard]] bool IsRecordingStarted() const override { return m_recordingStarted; }
    void SetRecordingStarted(bool started) override { m_recordingStarted = started; }
    [[nodiscard]] bool IsRecordingStopped() const override { return m_recordingStopped; }
    void SetRecordingStopped(bool stopped) override { m_recordingStopped = stopped; }
    [[nodiscard]] bool IsPlayingSong() const override { return m_playSong; }
    [[nodiscard]] bool IsRecording() const override { return m_recording; }
    [[nodiscard]] int GetInterval() const override { return m_interval; }
    void SetInterval(int ms) override { m_interval = ms; }
    [[nodiscard]] bool IsStopRequested() const override { return m_stopRequested; }
    // Once set, each further tick only reports the stop, until one of the start methods clears the
    // flag.
    void SetStopRequested(bool requested) override { m_stopRequested = requested; }
    // Null when no block has been built or it was released. The player owns the block, so fetch it
    // again after any call that may stop the run.
    [[nodiscard]] PlayBlock* GetBlock() override { return m_block.get(); }
    // The four bounds are read from the settings in Start only; Prepare and StartAt leave them as
    // they were.
    [[nodiscard]] long long GetMinUpdateTime() const override { return m_minUpdateTime; }
    [[nodiscard]] long long GetMaxUpdateTime() const override { return m_maxUpdateTime; }
    [[nodiscard]] long long GetMinUpdateBeat() const override { return m_minUpdateBeat; }
    [[nodiscard]] long long GetMaxUpdateBeat() const override { return m_maxUpdateBeat; }

private:
    void ReadUpdateBounds();
    // Needs m_context and m_startTick.
    void NewTimeBase();
    void NewFactory(Tick startTick, Tick endTick);
    // Needs the factory, the converter and an empty block to be in place.
    void WriteBlock(const Filter* filter);
    [[nodiscard]] PlayEntry ToEntry(const EventProxy& proxy) const;
    // The next object of the run: the song's event or the metronome's click,
    // whichever plays first, the song's at a tie.
    std::shared_ptr<const IMusicObjectView> NextObject(const std::shared_ptr<const IMusicObjectView>& previous);
    // The end tick the metronome's clicks are bounded by.
    [[nodiscard]] Tick ClickEnd() const;
    void SendNoteOffs(std::size_t from, const char* note);

    IQSContext* m_context{nullptr};
    play::Metronome* m_metronome{nullptr};
    // Stop keeps the source and the devices, since StartAt builds its block from them.
    std::shared_ptr<TrackListEventGrabber> m_source;
    bool m_playSong{false};
    bool m_recording{false};
    std::unique_ptr<PlayBlock> m_block;
    std::atomic<int> m_interval{0};
    std::atomic<int> m_time{0};
    Device m_playDevice;
    Device m_metronomeDevice;
    Tick m_startTick{0};
    Tick m_endTick{0};
    // No start method resets this or the three times below, so values from an earlier run stay
    // until they are set again.
    std::atomic<int> m_spareTime{0};
    std::atomic<int> m_endTime{0};
    std::atomic<int> m_recordStartTime{0};
    std::atomic<int> m_recordEndTime{0};
    std::atomic<bool> m_recordingStarted{false};
    std::atomic<bool> m_recordingStopped{false};
    std::atomic<int> m_tickCount{0};
    // Carried over from run to run as well.
    std::atomic<int> m_reportInterval{10};
    long long m_minUpdateTime{0};
    long long m_maxUpdateTime{0};
    long long m_minUpdateBeat{0};
    long long m_maxUpdateBeat{0};
    // Set by Start and cleared by Prepare; it tells Stop whether to release the converter and the
    // block.
    bool m_started{false};
    std::atomic<bool> m_stopRequested{false};
    std::unique_ptr<TimeBeatConverter> m_converter;
    // Song time in milliseconds at m_startTick, subtracted from the block's times.
    int m_startTime{0};
    std::shared_ptr<IMidiEventPlayer> m_eventPlayer;
    std::unique_ptr<EventProxyFactory> m_factory;
};

} // namespace qs
