#include "qscore/tools/gesturetable.h"

#include <cstddef>

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/tools/legacygestures.h"

namespace qs {

const GestureTable& GestureTable::Get()
{
    static const GestureTable table = [] {
        GestureTable made;
        RegisterNoteGestures(made);
        RegisterSignGestures(made);
        RegisterConnectorGestures(made);
        RegisterPatternGestures(made);
        return made;
    }();
    return table;
}

void GestureTable::Add(int classNumber, const KindGestures& gestures)
{
    if (classNumber < 0) return;
    const auto place = static_cast<std::size_t>(classNumber);
    if (place >= m_gestures.size()) m_gestures.resize(place + 1, nullptr);
    m_gestures[place] = &gestures;
}

const KindGestures* GestureTable::Find(const MusicObjectImpl& object) const { return Find(object.GetClassNumber()); }

const KindGestures* GestureTable::Find(int classNumber) const
{
    const auto place = static_cast<std::size_t>(classNumber);
    return classNumber >= 0 && place < m_gestures.size() ? m_gestures[place] : nullptr;
}

const KindGestures& GestureTable::For(const MusicObjectImpl& object) const
{
    static const LegacyGestures legacy;
    const KindGestures* found = Find(object);
    return found != nullptr ? *found : legacy;
}

} // namespace qs
