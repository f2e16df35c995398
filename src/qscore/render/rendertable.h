#pragma once

#include "qscore/base/classnumbertable.h"

namespace qs {

class KindRenderer;
class IMusicObjectView;

// Which renderer makes and paints the parts of each kind of score object, by
// the kind's class number. A kind without one has no parts on a page.
class RenderTable {
public:
    // The program's one table, built on first use from the kinds' records
    // (program/everykind.cpp).
    [[nodiscard]] static const RenderTable& Get();

    // The renderer lives as long as the table; a second, other renderer for
    // the same class number throws std::logic_error.
    void Add(int classNumber, const KindRenderer& renderer);
    // Null for a kind that has none.
    [[nodiscard]] const KindRenderer* Find(const IMusicObjectView& object) const;
    [[nodiscard]] const KindRenderer* Find(int classNumber) const { return m_renderers.Find(classNumber); }

private:
    ClassNumberTable<KindRenderer> m_renderers;
};

} // namespace qs
