#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/geom/size.h"
#include "common/logfont.h"
#include "platform/dc.h"
#include "platform/dcstate.h"

namespace platform {

// The calls a device context was given for one page, kept so that another
// device context can be given them later, on any thread. A tape begins with
// the whole state the page started from (the saved states under it too), so
// each plays alone, in whatever order and on whichever device the pages go.
class DcTape {
public:
    // Where the page begins: the states saved under it (the first save first),
    // the state in force and how many drawing batches are open.
    struct Start {
        std::vector<DcState> saved;
        DcState state;
        int batches{0};
    };

    DcTape() = default;
    explicit DcTape(Start start) : m_start(std::move(start)) {}

    // Empties the tape for a page beginning at `start`, keeping the room it
    // has: a tape used again takes no memory anew.
    void Restart(const Start& start);

    // Puts the page's starting state on the target, gives it every call in
    // order and leaves it as it found it: its state and saved states, with no
    // batch left open.
    void Replay(Dc& target) const;

    [[nodiscard]] bool IsEmpty() const { return m_calls.empty(); }
    [[nodiscard]] std::size_t Size() const { return m_calls.size(); }

    // Recording, call by call. A save level is the one counted from the
    // first save under the page (1 for it).
    void SelectPen(const Pen& pen) { m_calls.emplace_back(pen); }
    void SelectBrush(const Brush& brush) { m_calls.emplace_back(brush); }
    void SelectFont(const qs::LogFont& font);
    void SetTextColour(qs::Colour colour) { m_calls.emplace_back(TextColour{colour}); }
    void SetBkColour(qs::Colour colour) { m_calls.emplace_back(BkColour{colour}); }
    void SetBkMode(BkMode mode) { m_calls.emplace_back(mode); }
    void SetTextAlign(unsigned flags) { m_calls.emplace_back(TextAlign{flags}); }
    void SetRop2(Rop2 rop) { m_calls.emplace_back(rop); }
    void SelectClipRect(const std::optional<geom::Rect<int>>& rect) { m_calls.emplace_back(Clip{rect}); }
    void SaveDc() { m_calls.emplace_back(Save{}); }
    void RestoreDc(int level) { m_calls.emplace_back(Restore{level}); }
    void SetMapMode(MapMode mode) { m_calls.emplace_back(mode); }
    void SetWindowOrg(geom::Point<int> origin) { m_calls.emplace_back(WindowOrg{origin}); }
    void SetWindowExt(geom::Size<int> extent) { m_calls.emplace_back(WindowExt{extent}); }
    void SetViewportOrg(geom::Point<int> origin) { m_calls.emplace_back(ViewportOrg{origin}); }
    void SetViewportExt(geom::Size<int> extent) { m_calls.emplace_back(ViewportExt{extent}); }
    void MoveTo(geom::Point<int> p) { m_calls.emplace_back(Move{p}); }
    void LineTo(geom::Point<int> p) { m_calls.emplace_back(Line{p}); }
    void Polyline(std::span<const geom::Point<int>> points) { m_calls.emplace_back(Points(Shape::Polyline, points)); }
    void Polygon(std::span<const geom::Point<int>> points) { m_calls.emplace_back(Points(Shape::Polygon, points)); }
    void Rectangle(const geom::Rect<int>& rect) { m_calls.emplace_back(Box{Shape::Rectangle, rect}); }
    void Ellipse(const geom::Rect<int>& rect) { m_calls.emplace_back(Box{Shape::Ellipse, rect}); }
    void RoundRect(const geom::Rect<int>& rect, geom::Size<int> corner) { m_calls.emplace_back(Rounded{rect, corner}); }
    void Arc(const geom::Rect<int>& rect, geom::Point<int> start, geom::Point<int> end)
    {
        m_calls.emplace_back(ArcCall{rect, start, end});
    }
    void FillRect(const geom::Rect<int>& rect, const Brush& brush) { m_calls.emplace_back(Fill{rect, brush}); }
    void TextOut(geom::Point<int> p, std::string_view text) { ExtTextOut(p, kPlainText, std::nullopt, text); }
    void ExtTextOut(geom::Point<int> p, unsigned options, const std::optional<geom::Rect<int>>& rect,
                    std::string_view text);
    void BeginBatch() { m_calls.emplace_back(Batch{true}); }
    void EndBatch() { m_calls.emplace_back(Batch{false}); }

private:
    // The options of a text given by TextOut, which ExtTextOut never is.
    static constexpr unsigned kPlainText = ~0u;

    // Each call as a small value; points, texts and fonts, which vary in
    // size, are kept once in the tape's pools and named by their place.
    struct TextColour {
        qs::Colour colour;
    };
    struct BkColour {
        qs::Colour colour;
    };
    struct TextAlign {
        unsigned flags;
    };
    struct FontCall {
        std::uint32_t index;
    };
    struct Clip {
        std::optional<geom::Rect<int>> rect;
    };
    struct Save {};
    struct Restore {
        int level;
    };
    struct WindowOrg {
        geom::Point<int> p;
    };
    struct WindowExt {
        geom::Size<int> s;
    };
    struct ViewportOrg {
        geom::Point<int> p;
    };
    struct ViewportExt {
        geom::Size<int> s;
    };
    struct Move {
        geom::Point<int> p;
    };
    struct Line {
        geom::Point<int> p;
    };
    enum class Shape : std::uint8_t { Polyline, Polygon, Rectangle, Ellipse };
    struct PointsCall {
        Shape shape;
        std::uint32_t first;
        std::uint32_t count;
    };
    struct Box {
        Shape shape;
        geom::Rect<int> rect;
    };
    struct Rounded {
        geom::Rect<int> rect;
        geom::Size<int> corner;
    };
    struct ArcCall {
        geom::Rect<int> rect;
        geom::Point<int> start;
        geom::Point<int> end;
    };
    struct Fill {
        geom::Rect<int> rect;
        Brush brush;
    };
    struct Text {
        geom::Point<int> p;
        unsigned options;
        std::optional<geom::Rect<int>> rect;
        std::uint32_t first;
        std::uint32_t length;
    };
    struct Batch {
        bool begin;
    };
    using Call = std::variant<Pen, Brush, FontCall, TextColour, BkColour, BkMode, TextAlign, Rop2, Clip, Save, Restore,
                              MapMode, WindowOrg, WindowExt, ViewportOrg, ViewportExt, Move, Line, PointsCall, Box,
                              Rounded, ArcCall, Fill, Text, Batch>;

    class Player;

    PointsCall Points(Shape shape, std::span<const geom::Point<int>> points);

    Start m_start;
    std::vector<Call> m_calls;
    std::vector<geom::Point<int>> m_points;
    std::string m_texts;
    std::vector<qs::LogFont> m_fonts;
};

} // namespace platform
