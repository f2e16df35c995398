#pragma once

#include <cstdint>
#include <vector>

namespace qs {

// One MIDI message of a play run, stamped with the millisecond, counted from
// the start of the run, at which it is due.
struct EventProxy {
    // The place of a message that comes of no track (a click): after every track.
    static constexpr std::uint16_t kNoTrack = 0xFFFF;

    int m_time{0};
    // Set for messages of objects without a track (the metronome's clicks),
    // which go to the metronome device rather than the play device.
    bool m_deviceFlag{false};
    // The place of the message's track in the song's list of tracks: at one
    // instant a synthesiser hears the messages of one key of a channel in the
    // order of their tracks, as a MIDI file of the song lays them out track
    // after track. Kept where the flag leaves room, so no message grows.
    std::uint16_t m_track{kNoTrack};
    // Status byte first. Short messages are padded to four bytes; system
    // exclusive carries its stored bytes after the status.
    std::vector<std::uint8_t> m_bytes;

    friend bool operator==(const EventProxy&, const EventProxy&) = default;
};

// The order of a run: by time; at one instant note-offs first, so that a
// note ending where the next one starts is released before it sounds again,
// then volume and controller messages, which must reach the channel before
// the note-ons they prepare, then program changes and note-ons in the order
// they were made: each note's program stays directly before it, so two
// programs on a channel at one instant each sound their own note.
[[nodiscard]] bool PlaysBefore(const EventProxy& a, const EventProxy& b);
// A message's place among those of its instant: note-offs 0, volume,
// controllers and every other message 1, programs and note-ons 2.
[[nodiscard]] int PlayRank(const EventProxy& proxy);

// Sorts a run's messages as they play (PlaysBefore). Where at one instant a
// track lets a key go that a track before it strikes on their channel, the
// note-off comes right after that strike, which it lets go at once, as in
// the file. Sent first, the note-off ended the key before the strike, and a
// note the file never sounds rang on.
void SortForPlay(std::vector<EventProxy>& messages);

} // namespace qs
