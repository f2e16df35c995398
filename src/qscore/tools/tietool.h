#pragma once

#include "qscore/tools/connectortool.h"

namespace qs {

// Joins two notes with a tie (tool number 4, inverted 5): a drag from one to
// the other, in either direction, or a rubber band over the notes.
class TieTool final : public ConnectorTool {
public:
    TieTool(IQSContext* context, INotifier* notifier, WarningFunction warning, bool inverted);

    bool ConnectSelected() override;

protected:
    void ConnectTo(const std::shared_ptr<ITieable>& found) override;
};

} // namespace qs
