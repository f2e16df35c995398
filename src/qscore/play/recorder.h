#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/musictypes.h"
#include "platform/midiinputevent.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/context/filter.h"
#include "qscore/objects/inotebuilder.h"
#include "qscore/play/recordedmessage.h"
#include "qscore/song/isong.h"

namespace qs {

class IQSContext;
class TimeBeatConverter;

// Turns what a MIDI input received into song content: notes, key pressure
// on the notes, controllers, channel pressure and pitch-wheel moves, and
// program changes as the patch of the notes that follow. It runs on the
// user-interface thread only: the input's thread just queues, and the play
// window model hands the queue over here.
//
// A recording in real time goes into the song as one undoable step. Shown
// while it is played ("Display while recording", and not the speed
// recording), each note is filed as it ends; otherwise every message is kept
// until the recording lands, with undo off meanwhile. A step recording files
// each note at the edit position as it is played, one undo step per note.
//
// Nothing is placed past the last tick a list key holds: a message that
// comes later is placed at that tick.
class Recorder {
public:
    enum class Mode : int { RealTime = 0, Step = 1 };

    // Where a recording goes: the song's current track, and the current
    // stave, or the song's first when none is current.
    struct Target {
        std::shared_ptr<Track> track;
        std::shared_ptr<Stave> stave;
    };
    [[nodiscard]] static std::optional<Target> FindTarget(IQSContext& context, const ISong& song);

    Recorder();
    // A recording that never landed gives undo back.
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Starts a recording into the target; input time 0 falls on recordFrom.
    // The text says why it could not start.
    std::expected<void, std::string> Start(IQSContext& context, std::shared_ptr<ISong> song, const Target& target,
                                           Tick recordFrom, Mode mode);
    [[nodiscard]] bool IsActive() const { return m_active; }
    [[nodiscard]] bool IsStepRecording() const { return m_mode == Mode::Step; }
    // Takes the messages the input received, oldest first. True the first
    // time in a recording that one came past the last tick a song holds.
    [[nodiscard]] bool Take(const std::vector<platform::MidiInputEvent>& events);
    // Ends the recording: what it kept goes into the song, undo is on again
    // and the page is built afresh. Does nothing when no recording runs.
    void Land();

    // Set by program changes; kept from one recording to the next.
    [[nodiscard]] std::uint16_t GetPatch() const { return m_patch; }
    [[nodiscard]] Tick GetLastTick() const { return m_lastTick; }
    [[nodiscard]] std::size_t GetKeptCount() const { return m_kept.size(); }
    // Whether what is played goes into the song as it comes, to be seen at once.
    [[nodiscard]] bool FilesAsPlayed() const { return m_filesAsPlayed; }

private:
    void TakeOne(const platform::MidiInputEvent& event);
    // The tick of an input time, never past the last tick a list key holds.
    [[nodiscard]] Tick TickOfTime(std::uint32_t timeMs);
    // Opens the recording's undo step before its first change.
    void BeginChange();
    [[nodiscard]] bool Admits(int kind, int data1) const;
    [[nodiscard]] Tick EventTick() const;
    [[nodiscard]] std::uint16_t PatchForProgram(int program) const;
    void LandMessage(const RecordedMessage& message);
    void LandNote(const RecordedMessage& message);
    void LandController(const RecordedMessage& message);
    void LandEvent(const RecordedMessage& message);
    void ApplyChannelFix(int channel);
    void GiveUndoBack();

    IQSContext* m_context{nullptr};
    std::shared_ptr<ISong> m_song;
    // One track and one stave: the lists the note builder picks from.
    TrackVector m_tracks;
    StaveVector m_staves;
    Mode m_mode{Mode::RealTime};
    bool m_active{false};
    bool m_undoOff{false};
    bool m_filesAsPlayed{false};
    bool m_changeBegun{false};
    bool m_pastLastTick{false};
    std::optional<Filter> m_filter;
    std::unique_ptr<TimeBeatConverter> m_converter;
    std::unique_ptr<INoteBuilder> m_noteBuilder;
    std::vector<RecordedMessage> m_kept;
    KeySigDetails m_keySignature{};
    unsigned m_noteCounter{0};
    Tick m_lastTick{0};
    std::uint16_t m_patch{0xFFFF};
};

} // namespace qs
