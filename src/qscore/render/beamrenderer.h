#pragma once

#include <memory>

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A beam on the page: the whole beam, drawn with the stems of its notes,
// then its two end handles when they may be picked. A beam a line break
// splits, or whose notes stand off the page shown, has no parts.
class BeamRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
};

} // namespace qs
