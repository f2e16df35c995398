/*
 * Builds two functions over one configuration key; both fetch the configuration again at each
 * call, so the context must outlive them.
 */
#include "qscore/tools/configwarningswitch.h"

#include <utility>

#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"

namespace qs {

ConfigWarningSwitch MakeConfigWarningSwitch(IQSContext* context, std::string key)
{
    ConfigWarningSwitch result;
    result.isEnabled = [context, key] {
        const auto config = context ? context->Services().GetConfig() : nullptr;
        // Without a context or a configuration the warning shows.
        return !config || config->GetBool(key, true);
    };
    // The key may be moved here because the first lambda already holds its copy.
    result.setEnabled = [context, key = std::move(key)](bool enabled) {
        if (const auto config = context ? context->Services().GetConfig() : nullptr) config->SetBool(key, enabled);
    };
    return result;
}

} // namespace qs
