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

void TieImpl::Reshape(DisplayObjectType part, int horizOffset, int extent)
{
    if (IsStartHandle(part)) {
        SetStartHorizOffset(horizOffset);
        SetStartGap(extent);
    } else if (IsEndHandle(part)) {
        SetEndHorizOffset(horizOffset);
        SetEndGap(extent);
    } else {
        SetMidOffset(extent);
    }
    NotifyRefresh();
}

} // namespace qs
