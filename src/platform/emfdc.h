#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/dcimpl.h"
#include "platform/emfrecordwriter.h"
#include "platform/itextmeasure.h"

namespace platform {

// A device context that writes an enhanced metafile (EMF). Its device units
// are fiftieths of a millimetre (1270 to the inch), the page's own units, so
// that a page drawn to its paper size needs no scaling; the picture's frame is
// given in hundredths of a millimetre, as the file keeps it. Drawing state is
// written only when a drawing call needs it, so saving and restoring the
// state costs nothing in the file. Text is measured by the given measure, as
// on screen and paper.
class EmfDc : public DcImpl {
public:
    static constexpr int kResolution = 1270;
    static constexpr int kFrameUnitsPerDeviceUnit = 2;

    EmfDc(const ITextMeasure& measure, geom::Size<int> frame);

    Technology GetTechnology() const override { return Technology::Metafile; }
    geom::Size<int> GetDeviceSize() const override { return m_device; }

    bool LineTo(geom::Point<int> p) override;
    bool Polyline(std::span<const geom::Point<int>> points) override;
    bool Polygon(std::span<const geom::Point<int>> points) override;
    bool Rectangle(const geom::Rect<int>& rect) override;
    bool RoundRect(const geom::Rect<int>& rect, geom::Size<int> corner) override;
    bool Ellipse(const geom::Rect<int>& rect) override;
    bool Arc(const geom::Rect<int>& rect, geom::Point<int> start, geom::Point<int> end) override;
    bool FillRect(const geom::Rect<int>& rect, const Brush& brush) override;
    bool TextOut(geom::Point<int> p, std::string_view text) override;
    bool ExtTextOut(geom::Point<int> p, unsigned options, const std::optional<geom::Rect<int>>& rect,
                    std::string_view text) override;
    geom::Size<int> GetTextExtent(std::string_view text) const override;
    TextMetrics GetTextMetrics() const override;
    std::optional<PixelBlock> GetPixels(const geom::Rect<int>&) const override { return std::nullopt; }
    bool PutPixels(const PixelBlock&, geom::Point<int>) override { return false; }

    // Ends the metafile and returns it whole; the Dc draws nothing afterwards.
    std::vector<std::uint8_t> Finish();

private:
    // What the file's player has been told so far.
    struct Written {
        std::optional<Pen> pen;
        std::optional<Brush> brush;
        std::optional<qs::LogFont> font;
        std::optional<std::optional<geom::Rect<int>>> clip;
        bool mapModeWritten{false};
        std::optional<geom::Point<int>> windowOrg;
        std::optional<geom::Size<int>> windowExt;
        std::optional<geom::Point<int>> viewportOrg;
        std::optional<geom::Size<int>> viewportExt;
        std::optional<geom::Point<int>> position;
    };

    void WriteHeader();
    // Writes what a shape needs; lines pass no brush.
    bool PrepareShape(const Pen& pen, const Brush* brush, Rop2 rop);
    void SyncMapping();
    void SyncClip();
    void SyncPen(const Pen& wanted);
    // Logical units as wide as a pixel of the screen at its usual resolution.
    [[nodiscard]] int ScreenPixelWidth() const;
    void SyncBrush(const Brush& brush);
    void SyncFont();
    void SyncValue(std::uint32_t type, std::optional<std::uint32_t>& written, std::uint32_t value);
    void SyncPosition(geom::Point<int> p);
    std::uint32_t AllocateObject();
    void ReplaceObject(std::uint32_t& current, std::uint32_t replacement);
    void Record(std::uint32_t type, std::initializer_list<std::int32_t> values);
    void WritePoints(std::uint32_t type16, std::uint32_t type32, std::span<const geom::Point<int>> points);
    void AddBounds(const geom::Rect<int>& logical);
    bool DrawText(geom::Point<int> p, std::string_view text, unsigned options,
                  const std::optional<geom::Rect<int>>& rect);

    const ITextMeasure& m_measure;
    geom::Size<int> m_frame;
    geom::Size<int> m_device;
    EmfRecordWriter m_out;
    Written m_written;
    std::optional<std::uint32_t> m_writtenBkMode;
    std::optional<std::uint32_t> m_writtenAlign;
    std::optional<std::uint32_t> m_writtenRop;
    std::optional<std::uint32_t> m_writtenTextColour;
    std::optional<std::uint32_t> m_writtenBkColour;
    std::uint32_t m_penObject{0};
    std::uint32_t m_brushObject{0};
    std::uint32_t m_fontObject{0};
    std::set<std::uint32_t> m_freeObjects;
    std::uint32_t m_nextObject{1};
    std::optional<geom::Rect<int>> m_bounds;
    bool m_finished{false};
};

} // namespace platform
