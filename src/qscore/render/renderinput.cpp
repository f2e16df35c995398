/*
 * Passes the context's roles on to rendering and keeps one painter for each renderer used with
 * this input. Looking up an object's painter goes through the RenderTable to its renderer, then to
 * the painter under that renderer's number.
 */
#include "qscore/render/renderinput.h"

#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/partpainter.h"
#include "qscore/render/rendertable.h"

namespace qs {

RenderInput::RenderInput(IQSContext& context) : m_context(context) {}

// Defined here because the header only declares PartPainter, and deleting the painters needs the
// whole type.
RenderInput::~RenderInput() = default;

Layout* RenderInput::GetLayout() const { return LayoutOf(m_context); }

IPageGeometry& RenderInput::Geometry() const { return m_context.PageGeometry(); }

IViewSettings& RenderInput::View() const { return m_context.ViewSettings(); }

const IProgramServices& RenderInput::Services() const { return m_context.Services(); }

const IDisplayRequests& RenderInput::Requests() const { return m_context.DisplayRequests(); }

const IPartPainter* RenderInput::PainterOf(const KindRenderer& renderer) const
{
    const std::size_t number = renderer.GetNumber();
    // Grows just far enough: number 5 in a table of 3 makes 6 slots, the new ones empty. Growing
    // moves the owning pointers, not the painters, so addresses already handed out stay valid.
    if (number >= m_painters.size()) m_painters.resize(number + 1);
    auto& painter = m_painters[number];
    if (!painter) painter = std::make_unique<PartPainter>(renderer, *this);
    return painter.get();
}

const IPartPainter* RenderInput::PainterOf(const IMusicObjectView& object) const
{
    const KindRenderer* renderer = RenderTable::Get().Find(object);
    return renderer != nullptr ? PainterOf(*renderer) : nullptr;
}

} // namespace qs
