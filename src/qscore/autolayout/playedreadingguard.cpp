#include "qscore/autolayout/playedreadingguard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>

namespace qs {

namespace {

// Rounds of giving bars back to the rounding before the whole stave and
// track is: each round a bar given back may leave a neighbour it sounds
// into busier, which the next round sees.
constexpr int kRounds = 8;

// The bar's count, found from the bar counted last: the values and rests of
// the notes are counted mostly bar after bar, and a search of the whole map
// for each was most of the guard's time.
int& CountNear(std::map<Bar, int>& counts, std::map<Bar, int>::iterator& near, Bar bar)
{
    if (near == counts.end() || near->first != bar)
        near = counts.emplace_hint(near == counts.end() ? near : std::next(near), bar, 0);
    return near->second;
}

int At(const std::map<Bar, int>& counts, Bar bar)
{
    const auto found = counts.find(bar);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

PlayedReadingGuard::PlayedReadingGuard(const PlayedReading& reading) : m_reading(reading) {}

void PlayedReadingGuard::AddNoteSigns(std::span<const Value> values, const std::vector<Tick>& cuts,
                                      std::map<Bar, int>& signs, std::map<Bar, int>::iterator& near) const
{
    for (const auto& [start, length, bar] : values) {
        const auto from = std::ranges::upper_bound(cuts, start);
        const auto to = std::ranges::lower_bound(cuts, start + length);
        const auto pieces = 1 + std::max<std::ptrdiff_t>(0, to - from);
        // Every piece but the note's last is tied on.
        CountNear(signs, near, bar) += 2 * static_cast<int>(pieces);
    }
    if (!values.empty()) --CountNear(signs, near, values.back().bar);
}

std::map<Bar, int> PlayedReadingGuard::SignsPerBar(const std::vector<QuantiseReading>& readings) const
{
    std::vector<Tick> cuts;
    cuts.reserve(2 * readings.size());
    std::vector<std::pair<Tick, Tick>> sounding;
    sounding.reserve(readings.size());
    // The values a note is written in are notes of their own when overlaps
    // are split: where one ends, the notes sounding with it are cut too.
    Tick lastStart = 0;
    // Each note's values, cut once for both the cuts and the count.
    std::vector<Value> values;
    values.reserve(2 * readings.size());
    std::vector<std::size_t> firstValue;
    firstValue.reserve(readings.size() + 1);
    for (const auto& reading : readings) {
        firstValue.push_back(values.size());
        if (reading.length <= 0) continue;
        cuts.push_back(reading.start);
        m_reading.ForEachValue(reading.start, reading.length, [&](Tick start, Tick length, Bar bar) {
            values.push_back({start, length, bar});
            cuts.push_back(start + length);
            lastStart = std::max(lastStart, start);
        });
        sounding.emplace_back(reading.start, reading.start + reading.length);
    }
    firstValue.push_back(values.size());
    // The split stops at the last start of the stave and track: the notes
    // sounding on from there stay whole, whatever ends among them.
    std::erase_if(cuts, [lastStart](Tick cut) { return cut > lastStart; });
    // Mostly in order already, where no note overlaps another.
    if (!std::ranges::is_sorted(cuts)) std::ranges::sort(cuts);
    cuts.erase(std::ranges::unique(cuts).begin(), cuts.end());
    std::map<Bar, int> signs;
    auto near = signs.end();
    for (std::size_t i = 0; i < readings.size(); ++i) {
        AddNoteSigns(std::span(values).subspan(firstValue[i], firstValue[i + 1] - firstValue[i]), cuts, signs, near);
    }
    // Rests stand where no note sounds, between the first note and the last.
    std::ranges::sort(sounding);
    if (!sounding.empty()) {
        Tick heldTo = sounding.front().second;
        for (const auto& [start, end] : sounding) {
            if (start > heldTo)
                m_reading.ForEachRest(heldTo, start, [&](Tick, Bar bar) { ++CountNear(signs, near, bar); });
            heldTo = std::max(heldTo, end);
        }
    }
    return signs;
}

std::map<Bar, int> PlayedReadingGuard::MergedApart(const std::vector<PlayedReading::Played>& notes) const
{
    const Tick apart = m_reading.Crotchet() / 8;
    std::vector<std::size_t> order(notes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return notes[i].grid.start; });
    std::map<Bar, int> merged;
    for (std::size_t k = 1; k < order.size(); ++k) {
        const auto& before = notes[order[k - 1]];
        const auto& note = notes[order[k]];
        if (note.grid.start == before.grid.start && note.start - before.start > apart)
            ++merged[m_reading.Bars()(note.grid.start).bar];
    }
    return merged;
}

void PlayedReadingGuard::Keep(const std::vector<PlayedReading::Played>& notes,
                              std::vector<QuantiseReading>& readings) const
{
    const auto rounding = [&](std::size_t i) { return notes[i].grid; };
    const auto same = [&](std::size_t i) {
        return readings[i].start == notes[i].grid.start && readings[i].length == notes[i].grid.length;
    };
    bool changed = false;
    for (std::size_t i = 0; i < notes.size() && !changed; ++i) changed = !same(i);
    if (!changed) return;
    std::vector<QuantiseReading> rounded(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) rounded[i] = rounding(i);
    const auto roundedSigns = SignsPerBar(rounded);
    const auto allowed = MergedApart(notes);
    const auto& bars = m_reading.Bars();
    for (int round = 0; round < kRounds; ++round) {
        const auto signs = SignsPerBar(readings);
        std::set<Bar> over;
        for (const auto& [bar, count] : signs) {
            if (count > At(roundedSigns, bar) + At(allowed, bar)) over.insert(bar);
        }
        if (over.empty()) return;
        // A note given back that sounds in a bar over the bound, as read or
        // as the rounding writes it.
        const auto touches = [&](const QuantiseReading& reading) {
            const Bar first = bars(reading.start).bar;
            const Bar last = bars(reading.start + std::max<Tick>(1, reading.length) - 1).bar;
            const auto found = over.lower_bound(first);
            return found != over.end() && *found <= last;
        };
        bool gaveBack = false;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            if (same(i) || !(touches(readings[i]) || touches(rounded[i]))) continue;
            readings[i] = rounded[i];
            gaveBack = true;
        }
        if (!gaveBack) break;
    }
    readings = std::move(rounded);
}

} // namespace qs
