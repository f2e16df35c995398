#include "qscore/io/crosstrackhearing.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace qs {

void CrossTrackHearing::Keep(std::int64_t time, Tick tick, std::size_t chunk, int place, int channel, int key,
                             bool strike)
{
    m_messages.push_back({time, tick, static_cast<std::uint32_t>(chunk), place, static_cast<std::uint8_t>(channel),
                          static_cast<std::uint8_t>(key), strike});
}

void CrossTrackHearing::AddEndFromOtherTrack(std::int64_t time, Tick tick, std::size_t chunk, int place, int channel,
                                             int key)
{
    if (!Hears(channel)) return;
    Keep(time, tick, chunk, place, channel, key, false);
    m_messages.back().aloneOnly = true;
}

void CrossTrackHearing::EndTrack(std::size_t chunk, Tick tick)
{
    if (m_trackEnds.size() <= chunk) m_trackEnds.resize(chunk + 1, 0);
    m_trackEnds[chunk] = tick;
}

std::vector<CrossTrackHearing::Heard> CrossTrackHearing::Hear(const std::vector<Message>& merged, bool perTrack) const
{
    // What a key holds as the messages are heard: the note it sounds, and
    // where a strike ended the note struck before it. One entry a key, found
    // by hashing: every note message of a big file comes here twice.
    struct KeyHeard {
        bool sounding{false};
        std::int64_t time{0};
        Tick tick{0};
        std::size_t chunk{0};
        std::optional<std::int64_t> cutAt;
    };
    std::unordered_map<std::uint64_t, KeyHeard> keys;
    std::vector<Heard> heard;
    const auto end = [&](KeyHeard& key, const Message& by) {
        if (!key.sounding) return;
        // A note that sounds for no time on the song's ticks is none.
        if (key.tick < by.tick) heard.push_back({key.chunk, by.channel, by.key, key.tick, by.tick});
        key.sounding = false;
    };
    for (const Message& message : merged) {
        if (message.aloneOnly && !perTrack) continue;
        const std::uint64_t chunk = perTrack ? message.chunk : 0;
        KeyHeard& key = keys[(chunk << 16U) | (static_cast<std::uint64_t>(message.channel) << 8U) | message.key];
        if (message.strike) {
            if (key.sounding && key.time < message.time) key.cutAt = message.time;
            end(key, message);
            key.sounding = true;
            key.time = message.time;
            key.tick = message.tick;
            key.chunk = message.chunk;
            continue;
        }
        const bool taken = key.cutAt == message.time && !message.aloneOnly;
        key.cutAt.reset();
        if (!taken) end(key, message);
    }
    for (const auto& [packed, key] : keys) {
        if (!key.sounding) continue;
        const Tick last = key.chunk < m_trackEnds.size() ? m_trackEnds[key.chunk] : key.tick;
        const auto channel = static_cast<int>((packed >> 8U) & 0xFFU);
        const auto midiKey = static_cast<int>(packed & 0xFFU);
        if (key.tick < last) heard.push_back({key.chunk, channel, midiKey, key.tick, last});
    }
    return heard;
}

bool CrossTrackHearing::AnyChannelShared() const
{
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::array<std::size_t, 16> owner{};
    owner.fill(kNone);
    for (const Message& message : m_messages) {
        if (message.channel >= owner.size()) return true;
        auto& chunk = owner[message.channel];
        if (chunk == kNone) chunk = message.chunk;
        if (chunk != message.chunk) return true;
    }
    return false;
}

std::size_t CrossTrackHearing::NotesCutByOtherTracks() const
{
    // Tracks that share no channel sound alike alone and together: most
    // files, which need not pay for hearing every note twice on import.
    if (!AnyChannelShared()) return 0;
    std::vector<Message> merged = m_messages;
    std::ranges::stable_sort(merged, {}, [](const Message& m) { return std::tuple(m.time, m.chunk, m.place); });
    // The notes each track sounds alone that the tracks together do not
    // sound alike: the two lists, told apart by neither chunk nor order,
    // are sorted and walked side by side.
    const auto sorted = [](std::vector<Heard> notes) {
        for (Heard& note : notes) note.chunk = 0;
        std::ranges::sort(notes);
        return notes;
    };
    const std::vector<Heard> together = sorted(Hear(merged, false));
    const std::vector<Heard> alone = sorted(Hear(merged, true));
    std::size_t cut = 0;
    auto match = together.begin();
    for (const Heard& note : alone) {
        while (match != together.end() && *match < note) ++match;
        if (match != together.end() && *match == note) {
            ++match;
        } else {
            ++cut;
        }
    }
    return cut;
}

} // namespace qs
