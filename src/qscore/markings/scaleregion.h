#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scaleregionappliesto.h"
#include "qscore/base/scoreservices.h"
#include "qscore/layout/iscaleregionspacing.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// Changes the horizontal spacing of the music from its tick on: a width
// factor, absolute or as a percentage of the global width, that lasts to the
// end of the bar, of the line or of the song. It never has a track; without a
// stave it counts on every line.
class ScaleRegion final : public MusicObjectImpl, public IScaleRegionSpacing {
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
    [[nodiscard]] geom::Rect<int> GetExtents() const override;
    void Start(const geom::Point<int>& point, DisplayObjectType part) override;
    // A dotted line across the staves of the line under the cursor.
    void Drag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part) override;
    // Moves the region to the cursor's tick and lays the page out again.
    void Finish(OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                const std::shared_ptr<IDisplayable>& displayObject) override;
    // The "Custom Space" editor, through the main window.
    void LButtonDblClk(geom::Point<int> point, DisplayObjectType part) override;
    void EditProperties(geom::Point<int> point, DisplayObjectType part) override;
    // One mark at the top of the line, on the screen only and only while the
    // layout marks are shown.
    std::vector<std::shared_ptr<IDisplayable>> CreateDisplayObjects(OutputDeviceType device) override;
    void Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
              Tick tick) override;
    void BuildUndoObject() override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    [[nodiscard]] std::shared_ptr<Track> GetTrack() const override;
    void SetTrack(const std::shared_ptr<Track>& track) override;
    void ReDisplay() override;

    [[nodiscard]] int GetFactor() const override { return m_factor; }
    [[nodiscard]] bool GetIsRelative() const override { return m_isRelative; }
    [[nodiscard]] ScaleRegionAppliesTo GetAppliesTo() const override { return m_appliesTo; }
    // A factor below 1 is stored as 0.
    void SetFactor(int factor);
    void SetIsRelative(bool isRelative);
    void SetAppliesTo(ScaleRegionAppliesTo appliesTo);

private:
    int m_factor;
    bool m_isRelative;
    ScaleRegionAppliesTo m_appliesTo;
};

} // namespace qs
