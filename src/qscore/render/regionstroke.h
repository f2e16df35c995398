#pragma once

#include <memory>
#include <optional>

#include "common/colour.h"
#include "common/displayobjecttype.h"
#include "common/geom/rect.h"
#include "platform/dc.h"
#include "qscleancore/symbolindex.h"
#include "qswindows/basedevicecontext.h"

namespace qs {

class IDisplayable;
class IQSContext;
class IMusicObjectView;
class RenderInput;
struct DisplayIni;

// What every region's drawing of one part starts with: the part's rectangle
// and the limits one line gap inside it, and the device context set up with
// a solid pen in the region's colour, put back when the stroke ends.
class RegionStroke {
public:
    // Empty, and nothing set up, when the region's song is gone, there is no
    // part or the part is the empty end handle. penWidth is in page units.
    [[nodiscard]] static std::optional<RegionStroke> Begin(platform::Dc& dc, const IMusicObjectView& region,
                                                           const RenderInput& input,
                                                           const std::shared_ptr<IDisplayable>& part, int penWidth);
    // A thickness setting in tenths of a millimetre as a pen width.
    [[nodiscard]] static int PenWidth(int thickness);
    // The settings the regions read.
    [[nodiscard]] static const DisplayIni& Settings(const RenderInput& input);

    // Whether the part is the one that opens the region on its line: the whole
    // region or the start of one that runs over a line break.
    [[nodiscard]] bool IsFirstPart() const;
    // Whether the part is the one that closes the region: the whole region or
    // the end on the next line.
    [[nodiscard]] bool IsLastPart() const;

    // A line through the points, drawn with the stroke's pen.
    void Line(geom::Point<int> from, geom::Point<int> to) const;
    void Line(geom::Point<int> from, geom::Point<int> via, geom::Point<int> to) const;
    // A music sign at the point, in the page's music font.
    void Sign(SymbolIndex symbol, geom::Point<int> at) const;

    platform::Dc& dc;
    const IQSContext* context;
    int gap;
    geom::Rect<int> rect;
    // One line gap inside the rectangle's left and right edges.
    int left;
    int right;
    Colour colour;
    DisplayObjectType type;

private:
    RegionStroke(platform::Dc& dc, win::BaseDeviceContext scope, const IQSContext* context, const IDisplayable& part,
                 Colour colour);

    win::BaseDeviceContext m_scope;
};

} // namespace qs
