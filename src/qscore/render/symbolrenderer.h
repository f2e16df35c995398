#pragma once

#include <memory>

#include "common/logfont.h"
#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;
class ISymbolView;
class SymbolDefinition;

// A user symbol on the page: its definition's text in the definition's font.
// A symbol whose name no definition has is neither drawn nor hit.
class SymbolRenderer : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // Snaps as a note does: after the signs, to divisions, tuplet places and pads.
    [[nodiscard]] std::vector<RuleMarkType> HitParts() const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
    // A click anywhere on the symbol's text takes it, as on any sign the user sees.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;

    // The x past the signs at the tick, without the horizontal adjustment:
    // drawing and the extents add it themselves.
    [[nodiscard]] std::expected<int, Error> FindXPos(const IMusicObjectView& object,
                                                     const RenderInput& input) const override;
    // Empty when no definition has the symbol's name.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;

    // The definition of the symbol's name among the user symbols; empty when none.
    [[nodiscard]] static std::shared_ptr<SymbolDefinition> FindDefinition(const ISymbolView& symbol,
                                                                          const RenderInput& input);
    // The font of a definition for the line gap.
    [[nodiscard]] static LogFont SymbolFont(const SymbolDefinition& definition, int lineGap);
};

} // namespace qs
