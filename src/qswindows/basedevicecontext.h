#pragma once

#include <optional>

#include "common/colour.h"
#include "common/geom/rect.h"
#include "common/logfont.h"
#include "common/outputdevicetype.h"
#include "platform/brush.h"
#include "platform/dc.h"
#include "platform/dctypes.h"
#include "platform/pen.h"

namespace qs::win {

// The scope of one piece of drawing: whatever it changes through this object
// (pen, brush, font, text colour, background mode, raster operation, text
// alignment, clip) is put back when the scope ends, however it ends. Only the
// first change of each kind is remembered, so the device context returns to
// the state it had when the scope began. A null device context is allowed and
// makes every call a no-op.
class BaseDeviceContext {
public:
    explicit BaseDeviceContext(platform::Dc* dc) : m_dc(dc) {}
    virtual ~BaseDeviceContext();

    BaseDeviceContext(const BaseDeviceContext&) = delete;
    BaseDeviceContext& operator=(const BaseDeviceContext&) = delete;
    // Hands the restoring duty over; the moved-from scope restores nothing.
    BaseDeviceContext(BaseDeviceContext&& other) noexcept;
    BaseDeviceContext& operator=(BaseDeviceContext&&) = delete;

    platform::Dc* Dc() const { return m_dc; }

    void SelectPen(const platform::Pen& pen);
    void SelectBrush(const platform::Brush& brush);
    void SelectFont(const qs::LogFont& font);
    void SetTextColour(qs::Colour colour);
    void SetBkMode(platform::BkMode mode);
    void SetRop2(platform::Rop2 rop);
    // A failed call (kGdiError) is not remembered. `savedOverride` is what to
    // put back instead of the device's answer (a metafile's answer is not
    // to be trusted).
    void SetTextAlign(unsigned flags, std::optional<unsigned> savedOverride = std::nullopt);
    void SelectClipRect(const geom::Rect<int>& rect);

private:
    void Restore();

    platform::Dc* m_dc;
    std::optional<platform::Brush> m_brush;
    std::optional<platform::Pen> m_pen;
    std::optional<qs::LogFont> m_font;
    std::optional<qs::Colour> m_textColour;
    std::optional<platform::BkMode> m_bkMode;
    std::optional<platform::Rop2> m_rop;
    std::optional<unsigned> m_textAlign;
    bool m_clipSet{false};
};

// A scope prepared for drawing music signs: the music font selected, a
// transparent background and baseline alignment. Without a music font (the
// fonts are not made yet) it logs an error and changes nothing.
BaseDeviceContext make_basedevicecontext(platform::Dc* dc, const std::optional<qs::LogFont>& musicFont,
                                         qs::OutputDeviceType deviceType);

} // namespace qs::win
