#pragma once

#include <memory>

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// Ties, slurs and tuplets on the page: the curve (one piece per line when it
// crosses a line break) and a handle at each end; none when an end is gone
// or cannot be placed, or neither end is on the page shown.
class TieRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
};

} // namespace qs
