#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qscore/song/barnumbertype.h"

namespace qs {

class IConfig;

// A song's bar-number, bar-line, font-size and page-number settings. The field
// names are the names the JSON export writes them under.
struct SongNumbering {
    int startBarNumber{0};
    int numberFromBar{0};
    BarNumberType barNumberType{BarNumberType::None};
    int barNumberInterval{0};
    std::string customBarNumbers;
    bool showLeftBarLine{false};
    bool showRightBarLine{false};
    int staveFontSize{0};
    int graceFontSize{0};
    int startPageNumber{0};

    SongNumbering() = default;
    // Filled from the "Defaults" and "Display" settings; nothing is written back.
    explicit SongNumbering(const IConfig& config);

    friend bool operator==(const SongNumbering&, const SongNumbering&) = default;
};

// A range of bars, first and last included; empty when first > last.
using BarRange = std::pair<int, int>;

// The ranges a custom bar list names: fields separated by commas, blanks,
// semicolons, colons or tabs; in a field "-" or "." joins two numbers, and
// "end" stands for the last bar there can be. A field that is no number is (0, 0).
std::vector<BarRange> SplitFields(std::string_view customBarNumbers);

// Whether the bar counted from 1 at the song's start gets a bar number.
// `lineStart`: the bar begins a line. The caller asks only on the first stave
// of a line and never for the bar line that ends it. The number itself is not
// looked at: a bar whose number is 0 or less is numbered, and prints nothing.
bool IsBarNumbered(const SongNumbering& numbering, int barCount, bool lineStart);

// The number printed for the bar counted from 1; none when it is 0 or less,
// or too large to print.
std::optional<int> PrintedBarNumber(const SongNumbering& numbering, int barCount);

} // namespace qs
