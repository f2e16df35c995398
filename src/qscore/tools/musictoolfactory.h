#pragma once

#include <functional>
#include <memory>

#include "qscore/tools/warningfunction.h"

namespace qs {

class IMusicTool;
class INotifier;
class IQSContext;

// The tool of a number from 1 (Pointer) to 14 (Text); empty for any other number.
[[nodiscard]] std::shared_ptr<IMusicTool> CreateMusicTool(IQSContext* context, INotifier* notifier,
                                                          const WarningFunction& warning, int toolType);

// What builds the tool of a number for the tool manager: the factory above.
using MusicToolFactory =
    std::function<std::shared_ptr<IMusicTool>(IQSContext*, INotifier*, const WarningFunction&, int toolType)>;

} // namespace qs
