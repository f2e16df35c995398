#pragma once

#include "qscore/base/classnumbertable.h"

namespace qs {

class KindRenderer;
class MusicObjectImpl;

// Which renderer makes and paints the parts of each kind of score object, by
// the kind's class number. A kind without one has no parts on a page.
class RenderTable {
public:
    // The program's one table, built on first use from the registration
    // functions below.
    [[nodiscard]] static const RenderTable& Get();

    // The renderer lives as long as the table; a later one for the same kind replaces it.
    void Add(int classNumber, const KindRenderer& renderer);
    // Null for a kind that has none.
    [[nodiscard]] const KindRenderer* Find(const MusicObjectImpl& object) const;
    [[nodiscard]] const KindRenderer* Find(int classNumber) const { return m_renderers.Find(classNumber); }

private:
    ClassNumberTable<KindRenderer> m_renderers;
};

// Each group of kinds registers its renderers in a file of its own.
void RegisterNoteRenderers(RenderTable& table);
void RegisterSignRenderers(RenderTable& table);
void RegisterConnectorRenderers(RenderTable& table);
void RegisterPatternRenderers(RenderTable& table);

} // namespace qs
