#include "qscore/play/trackedproxy.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <ranges>
#include <tuple>
#include <utility>

namespace qs {

namespace {

using Messages = std::vector<TrackedProxy>;

bool IsNoteMessage(const EventProxy& proxy, int kind)
{
    return proxy.m_bytes.size() >= 2 && proxy.m_bytes.front() < 0xF0 && (proxy.m_bytes.front() & 0xF0) == kind;
}

// A key of a channel of a device, and the place of the track that strikes or lets it go.
using KeyOfTrack = std::tuple<bool, int, int, int>;

KeyOfTrack KeyOf(const TrackedProxy& message)
{
    const auto& bytes = message.proxy.m_bytes;
    return {message.proxy.m_deviceFlag, bytes[0] & 0x0F, bytes[1], message.track};
}

// Whether a track before the note-off's strikes its key at the instant; strikes sorted.
bool StruckBefore(const TrackedProxy& noteOff, const std::vector<KeyOfTrack>& strikes)
{
    auto key = KeyOf(noteOff);
    const int track = std::get<3>(key);
    std::get<3>(key) = std::numeric_limits<int>::min();
    const auto first = std::ranges::lower_bound(strikes, key);
    return first != strikes.end() && std::get<0>(*first) == std::get<0>(key) &&
           std::get<1>(*first) == std::get<1>(key) && std::get<2>(*first) == std::get<2>(key) &&
           std::get<3>(*first) < track;
}

// One instant's messages, [begin, end), note-offs first as the sort leaves them.
void OrderInstant(Messages::iterator begin, Messages::iterator end, std::vector<KeyOfTrack>& strikes)
{
    if (!IsNoteMessage(begin->proxy, 0x80)) {
        return;
    }
    strikes.clear();
    for (auto it = begin; it != end; ++it) {
        if (IsNoteMessage(it->proxy, 0x90)) {
            strikes.push_back(KeyOf(*it));
        }
    }
    if (strikes.empty()) {
        return;
    }
    std::ranges::sort(strikes);
    // Each message's place in the instant: rank, then track, then a track's
    // note-offs before its strikes. Only an instant that needs it is placed again.
    const auto late = [&strikes](const TrackedProxy& message) {
        return IsNoteMessage(message.proxy, 0x80) && StruckBefore(message, strikes);
    };
    if (std::none_of(begin, end, late)) {
        return;
    }
    std::vector<std::pair<std::tuple<int, int, int>, TrackedProxy>> placed;
    placed.reserve(static_cast<std::size_t>(std::distance(begin, end)));
    for (auto it = begin; it != end; ++it) {
        const int rank = PlayRank(it->proxy);
        const auto place = late(*it)   ? std::tuple(2, it->track, 0)
                           : rank == 2 ? std::tuple(2, it->track, 1)
                                       : std::tuple(rank, 0, 0);
        placed.emplace_back(place, std::move(*it));
    }
    std::ranges::stable_sort(placed, {}, &std::pair<std::tuple<int, int, int>, TrackedProxy>::first);
    std::ranges::move(placed | std::views::values, begin);
}

} // namespace

void SortForPlay(Messages& messages)
{
    std::ranges::stable_sort(messages, PlaysBefore, &TrackedProxy::proxy);
    std::vector<KeyOfTrack> strikes;
    for (auto begin = messages.begin(); begin != messages.end();) {
        const int time = begin->proxy.m_time;
        const auto end =
            std::find_if(begin, messages.end(), [time](const TrackedProxy& m) { return m.proxy.m_time != time; });
        OrderInstant(begin, end, strikes);
        begin = end;
    }
}

} // namespace qs
