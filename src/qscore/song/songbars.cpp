/*
 * Answers bar and beat questions for one song by handing its global list, crotchet length and
 * default metre to the free functions of the bar arithmetic, with a separate path for the metre
 * just before a tick.
 */
#include "qscore/song/songbars.h"

#include "qscore/context/controlflags.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

// Before the first tick only the default time signature counts.
const ObjectList& NoTimeSignatures()
{
    static const ObjectList none;
    return none;
}

} // namespace

// The global list is held by reference, so later time signature edits are seen and the song must
// outlive this object. The crotchet and the default metre are copied once.
SongBars::SongBars(const ISong& song, const ControlFlags& flags)
    : m_globals(song.GetGlobalList()),
      m_crotchet(song.GetCrotchetDuration()),
      m_numerator(flags.defaultNumerator),
      m_denominator(flags.defaultDenominator)
{}

Bar SongBars::TickToBar(Tick tick) const
{
    return qs::TickToBar(m_globals, tick, m_crotchet, m_numerator, m_denominator);
}

Tick SongBars::BarToTick(Bar bar) const
{
    return qs::BarToTick(m_globals, bar, m_crotchet, m_numerator, m_denominator);
}

BarBeatTick SongBars::ToBarBeatTick(Tick tick) const
{
    return TickToBarBeatTick(m_globals, tick, m_crotchet, m_numerator, m_denominator);
}

Tick SongBars::ToTick(const BarBeatTick& position) const
{
    return BarBeatTickToTick(m_globals, position, m_crotchet, m_numerator, m_denominator);
}

Tick SongBars::TicksPerBeatAt(Tick tick) const
{
    return qs::TicksPerBeatAt(m_globals, tick, m_crotchet, m_denominator);
}

Tick SongBars::TicksPerBarAt(Tick tick) const
{
    return qs::TicksPerBarAt(m_globals, tick, m_crotchet, m_numerator, m_denominator);
}

Tick SongBars::TicksPerBarBefore(Tick tick) const
{
    // Where a new metre starts at tick 1920, tick 1919 is asked, which still has the old one. At
    // tick 0 the empty list keeps a time signature at the very start from counting.
    return tick > 0 ? TicksPerBarAt(tick - 1)
                    : qs::TicksPerBarAt(NoTimeSignatures(), 0, m_crotchet, m_numerator, m_denominator);
}

Tick SongBars::TicksPerBeatBefore(Tick tick) const
{
    return tick > 0 ? TicksPerBeatAt(tick - 1) : qs::TicksPerBeatAt(NoTimeSignatures(), 0, m_crotchet, m_denominator);
}

} // namespace qs
