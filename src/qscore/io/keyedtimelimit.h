#pragma once

#include <cstdint>

#include "qscore/io/filetime.h"

namespace qs {

// Whether a MIDI file's time lies past the last tick a list key holds, as
// IsPastLastKeyedTick says, answered by one comparison of whole numbers: a
// load asks it of every event of the file, twice. The answer grows with the
// time, so the first time past is found once for the load's scale.
class KeyedTimeLimit {
public:
    explicit KeyedTimeLimit(double scale);

    [[nodiscard]] bool IsPast(std::int64_t time) const
    {
        return m_asked ? IsPastLastKeyedTick(time, m_scale) : time >= m_firstPast;
    }

private:
    double m_scale;
    // A scale that is not a positive number is asked as it stands.
    bool m_asked{false};
    std::int64_t m_firstPast{0};
};

} // namespace qs
