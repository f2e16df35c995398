#pragma once

#include <array>
#include <memory>

#include "qscore/objects/itieable.h"

namespace qs {

// One of the six curve links of a score object, and the link at the
// connector's other end that points back at it.
struct ConnectorSide {
    std::shared_ptr<ITieable> (ITieable::*get)() const;
    void (ITieable::*clear)(const std::shared_ptr<ITieable>&);
    void (ITieable::*clearOpposite)(const std::shared_ptr<ITieable>&);
    // A left connector starts at the other object; a right one ends there.
    bool isLeft;

    // Tie left and right, slur left and right, tuplet left and right.
    static constexpr std::array<ConnectorSide, 6> All()
    {
        return {{
            {&ITieable::GetTieLeft, &ITieable::SetTieLeft, &ITieable::SetTieRight, true},
            {&ITieable::GetTieRight, &ITieable::SetTieRight, &ITieable::SetTieLeft, false},
            {&ITieable::GetSlurLeft, &ITieable::SetSlurLeft, &ITieable::SetSlurRight, true},
            {&ITieable::GetSlurRight, &ITieable::SetSlurRight, &ITieable::SetSlurLeft, false},
            {&ITieable::GetTripletLeft, &ITieable::SetTripletLeft, &ITieable::SetTripletRight, true},
            {&ITieable::GetTripletRight, &ITieable::SetTripletRight, &ITieable::SetTripletLeft, false},
        }};
    }
};

} // namespace qs
