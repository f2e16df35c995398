#pragma once

#include <cstddef>
#include <expected>
#include <memory>
#include <vector>

#include "common/error.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/rulemarktype.h"

namespace platform {
class Dc;
}

namespace qs {

class IDisplayable;
class IMusicObjectView;
class RenderInput;

using DisplayObjects = std::vector<std::shared_ptr<IDisplayable>>;

// Makes and paints the parts of one kind of score object, reading the object
// through its getters and the page through the input it is handed. The render
// table holds one for each kind that is drawn.
class KindRenderer {
public:
    // The factory makes the parts that draw on their own from the first
    // renderer on.
    KindRenderer();
    virtual ~KindRenderer() = default;
    KindRenderer(const KindRenderer&) = delete;
    KindRenderer& operator=(const KindRenderer&) = delete;

    // The object's parts on a page for the device; painted by this renderer
    // with the input (input.PainterOf(*this)).
    [[nodiscard]] virtual DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object,
                                                     const RenderInput& input, OutputDeviceType device) const = 0;
    // The image of an object under the mouse before it is placed: at the
    // origin, with no ruler and no tick; a plain part this renderer paints.
    [[nodiscard]] virtual std::shared_ptr<IDisplayable>
    CreateDraggingPart(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input) const;
    // Paints one plain part, whose type says which; nothing here.
    virtual void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                      geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick tick) const;

    // Everything one part paints, given its box: the box itself here.
    [[nodiscard]] virtual geom::Rect<int> DrawnBoxOf(const IDisplayable& part, const geom::Rect<int>& box,
                                                     const RenderInput& input) const;
    // Whether a click on what the part draws takes it, not only one at its
    // anchor: never, here.
    [[nodiscard]] virtual bool AnswersOnDrawnBox(const IDisplayable& part) const;

    // The rule marks a dragged or placed object of the kind snaps to: the
    // tick's marks up to the clef's, here.
    [[nodiscard]] virtual std::vector<RuleMarkType> HitParts() const;

    // Where an object of the kind stands on the page: its x, its y for the
    // device and the box around that point its parts cover. Here, the rules
    // of a kind without its own: at its tick's rule mark plus its adjustment,
    // by its pitch from its stave's middle line, one line gap each way.
    [[nodiscard]] virtual std::expected<int, Error> FindXPos(const IMusicObjectView& object,
                                                             const RenderInput& input) const;
    [[nodiscard]] virtual std::expected<int, Error> FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                            OutputDeviceType device) const;
    [[nodiscard]] virtual geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const;
    // The box of the text a kind shows around its anchor, baseline at y 0,
    // as its drag outline follows it; empty for a kind that shows no text.
    [[nodiscard]] virtual geom::Rect<int> TextBox(const IMusicObjectView& object, const RenderInput& input) const;

    // Each renderer's own number, counted from 0 as they are made: where an
    // input keeps the renderer's painter.
    [[nodiscard]] std::size_t GetNumber() const { return m_number; }

protected:
    // Whether the part's owner is shown: a hidden object draws nothing for a
    // click to land on, and answers only at its anchor.
    [[nodiscard]] static bool OwnerShown(const IDisplayable& part);

private:
    std::size_t m_number;
};

} // namespace qs
