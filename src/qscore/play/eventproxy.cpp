#include "qscore/play/eventproxy.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <ranges>
#include <tuple>
#include <utility>

namespace qs {

namespace {

using Messages = std::vector<EventProxy>;

bool IsNoteMessage(const EventProxy& proxy, int kind)
{
    return proxy.m_bytes.size() >= 2 && proxy.m_bytes.front() < 0xF0 && (proxy.m_bytes.front() & 0xF0) == kind;
}

// A key of a channel of a device, and the place of the track that strikes or lets it go.
using KeyOfTrack = std::tuple<bool, int, int, int>;

KeyOfTrack KeyOf(const EventProxy& message)
{
    const auto& bytes = message.m_bytes;
    return {message.m_deviceFlag, bytes[0] & 0x0F, bytes[1], message.m_track};
}

bool SameKey(const EventProxy& a, const EventProxy& b)
{
    return a.m_deviceFlag == b.m_deviceFlag && (a.m_bytes[0] & 0x0F) == (b.m_bytes[0] & 0x0F) &&
           a.m_bytes[1] == b.m_bytes[1];
}

// Whether a track before the note-off's strikes its key at the instant; strikes sorted.
bool StruckBefore(const EventProxy& noteOff, const std::vector<KeyOfTrack>& strikes)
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
    if (!IsNoteMessage(*begin, 0x80)) {
        return;
    }
    strikes.clear();
    for (auto it = begin; it != end; ++it) {
        if (IsNoteMessage(*it, 0x90)) {
            strikes.push_back(KeyOf(*it));
        }
    }
    if (strikes.empty()) {
        return;
    }
    std::ranges::sort(strikes);
    const auto late = [&strikes](const EventProxy& message) {
        return IsNoteMessage(message, 0x80) && StruckBefore(message, strikes);
    };
    if (std::none_of(begin, end, late)) {
        return;
    }
    // A late note-off goes right after the last strike of its key by a track
    // before its own. Nothing else moves: each note keeps the program sent
    // before it, of its own track or of another that sounds on its channel.
    const auto size = static_cast<std::size_t>(std::distance(begin, end));
    const auto at = [begin](std::size_t i) -> EventProxy& { return begin[static_cast<std::ptrdiff_t>(i)]; };
    // (the strike it follows, the note-off)
    std::vector<std::pair<std::size_t, std::size_t>> moves;
    std::vector<bool> moved(size);
    for (std::size_t i = 0; i < size && IsNoteMessage(at(i), 0x80); ++i) {
        if (!late(at(i))) {
            continue;
        }
        std::size_t strike = i;
        for (std::size_t j = i + 1; j < size; ++j) {
            if (IsNoteMessage(at(j), 0x90) && at(j).m_track < at(i).m_track && SameKey(at(j), at(i))) {
                strike = j;
            }
        }
        moves.emplace_back(strike, i);
        moved[i] = true;
    }
    std::ranges::stable_sort(moves, {}, &std::pair<std::size_t, std::size_t>::first);
    std::vector<EventProxy> placed;
    placed.reserve(size);
    auto move = moves.begin();
    for (std::size_t i = 0; i < size; ++i) {
        if (!moved[i]) {
            placed.push_back(std::move(at(i)));
        }
        for (; move != moves.end() && move->first == i; ++move) {
            placed.push_back(std::move(at(move->second)));
        }
    }
    std::ranges::move(placed, begin);
}

} // namespace

int PlayRank(const EventProxy& proxy)
{
    if (proxy.m_bytes.empty()) {
        return 1;
    }
    const int status = proxy.m_bytes.front();
    if (status >= 0xF0) {
        return 1;
    }
    switch (status & 0xF0) {
    case 0x80:
        return 0;
    case 0x90:
    case 0xC0:
        return 2;
    default:
        return 1;
    }
}

bool PlaysBefore(const EventProxy& a, const EventProxy& b)
{
    if (a.m_time != b.m_time) {
        return a.m_time < b.m_time;
    }
    return PlayRank(a) < PlayRank(b);
}

void SortForPlay(Messages& messages)
{
    std::ranges::stable_sort(messages, PlaysBefore);
    std::vector<KeyOfTrack> strikes;
    for (auto begin = messages.begin(); begin != messages.end();) {
        const int time = begin->m_time;
        const auto end = std::find_if(begin, messages.end(), [time](const EventProxy& m) { return m.m_time != time; });
        OrderInstant(begin, end, strikes);
        begin = end;
    }
}

} // namespace qs
