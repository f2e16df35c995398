#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/musictypes.h"
#include "qscore/objects/quantisereading.h"

namespace qs {

// How the visual quantise writes the notes of one stave and track. Each note
// is written as the grid's own rounding writes it, bar by bar, wherever that
// bar is right; only a bar the rounding writes plainly wrong is read again
// from how the notes were played. A bar is plainly wrong where the rounding
// writes two notes played apart at one start, puts a note at or after the
// start of the note played after it, lets a note run over the next one that
// it was not held under (sounding past the middle of it), or writes notes
// struck together at different starts or, let go together, with different
// values.
class PlayedReading {
public:
    // A note as played, and as the grid's rounding writes it.
    struct Played {
        std::int64_t start{0};
        std::int64_t length{0};
        QuantiseReading grid;
    };
    // The bar a tick stands in, and what is left of it from there.
    struct BarPlace {
        Bar bar{0};
        Tick start{0};
        Tick room{0};
    };
    using BarAt = std::function<BarPlace(Tick)>;

    // `staccato`: what the rounding adds to a played length before it
    // rounds it; a note read anew is held to the same compensation.
    PlayedReading(Tick crotchet, BarAt barAt, Tick staccato = 0);

    // One reading per note; the notes come in order of their played starts.
    // `written`: every note lies on the finest step and sounds one value
    // exactly, as only written music does.
    [[nodiscard]] std::vector<QuantiseReading> Read(const std::vector<Played>& notes, bool written) const;

    // Whether a note starts on the finest step and sounds exactly one value.
    [[nodiscard]] static bool IsExact(std::int64_t start, std::int64_t length, Tick crotchet);

    // The values the visual quantise cuts a note written from `start` into
    // at bar lines: at each place the longest plain value on a multiple of
    // itself that fits the bar and what is left, a dotted one only to finish
    // the note. Called with each value's start and length.
    template <class Function>
    void ForEachValue(Tick start, Tick length, Function onValue) const;
    // The rests the rests step fills a gap with: at each place the longest
    // plain rest on a multiple of itself that fits the bar and the gap.
    // Called with each rest's start.
    template <class Function>
    void ForEachRest(Tick from, Tick to, Function onRest) const;
    [[nodiscard]] const BarAt& Bars() const { return m_barAt; }
    [[nodiscard]] Tick Crotchet() const { return m_crotchet; }

    // A value, in whole ticks at this crotchet, and whether it is plain.
    struct HeldValue {
        Tick ticks;
        bool plain;
    };

private:
    // The notes struck together: index ranges into the notes, in order.
    struct Chord {
        std::size_t first{0};
        std::size_t end{0};
    };

    [[nodiscard]] std::vector<Chord> Chords(const std::vector<Played>& notes) const;
    [[nodiscard]] std::vector<Tick> RuledStarts(const std::vector<Played>& notes, const std::vector<Chord>& chords,
                                                bool written) const;
    [[nodiscard]] Tick RuledLength(const Played& note, Tick start, const Tick* next, std::int64_t underPast,
                                   bool written) const;
    // The notes, rests and ties the page takes for a note written from
    // `start`, and for the rests of a gap.
    [[nodiscard]] int NoteSigns(Tick start, Tick length) const;
    [[nodiscard]] int RestSigns(Tick from, Tick to) const;
    [[nodiscard]] static std::int64_t HeldUnderPast(const std::vector<Played>& notes, const Chord& chord);

    Tick m_crotchet;
    BarAt m_barAt;
    Tick m_staccato;
    // The plain and dotted values that are whole ticks at this crotchet,
    // shortest first: read once for all the notes.
    std::vector<HeldValue> m_values;
};

template <class Function>
void PlayedReading::ForEachValue(Tick start, Tick length, Function onValue) const
{
    const Tick shortest = std::max<Tick>(1, m_crotchet / 16);
    const Tick longest = 8 * m_crotchet;
    for (Tick pos = start, remaining = length; remaining > 0;) {
        const BarPlace place = m_barAt(pos);
        const Tick offset = pos - place.start;
        const auto firstFitting = [&](auto fits) {
            Tick value = longest;
            while (value > shortest && !fits(value)) value /= 2;
            return value;
        };
        const Tick plain = firstFitting([&](Tick d) { return offset % d == 0 && d <= place.room && d <= remaining; });
        const Tick dotted =
            firstFitting([&](Tick g) { return offset % g == 0 && 3 * g / 2 <= place.room && 3 * g / 2 <= remaining; });
        const bool finishes = dotted >= plain && 3 * dotted / 2 == remaining && 3 * dotted / 2 <= place.room;
        const Tick piece = std::max<Tick>(1, finishes ? 3 * dotted / 2 : plain);
        onValue(pos, piece, place.bar);
        pos += piece;
        remaining -= piece;
    }
}

template <class Function>
void PlayedReading::ForEachRest(Tick from, Tick to, Function onRest) const
{
    const Tick grid = std::max<Tick>(1, FinestWrittenStep(m_crotchet));
    Tick position = (from + grid / 2) / grid * grid;
    Tick left = std::min((to - from + grid / 2) / grid * grid, (to + grid / 2) / grid * grid - position);
    while (left > 0) {
        const BarPlace place = m_barAt(position);
        const Tick offset = position - place.start;
        Tick size = 4 * m_crotchet;
        while (size > grid && !(offset % size == 0 && size <= place.room && size <= left)) size /= 2;
        if (place.room > 0) size = std::min(size, place.room);
        size = std::max<Tick>(1, size);
        if (size >= m_crotchet / 16) onRest(position, place.bar);
        position += size;
        left -= size;
    }
}

} // namespace qs
