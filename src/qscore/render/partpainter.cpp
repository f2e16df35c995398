/*
 * Passes painting and hit-box questions about a part on to the renderer it was built with, adding
 * the render input that those calls need and the part's callers do not supply. The renderer and
 * the input are both kept by reference, so they must outlive this painter and the parts that still
 * paint through it.
 */
#include "qscore/render/partpainter.h"

#include "qscore/display/idisplayable.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/kindrenderer.h"

namespace qs {

PartPainter::PartPainter(const KindRenderer& renderer, const RenderInput& input) : m_renderer(renderer), m_input(input)
{}

const RenderInput* PartPainter::InputOf(const IPartPainter* painter)
{
    // The cast gives null for a null painter and for a painter of another class, so callers need
    // one check for both.
    const auto* own = dynamic_cast<const PartPainter*>(painter);
    return own != nullptr ? &own->m_input : nullptr;
}

// The part's owner is the score object the part was made for.
void PartPainter::Paint(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part,
                        Tick tick) const
{
    if (!part) return;
    // The local owner is used for the whole draw; a part with no owner, or with one that is no
    // music object view, paints nothing.
    const auto owner = part->GetMusicObject();
    if (const auto* object = dynamic_cast<const IMusicObjectView*>(owner.get()))
        m_renderer.Draw(*object, m_input, dc, point, part, tick);
}

geom::Rect<int> PartPainter::DrawnBox(const IDisplayable& part, const geom::Rect<int>& box) const
{
    return m_renderer.DrawnBoxOf(part, box, m_input);
}

bool PartPainter::AnswersOnDrawnBox(const IDisplayable& part) const { return m_renderer.AnswersOnDrawnBox(part); }

} // namespace qs
