#pragma once

#include <expected>
#include <functional>
#include <optional>
#include <string>

#include "common/error.h"
#include "qscore/autolayout/autolayout.h"

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::dlg {

struct AutoLayoutArgs;

// Why the options chosen cannot run, or nothing: a quantise with Automatic
// unticked and no resolution chosen would quantise nothing and say nothing.
[[nodiscard]] std::optional<std::string> AutoLayoutRefusal(const AutoLayoutArgs& options);

// Auto Layout... once its dialog is accepted: the automatic layout runs over
// the selection of the context's song with the context's settings, note
// names and edit mode. Nothing runs while the song plays; an error when
// there is no song or the run could not be made.
std::expected<void, Error> RunAutoLayoutCommand(IQSContext& context, const AutoLayoutArgs& options,
                                                const std::function<void(const std::string&)>& progress,
                                                const AutoLayout::BeamWarningCallback& beamWarning);

} // namespace qs::dlg
