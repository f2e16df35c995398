#include "qscore/io/crosstrackhearing.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <tuple>

namespace qs {

void CrossTrackHearing::AddMessage(std::int64_t time, Tick tick, std::size_t chunk, int place, int channel, int key,
                                   bool strike)
{
    m_messages.push_back({time, tick, static_cast<std::uint32_t>(chunk), place, static_cast<std::uint8_t>(channel),
                          static_cast<std::uint8_t>(key), strike});
}

void CrossTrackHearing::AddEndFromOtherTrack(std::int64_t time, Tick tick, std::size_t chunk, int place, int channel,
                                             int key)
{
    AddMessage(time, tick, chunk, place, channel, key, false);
    m_messages.back().aloneOnly = true;
}

void CrossTrackHearing::EndTrack(std::size_t chunk, Tick tick)
{
    if (m_trackEnds.size() <= chunk) m_trackEnds.resize(chunk + 1, 0);
    m_trackEnds[chunk] = tick;
}

std::vector<CrossTrackHearing::Heard> CrossTrackHearing::Hear(const std::vector<Message>& merged, bool perTrack) const
{
    struct Struck {
        std::int64_t time{0};
        Tick tick{0};
        std::size_t chunk{0};
    };
    using Key = std::tuple<std::size_t, int, int>;
    std::map<Key, Struck> sounding;
    std::map<Key, std::int64_t> cutAt;
    std::vector<Heard> heard;
    const auto end = [&](const Key& key, const Message& by) {
        const auto found = sounding.find(key);
        if (found == sounding.end()) return;
        // A note that sounds for no time on the song's ticks is none.
        if (found->second.tick < by.tick) {
            heard.push_back({found->second.chunk, by.channel, by.key, found->second.tick, by.tick});
        }
        sounding.erase(found);
    };
    for (const Message& message : merged) {
        if (message.aloneOnly && !perTrack) continue;
        const Key key{perTrack ? message.chunk : 0, message.channel, message.key};
        if (message.strike) {
            const auto found = sounding.find(key);
            if (found != sounding.end() && found->second.time < message.time) cutAt[key] = message.time;
            end(key, message);
            sounding[key] = {message.time, message.tick, message.chunk};
            continue;
        }
        const auto cut = cutAt.find(key);
        const bool taken = cut != cutAt.end() && cut->second == message.time && !message.aloneOnly;
        if (cut != cutAt.end()) cutAt.erase(cut);
        if (!taken) end(key, message);
    }
    for (const auto& [key, struck] : sounding) {
        const Tick last = struck.chunk < m_trackEnds.size() ? m_trackEnds[struck.chunk] : struck.tick;
        if (struck.tick < last) heard.push_back({struck.chunk, std::get<1>(key), std::get<2>(key), struck.tick, last});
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
    const auto count = [](const std::vector<Heard>& notes) {
        std::map<Heard, int> counted;
        for (Heard note : notes) {
            note.chunk = 0;
            ++counted[note];
        }
        return counted;
    };
    auto together = count(Hear(merged, false));
    std::size_t cut = 0;
    // Each track alone sounds its notes as the import makes them.
    for (Heard note : Hear(merged, true)) {
        note.chunk = 0;
        if (const auto found = together.find(note); found != together.end() && found->second > 0) {
            --found->second;
        } else {
            ++cut;
        }
    }
    return cut;
}

} // namespace qs
