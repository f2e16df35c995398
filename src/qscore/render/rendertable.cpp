#include "qscore/render/rendertable.h"

#include <cstddef>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

const RenderTable& RenderTable::Get()
{
    static const RenderTable table = [] {
        RenderTable made;
        RegisterNoteRenderers(made);
        RegisterSignRenderers(made);
        RegisterConnectorRenderers(made);
        RegisterPatternRenderers(made);
        return made;
    }();
    return table;
}

void RenderTable::Add(int classNumber, const KindRenderer& renderer)
{
    if (classNumber < 0) return;
    const auto place = static_cast<std::size_t>(classNumber);
    if (place >= m_renderers.size()) m_renderers.resize(place + 1, nullptr);
    m_renderers[place] = &renderer;
}

const KindRenderer* RenderTable::Find(const MusicObjectImpl& object) const { return Find(object.GetClassNumber()); }

const KindRenderer* RenderTable::Find(int classNumber) const
{
    const auto place = static_cast<std::size_t>(classNumber);
    return classNumber >= 0 && place < m_renderers.size() ? m_renderers[place] : nullptr;
}

} // namespace qs
