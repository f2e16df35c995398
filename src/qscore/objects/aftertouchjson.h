#pragma once

#include <map>
#include <string>

#include "common/musictypes.h"

namespace qs {

// The property map of one after-touch entry of a note: "id", "m_pressure" and
// "m_tick" (the offset from the note's start), each in decimal.
std::map<std::string, std::string> AfterTouchJson(unsigned id, Tick tick, int pressure);

} // namespace qs
