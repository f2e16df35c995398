#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "qscore/base/midinumbers.h"
#include "qscore/base/scoreservices.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// The base of the score objects that are MIDI messages on a channel: notes and
// the MIDI event objects. It adds the status byte and the channel.
class BaseNoteImpl : public MusicObjectImpl {
public:
    // Channel 255: the channel of the object's track is used.
    static constexpr std::uint8_t kTrackChannel = 255;
    static constexpr std::uint8_t kHighestChannel = midi::kHighestChannel;

    BaseNoteImpl(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                 Tick tick, NotePitch pitch, std::uint8_t channel, ObjectType objectType, std::uint8_t status,
                 int tripletFlag, int graceType, int playTickOffset, int playDurationTickOffset, int xAdjust,
                 const MusicObjectLinks& links, bool isTailHidden, SharpOrFlat accidental, MusicObjectFlags flags);
    BaseNoteImpl(const BaseNoteImpl& other) = default;

    // The Edit Note dialog's shared fields, then the object's own.
    void EditNote(const data::EditNoteArgs& args, const NoteEditTerms& terms) override;
    void EditSelected(const data::EditSelectedArgs* args, const NoteEditTerms& terms) override;
    void CopyFrom(const IPersistable& other) override;
    void ShiftTo(Tick tick) override;

    // Moves the object to a new tick; a note carries its ties and beam along.
    virtual void SetBeatAndFixTiesAndBeams(Tick tick);
    // The object's own fields of the Edit Note dialog.
    virtual void EditNote_(const data::EditNoteArgs& args, const NoteEditTerms& terms) = 0;
    // The object's own fields of the Edit Selected Notes dialog.
    virtual void EditSelected_(const data::EditSelectedArgs* args, const NoteEditTerms& terms) = 0;

    [[nodiscard]] std::uint8_t GetStatus() const { return m_status; }
    [[nodiscard]] std::uint8_t GetChannel() const { return m_channel; }
    void SetChannel(std::uint8_t channel);

    // Pitch from an octave text and a note-letter text ("4", "C" is pitch 35).
    void SetPitch(const std::string& octaveText, const std::string& letterText, SharpOrFlat accidental);
    using MusicObjectImpl::SetPitch;

    // The channel that a channel text of the Edit Selected Notes dialog gives
    // an object whose channel is `current`; empty for "[multiple]". Numbers
    // are read one-based when `oneBased`; a relative change ("+1", "-2") is
    // never adjusted. The result is always a stored channel: 0 to 15 or 255.
    [[nodiscard]] static std::optional<std::uint8_t> ChannelFromText(const std::string& text, std::uint8_t current,
                                                                     bool oneBased);
    // The channel as the dialog shows it: "[Use Channel from Layer]" or the
    // number, one-based when `oneBased`.
    [[nodiscard]] static std::string ChannelText(std::uint8_t channel, bool oneBased);

protected:
    [[nodiscard]] bool OneBasedChannels() const;
    void MovePitchBy(const std::string& octaveText, const std::string& semitoneText);

    std::uint8_t m_status;
    std::uint8_t m_channel;
};

} // namespace qs
