#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/display/lineparts.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/song/isong.h"

namespace qs {

class IQSContext;
class KeptParts;
class RenderInput;
class SongMarkers;

// The (first, last) tick of the context's current page; (0, 0) for a page
// number outside the page details.
[[nodiscard]] std::pair<Tick, Tick> CurrentPageTickRange(const IQSContext& context);

// Every display object of the input's current page: staves, global marks,
// each track's objects with its texts, then the placed markers. What `kept`
// holds is taken from it instead of being made again; each line's stave
// parts are also handed to `lines` when one is given.
[[nodiscard]] DisplayObjects GetDataToCompute(const RenderInput& input, const ISong& song, OutputDeviceType output,
                                              const TextMeasure& measure, const KeptParts* kept = nullptr,
                                              std::vector<LineParts>* lines = nullptr);

// The display objects of the global marks whose tick lies in the page's range.
[[nodiscard]] DisplayObjects CollectGlobalDisplayObjects(const ObjectList& globalList, const RenderInput& input,
                                                         OutputDeviceType output,
                                                         const std::pair<Tick, Tick>& pageRange,
                                                         const KeptParts* kept = nullptr);

// The display objects of one list's objects on the current page, with the
// connectors that reach into it from before, on the given track (any track
// when empty) and on staves shown on this output. Only the page's entries are
// visited: the work grows with the page, not with the song.
[[nodiscard]] DisplayObjects CollectPageDisplayObjects(const RenderInput& input, const ObjectList& list,
                                                       OutputDeviceType output, const std::shared_ptr<Track>& track);

// The parts of the play and record markers that are placed, in the order
// play-from, play-to, record-from, record-to.
[[nodiscard]] DisplayObjects CollectMarkerDisplayObjects(const SongMarkers& markers, const RenderInput& input,
                                                         OutputDeviceType output);

} // namespace qs
