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
// A recording in real time keeps every message until it lands, when it goes
// into the song as one undoable step; undo is off meanwhile. A step
// recording files each note at the edit position as it is played, one undo
// step per note.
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
    // Takes the messages the input received, oldest first.
    void Take(const std::vector<platform::MidiInputEvent>& events);
    // Ends the recording: what it kept goes into the song, undo is on again
    // and the page is built afresh. Does nothing when no recording runs.
    void Land();

    // Set by program changes; kept from one recording to the next.
    [[nodiscard]] std::uint16_t GetPatch() const { return m_patch; }
    [[nodiscard]] Tick GetLastTick() const { return m_lastTick; }
    [[nodiscard]] std::size_t GetKeptCount() const { return m_kept.size(); }

private:
    void TakeOne(const platform::MidiInputEvent& event);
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
