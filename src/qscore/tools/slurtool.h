#pragma once

#include "qscore/tools/connectortool.h"

namespace qs {

// Joins two notes with a slur (tool number 6, inverted 7): a drag from one to
// the other, in either direction, or a rubber band over the notes.
class SlurTool final : public ConnectorTool {
public:
    SlurTool(IQSContext* context, INotifier* notifier, WarningFunction warning, bool inverted);

    bool ConnectSelected() override;

protected:
    void ConnectTo(const std::shared_ptr<ITieable>& found) override;
};

} // namespace qs
