#pragma once

#include "qscore/tools/connectortool.h"

namespace qs {

// Beams notes together (tool number 10, inverted 11): a drag from one note
// to another, or a rubber band over the notes.
class BeamTool final : public ConnectorTool {
public:
    BeamTool(IQSContext* context, INotifier* notifier, WarningFunction warning, bool inverted);

    bool ConnectSelected() override;

protected:
    void ConnectTo(const std::shared_ptr<ITieable>& found) override;
};

} // namespace qs
