#pragma once

#include <memory>

#include "common/musictypes.h"

namespace platform {
class IMidiInput;
}

namespace qs {

class IQSContext;
class INotifier;
class TrackListEventGrabber;

// The one object through which the program plays and records: the player
// pane's buttons and the main window's commands drive it. It is used on the
// user-interface thread only; the play timer's reports reach it posted there.
class IPlayWindowModel {
public:
    virtual ~IPlayWindowModel() = default;

    virtual void SetContext(IQSContext* context, INotifier* notifier) = 0;
    virtual void Stop() = 0;
    virtual void StopAndRelease() = 0;
    virtual void Pause() = 0;
    // Starts a run over the source; -1 as start or end asks for the play
    // markers. False when nothing started.
    virtual bool Play(std::shared_ptr<TrackListEventGrabber> source, Tick start, Tick end) = 0;
    // The whole song; while a run is under way it stops that run instead.
    virtual bool PlaySong(Tick start, Tick end) = 0;
    virtual bool PlayStave(Tick start, Tick end) = 0;
    virtual bool PlayTrack(Tick start, Tick end) = 0;
    virtual bool PlaySelection(int unused, Tick end) = 0;
    virtual void Record() = 0;
    [[nodiscard]] virtual bool IsStopped() const = 0;
    virtual void SetStopped(bool stopped) = 0;
    [[nodiscard]] virtual bool HasMidiInput() const = 0;
    [[nodiscard]] virtual bool HasMidiOutput() const = 0;
    [[nodiscard]] virtual bool HasPlayer() const = 0;
    [[nodiscard]] virtual bool HasMetronomeOutput() const = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    [[nodiscard]] virtual bool IsRecording() const = 0;
    [[nodiscard]] virtual bool IsTimerRunning() const = 0;
    virtual void StartMidiInput() = 0;
    virtual void StopMidiInput() = 0;
    virtual bool PreparePlayer() = 0;
    virtual void StopPlaying() = 0;
    virtual void StopRecording() = 0;
    virtual void ReleasePlayer() = 0;
    virtual void ReleaseMidiOutput() = 0;
    virtual void CloseMidiInput() = 0;
    virtual void RequestStop() = 0;
    // Back to the play-from marker; pressed there, the marker goes to the start.
    virtual void Reposition() = 0;
    virtual void JumpToTick(Tick tick) = 0;
    [[nodiscard]] virtual bool IsPlayerStarted() const = 0;
    [[nodiscard]] virtual bool IsPaused() const = 0;
    [[nodiscard]] virtual bool IsStopRequested() const = 0;
    [[nodiscard]] virtual int GetTimerStartDelay() const = 0;
    [[nodiscard]] virtual int GetTimerResolution() const = 0;
    [[nodiscard]] virtual int GetTimerInterval() const = 0;
    [[nodiscard]] virtual int GetRecordSetting() const = 0;
    // Publishes the run's position as "Play.Tick".
    virtual void NotifyPlayTick() = 0;
    // Silences and lets go every device the model holds.
    virtual void ResetMidiInput() = 0;
    // A recording in real time has started and not yet landed: it is one
    // undo step still being made, so undo and redo wait for it.
    [[nodiscard]] virtual bool HoldsUndo() const = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::IMidiInput> GetMidiInHandle() const = 0;
};

} // namespace qs
