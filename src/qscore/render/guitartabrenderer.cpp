/*
 * Builds the two display parts of a guitar chord, a grid and a name box, and works out where they
 * stand. CreateParts asks placement for the chord's x and y, then shifts two boxes that are
 * relative to that point, the grid's extents and the name's measured box, onto the page. Both
 * parts share the anchor, the object, the ruler and this renderer's painter, and differ in type
 * and rectangle. Without a valid x and y no part is made at all.
 */
#include "qscore/render/guitartabrenderer.h"

#include <string>
#include <string_view>

#include "common/trace.h"
#include "qscore/base/middleline.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/layout/guitartabdefinitionutils.h"
#include "qscore/layout/layout.h"
#include "qscore/markings/iguitartabview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"

namespace qs {

namespace {

// Measured in place of the name of a chord the list does not hold.
constexpr std::string_view kUnknownChordText = "abc";

// The name's box, the name standing one line gap above its bottom.
geom::Rect<int> NameRect(const IMusicObjectView& chord, const IGuitarTabView& tab, const RenderInput& input)
{
    // The font is a local copy, so converting its height leaves the one in the dialog memory as it
    // was. The conversion has to come before the measuring, since the box is sized by the
    // converted font.
    const IQSContext& context = input.Context();
    LogFont font = context.DialogMemory().GetTabFont();
    font.height = FontUtils::HeightConversion(font.height);
    const auto definition =
        GuitarTabDefinitionUtils::FindByName(context.SupportLists().GetGuitarTabs(), tab.GetTabName());
    // The text is a view into the definition's string, so definition has to stay in scope until
    // MeasureText has returned.
    const std::string_view text = definition ? std::string_view(definition->text) : kUnknownChordText;
    const auto measured = devicemeasure::MeasureText(input, font, text);
    const int w = measured.size.cx;
    const int h = measured.size.cy;
    const int e = input.Geometry().GetLineGap();
    // Centres the box, the name plus a gap of margin on each side, on the anchor. With w 30, h 12,
    // gap 8 and no adjustment, l is -23 and the box runs from -23 to 23 across and from -20 to 8
    // down.
    const int l = -((w + 2 * e) / 2);
    return {l + chord.GetXAdjust(), -e - h, l + chord.GetXAdjust() + 2 * e + w, e};
}

} // namespace

DisplayObjects GuitarTabRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                              OutputDeviceType device) const
{
    // A null object gives a null tab here too, so this one test guards the dereference that
    // follows.
    const auto* tab = dynamic_cast<const IGuitarTabView*>(object.get());
    if (tab == nullptr) return {};
    const IMusicObjectView& chord = *object;
    const auto x = placement::XPosOf(chord, input);
    const auto y = placement::PosOf(chord, input, device);
    if (!x || !y) {
        debug::Trace("qscore/guitartab", "CreateDisplayObjects",
                     std::string(x ? "" : "x is not valid") + (y ? "" : "y is not valid"), __LINE__);
        return {};
    }
    const Layout* layout = input.GetLayout();
    // The ruler stays null without a layout, and the parts are then made with no line of their
    // own.
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(chord.GetTick()) : nullptr;
    const geom::Point<int> at{*x, *y};
    return {DisplayObjectFactory::Create(at, placement::ExtentsOf(chord, input).Offset(*x, *y), object,
                                         DisplayObjectType::GuitarTab, ruler, -1, input.PainterOf(*this)),
            DisplayObjectFactory::Create(at, NameRect(chord, *tab, input).Offset(*x, *y), object,
                                         DisplayObjectType::GuitarTabName, ruler, -1, input.PainterOf(*this))};
}

// Leaves out the adjustment that the base class adds. NameRect adds it to the name's box itself,
// so an x that already held it would move that box twice and the grid once.
std::expected<int, Error> GuitarTabRenderer::FindXPos(const IMusicObjectView& object, const RenderInput& input) const
{
    return signplacement::XForTick(input, object.GetTick(), object.GetRuleMarkType());
}

// The half gap is an integer division, unlike in the base class: with a gap of 7, four steps above
// the middle line move y up by 3 * 4 = 12, where the base rule gives 14. A position the layout
// cannot find is passed on as its own error.
std::expected<int, Error> GuitarTabRenderer::FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                     OutputDeviceType device) const
{
    const Layout* layout = input.GetLayout();
    if (layout == nullptr) return std::unexpected(Error{1, "expected ruler, but got nullptr"});
    const auto middle = layout->CalcPosition(device, object.GetTick(), -1, object.GetStave(), true);
    if (!middle) return std::unexpected(middle.error());
    return middle->y - (input.Geometry().GetLineGap() / 2) * (object.GetPitch() - kMiddleLinePitch);
}

// Right and bottom are counted from the already truncated left and top, so the size is exactly 3
// by 5 gaps whatever the rounding. A gap of 10 gives left -15, top -12, right 15 and bottom 38.
geom::Rect<int> GuitarTabRenderer::GetExtents(const IMusicObjectView&, const RenderInput& input) const
{
    const int g = input.Geometry().GetLineGap();
    const int left = (-3 * g) / 2;
    const int top = (-5 * g) / 4;
    return {left, top, left + 3 * g, top + 5 * g};
}

} // namespace qs
