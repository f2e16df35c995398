#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

// What stands for the renderer of a kind that has none of its own: it makes
// no part and answers the renderers' defaults for where the kind stands.
class PlainRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
};

} // namespace qs
