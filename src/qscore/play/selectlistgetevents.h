#pragma once

#include <cstddef>
#include <memory>

#include "qscore/play/tracklisteventgrabber.h"

namespace qs {

class ISelectList;

// The playable selected objects, in the order of the selection, whatever
// the run's range and the tracks' flags; the run starts at the tick of the
// first selected object.
class SelectListGetEvents final : public TrackListEventGrabber {
public:
    SelectListGetEvents(const ObjectList* list, const ISelectList* selection);

    std::shared_ptr<IMusicObjectView> GetNext(const std::shared_ptr<IMusicObjectView>& previous, Tick from,
                                              Tick to) override;
    // The tick of the first selected object, or 0 without a selection.
    [[nodiscard]] Tick GetStartTick() const { return m_startTick; }
    // The latest end of a playable selected object.
    [[nodiscard]] std::optional<Tick> GetMusicEnd() const override { return m_endTick; }

private:
    const ISelectList* m_selection;
    std::size_t m_next{0};
    Tick m_startTick{0};
    Tick m_endTick{0};
};

} // namespace qs
