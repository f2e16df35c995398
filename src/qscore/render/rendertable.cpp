/*
 * Finds the renderer for a score object by its class number. The table is filled once from
 * ObjectKinds and only handed out as const afterwards, so the kinds must be complete before the
 * first call of Get.
 */
#include "qscore/render/rendertable.h"

#include "qscore/base/objectkinds.h"
#include "qscore/objects/imusicobjectview.h"

namespace qs {

namespace {

RenderTable& ProgramTable()
{
    static RenderTable table = [] {
        RenderTable made;
        for (const ObjectKind& kind : ObjectKinds::All()) {
            // Kinds without a renderer are left out, so looking them up gives null.
            if (kind.renderer != nullptr) made.Add(kind.classNumber, *kind.renderer);
        }
        return made;
    }();
    return table;
}

} // namespace

const RenderTable& RenderTable::Get() { return ProgramTable(); }

void RenderTable::Add(int classNumber, const KindRenderer& renderer) { m_renderers.Add(classNumber, renderer); }

const KindRenderer* RenderTable::Find(const IMusicObjectView& object) const { return Find(object.GetClassNumber()); }

} // namespace qs
