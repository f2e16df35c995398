/*
 * Carries the layout settings between the context and the Layout dialog, and does the arithmetic
 * behind its stave size and ruler division controls. RunLayout fills a record, lets the dialog
 * edit it and applies it once ConvertLayoutArgs has accepted the division factor. Stave sizes and
 * divisions are handled as small indexes, and the functions that map them to line gaps and ticks
 * must agree with each other in both directions.
 */
#include "qscore/editors/settings/layouteditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "qscore/context/headwidth.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/editors/framework/runeditordialog.h"

namespace qs::dlg {
namespace {

// In fiftieths of a millimetre: gaps start at 1 mm and grow by half a millimetre, so index 8 gives
// 8 * 25 + 50 = 250, or 5 mm.
constexpr int kSmallestLineGap = 50;
constexpr int kLineGapStep = 25;
constexpr double kMinDivisionFactor = 0.25;
constexpr double kMaxDivisionFactor = 4.0;

std::string FactorText(double factor) { return fmt::format("{:.2g}", factor); }

} // namespace

int StaveSizeIndexOf(int lineGap)
{
    // Integer division drops the remainder: a gap of 110 gives 60 / 25 = 2, the index of gap 100.
    // The clamp takes gaps below 50 to index 0 and those above 250 to index 8.
    return std::clamp((lineGap - kSmallestLineGap) / kLineGapStep, 0, kMaxStaveSizeIndex);
}

int LineGapOf(int staveSizeIndex) { return staveSizeIndex * kLineGapStep + kSmallestLineGap; }

std::string StaveSizeLabel(int staveSizeIndex, double unitFactor, const std::string& unitName)
{
    // A unit factor of 0 or less would make the division meaningless, so the gap is then shown in
    // page units. With 50 units to the millimetre, index 2 reads "2.00mm".
    const double factor = unitFactor > 0.0 ? unitFactor : 1.0;
    return fmt::format("{:.2f}{}", LineGapOf(staveSizeIndex) / factor, unitName);
}

int TicksPerDivisionAt(int crotchetDuration, int position)
{
    // An eighth of a crotchet is a thirty-second note: a crotchet of 240 gives 30, 60, 120, 240
    // and 480 for positions 0 to 4. The clamp also keeps the shift count valid.
    return (crotchetDuration / 8) << std::clamp(position, 0, kMaxDivisionPosition);
}

std::string DivisionLabel(int crotchetDuration, int position)
{
    const bool inRange = position >= 0 && position <= kMaxDivisionPosition;
    // A position out of range divides by 16, as position 0 does, and never reaches the shift,
    // which is undefined for a negative count.
    const int divisor = inRange ? 16 >> position : 16;
    return std::to_string(crotchetDuration / divisor);
}

int DivisionPosition(int crotchetDuration, int ticksPerDivision)
{
    // For a crotchet of 240 and 100 ticks, 30 and 60 are too short and 120 fits, giving position
    // 2. The last position needs no test because it is the answer either way.
    for (int position = 0; position < kMaxDivisionPosition; ++position) {
        if (TicksPerDivisionAt(crotchetDuration, position) >= ticksPerDivision) return position;
    }
    return kMaxDivisionPosition;
}

int LimitStaveSizeIndex(int index) { return std::clamp(index, 0, kMaxStaveSizeIndex); }

int LimitWidthPercent(int percent) { return std::clamp(percent, kMinWidthPercent, kMaxWidthPercent); }

LayoutArgs FillLayoutArgs(const IQSContext& context)
{
    LayoutArgs args;
    args.widthPercent = context.PageGeometry().GetWidthFactor();
    args.useTriplets = context.EditSettings().GetUseTriplets();
    args.divisionsMatchNote = context.EditSettings().GetDivisionsMatchNote();
    args.adjustNoteLengths = context.EditSettings().GetAdjustNoteLengths();
    args.crotchetDuration = context.EditSettings().GetCrotchetDuration();
    args.staveSizeIndex = StaveSizeIndexOf(context.PageGeometry().GetLineGap());
    args.ticksPerDivision = context.EditSettings().GetTicksPerDivision();
    args.unitFactor = context.PageGeometry().GetActiveUnitsToQsUnits();
    args.unitName = context.PageGeometry().GetActiveUnitName();
    // Doubling gives 0.25, 0.5, 1, 2 and 4, which a double holds exactly, so the equality test
    // finds a stored factor that is one of them.
    for (double factor = kMinDivisionFactor; factor <= kMaxDivisionFactor; factor *= 2) {
        args.divisionFactor.AddString(FactorText(factor), factor == context.EditSettings().GetDivisionFactor());
    }
    // A stored factor outside the five listed ones selects no row, so its text is put in the box
    // directly.
    if (args.divisionFactor.selIndex < 0)
        args.divisionFactor.selection = FactorText(context.EditSettings().GetDivisionFactor());
    return args;
}

std::expected<double, std::string> ConvertLayoutArgs(const LayoutArgs& args)
{
    const std::string& text = args.divisionFactor.selection;
    double factor = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, factor);
    // The whole text has to be used up: "2x" parses as 2 but stops before the end and is refused.
    if (error != std::errc{} || stop != end || factor < kMinDivisionFactor || factor > kMaxDivisionFactor) {
        return std::unexpected("The division factor must be a number from 0.25 to 4.");
    }
    return factor;
}

void ApplyLayoutArgs(const LayoutArgs& args, double divisionFactor, int openedStaveSizeIndex, IQSContext& context)
{
    context.PageGeometry().SetWidthFactor(LimitWidthPercent(args.widthPercent));
    context.EditSettings().SetUseTriplets(args.useTriplets);
    context.EditSettings().SetDivisionsMatchNote(args.divisionsMatchNote);
    context.EditSettings().SetAdjustNoteLengths(args.adjustNoteLengths);
    const int index = LimitStaveSizeIndex(args.staveSizeIndex);
    // A gap of 110 opens as index 2; writing it back unasked would turn it into 100.
    if (index != openedStaveSizeIndex) context.PageGeometry().SetLineGap(LineGapOf(index));
    if (args.ticksPerDivision > 0) context.EditSettings().SetTicksPerDivision(args.ticksPerDivision);
    context.EditSettings().SetDivisionFactor(divisionFactor);
    // The pixels kept under the note tool's drag image were sized for the old
    // staves: a larger note would leave traces of its image on the page.
    if (const auto tool = context.Ports().GetCurrentTool()) tool->SaveBackground();
    FitHeadWidthToLineGap(context.PageGeometry());
}

bool RunLayout(IQSContext& context, platform::IUserInteraction& ui)
{
    LayoutArgs args = FillLayoutArgs(context);
    // Kept before the dialog runs, because the dialog overwrites the index in args.
    const int opened = args.staveSizeIndex;
    const auto factor = RunEditorDialog(ui, kLayoutDialogId, args,
                                        [](const LayoutArgs& confirmed) { return ConvertLayoutArgs(confirmed); });
    if (!factor) return false;
    ApplyLayoutArgs(args, *factor, opened, context);
    return true;
}

} // namespace qs::dlg
