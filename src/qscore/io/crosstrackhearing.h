#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/musictypes.h"

namespace qs {

// The note messages of a MIDI file, heard as a synthesiser hears them: one
// note of a key on a channel at a time, whichever track struck it, ended by
// a note-off or by the key struck again (a note-off at the very instant of a
// strike that ended the note before is that note's). The import reads each
// track's notes apart from the others', so a note that another track's
// strike or note-off of its key ends in the file is whole in the song: this
// counts them, for the load report to say so.
class CrossTrackHearing {
public:
    // Only on a channel tracks share can a note sound otherwise together
    // than alone: the channels the look over the chunks found shared, known
    // before the tracks are read (a format-0 file's one chunk shares none).
    // The messages of the others are not kept, so that most files do not
    // keep every note message of the file twice, and nothing is counted
    // until told.
    void Listen(const std::bitset<16>& sharedChannels) { m_listening = sharedChannels; }
    void AddMessage(std::int64_t time, Tick tick, std::size_t chunk, int place, int channel, int key, bool strike)
    {
        if (Hears(channel)) Keep(time, tick, chunk, place, channel, key, strike);
    }
    // An end the import gives a track's note where another track's message
    // ends it in the file: the track alone hears it, the file has it already.
    void AddEndFromOtherTrack(std::int64_t time, Tick tick, std::size_t chunk, int place, int channel, int key);
    // Where a track ends: a note still sounding there ends there.
    void EndTrack(std::size_t chunk, Tick tick);
    // The notes of a track, as it sounds alone, that the file's other tracks
    // sound otherwise: the import makes each track's notes so.
    [[nodiscard]] std::size_t NotesCutByOtherTracks() const;

private:
    // Kept for every note message of the file until its end, so packed: a
    // channel is four bits and a key a data byte, and no file holds more
    // chunks than a 32-bit count.
    struct Message {
        std::int64_t time{0};
        Tick tick{0};
        std::uint32_t chunk{0};
        int place{0};
        std::uint8_t channel{0};
        std::uint8_t key{0};
        bool strike{false};
        bool aloneOnly{false};
    };
    struct Heard {
        std::size_t chunk{0};
        int channel{0};
        int key{0};
        Tick start{0};
        Tick end{0};

        auto operator<=>(const Heard&) const = default;
    };
    [[nodiscard]] bool Hears(int channel) const { return m_listening.test(static_cast<std::size_t>(channel & 0x0F)); }
    void Keep(std::int64_t time, Tick tick, std::size_t chunk, int place, int channel, int key, bool strike);
    [[nodiscard]] bool AnyChannelShared() const;
    // The notes the messages sound, each track heard alone or all together.
    [[nodiscard]] std::vector<Heard> Hear(const std::vector<Message>& merged, bool perTrack) const;

    std::bitset<16> m_listening;
    std::vector<Message> m_messages;
    std::vector<Tick> m_trackEnds;
};

} // namespace qs
