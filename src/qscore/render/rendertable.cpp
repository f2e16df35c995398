#include "qscore/render/rendertable.h"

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

void RenderTable::Add(int classNumber, const KindRenderer& renderer) { m_renderers.Add(classNumber, renderer); }

const KindRenderer* RenderTable::Find(const MusicObjectImpl& object) const { return Find(object.GetClassNumber()); }

} // namespace qs
