#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qs {

// Where tracks of a MIDI file share a channel, a synthesiser ends a note of a
// key at any track's strike or note-off of that key, while the import reads
// each track's notes apart from the others'. Two such ends the song must
// take, or it holds the note on and the file written again loses the end:
// a note-off that ends nothing of its own track but another track's note,
// and the next strike or note-off of its key after a note its own track
// never ends. They are found before the tracks are read, as ends each track
// is given at their instants.
class ForeignNoteEnds {
public:
    struct End {
        std::int64_t time{0};
        // The chunk of the message that ends the note: at one instant the
        // merged file's order tells what comes before it.
        std::size_t byChunk{0};
        int channel{0};
        int key{0};
    };

    // A chunk's note message, on the file's time from the load's start tick,
    // at its place among the chunk's events.
    void AddMessage(std::int64_t time, std::size_t chunk, int place, int channel, int key, bool strike);
    // Where a chunk ends: a note ended after it has ended there already.
    void EndTrack(std::size_t chunk, std::int64_t time);
    // Finds the ends, each chunk's in the merged file's order.
    void Hear();
    [[nodiscard]] const std::vector<End>& EndsOf(std::size_t chunk) const;
    static constexpr std::size_t kChannels = 16;
    // The channels that more than one chunk plays, as Hear found: on the
    // others no track's note sounds otherwise in the file than in its own track.
    [[nodiscard]] const std::bitset<kChannels>& SharedChannels() const { return m_sharedChannels; }

private:
    // Kept for every note message of the file until it is heard, so packed:
    // a file holds no more chunks than its header's 16-bit count, a channel
    // is four bits and a key a data byte.
    struct Message {
        std::int64_t time{0};
        int place{0};
        std::uint16_t chunk{0};
        std::uint16_t channelKeyStrike{0};

        [[nodiscard]] int Channel() const { return channelKeyStrike >> 8U; }
        [[nodiscard]] int Key() const { return (channelKeyStrike >> 1U) & 0x7FU; }
        [[nodiscard]] bool Strike() const { return (channelKeyStrike & 1U) != 0; }
    };
    struct Struck {
        std::int64_t time{0};
        std::size_t chunk{0};
        int place{0};
    };
    // The note of a key heard: the one sounding, and where a strike ended the note struck before it.
    struct KeyHeard {
        std::optional<Struck> sounding;
        std::optional<std::int64_t> cutAt;
    };
    [[nodiscard]] std::bitset<kChannels> FindSharedChannels() const;
    // The note the message ends, as a synthesiser hears it.
    static std::optional<Struck> Hear(KeyHeard& heard, const Message& message);
    // The note struck ends at the message of another chunk.
    void EndBy(const Struck& struck, const Message& by);

    std::vector<Message> m_messages;
    std::bitset<kChannels> m_sharedChannels;
    std::vector<std::int64_t> m_trackEnds;
    std::vector<std::vector<End>> m_ends;
    // By chunk, channel and key: the place of the chunk's last message of
    // the key, and its note of the key as the chunk sounds alone.
    std::unordered_map<std::uint64_t, int> m_lastPlaces;
    std::unordered_map<std::uint64_t, KeyHeard> m_alone;
};

} // namespace qs
