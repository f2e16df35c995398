#pragma once

#include <memory>

#include "common/logfont.h"
#include "platform/dc.h"
#include "qswindows/basedevicecontext.h"

namespace qs {

class IQSContext;
class MusicObjectImpl;

// What the signatures, clefs and tempo marks share when they paint.
namespace markingdrawing {

// The page's main music font made for a line gap.
[[nodiscard]] LogFont MusicFontFor(const IQSContext* context, int lineGap);

// A drawing scope for music signs: the page's music font for the line gap,
// a transparent background and baseline alignment, all put back when it ends.
[[nodiscard]] win::BaseDeviceContext SignScope(platform::Dc& dc, const IQSContext* context, int lineGap);

// Has the display list invalidate the object's parts, so they are painted again.
void ShowAgain(const IQSContext* context, const std::shared_ptr<MusicObjectImpl>& object);

} // namespace markingdrawing

} // namespace qs
