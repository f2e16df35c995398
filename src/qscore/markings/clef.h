#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/clefscale.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/objectlist.h"
#include "qscore/base/scoreservices.h"
#include "qscore/layout/clefspacing.h"
#include "qscore/markings/iclefedit.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// The clef of one stave from its tick on. Every stave has one at tick 0, made
// with the stave; further ones are clef changes inside a line. It files with
// the key signatures, and a change to it lays the whole page out again.
class Clef final : public MusicObjectImpl, public ClefSpacing, public IClefEdit {
public:
    static constexpr int kMinScalePercent = kMinClefScalePercent;
    static constexpr int kMaxScalePercent = kMaxClefScalePercent;

    Clef(const ScoreServices& services, const std::weak_ptr<Stave>& stave, Tick tick, ClefType clef, int scalePercent);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] PitchType GetGroup() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] bool IsStaveAttribute() const override;
    [[nodiscard]] RuleMarkType GetRuleMarkType() const override;

    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    [[nodiscard]] bool HoldsSameValues(const MusicObjectImpl& other) const override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    // Records an undo copy when the type changes; sends no notice, the caller
    // lays the page out again.
    void SetClefType(ClefType type);
    [[nodiscard]] int GetScalePercent() const override { return ClefSpacing::GetScalePercent(); }
    // Kept within 10 to 200 percent; records an undo copy and announces the change.
    void SetScalePercent(int scalePercent) override;
    // Whether the clef may be dropped at the tick on the stave: the stave's
    // clef at tick 0 stays there, since pitch conversion needs one.
    [[nodiscard]] bool MayMoveTo(Tick tick, const std::shared_ptr<Stave>& stave) const override;
    // The stave's clef at tick 0 keeps its place and stave here too.
    void EditSelected(const data::EditSelectedArgs* args, const NoteEditTerms& terms) override;

private:
    [[nodiscard]] bool IsStavesFirstClef() const;
};

// The stave's first clef in tick order; empty when it has none.
[[nodiscard]] std::shared_ptr<Clef> FindClefOnStave(const ObjectList& keySigList, const Stave& stave);

} // namespace qs
