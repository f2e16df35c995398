#pragma once

#include <map>
#include <span>
#include <vector>

#include "common/musictypes.h"
#include "qscore/autolayout/playedreading.h"
#include "qscore/objects/quantisereading.h"

namespace qs {

// The last word on a stave and track read from how it was played: no bar is
// written with more signs than the grid's own rounding writes it with. The
// one bar that may take more is one where the rounding writes notes struck
// more than a demisemiquaver apart at one start; there each note the reading
// sets apart may cost one sign more. A bar over that bound is written as the
// rounding writes it, with every note that sounds in it.
class PlayedReadingGuard {
public:
    // The reading's values, rests and bars count the signs.
    explicit PlayedReadingGuard(const PlayedReading& reading);

    // `readings` go with `notes`, in the notes' order (their played starts).
    void Keep(const std::vector<PlayedReading::Played>& notes, std::vector<QuantiseReading>& readings) const;

    // Notes, rests and ties the page takes in each bar for the notes written
    // so: each note cut into values at bar lines, each value cut again where
    // another note starts or ends within it (as overlaps are split), tied on,
    // and the gaps where nothing sounds filled with rests.
    [[nodiscard]] std::map<Bar, int> SignsPerBar(const std::vector<QuantiseReading>& readings) const;

private:
    // For each bar, the notes the rounding writes at one start with a note
    // struck more than a demisemiquaver before them.
    [[nodiscard]] std::map<Bar, int> MergedApart(const std::vector<PlayedReading::Played>& notes) const;
    // One of the values a note is written in, at bar lines.
    struct Value {
        Tick start;
        Tick length;
        Bar bar;
    };
    // `values`: one note's, in order; `near`: the bar counted last, where
    // the next count mostly goes.
    void AddNoteSigns(std::span<const Value> values, const std::vector<Tick>& cuts, std::map<Bar, int>& signs,
                      std::map<Bar, int>::iterator& near) const;
    void AddRestSigns(Tick from, Tick to, std::map<Bar, int>& signs) const;

    const PlayedReading& m_reading;
};

} // namespace qs
