#include "qscore/tools/tiewarningcallback.h"

#include <array>
#include <memory>

#include "qscore/context/iconfig.h"
#include "qscore/context/iqscontext.h"

namespace qs {
namespace {

struct TieRule {
    const char* text;
    // Empty: a refusal, told and not asked.
    const char* key;
};

constexpr std::array<TieRule, 8> kTieRules{{
    {"Left note already tied.", nullptr},
    {"Right note already tied.", nullptr},
    {"All objects must be on the same track.", nullptr},
    {"All objects must be on the same stave.", nullptr},
    {"Notes have different pitches. The second note will play as a tied note and its pitch ignored. Tie anyway?",
     "Warnings.TieDifferentPitchNotes"},
    {"Notes have same positon on scale, but different pitch. The second note will play as a tied note and its "
     "pitch ignored. Tie anyway?",
     "Warnings.TieDifferentSharpOrFlatNotes"},
    {"Notes are not consecutive. Tie anyway?", "Warnings.TieUnconsecutiveNotes"},
    {"A note cannot be tied to itself.", nullptr},
}};

} // namespace

std::function<bool(TieWarning)> MakeTieWarningCallback(IQSContext* context, WarningFunction warning)
{
    return [context, warning = std::move(warning)](TieWarning code) {
        const int index = static_cast<int>(code);
        if (index < 0 || index >= static_cast<int>(kTieRules.size()) || !warning) return false;
        const TieRule& rule = kTieRules[static_cast<std::size_t>(index)];
        if (rule.key == nullptr) {
            (void)warning(
                rule.text, IQSBaseWindow::CanDisableWarning::No, [] { return true; }, [](bool) {});
            return false;
        }
        const std::string key = rule.key;
        const auto isEnabled = [context, key] {
            const auto config = context != nullptr ? context->GetConfig() : nullptr;
            return config == nullptr || config->GetBool(key, true);
        };
        const auto setEnabled = [context, key](bool enabled) {
            if (const auto config = context != nullptr ? context->GetConfig() : nullptr) config->SetBool(key, enabled);
        };
        return warning(rule.text, IQSBaseWindow::CanDisableWarning::Yes, isEnabled, setEnabled);
    };
}

} // namespace qs
