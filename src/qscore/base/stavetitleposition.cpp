#include "qscore/base/stavetitleposition.h"

#include <array>

#include "common/enumname.h"

namespace qs {

namespace {
constexpr std::array<const char*, 4> kNames{"Above", "Below", "Left", "Disabled"};
}

std::string ToString(StaveTitlePosition position) { return EnumName(position, kNames); }

StaveTitlePosition StaveTitlePositionFromName(const std::string& name)
{
    for (unsigned i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<StaveTitlePosition>(i);
    }
    return StaveTitlePosition::Disabled;
}

} // namespace qs
