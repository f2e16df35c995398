// The note maker of the event proxy factory: how one note of a run becomes
// its program and volume changes, note-on, after-touch and note-off.
#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "qscore/base/midinumbers.h"
#include "qscore/context/controlflags.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/note.h"
#include "qscore/play/eventproxyfactory.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

std::int64_t PlayStart(const Note& note)
{
    return static_cast<std::int64_t>(note.GetTick()) + note.GetPlayTickOffset();
}

std::int64_t PlayEnd(const Note& note) { return PlayStart(note) + note.GetPlayDuration(); }

// The note that the note's right tie leads to, or empty.
std::shared_ptr<const Note> TiedOnTo(const Note& note)
{
    const auto tie = std::dynamic_pointer_cast<const TieImpl>(note.GetTieRight());
    return tie ? std::dynamic_pointer_cast<const Note>(tie->GetTieTo()) : nullptr;
}

bool IsNoteOn(const Note& note) { return (note.GetStatus() & 0xF0) == 0x90; }

} // namespace

void EventProxyFactory::MakeNoteMessages(const Note& note)
{
    const std::int64_t start = PlayStart(note);
    if (start < m_from || start > m_to) {
        return;
    }
    const Tick playTick = PlayTick(note);
    const int channel = ChannelOf(note);
    PrepareChannel(note, playTick, channel);
    // The key signature the note is written under, as the page shows it:
    // one played a little before a change of key but written after it is
    // read in the new key, as its accidentals are read in the bar it is written in.
    UpdateStaveKey(note, note.GetTick());
    if (!IsNoteOn(note)) {
        return;
    }
    // A note that sounds as part of a tied note before it plays nothing of
    // its own, but an accidental written on it holds through its bar as any other.
    if (HasSounded(note.GetId())) {
        (void)WrittenKey(note);
        return;
    }
    const auto track = note.GetTrack();
    const int key = track ? WrittenKey(note) + track->GetPitchOffset() : note.GetPitch();
    const std::int64_t length = TiedLength(note);
    // A key no MIDI device knows is left out rather than folded onto another.
    if (key < 0 || key > 127) {
        return;
    }
    const bool deviceFlag = !track;
    const int onTime = MessageTime(playTick);
    Push({.m_time = onTime,
          .m_deviceFlag = deviceFlag,
          .m_bytes = {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
                      static_cast<std::uint8_t>(midi::DataByte(note.GetVelocity())), 0}});
    for (const auto& afterTouch : note.GetAfterTouches()) {
        Add(start + afterTouch.GetTick(), deviceFlag,
            {0xA0 | channel, key, midi::DataByte(afterTouch.GetPressure()), 0});
    }
    // At one instant note-offs go first, so a note-off due no later than its
    // note-on would leave the note hanging: it is put a millisecond after.
    const int offTime = std::max(MessageTime(playTick + length), onTime + 1);
    Push({.m_time = offTime,
          .m_deviceFlag = deviceFlag,
          .m_bytes = {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0, 0}});
}

void EventProxyFactory::PrepareChannel(const Note& note, Tick playTick, int channel)
{
    const auto track = note.GetTrack();
    const bool deviceFlag = !track;
    const auto index = static_cast<std::size_t>(channel);
    // A track's own volume goes out again only where another track's took
    // the channel: the song's own volume events hold until the song changes
    // them. It is the volume of the track's channel alone; its notes on
    // other channels play at what those channels hold.
    if (m_flags->writeVelocityChanges && track && channel == TrackChannel(*track) && !m_volumeFromSong[index] &&
        track->GetVelocityToPlay() != m_channelVolume[index]) {
        RememberVolume(channel, track->GetVelocityToPlay(), false);
        Add(playTick, deviceFlag, {0xB0 | channel, midi::kVolumeController, midi::DataByte(m_channelVolume[index]), 0});
    }
    int program = note.GetPatch();
    if (program == Note::kNoPatch) {
        program = track ? track->GetPatch() : 0;
    }
    // A click sounds with the program of a channel the music plays on: its
    // own would change the instrument of the notes that follow.
    if (!track && TrackPlaysOn(channel)) {
        return;
    }
    if (program != m_channelPatch[index] && IsNoteOn(note)) {
        m_channelPatch[index] = program;
        Add(playTick, deviceFlag, {0xC0 | channel, midi::DataByte(program), 0, 0});
    }
}

void EventProxyFactory::RememberVolume(int channel, int volume, bool songEvent)
{
    const auto index = static_cast<std::size_t>(channel);
    m_channelVolume[index] = volume;
    m_volumeFromSong[index] = songEvent;
    m_volumeTrack[index] = m_makingTrack;
}

bool EventProxyFactory::TrackPlaysOn(int channel)
{
    if (!m_trackChannels) {
        std::uint16_t channels = 0;
        for (const auto& [key, persistable] : m_song->GetNoteList()) {
            const auto* note = dynamic_cast<const Note*>(persistable.get());
            if (note != nullptr && note->GetTrack()) {
                channels |= static_cast<std::uint16_t>(1U << ChannelOf(*note));
            }
        }
        m_trackChannels = channels;
    }
    return (*m_trackChannels & (1U << channel)) != 0;
}

int EventProxyFactory::WrittenKey(const Note& note)
{
    const auto stave = note.GetStave();
    const int staveNumber = stave ? stave->GetNumber() : -1;
    const NotePitch pitch = note.GetPitch();
    const SharpOrFlat accidental =
        m_accidentals.Read(staveNumber, pitch, BarOf(note.GetTick()), note.GetTick(), note.GetAccidental());
    return NotePitchToMidiPitch(StaveKey(note), {pitch, accidental});
}

std::int64_t EventProxyFactory::TiedLength(const Note& note)
{
    std::int64_t length = note.GetPlayDuration();
    MarkSounded(note.GetId());
    // Notes outside the song all have id 0; the walk remembers where it has
    // been so that a tie leading back can never hold it.
    std::unordered_set<const Note*> visited{&note};
    std::shared_ptr<const Note> held;
    const Note* current = &note;
    for (auto next = TiedOnTo(*current); next; next = TiedOnTo(*current)) {
        const std::int64_t currentEnd = PlayEnd(*current);
        if (m_to <= currentEnd || std::llabs(PlayStart(*next) - currentEnd) > m_flags->tieTolerance ||
            next->GetPitch() != current->GetPitch() || HasSounded(next->GetId()) ||
            !visited.insert(next.get()).second) {
            break;
        }
        length += next->GetPlayDuration();
        MarkSounded(next->GetId());
        held = next;
        current = held.get();
    }
    return length;
}

} // namespace qs
