#pragma once

#include <memory>
#include <string>

#include "qscore/markings/jumpimpl.h"

namespace qs {

// Custom space: blank room on every stave of a line at its tick, as wide as
// its pad space in half staff spaces. Like a bar mark it has only a tick and
// lives in the song's global list.
class Pad final : public JumpImpl {
public:
    Pad(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
        gsl::not_null<IUndoManager*> undoManager, Tick tick, int padSpace);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    // The space widens its line, so moving it lays the page out again.
    [[nodiscard]] bool IsStaveAttribute() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;

    // In half staff spaces; never below 0, so a line never runs backwards.
    [[nodiscard]] int GetPadSpace() const { return m_padSpace; }

private:
    int m_padSpace;
};

} // namespace qs
