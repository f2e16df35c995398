#pragma once

#include "common/barbeattick.h"
#include "common/musictypes.h"

namespace qs {

class ControlFlags;
class ISong;
class ObjectList;

// Bar arithmetic over one song: its time signatures, its crotchet length and
// the default time signature of the control flags, so that
// every move by bars and beats numbers the bars as the status bar does.
class SongBars {
public:
    SongBars(const ISong& song, const ControlFlags& flags);

    // Counted from 0.
    [[nodiscard]] Bar TickToBar(Tick tick) const;
    // The first tick of the bar; 0 for any bar at or before the first.
    [[nodiscard]] Tick BarToTick(Bar bar) const;
    [[nodiscard]] BarBeatTick ToBarBeatTick(Tick tick) const;
    [[nodiscard]] Tick ToTick(const BarBeatTick& position) const;
    [[nodiscard]] Tick TicksPerBeatAt(Tick tick) const;
    [[nodiscard]] Tick TicksPerBarAt(Tick tick) const;
    // The bar and beat of the metre in force just before the tick: the
    // default time signature's before the first tick.
    [[nodiscard]] Tick TicksPerBarBefore(Tick tick) const;
    [[nodiscard]] Tick TicksPerBeatBefore(Tick tick) const;

private:
    const ObjectList& m_globals;
    Tick m_crotchet;
    int m_numerator{4};
    int m_denominator{4};
};

} // namespace qs
