#pragma once

#include <cstdint>

#include "common/musictypes.h"
#include "qscore/base/objectlist.h"

namespace qs {

class IQSContext;

// Song positions (ticks) to milliseconds and back under the tempo marks of a
// song's global list. It walks the list forward as queries move forward,
// keeping the tempo segment it is in, so rising queries cost a constant
// amount each; a query behind the current segment starts again from tick 0.
// Built for one play or record run; edits of the list while it lives are not seen.
class TimeBeatConverter {
public:
    TimeBeatConverter(const IQSContext* context, const ObjectList* globalList, Tick startTick);

    // The tick sounding time milliseconds after the start tick; 0 (logged) out of range.
    [[nodiscard]] Tick GetTick(int time, bool unused = false);
    // The same in 64 bits and without an end, the last tempo going on for
    // ever: for input times that may lie beyond any song.
    [[nodiscard]] std::int64_t GetLongTick(std::int64_t time);
    // Milliseconds from tick 0 to the tick, truncated; 0 (logged) out of range.
    [[nodiscard]] int GetTime(Tick tick, bool unused = false);
    // Back to tick 0.
    void Reset();

private:
    struct Point {
        double time{0};
        Tick tick{0};
        int tempo{0};
    };
    static constexpr Tick kEndTick = 2147483647;
    static constexpr double kEndTime = 2147483647.0;
    static constexpr int kFallbackTempo = 120;

    [[nodiscard]] int DefaultTempo() const;

    void EnterSegment(const Point& start);
    // The tick t milliseconds after tick 0, the last segment going on past the map's end.
    [[nodiscard]] std::int64_t TickAtTime(double t);
    void EndOfMap();
    // Moves on while beyond(next change) holds and the list has entries.
    template <typename Beyond>
    void Advance(Beyond beyond);

    double m_ticksPerMs{0};
    const IQSContext* m_context;
    const ObjectList* m_globalList;
    ObjectList::const_iterator m_cursor;
    Point m_segment;
    Point m_next;
    Tick m_startTick;
    int m_startOffset{0};
};

} // namespace qs
