#include "qscore/layout/staffy.h"

#include "common/rounding.h"
#include "qscore/layout/clefoffsets.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kMiddleLinePitch = 35;

} // namespace

std::expected<int, Error> StaffY::NoteY(const Layout* layout, int gap, const std::shared_ptr<Stave>& stave, Tick tick,
                                        NotePitch pitch)
{
    const auto song = stave ? stave->GetSong().lock() : nullptr;
    if (!song) return ErrorResult("unable to lock song");
    if (layout == nullptr) {
        return ErrorResult("expected layout, but got nullptr");
    }
    // The ruler's top is taken as it comes, -1 when no line holds the tick.
    const int middle = layout->GetRulerTopForTick(tick) + stave->GetScreenOffset() + gap * (stave->GetSpaceAbove() + 2);
    const auto clef = bl::StaveSignLookups::ClefTypeInForce(song->GetKeySigList(), tick, stave.get());
    if (!clef) return std::unexpected(clef.error());
    // The clef in force is known: only the tick before the song's start asks the stave.
    const int midC = tick == -1 ? stave->MidCOffset(*clef, tick) : MidCOffsetForClef(*clef);
    return middle + RoundHalfAwayFromZero(gap * midC * 0.5) + (gap * (kMiddleLinePitch - pitch)) / 2;
}

} // namespace qs
