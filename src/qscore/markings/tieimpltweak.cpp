/*
 * Sends a drop on a curve to the matching limited setters, treating tie and tuplet handles alike
 * and any other part as the curve's body.
 */
#include "qscore/markings/tieimpl.h"

namespace qs {

bool TieImpl::IsStartHandle(DisplayObjectType part)
{
    return part == DisplayObjectType::TieLeft || part == DisplayObjectType::TripletLeft;
}

bool TieImpl::IsEndHandle(DisplayObjectType part)
{
    return part == DisplayObjectType::TieRight || part == DisplayObjectType::TripletRight;
}

void TieImpl::Reshape(DisplayObjectType part, int horizOffset, int extent, const CurveLimits& limits)
{
    if (IsStartHandle(part)) {
        SetStartHorizOffset(horizOffset, limits);
        SetStartGap(extent, limits);
    } else if (IsEndHandle(part)) {
        SetEndHorizOffset(horizOffset, limits);
        SetEndGap(extent, limits);
    } else {
        // The body has no sideways offset, so horizOffset is ignored here.
        SetMidOffset(extent, limits);
    }
    // This notice goes out even when the setters changed nothing.
    NotifyRefresh();
}

} // namespace qs
