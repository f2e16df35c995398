#pragma once

#include "qscore/base/classnumbertable.h"

namespace qs {

class KindGestures;
class IMusicObjectView;

// Which gestures handle the mouse on each kind of score object, by the
// kind's class number. A kind without an entry is handled by the plain
// gestures every kind starts from.
class GestureTable {
public:
    // The program's one table, built on first use from the kinds' records
    // (program/everykind.cpp).
    [[nodiscard]] static const GestureTable& Get();

    // The gestures live as long as the table; a second, other entry for the
    // same class number throws std::logic_error.
    void Add(int classNumber, const KindGestures& gestures);
    // Null for a kind that has no entry.
    [[nodiscard]] const KindGestures* Find(const IMusicObjectView& object) const;
    [[nodiscard]] const KindGestures* Find(int classNumber) const { return m_gestures.Find(classNumber); }
    // The kind's entry, else the plain gestures (KindGestures' own).
    [[nodiscard]] const KindGestures& For(const IMusicObjectView& object) const;

private:
    ClassNumberTable<KindGestures> m_gestures;
};

} // namespace qs
