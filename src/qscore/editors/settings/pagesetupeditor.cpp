#include "qscore/editors/settings/pagesetupeditor.h"

#include <array>
#include <optional>
#include <utility>

#include "common/rounding.h"
#include "qscore/base/standardpaper.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/validators/doublerangevalidator.h"

namespace qs::dlg {
namespace {

// The largest paper taken, in page units: five metres a side.
constexpr int kLargestPaper = 250000;

geom::Size<int> Turned(geom::Size<int> size, bool landscape)
{
    const bool wide = size.cx > size.cy;
    return wide == landscape ? size : geom::Size<int>{size.cy, size.cx};
}

// A length as typed, or the page's own where the field shows what it was filled with.
std::expected<int, std::string> LengthOf(const std::string& typed, const std::string& filled, int stored, double factor,
                                         const char* field)
{
    if (typed == filled) return stored;
    DoubleRangeValidator range(0.0, kLargestPaper / factor);
    if (!range.IsValid(typed)) return std::unexpected(std::string(field) + ": " + range.GetErrorString());
    return ChangedUnitLength(typed, filled, factor).value_or(stored);
}

// A length typed in the user's unit, to the nearest whole millimetre, in page
// units; rounded once, from what was typed, not from page units rounded before.
std::optional<int> TypedWholeMillimetres(const std::string& typed, double factor)
{
    const auto value = TypedUnitLength(typed);
    if (!value) return std::nullopt;
    return RoundHalfAwayFromZero(*value * factor / kStandardPaperUnitsPerMillimetre) * kStandardPaperUnitsPerMillimetre;
}

int WholeMillimetres(int length)
{
    return RoundHalfAwayFromZero(static_cast<double>(length) / kStandardPaperUnitsPerMillimetre) *
           kStandardPaperUnitsPerMillimetre;
}

// The paper as the song file gives it back: a standard one at its own size, any other in whole millimetres.
geom::Size<int> KeptPaper(geom::Size<int> paper)
{
    if (const auto standard = StandardPaperNear(paper)) return standard->size;
    return {WholeMillimetres(paper.cx), WholeMillimetres(paper.cy)};
}

} // namespace

std::string PaperNameOf(geom::Size<int> size)
{
    const auto standard = StandardPaperNear(size);
    return standard ? standard->name : kCustomPaper;
}

std::optional<geom::Size<int>> PaperSizeOf(const std::string& name, int orientation)
{
    for (const StandardPaper& paper : StandardPapers()) {
        if (name == paper.name) return Turned(paper.size, orientation == kLandscape);
    }
    return std::nullopt;
}

PageSetupArgs FillPageSetupArgs(const IPageSize& page, const IPageGeometry& geometry)
{
    PageSetupArgs args;
    const geom::Size<int> paper = page.GetPaperSize();
    const IPageSize::Margins margins = page.GetMargins();
    const std::string name = PaperNameOf(paper);
    for (const StandardPaper& standard : StandardPapers()) args.paper.AddString(standard.name, name == standard.name);
    args.paper.AddString(kCustomPaper, name == kCustomPaper);
    args.orientation = paper.cx > paper.cy ? kLandscape : 0;
    args.unitFactor = UnitFactor(geometry);
    args.width = UnitLengthText(paper.cx, args.unitFactor);
    args.height = UnitLengthText(paper.cy, args.unitFactor);
    args.left = UnitLengthText(margins.left, args.unitFactor);
    args.top = UnitLengthText(margins.top, args.unitFactor);
    args.right = UnitLengthText(margins.right, args.unitFactor);
    args.bottom = UnitLengthText(margins.bottom, args.unitFactor);
    args.units = geometry.GetActiveUnitName();
    return args;
}

std::expected<PageSetupEdit, std::string> ConvertPageSetupArgs(const PageSetupArgs& args, const PageSetupArgs& filled,
                                                               const IPageSize& page)
{
    const geom::Size<int> paper = page.GetPaperSize();
    const IPageSize::Margins margins = page.GetMargins();
    const double factor = filled.unitFactor;
    const std::pair<const std::string&, const std::string&> fields[] = {
        {args.width, filled.width}, {args.height, filled.height}, {args.left, filled.left},
        {args.top, filled.top},     {args.right, filled.right},   {args.bottom, filled.bottom}};
    const int stored[] = {paper.cx, paper.cy, margins.left, margins.top, margins.right, margins.bottom};
    const char* names[] = {"Width", "Height", "Left", "Top", "Right", "Bottom"};
    std::array<int, 6> lengths{};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const auto length = LengthOf(fields[i].first, fields[i].second, stored[i], factor, names[i]);
        if (!length) return std::unexpected(length.error());
        // What the song file keeps, so that the page saved is the page reopened.
        const bool typed = fields[i].first != fields[i].second;
        lengths[i] = typed ? TypedWholeMillimetres(fields[i].first, factor).value_or(*length) : *length;
    }
    PageSetupEdit edit{{lengths[0], lengths[1]}, {lengths[2], lengths[3], lengths[4], lengths[5]}};
    // A standard paper is taken at its own size, which its two decimals in
    // the user's unit may not quite say, as the song file gives it back.
    if (args.width != filled.width || args.height != filled.height) edit.paper = KeptPaper(edit.paper);
    if (edit.margins.left + edit.margins.right >= edit.paper.cx)
        return std::unexpected("The paper must be wider than its left and right margins together.");
    if (edit.margins.top + edit.margins.bottom >= edit.paper.cy)
        return std::unexpected("The paper must be higher than its top and bottom margins together.");
    return edit;
}

bool RunPageSetup(IPageSize& page, const IPageGeometry& geometry, platform::IUserInteraction& ui)
{
    PageSetupArgs args = FillPageSetupArgs(page, geometry);
    const PageSetupArgs filled = args;
    const auto edit = RunEditorDialog(ui, kPageSetupDialogId, args, [&](const PageSetupArgs& confirmed) {
        return ConvertPageSetupArgs(confirmed, filled, page);
    });
    if (!edit) return false;
    // Only what changed is written: a page left as it was stays as it was.
    if (edit->paper != page.GetPaperSize()) page.SetPaperSize(edit->paper);
    const IPageSize::Margins& margins = edit->margins;
    const IPageSize::Margins old = page.GetMargins();
    if (margins.left != old.left || margins.top != old.top || margins.right != old.right ||
        margins.bottom != old.bottom)
        page.SetMargins(margins.left, margins.top, margins.right, margins.bottom);
    return true;
}

} // namespace qs::dlg
