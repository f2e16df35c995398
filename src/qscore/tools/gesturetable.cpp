#include "qscore/tools/gesturetable.h"

#include "qscore/base/objectkinds.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/tools/kindgestures.h"

namespace qs {

const GestureTable& GestureTable::Get()
{
    static const GestureTable table = [] {
        GestureTable made;
        for (const ObjectKind& kind : ObjectKinds::All()) {
            if (kind.gestures != nullptr) made.Add(kind.classNumber, *kind.gestures);
        }
        return made;
    }();
    return table;
}

void GestureTable::Add(int classNumber, const KindGestures& gestures) { m_gestures.Add(classNumber, gestures); }

const KindGestures* GestureTable::Find(const IMusicObjectView& object) const { return Find(object.GetClassNumber()); }

const KindGestures& GestureTable::For(const IMusicObjectView& object) const
{
    // A kind with nothing of its own to do under the mouse: the page's drag guides and nothing else.
    static const KindGestures plain;
    const KindGestures* found = Find(object);
    return found != nullptr ? *found : plain;
}

} // namespace qs
