/*
 * Converts between ticks and milliseconds by walking the tempo marks of an object list. The state
 * is a pair of points: m_segment, where the current tempo began, and m_next, where the next one
 * begins, with m_cursor on the first list entry not yet read. GetTime walks by tick and TickAtTime
 * by time, both through Advance; Reset puts the walk back at the front and measures the start
 * tick's offset.
 */
#include "qscore/play/timebeatconverter.h"

#include <cmath>
#include <optional>

#include "common/logger.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/itempoview.h"

namespace qs {

namespace {

constexpr double kMsPerMinute = 60000.0;

struct TempoChange {
    Tick tick;
    int tempo;
};

// Empty for a null entry, an object of another kind or one lacking either view, so that callers
// can pass over it.
std::optional<TempoChange> AsTempo(const ObjectList::value_type& entry)
{
    if (!entry.second || entry.second->GetObjectType() != ObjectType::Tempo) return std::nullopt;
    const auto* tempo = dynamic_cast<const ITempoView*>(entry.second.get());
    const auto* placed = dynamic_cast<const IPartOwner*>(entry.second.get());
    if (tempo == nullptr || placed == nullptr) return std::nullopt;
    return TempoChange{placed->GetTick(), tempo->GetTempo()};
}

} // namespace

TimeBeatConverter::TimeBeatConverter(const IQSContext* context, const ObjectList* globalList, Tick startTick)
    : m_context(context),
      m_globalList(globalList),
      m_startTick(startTick)
{
    Reset();
}

int TimeBeatConverter::DefaultTempo() const
{
    const int tempo = m_context->Services().GetControlFlags()->defaultTempo;
    return tempo > 0 ? tempo : kFallbackTempo;
}

void TimeBeatConverter::EnterSegment(const Point& start)
{
    m_segment = start;
    // A segment without ticks per millisecond would never end: a tempo of 0
    // (from a damaged file) plays at the default tempo.
    if (m_segment.tempo <= 0) {
        m_segment.tempo = DefaultTempo();
    }
    // With 480 ticks to a crotchet and a tempo of 120 this gives 480 * 120 / 60000 = 0.96 ticks
    // per millisecond.
    m_ticksPerMs =
        static_cast<double>(m_context->EditSettings().GetCrotchetDuration()) * m_segment.tempo / kMsPerMinute;
}

void TimeBeatConverter::EndOfMap()
{
    EnterSegment(m_next);
    // No mark follows the last segment, so the next change is put at the largest tick and time,
    // which ordinary queries stay below.
    m_next = {kEndTime, kEndTick, m_segment.tempo};
}

void TimeBeatConverter::Reset()
{
    // The tempo before the first mark is the one a new tempo mark gets.
    EnterSegment({0.0, 0, DefaultTempo()});
    m_cursor = m_globalList->begin();
    m_next = m_segment;
    // Several marks may stand at tick 0, and the last of them wins. The loop ends once m_next
    // holds a mark after tick 0, or the list runs out.
    while (m_cursor != m_globalList->end() && m_next.tick == 0) {
        const auto tempo = AsTempo(*m_cursor++);
        if (!tempo) {
            continue;
        }
        EnterSegment(m_next);
        m_next.tick = tempo->tick;
        m_next.time = (m_next.tick - m_segment.tick) / m_ticksPerMs;
        m_next.tempo = tempo->tempo;
    }
    if (m_next.tick == 0) {
        EndOfMap();
    }
    m_startOffset = 0;
    if (m_startTick > 0) {
        // GetTime counts from tick 0 and does not read the offset. The segment begins at tick 0
        // here, so the call cannot come back into Reset.
        m_startOffset = GetTime(m_startTick);
    }
}

template <typename Beyond>
void TimeBeatConverter::Advance(Beyond beyond)
{
    while (m_cursor != m_globalList->end() && beyond()) {
        const auto tempo = AsTempo(*m_cursor++);
        const double previousTime = m_next.time;
        // An entry that is no tempo leaves m_next alone: beyond() still holds, and the walk goes
        // on to the entry after it.
        EnterSegment(m_next);
        if (tempo) {
            m_next.tick = tempo->tick;
            m_next.time = (m_next.tick - m_segment.tick) / m_ticksPerMs + previousTime;
            m_next.tempo = tempo->tempo;
        }
    }
    if (beyond()) {
        EndOfMap();
    }
}

int TimeBeatConverter::GetTime(Tick tick, bool /*unused*/)
{
    if (tick < m_segment.tick) {
        Reset();
    }
    Advance([&] { return tick >= m_next.tick; });
    if (tick >= m_segment.tick && tick < m_next.tick) {
        return static_cast<int>((tick - m_segment.tick) / m_ticksPerMs + m_segment.time);
    }
    QS_LOG(error) << "Beat out of range";
    return 0;
}

Tick TimeBeatConverter::GetTick(int time, bool /*unused*/)
{
    const double t = static_cast<double>(time) + m_startOffset;
    if (t >= 0 && t < kEndTime) {
        const std::int64_t tick = TickAtTime(t);
        if (tick <= kEndTick) return static_cast<Tick>(tick);
    }
    QS_LOG(error) << "Time out of range";
    return 0;
}

std::int64_t TimeBeatConverter::GetLongTick(std::int64_t time)
{
    return TickAtTime(static_cast<double>(time) + m_startOffset);
}

std::int64_t TimeBeatConverter::TickAtTime(double t)
{
    if (m_segment.time > t) {
        Reset();
    }
    // The test for kEndTick keeps the last segment open, so that a time past kEndTime is still
    // reckoned at the last tempo.
    Advance([&] { return t >= m_next.time && m_next.tick != kEndTick; });
    // With 0.96 ticks per millisecond up to tick 960 (1000 ms) and 0.48 after it, 1500 ms gives
    // 960 + 500 * 0.48 = 1200. This rounds to the nearest tick, whereas GetTime truncates.
    return m_segment.tick + std::llround((t - m_segment.time) * m_ticksPerMs);
}

} // namespace qs
