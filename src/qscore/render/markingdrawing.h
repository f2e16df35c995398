#pragma once

#include "platform/dc.h"
#include "qswindows/basedevicecontext.h"

namespace qs {

class IQSContext;

// What the signatures, clefs and tempo marks share when they paint.
namespace markingdrawing {

// A drawing scope for music signs: the page's music font for the line gap,
// a transparent background and baseline alignment, all put back when it ends.
[[nodiscard]] win::BaseDeviceContext SignScope(platform::Dc& dc, const IQSContext* context, int lineGap);

} // namespace markingdrawing

} // namespace qs
