#include "qscore/render/guitartabrenderer.h"
#include "qscore/display/displayobjectfactory.h"

#include <string>

#include "common/trace.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/markings/guitartab.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"

namespace qs {

DisplayObjects GuitarTabRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                              OutputDeviceType device) const
{
    const auto& chord = static_cast<const GuitarTab&>(*object);
    const auto x = placement::XPosOf(chord, input);
    const auto y = placement::PosOf(chord, input, device);
    if (!x || !y) {
        debug::Trace("qscore/guitartab", "CreateDisplayObjects",
                     std::string(x ? "" : "x is not valid") + (y ? "" : "y is not valid"), __LINE__);
        return {};
    }
    const Layout* layout = input.GetLayout();
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(chord.GetTick()) : nullptr;
    const geom::Point<int> at{*x, *y};
    return {DisplayObjectFactory::Create(at, placement::ExtentsOf(chord, input).Offset(*x, *y), object,
                                         DisplayObjectType::GuitarTab, ruler, -1, input.PainterOf(*this)),
            DisplayObjectFactory::Create(at, chord.GetNameRect().Offset(*x, *y), object,
                                         DisplayObjectType::GuitarTabName, ruler, -1, input.PainterOf(*this))};
}

} // namespace qs
