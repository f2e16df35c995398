/*
 * Holds the table of standard papers and finds the one that matches a given size, upright or
 * lying.
 */
#include "qscore/base/standardpaper.h"

#include <array>
#include <cstdlib>

namespace qs {
namespace {

constexpr std::array kStandardPapers{StandardPaper{"A3", {14850, 21000}},     StandardPaper{"A4", {10500, 14850}},
                                     StandardPaper{"A5", {7400, 10500}},      StandardPaper{"B4", {12500, 17650}},
                                     StandardPaper{"B5", {8800, 12500}},      StandardPaper{"Letter", {10795, 13970}},
                                     StandardPaper{"Legal", {10795, 17780}},  StandardPaper{"Executive", {9208, 13335}},
                                     StandardPaper{"Tabloid", {13970, 21590}}};

// The limit is exclusive: a difference of exactly 50 units is too much.
bool WithinAMillimetre(int a, int b) { return std::abs(a - b) < kStandardPaperUnitsPerMillimetre; }

} // namespace

std::span<const StandardPaper> StandardPapers() { return kStandardPapers; }

std::optional<StandardPaper> StandardPaperNear(geom::Size<int> size)
{
    // A square size counts as upright.
    const bool wide = size.cx > size.cy;
    for (const StandardPaper& paper : kStandardPapers) {
        const geom::Size<int> laid = wide ? geom::Size<int>{paper.size.cy, paper.size.cx} : paper.size;
        // Letter read back as 215 by 279 mm is 10750 by 13950, off by 45 and 20 units, so it
        // matches. The table's sizes lie too far apart for two to match, so their order does not
        // matter.
        if (WithinAMillimetre(laid.cx, size.cx) && WithinAMillimetre(laid.cy, size.cy))
            return StandardPaper{paper.name, laid};
    }
    return std::nullopt;
}

} // namespace qs
