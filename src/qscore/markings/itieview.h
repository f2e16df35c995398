#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "common/displayobjecttype.h"
#include "common/musictypes.h"

namespace qs {

class IMusicObjectView;
class IPartOwner;
class ITieable;

// What the page reads of a tie, a slur or a tuplet: its two ends, the side of
// the notes it lies on, its shape values and the types of its parts, so that
// drawing and dragging a curve compile without the score objects'
// implementation. AsTie finds it on anything that may be one.
//
// The connector answers through its own class, as a note answers INoteView:
// a song holds ties and slurs in numbers, and a second table pointer would
// make each of them bigger.
class ITieView {
public:
    // The connector as every score object answers, for what reads any kind.
    [[nodiscard]] const IMusicObjectView& Object() const;

    // 1: the curve lies above the notes.
    [[nodiscard]] int GetOrientation() const;
    [[nodiscard]] std::shared_ptr<ITieable> GetTieFrom() const;
    [[nodiscard]] std::shared_ptr<ITieable> GetTieTo() const;
    // The ticks of the objects it joins, its first end's first; empty when
    // either is gone.
    [[nodiscard]] std::optional<std::pair<Tick, Tick>> GetEndTicks() const;

    // Shape values in tenths of a line gap.
    [[nodiscard]] int GetStartGap() const;
    [[nodiscard]] int GetMidOffset() const;
    [[nodiscard]] int GetEndGap() const;
    [[nodiscard]] int GetStartHorizOffset() const;
    [[nodiscard]] int GetEndHorizOffset() const;

    // The display types of the curve and its two handles.
    [[nodiscard]] DisplayObjectType GetWholeDisplayType() const;
    [[nodiscard]] DisplayObjectType GetLeftHandleType() const;
    [[nodiscard]] DisplayObjectType GetRightHandleType() const;
    // The number a tuplet shows over its notes; 0 for the others.
    [[nodiscard]] int GetNumberToShow() const;

    [[nodiscard]] static bool IsStartHandle(DisplayObjectType part);
    [[nodiscard]] static bool IsEndHandle(DisplayObjectType part);

protected:
    // Only a connector is one.
    ITieView() = default;
    ITieView(const ITieView&) = default;
    ITieView& operator=(const ITieView&) = default;
    ~ITieView() = default;
};

// The object as a tie, a slur or a tuplet, or null when it is of another kind.
[[nodiscard]] const ITieView* AsTie(const IPartOwner& object);
[[nodiscard]] const ITieView* AsTie(const ITieable& object);

} // namespace qs
