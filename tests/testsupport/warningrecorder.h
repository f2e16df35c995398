#pragma once

#include <functional>
#include <vector>

#include "qscore/objects/beamwarning.h"
#include "qscore/objects/tiewarning.h"

namespace qs::test {

// Stands in for the message boxes of the connecting operations: records each
// warning code asked and gives the set answer.
class WarningRecorder {
public:
    std::function<bool(TieWarning)> TieAnswer(bool answer)
    {
        return [this, answer](TieWarning code) {
            asked.push_back(static_cast<int>(code));
            return answer;
        };
    }
    std::function<bool(BeamWarning)> BeamAnswer()
    {
        return [this](BeamWarning code) {
            asked.push_back(static_cast<int>(code));
            return true;
        };
    }

    std::vector<int> asked;
};

} // namespace qs::test
