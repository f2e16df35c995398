/*
 * Supplies what renderers share when they build parts for a laid-out line: the staves shown there,
 * and one finished part for an object with a single place. Both functions answer with an empty
 * list when the staves or the place are missing, so callers get no error to handle.
 */
#include "qscore/render/markingparts.h"

#include <string>

#include "common/trace.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pageobjectsscope.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/staveshown.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/isong.h"

namespace qs::markingparts {

std::vector<std::shared_ptr<Stave>> ShownStaves(const ISong& song, const Ruler& ruler, OutputDeviceType device)
{
    const auto first = ruler.GetFirstStave();
    const auto last = ruler.GetLastStave();
    if (!first || !last) return {};
    // The numbers of the line's first and last stave bound the range; staves within it that are
    // hidden on this device are removed afterwards.
    auto shown = PageObjectsScope::StavesNumbered(song, ViewOf(*first).GetNumber(), ViewOf(*last).GetNumber());
    std::erase_if(shown, [device](const auto& stave) { return !IsStaveShown(ViewOf(*stave), device); });
    return shown;
}

std::vector<std::shared_ptr<IDisplayable>> SinglePart(const std::shared_ptr<IMusicObjectView>& object,
                                                      const RenderInput& input, const std::expected<int, Error>& x,
                                                      const std::expected<int, Error>& y, DisplayObjectType type,
                                                      std::string_view file, int line, const IPartPainter* painter,
                                                      const geom::Rect<int>& drawn)
{
    if (!x || !y) {
        const std::string text = std::string(x ? "" : "x is not valid ") + (y ? "" : "y is not valid");
        debug::Trace(file, "CreateDisplayObjects", text, line);
        return {};
    }
    const Layout* layout = input.GetLayout();
    // Without a layout the part is still made, with a null ruler.
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(object->GetTick()) : nullptr;
    const geom::Point<int> position{*x, *y};
    // Extents and drawn are both relative to the object's point, so they are joined before the
    // move to the page: {-8, -20, 29, 11} at (100, 200) becomes {92, 180, 129, 211}.
    const geom::Rect<int> box = placement::ExtentsOf(*object, input).Union(drawn);
    return {
        DisplayObjectFactory::Create(position, box.Offset(position.x, position.y), object, type, ruler, -1, painter)};
}

} // namespace qs::markingparts
