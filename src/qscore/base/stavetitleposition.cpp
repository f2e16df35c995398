/*
 * Turns stave title positions into their stored names and back through one table.
 */
#include "qscore/base/stavetitleposition.h"

#include <array>

#include "common/enumname.h"

namespace qs {

namespace {
// The order must follow the enum's values, since an entry's index is cast straight to the
// position.
constexpr std::array<const char*, 4> kPositionNames{"Above", "Below", "Left", "Disabled"};
}

std::string ToString(StaveTitlePosition position) { return EnumName(position, kPositionNames); }

StaveTitlePosition StaveTitlePositionFromName(const std::string& name)
{
    for (unsigned i = 0; i < kPositionNames.size(); ++i) {
        if (name == kPositionNames[i]) return static_cast<StaveTitlePosition>(i);
    }
    return StaveTitlePosition::Disabled;
}

} // namespace qs
