#pragma once

#include <map>
#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/regionimpl.h"

namespace qs {

// A region that also shows a number: the bars of a multi-bar rest or the
// number of a repeat ending.
class NumberedRegion : public RegionImpl {
public:
    NumberedRegion(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                   Tick tick, Tick endTick, NotePitch pitch, ObjectType objectType, int numberToShow);

    void CopyFrom(const IPersistable& other) override;
    // The editor of the region's kind, through the main window.
    void LButtonDblClk(geom::Point<int> point, DisplayObjectType part) override;
    void EditProperties(geom::Point<int> point, DisplayObjectType part) override;

    [[nodiscard]] int GetNumberToShow() const { return m_numberToShow; }
    // The editors' change: an undo copy and a refresh; nothing when unchanged
    // or when the region's track is locked.
    void SetNumberToShow(int numberToShow);

protected:
    // A repeat ending's bracket over the part, two line gaps high above one
    // line gap below the anchor, with the ending's number (1 to 4) under it
    // on the part that opens the region. The drops hang from the bracket's
    // ends: the left one on the opening part, the right one on the closing part.
    void DrawEnding(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, int thickness,
                    bool leftDrop, bool rightDrop) const;

private:
    int m_numberToShow;
};

} // namespace qs
