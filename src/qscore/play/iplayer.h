#pragma once

#include <memory>

#include "common/musictypes.h"

namespace platform {
class IMidiOutput;
}

namespace qs {

class Filter;
class IQSContext;
class PlayBlock;
class TrackListEventGrabber;

namespace play {
class Metronome;
}

// The song player: one run's block of timed messages and the clock and
// recording state the play timer's tick advances.
class IPlayer {
public:
    using Device = std::shared_ptr<platform::IMidiOutput>;

    virtual ~IPlayer() = default;

    // Sets up a run and builds its block; a player already set up stays as it is.
    virtual void Start(IQSContext* context, std::shared_ptr<TrackListEventGrabber> source, Device playDevice,
                       Device metronomeDevice, int interval, Tick startTick, Tick endTick, const Filter* filter,
                       bool playSong, bool recording, play::Metronome* metronome) = 0;
    // Sets up a recording without playback: no block.
    virtual void Prepare(IQSContext* context) = 0;
    // Restarts the last run's range at a tick, without clicks.
    virtual void StartAt(IQSContext* context, Tick startTick) = 0;
    // Sends the note-offs not yet sent and lets the run go.
    virtual bool Stop() = 0;
    // Sends every note-off of the block (a pause); the block stays.
    virtual bool StopBuffers() = 0;

    virtual int NextTickCount() = 0;
    [[nodiscard]] virtual int GetReportInterval() const = 0;
    virtual void SetReportInterval(int ticks) = 0;
    [[nodiscard]] virtual int GetTime() const = 0;
    virtual int AdvanceTime(int ms) = 0;
    [[nodiscard]] virtual Tick GetStartTick() const = 0;
    [[nodiscard]] virtual int GetSpareTime() const = 0;
    virtual void SetSpareTime(int ms) = 0;
    [[nodiscard]] virtual int GetEndTime() const = 0;
    virtual void SetEndTime(int ms) = 0;
    [[nodiscard]] virtual int GetRecordStartTime() const = 0;
    virtual void SetRecordStartTime(int ms) = 0;
    [[nodiscard]] virtual int GetRecordEndTime() const = 0;
    virtual void SetRecordEndTime(int ms) = 0;
    [[nodiscard]] virtual bool IsRecordingStarted() const = 0;
    virtual void SetRecordingStarted(bool started) = 0;
    [[nodiscard]] virtual bool IsRecordingStopped() const = 0;
    virtual void SetRecordingStopped(bool stopped) = 0;
    [[nodiscard]] virtual bool IsPlayingSong() const = 0;
    [[nodiscard]] virtual bool IsRecording() const = 0;
    [[nodiscard]] virtual int GetInterval() const = 0;
    virtual void SetInterval(int ms) = 0;
    [[nodiscard]] virtual bool IsStopRequested() const = 0;
    virtual void SetStopRequested(bool requested) = 0;
    [[nodiscard]] virtual PlayBlock* GetBlock() = 0;
    [[nodiscard]] virtual long long GetMinUpdateTime() const = 0;
    [[nodiscard]] virtual long long GetMaxUpdateTime() const = 0;
    [[nodiscard]] virtual long long GetMinUpdateBeat() const = 0;
    [[nodiscard]] virtual long long GetMaxUpdateBeat() const = 0;
};

} // namespace qs
