#pragma once

#include <expected>
#include <string>

#include "qscore/editors/settings/layoutargs.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::dlg {

inline constexpr int kMaxStaveSizeIndex = 8;
inline constexpr int kMinWidthPercent = 50;
inline constexpr int kMaxWidthPercent = 200;
inline constexpr int kMaxDivisionPosition = 4;

// Line gaps in page units (fiftieths of a millimetre) and the stave size
// index that steps through them; a gap between two steps reads as the lower.
[[nodiscard]] int StaveSizeIndexOf(int lineGap);
[[nodiscard]] int LineGapOf(int staveSizeIndex);
// The line gap in the user's unit, two decimals, the unit's name right after.
[[nodiscard]] std::string StaveSizeLabel(int staveSizeIndex, double unitFactor, const std::string& unitName);

// Ruler divisions: position 0..4 is a thirty-second note doubled that many times.
[[nodiscard]] int TicksPerDivisionAt(int crotchetDuration, int position);
// How many divisions a crotchet holds at that position, as the dialog shows it.
[[nodiscard]] std::string DivisionLabel(int crotchetDuration, int position);
// The first position whose division is at least the given length; the
// longest one when none is.
[[nodiscard]] int DivisionPosition(int crotchetDuration, int ticksPerDivision);

// A typed stave size or width brought into its range.
[[nodiscard]] int LimitStaveSizeIndex(int index);
[[nodiscard]] int LimitWidthPercent(int percent);

[[nodiscard]] LayoutArgs FillLayoutArgs(const IQSContext& context);
// The division factor a confirmed record names (0.25 to 4), or the message
// of a text that names none.
[[nodiscard]] std::expected<double, std::string> ConvertLayoutArgs(const LayoutArgs& args);
// Makes a confirmed record the context's. The line gap changes only when
// the stave size was changed from the one the dialog opened with, so a gap
// between the steps is kept. The current tool sizes its drag image's store
// for the new staves.
void ApplyLayoutArgs(const LayoutArgs& args, double divisionFactor, int openedStaveSizeIndex, IQSContext& context);
// Runs Layout; true when it was confirmed and applied.
bool RunLayout(IQSContext& context, platform::IUserInteraction& ui);

} // namespace qs::dlg
