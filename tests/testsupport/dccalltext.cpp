/*
 * Turns recorded drawing calls into lines of text that tests can compare. DcCallLines keeps the
 * calls' order and passes each to DcCallText, which joins the name, the state, the points and the
 * quoted text. StateText picks by the call's name which part of the recorded state to show, and
 * the small formatters above it write that part.
 */
#include "testsupport/dccalltext.h"

#include <fmt/format.h>

#include <map>
#include <string_view>

namespace qs::test {
namespace {

// Two upper-case hex digits a channel: red 255, green 128, blue 0 gives #FF8000.
std::string ColourText(qs::Colour colour)
{
    return fmt::format("#{:02X}{:02X}{:02X}", colour.Red(), colour.Green(), colour.Blue());
}

std::string PenText(const platform::Pen& pen)
{
    // A style missing from this table makes at() throw, so a new pen style needs an entry here.
    static const std::map<platform::PenStyle, std::string_view> styles{{platform::PenStyle::Solid, "solid"},
                                                                       {platform::PenStyle::Dash, "dash"},
                                                                       {platform::PenStyle::Dot, "dot"},
                                                                       {platform::PenStyle::DashDot, "dashdot"},
                                                                       {platform::PenStyle::DashDotDot, "dashdotdot"},
                                                                       {platform::PenStyle::Null, "null"}};
    return fmt::format("{} {} {}", styles.at(pen.style), pen.width, ColourText(pen.colour));
}

std::string BrushText(const platform::Brush& brush)
{
    // A null brush drops its colour, so null brushes of different colours read the same.
    return brush.style == platform::BrushStyle::Null ? "null" : "solid " + ColourText(brush.colour);
}

std::string FontText(const qs::LogFont& font)
{
    return fmt::format("\"{}\" height {} width {} escapement {} weight {} italic {}", font.FaceName(), font.height,
                       font.width, font.escapement, font.weight, font.italic);
}

std::string QuotedText(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // Plain char may be signed; without the cast byte 0xE9 would be formatted as a negative
        // number instead of \xE9.
        const auto byte = static_cast<unsigned char>(c);
        // Quotes and backslashes are escaped too, as \x22 and \x5C, so a bare quote can only be
        // the end of the text.
        if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') {
            quoted += fmt::format("\\x{:02X}", byte);
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string PointsText(const std::vector<geom::Point<int>>& points)
{
    std::string text;
    // Each point brings its own leading space, so an empty list adds nothing to the line.
    for (const auto& p : points) text += fmt::format(" ({},{})", p.x, p.y);
    return text;
}

// What the call set, read from the state it left.
std::string StateText(const DcCall& call)
{
    const platform::DcState& s = call.state;
    if (call.name == "SelectPen") return PenText(s.pen);
    if (call.name == "SelectBrush" || call.name == "FillRect") return BrushText(s.brush);
    if (call.name == "SelectFont") return FontText(s.font);
    if (call.name == "SetTextColour") return ColourText(s.textColour);
    if (call.name == "SetBkColour") return ColourText(s.bkColour);
    if (call.name == "SetBkMode") return s.bkMode == platform::BkMode::Transparent ? "transparent" : "opaque";
    if (call.name == "SetTextAlign") return fmt::format("{}", s.textAlign);
    // Shown as the enumerator's number, so renumbering the enum changes the text.
    if (call.name == "SetRop2") return fmt::format("{}", static_cast<int>(s.rop));
    if (call.name == "SetMapMode") return fmt::format("{}", static_cast<int>(s.mapping.GetMapMode()));
    if (call.name == "ExtTextOut") return fmt::format("options {}", call.options);
    // Calls not named above add no state; DcCallText then skips the separating space as well.
    return {};
}

} // namespace

std::string DcCallText(const DcCall& call)
{
    std::string line = call.name;
    if (const std::string state = StateText(call); !state.empty()) line += " " + state;
    line += PointsText(call.points);
    // FontText has already put the face name on a SelectFont line.
    if (!call.text.empty() && call.name != "SelectFont") line += " " + QuotedText(call.text);
    return line;
}

std::vector<std::string> DcCallLines(const std::vector<DcCall>& calls)
{
    std::vector<std::string> lines;
    lines.reserve(calls.size());
    for (const auto& call : calls) lines.push_back(DcCallText(call));
    return lines;
}

} // namespace qs::test
