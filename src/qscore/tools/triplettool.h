#pragma once

#include "common/musictypes.h"
#include "qscore/tools/connectortool.h"

namespace qs {

class ISelectList;

// Makes a tuplet (tool number 8, inverted 9) over two notes dragged between, or over the
// notes of a rubber band: the tuplet dialog first offers the bracket, with
// the number of steps of the first note's length between the two ends.
class TripletTool final : public ConnectorTool {
public:
    TripletTool(IQSContext* context, INotifier* notifier, WarningFunction warning, bool inverted);

    bool ConnectSelected() override;

protected:
    void ConnectTo(const std::shared_ptr<ITieable>& found) override;

private:
    // Offers the bracket from first to last in the tuplet dialog and, when
    // confirmed, makes the tuplet over the objects of the list.
    void Tupletise(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last, Tick step,
                   ISelectList& list);
};

} // namespace qs
