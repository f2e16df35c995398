#pragma once

#include <map>
#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/inumberedregionedit.h"
#include "qscore/markings/regionimpl.h"

namespace qs {

// A region that also shows a number: the bars of a multi-bar rest or the
// number of a repeat ending.
class NumberedRegion : public RegionImpl, public INumberedRegionEdit {
public:
    NumberedRegion(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                   Tick tick, Tick endTick, NotePitch pitch, ObjectType objectType, int numberToShow);

    void CopyFrom(const IPersistable& other) override;

    [[nodiscard]] int GetNumberToShow() const override { return m_numberToShow; }
    [[nodiscard]] std::optional<int> GetShownNumber() const override { return m_numberToShow; }
    // The editors' change: an undo copy and a refresh; nothing when unchanged
    // or when the region's track is locked.
    void SetNumberToShow(int numberToShow) override;

private:
    int m_numberToShow;
};

} // namespace qs
