#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace qs {
class IPageGeometry;
} // namespace qs

namespace qs::dlg {

// Lengths in the user's units: page units per unit shown, from the context
// (a setting that could not divide counts as page units).
[[nodiscard]] double UnitFactor(const IPageGeometry& context);
// A stored length as shown: divided by the factor, two decimals.
[[nodiscard]] std::string UnitLengthText(double stored, double factor);
// A length typed in the user's unit: the whole text a decimal number, a
// plus sign allowed before it; nothing for any other text.
[[nodiscard]] std::optional<double> TypedUnitLength(std::string_view typed);
// A length field read back as a whole number of page units, halves rounded
// away from zero; nothing when the field still shows what it was filled
// with, so that a length the two decimals could not show is kept as it is.
// Nothing, too, for a text that is no length.
[[nodiscard]] std::optional<int> ChangedUnitLength(const std::string& typed, const std::string& filled, double factor);

// A song file keeps offsets and places in 16 bits: a larger value would
// read back as another, far from where it was put.
inline constexpr int kLargestStoredNumber = std::numeric_limits<std::int16_t>::max();
// The widest length either way that such a field keeps, in the unit shown,
// cut down to the two decimals the fields show, and never wider than the
// field's own limit.
[[nodiscard]] double LargestStoredLength(double factor, double fieldLimit = kLargestStoredNumber);
// Whether a whole number fits such a field.
[[nodiscard]] constexpr bool FitsStoredNumber(long long value)
{
    return value >= -kLargestStoredNumber && value <= kLargestStoredNumber;
}

} // namespace qs::dlg
