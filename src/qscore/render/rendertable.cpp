#include "qscore/render/rendertable.h"

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/displayclasses.h"

namespace qs {

const RenderTable& RenderTable::Get()
{
    static const RenderTable table = [] {
        RenderTable made;
        RegisterNoteRenderers(made);
        RegisterSignRenderers(made);
        RegisterConnectorRenderers(made);
        RegisterPatternRenderers(made);
        // Parts made through the factory get their classes from here on.
        RegisterDisplayClasses();
        return made;
    }();
    return table;
}

void RenderTable::Add(int classNumber, const KindRenderer& renderer) { m_renderers.Add(classNumber, renderer); }

const KindRenderer* RenderTable::Find(const MusicObjectImpl& object) const { return Find(object.GetClassNumber()); }

} // namespace qs
