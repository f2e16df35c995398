#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/layout/padspacing.h"
#include "qscore/markings/jumpimpl.h"
#include "qscore/objects/ipadedit.h"

namespace qs {

// Custom space: blank room on every stave of a line at its tick, as wide as
// its pad space in half staff spaces. Like a bar mark it has only a tick and
// lives in the song's global list. On the screen, while layout marks are
// shown, a left arrow moves it and a right arrow stretches it.
class Pad final : public JumpImpl, public PadSpacing, public IPadEdit {
public:
    Pad(const ScoreServices& services, Tick tick, int padSpace);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    // The space widens its line, so moving it lays the page out again.
    [[nodiscard]] bool IsStaveAttribute() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;

    [[nodiscard]] int GetPadSpace() const override { return PadSpacing::GetPadSpace(); }
    // A new width from a stretch, at least 1, as an undoable change; nothing
    // when the width stays. A width is never below 0, so a line never runs
    // backwards.
    void Stretch(int padSpace) override;
};

} // namespace qs
