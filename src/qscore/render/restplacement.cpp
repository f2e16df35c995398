/*
 * Works out how long a rest sign lasts and uses it to keep the rest clear of the note head that
 * may follow. ClearOfNextHead turns the sign into a length, the length into the next tick, and
 * that tick into an x on the rest's line. Whenever one of these steps has no answer, the given x
 * comes back unchanged.
 */
#include "qscore/render/restplacement.h"

#include <algorithm>

#include "qscore/base/rulemarktype.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs::restplacement {

Tick LengthOf(SymbolIndex sign, Tick crotchet)
{
    // In sixty-fourths of a crotchet: plain, dotted and double-dotted signs.
    const auto sixtyFourths = [&]() -> Tick {
        switch (sign) {
        case SymbolIndex::SEMIBREVEREST:
            return 256;
        // One dot adds half of the plain length and two dots three quarters: 256 becomes 384 and
        // 448.
        case SymbolIndex::D_SEMIBREVEREST:
            return 384;
        case SymbolIndex::DD_SEMIBREVEREST:
            return 448;
        case SymbolIndex::MINIMREST:
            return 128;
        case SymbolIndex::D_MINIMREST:
            return 192;
        case SymbolIndex::DD_MINIMREST:
            return 224;
        case SymbolIndex::CROTCHETREST:
            return 64;
        case SymbolIndex::D_CROTCHETREST:
            return 96;
        case SymbolIndex::DD_CROTCHETREST:
            return 112;
        case SymbolIndex::QUAVERREST:
            return 32;
        case SymbolIndex::D_QUAVERREST:
            return 48;
        case SymbolIndex::DD_QUAVERREST:
            return 56;
        case SymbolIndex::SQUAVERREST:
            return 16;
        case SymbolIndex::D_SQUAVERREST:
            return 24;
        case SymbolIndex::DD_SQUAVERREST:
            return 28;
        case SymbolIndex::DSQUAVERREST:
            return 8;
        case SymbolIndex::D_DSQUAVERREST:
            return 12;
        case SymbolIndex::DD_DSQUAVERREST:
            return 14;
        case SymbolIndex::HDSQUAVERREST:
            return 4;
        case SymbolIndex::D_HDSQUAVERREST:
            return 6;
        case SymbolIndex::DD_HDSQUAVERREST:
            return 7;
        default:
            // A sign that is no rest listed here has no length, which ClearOfNextHead takes as a
            // reason to leave x alone.
            return 0;
        }
    }();
    // Multiplies before dividing, so a crotchet that is no multiple of 64 loses as little as
    // possible: a dotted quaver at 480 ticks is 48 * 480 / 64 = 360.
    return sixtyFourths * crotchet / 64;
}

int ClearOfNextHead(const IMusicObjectView& rest, SymbolIndex sign, const RenderInput& input, int x)
{
    const auto song = LockSong(rest.SongLink());
    const Layout* layout = input.GetLayout();
    if (!song || layout == nullptr) return x;
    const Tick length = LengthOf(sign, song->GetCrotchetDuration());
    const Tick next = rest.GetTick() + length;
    const Ruler* line = layout->RulerForTick(rest.GetTick());
    // A rest that fills its line's last bar ends at the bar line, not at a head.
    if (length <= 0 || line == nullptr || next >= line->GetEndTick()) return x;
    // Looks up the next tick under the rest's own mark type; without a position there is nothing
    // to keep clear of.
    const auto nextX = line->GetXPos(next, rest.GetRuleMarkType());
    if (!nextX) return x;
    const int gap = input.Geometry().GetLineGap();
    const win::GlyphMetrics glyph = devicemeasure::MeasureGlyph(input, sign);
    const int halfHead = input.Geometry().GetHeadWidth() / 2;
    // The rest must end a quarter of a line gap before the next head's left edge. With the head at
    // 500 and 30 wide and a gap of 24, that is 500 - 15 - 6 = 479. A glyph 20 wide with an offset
    // of 2 may then stand at 457 at most, so an x of 470 moves there, still right of its lower
    // limit of 470 - 15 - 2 = 453.
    const int end = *nextX - halfHead - gap / 4;
    // No further left than a head at the rest's own tick would reach: what
    // stands before it keeps clear of that.
    return std::max(std::min(x, end - glyph.size.cx - glyph.offset.cx), x - halfHead - glyph.offset.cx);
}

} // namespace qs::restplacement
