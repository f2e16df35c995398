#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/colour.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/geom/size.h"
#include "common/logfont.h"
#include "platform/brush.h"
#include "platform/dctypes.h"
#include "platform/pen.h"
#include "platform/pixelblock.h"
#include "platform/textmetrics.h"

namespace platform {

// A device context: the drawing surface of a screen, printer or metafile,
// with the state a drawing routine changes and must put back. Pens, brushes
// and fonts are values; selecting one returns the one it replaces.
//
// Unless a call says otherwise, points, rectangles, sizes and pen widths are
// logical units, turned into device units by the mapping (map mode, window
// and viewport origins and extents). A fresh Dc has the black pen, the white
// brush, a default font, black text on an opaque white background, alignment
// top-left, CopyPen, the Text map mode, no clip and the position (0, 0).
class Dc {
public:
    virtual ~Dc() = default;

    // The device.
    virtual Technology GetTechnology() const = 0;
    // Dots per inch, horizontally and vertically.
    virtual geom::Size<int> GetResolution() const = 0;
    // The drawing surface in device pixels.
    virtual geom::Size<int> GetDeviceSize() const = 0;

    // Drawing state.
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Pen GetPen() const = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    virtual Brush GetBrush() const = 0;
    virtual qs::LogFont SelectFont(const qs::LogFont& font) = 0;
    virtual qs::LogFont GetFont() const = 0;
    virtual qs::Colour SetTextColour(qs::Colour colour) = 0;
    virtual qs::Colour GetTextColour() const = 0;
    virtual qs::Colour SetBkColour(qs::Colour colour) = 0;
    virtual qs::Colour GetBkColour() const = 0;
    virtual BkMode SetBkMode(BkMode mode) = 0;
    virtual BkMode GetBkMode() const = 0;
    // Returns the previous alignment flags (textalign::...), or kGdiError.
    virtual unsigned SetTextAlign(unsigned flags) = 0;
    virtual unsigned GetTextAlign() const = 0;
    virtual Rop2 SetRop2(Rop2 rop) = 0;
    virtual Rop2 GetRop2() const = 0;
    // Limits drawing to the rectangle (logical units at the time of the call);
    // an empty optional removes the clip.
    virtual void SelectClipRect(const std::optional<geom::Rect<int>>& rect) = 0;
    // The clip rectangle in today's logical units; empty when nothing clips.
    virtual std::optional<geom::Rect<int>> GetClipBox() const = 0;

    // Saves the whole state (mapping included) and returns the new save level
    // (1 for the first save). RestoreDc(level) goes back to the state saved at
    // that level and drops it and every later one; a negative level counts
    // back from the last save (-1 is the last). False for a level not saved.
    virtual int SaveDc() = 0;
    virtual bool RestoreDc(int level) = 0;

    // Mapping. Setters return the value they replace. In fixed map modes the
    // extents belong to the mode and setting them has no effect; in Isotropic
    // mode the viewport extent is narrowed so both axes get the same scale.
    virtual MapMode SetMapMode(MapMode mode) = 0;
    virtual MapMode GetMapMode() const = 0;
    virtual geom::Point<int> SetWindowOrg(geom::Point<int> origin) = 0;
    virtual geom::Point<int> GetWindowOrg() const = 0;
    virtual geom::Size<int> SetWindowExt(geom::Size<int> extent) = 0;
    virtual geom::Size<int> GetWindowExt() const = 0;
    virtual geom::Point<int> SetViewportOrg(geom::Point<int> origin) = 0;
    virtual geom::Point<int> GetViewportOrg() const = 0;
    virtual geom::Size<int> SetViewportExt(geom::Size<int> extent) = 0;
    virtual geom::Size<int> GetViewportExt() const = 0;
    // Logical to device units and back, rounded to the nearest unit; empty when
    // the mapping cannot convert (a zero extent).
    virtual std::optional<geom::Point<int>> LPtoDP(geom::Point<int> p) const = 0;
    virtual std::optional<geom::Point<int>> DPtoLP(geom::Point<int> p) const = 0;

    // Lines with the pen. MoveTo returns the previous current position;
    // LineTo draws from it to the point, which becomes current (the point
    // itself is not drawn).
    virtual geom::Point<int> MoveTo(geom::Point<int> p) = 0;
    virtual geom::Point<int> GetCurrentPosition() const = 0;
    virtual bool LineTo(geom::Point<int> p) = 0;
    virtual bool Polyline(std::span<const geom::Point<int>> points) = 0;

    // Shapes: outlined with the pen, filled with the brush. As in the drawing
    // code's tradition the right and bottom edges are exclusive.
    virtual bool Polygon(std::span<const geom::Point<int>> points) = 0;
    virtual bool Rectangle(const geom::Rect<int>& rect) = 0;
    virtual bool RoundRect(const geom::Rect<int>& rect, geom::Size<int> corner) = 0;
    virtual bool Ellipse(const geom::Rect<int>& rect) = 0;
    // The part of the ellipse in the rectangle from the ray through start to
    // the ray through end, anticlockwise; drawn with the pen only.
    virtual bool Arc(const geom::Rect<int>& rect, geom::Point<int> start, geom::Point<int> end) = 0;
    // Fills without outline and without the raster operation.
    virtual bool FillRect(const geom::Rect<int>& rect, const Brush& brush) = 0;

    // Text in the selected font and text colour, placed by the alignment; an
    // opaque background mode fills the text's cell with the background colour.
    // Text is UTF-8.
    virtual bool TextOut(geom::Point<int> p, std::string_view text) = 0;
    // With textout::Clipped the text is cut at the rectangle; with
    // textout::Opaque the rectangle is filled with the background colour first.
    virtual bool ExtTextOut(geom::Point<int> p, unsigned options, const std::optional<geom::Rect<int>>& rect,
                            std::string_view text) = 0;
    // Text is measured the same way on every device, so a page lays out alike
    // on screen, printer and metafile.
    virtual geom::Size<int> GetTextExtent(std::string_view text) const = 0;
    virtual TextMetrics GetTextMetrics() const = 0;

    // Between BeginBatch and EndBatch (they nest) a device may hold signs
    // back and draw those of one colour together: the picture is the one
    // drawn call by call. Reading the device's pixels, or the batch's end,
    // draws what is held. A whole page is drawn in one batch.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}

    // Device pixels (device units, not logical), for saving and restoring the
    // picture under a drag image. Devices without pixels (printer, metafile)
    // answer empty and false.
    virtual std::optional<PixelBlock> GetPixels(const geom::Rect<int>& deviceRect) const = 0;
    virtual bool PutPixels(const PixelBlock& block, geom::Point<int> deviceTopLeft) = 0;
};

} // namespace platform
