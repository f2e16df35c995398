#include "qscore/render/kindrenderer.h"

#include <atomic>

#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/idisplayable.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/displayclasses.h"
#include "qscore/render/renderinput.h"

namespace qs {

namespace {

std::atomic<std::size_t> g_renderersMade{0};

} // namespace

KindRenderer::KindRenderer() : m_number(g_renderersMade++) { RegisterDisplayClasses(); }

std::shared_ptr<IDisplayable> KindRenderer::CreateDraggingPart(const std::shared_ptr<MusicObjectImpl>& object,
                                                               const RenderInput& input) const
{
    return DisplayObjectFactory::CreateForDragging(object->GetDisplayObjectType(), object, input.PainterOf(*this));
}

std::vector<RuleMarkType> KindRenderer::HitParts() const
{
    using enum RuleMarkType;
    return {Division, TimeSig, KeySig, Bar, static_cast<RuleMarkType>(14), Pad, Triplet, Clef};
}

std::expected<int, Error> KindRenderer::FindXPos(const MusicObjectImpl& object, const RenderInput&) const
{
    return object.FindXPos();
}

std::expected<int, Error> KindRenderer::FindPos(const MusicObjectImpl& object, const RenderInput&,
                                                OutputDeviceType device) const
{
    return object.FindPos(device);
}

geom::Rect<int> KindRenderer::GetExtents(const MusicObjectImpl& object, const RenderInput&) const
{
    return object.GetExtents();
}

geom::Rect<int> KindRenderer::TextBox(const MusicObjectImpl&, const RenderInput&) const { return {}; }

void KindRenderer::Draw(MusicObjectImpl&, const RenderInput&, platform::Dc&, geom::Point<int>,
                        const std::shared_ptr<IDisplayable>&, Tick) const
{}

} // namespace qs
