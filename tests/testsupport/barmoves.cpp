/*
 * Supplies songs' metre layouts for tests that move music by bars, picks the objects a move takes,
 * and splits a tick into bar and offset.
 */
#include "testsupport/barmoves.h"

#include "common/objecttype.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/songbars.h"

namespace qs::test {

const std::vector<std::vector<MetreChange>>& MetreLayouts()
{
    // Built once, so the returned reference stays valid.
    static const std::vector<std::vector<MetreChange>> layouts{
        {{4, 3, 4}},
        {{0, 3, 4}, {3, 6, 8}},
        {{0, 3, 4}, {2, 4, 4}, {5, 6, 8}},
        {{1, 2, 4}, {3, 5, 4}, {4, 3, 8}},
        {{0, 4, 4}, {3, 7, 8}, {6, 3, 4}},
    };
    return layouts;
}

bool IsInMovedPart(MovedPart part, const IMusicObjectView& object, const SongBars& bars)
{
    const Bar bar = bars.TickToBar(object.GetTick());
    switch (part) {
    case MovedPart::All:
        // Only a clef at tick 0 stays behind; later clefs move.
        return !(object.GetObjectType() == ObjectType::Clef && object.GetTick() == 0);
    case MovedPart::FromTheThirdBar:
        return bar >= 2;
    case MovedPart::NotesOfBarsTwoToSix:
        // Bars count from 0, so the second to sixth are 1 to 5.
        return object.IsNote() && bar >= 1 && bar <= 5;
    }
    return false;
}

std::pair<Bar, Tick> PlaceInBar(const SongBars& bars, Tick tick)
{
    const Bar bar = bars.TickToBar(tick);
    return {bar, tick - bars.BarToTick(bar)};
}

} // namespace qs::test
