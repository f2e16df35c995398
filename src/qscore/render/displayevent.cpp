/*
 * Draws a MIDI event as a label above its anchor and a sign below it, measured in device pixels.
 * Draw takes the text from GetLabel, which subclasses can replace, and gives it to DrawWithString,
 * which converts the anchor, switches the device context to pixel mapping, draws, and restores the
 * context. PixelReach measures with the same fonts and offsets, so a change to them in one of the
 * two methods must be made in the other.
 */
#include "qscore/render/displayevent.h"

#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/base/ieventdata.h"
#include "qscore/base/ipartowner.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/pagefonts.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboldrawing.h"

namespace qs {

namespace {

// Device pixels: the label stands above the anchor and the sign below it.
constexpr int kLabelHeight = 10;
// Both offsets apply to baselines, with y growing downward: an anchor at y 200 puts the label's
// baseline at 190 and the sign's at 207.
constexpr int kLabelRise = 10;
constexpr int kSignDrop = 7;
constexpr double kSignFontScale = 0.1;

LogFont LabelFont()
{
    LogFont font;
    font.height = kLabelHeight;
    font.SetFaceName("Small Fonts");
    return font;
}

// Pixels are logical units from here until the returned level is restored.
int MapToDevicePixels(platform::Dc& dc)
{
    const int level = dc.SaveDc();
    // Text mode makes a logical unit one pixel, and zero origins make logical and device
    // coordinates equal. An origin left in place would shift the drawing.
    dc.SetMapMode(platform::MapMode::Text);
    dc.SetWindowOrg({0, 0});
    dc.SetViewportOrg({0, 0});
    return level;
}

// The widest label: three digits of a data byte; the other labels are two letters.
constexpr std::string_view kWidestLabel = "888";

const IEventData* EventData(const std::shared_ptr<IPartOwner>& object)
{
    return dynamic_cast<const IEventData*>(object.get());
}

} // namespace

void DisplayEvent::DrawPart(platform::Dc& dc) { Draw(dc, GetPosition(), Tick{-1}); }

void DisplayEvent::Draw(platform::Dc& dc, geom::Point<int> point, Tick) { DrawWithString(dc, point, GetLabel()); }

std::string DisplayEvent::GetLabel() const
{
    const IEventData* event = EventData(GetMusicObject());
    // front() needs at least one byte, so an event without data gets an empty label.
    if (!event || event->GetData().empty()) return {};
    return std::to_string(event->GetData().front());
}

geom::Rect<int> DisplayEvent::PixelReach(platform::Dc& dc, const IQSContext& context, SymbolIndex sign)
{
    const auto flags = context.Services().GetControlFlags();
    const int gap = context.PageGeometry().GetLineGap();
    const int level = MapToDevicePixels(dc);
    geom::Rect<int> reach;
    {
        win::BaseDeviceContext scope(&dc);
        scope.SelectFont(LabelFont());
        // The result is relative to an anchor at (0, 0), so a caller has to move it to the event's
        // place.
        reach = devicemeasure::BaselineReach(dc.GetTextExtent(kWidestLabel)).Offset(0, -kLabelRise);
        scope.SelectFont(PageFonts::Scaled(flags->musicFontName.c_str(), gap, kSignFontScale));
        reach = reach.Union(devicemeasure::BaselineReach(win::GetSymbolExtent(dc, sign)).Offset(0, kSignDrop));
    }
    dc.RestoreDc(level);
    return reach;
}

void DisplayEvent::DrawWithString(platform::Dc& dc, geom::Point<int> point, std::string_view label) const
{
    const auto object = GetMusicObject();
    if (!object) return;
    if (!LockSong(object->GetSong())) return;
    const IEventData* event = EventData(object);
    const RenderInput* input = Input();
    if (!event || input == nullptr) return;
    const IQSContext* context = &input->Context();
    // The conversion depends on the caller's mapping, so it must come before MapToDevicePixels. A
    // failure here also returns before anything has been saved that would need restoring.
    const auto device = win::PointLPtoDP(dc, point);
    if (!device) {
        QS_LOG(error) << fmt::format("converting ({}, {}) in LPtoDP", point.x, point.y);
        return;
    }
    const auto flags = context->Services().GetControlFlags();
    const int gap = context->PageGeometry().GetLineGap();

    // The inner block ends the scope before RestoreDc, so the scope is finished while the pixel
    // mapping still holds.
    const int level = MapToDevicePixels(dc);
    {
        win::BaseDeviceContext scope(&dc);
        scope.SelectFont(LabelFont());
        scope.SetBkMode(platform::BkMode::Transparent);
        scope.SetTextAlign(platform::textalign::Baseline | platform::textalign::Center);
        win::DrawText(dc, {device->x, device->y - kLabelRise}, label);
        scope.SelectFont(PageFonts::Scaled(flags->musicFontName.c_str(), gap, kSignFontScale));
        win::DrawSymbol(dc, event->GetEventSymbol(), {device->x, device->y + kSignDrop},
                        PageFonts::Scaled(flags->musicFontName2.c_str(), gap, kSignFontScale));
    }
    dc.RestoreDc(level);
}

} // namespace qs
