#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scaleregionappliesto.h"
#include "qscore/base/scoreservices.h"
#include "qscore/layout/scaleregionspacing.h"
#include "qscore/markings/iscaleregionedit.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// Changes the horizontal spacing of the music from its tick on: a width
// factor, absolute or as a percentage of the global width, that lasts to the
// end of the bar, of the line or of the song. It never has a track; without a
// stave it counts on every line.
class ScaleRegion final : public MusicObjectImpl, public ScaleRegionSpacing, public IScaleRegionEdit {
public:
    ScaleRegion(const ScoreServices& services, const std::weak_ptr<Stave>& stave, Tick tick, int factor,
                bool isRelative, ScaleRegionAppliesTo appliesTo);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] PitchType GetGroup() const override;
    [[nodiscard]] bool IsMovable() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    // The region changes the spacing of the lines, so a change lays the page out again.
    [[nodiscard]] bool IsStaveAttribute() const override;
    // From half a line gap left of the anchor to three and a half right of it,
    // one line gap above and below.
    void BuildUndoObject() override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void CopyFrom(const IPersistable& other) override;
    [[nodiscard]] bool HoldsSameValues(const MusicObjectImpl& other) const override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    [[nodiscard]] std::shared_ptr<Track> GetTrack() const override;
    void SetTrack(const std::shared_ptr<Track>& track) override;

    [[nodiscard]] const ScaleRegionSpacing& Spacing() const override { return *this; }
    // A factor below 1 is stored as 0.
    void SetFactor(int factor) override;
    void SetIsRelative(bool isRelative) override;
    void SetAppliesTo(ScaleRegionAppliesTo appliesTo) override;

private:
};

} // namespace qs
