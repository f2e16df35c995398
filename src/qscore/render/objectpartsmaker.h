#pragma once

#include "qscore/display/ipartsmaker.h"

namespace qs {

class RenderInput;

// The parts of a score object as PartsOf makes them with the input, for the
// display list, when the page laid out shows its stave; and where the page's
// build draws a part, in the input's song.
class ObjectPartsMaker final : public IPartsMaker {
public:
    // The input outlives the maker.
    explicit ObjectPartsMaker(const RenderInput& input) : m_input(input) {}

    [[nodiscard]] std::vector<std::shared_ptr<IDisplayable>> MakeParts(const std::shared_ptr<IPartOwner>& object,
                                                                       OutputDeviceType device) const override;
    [[nodiscard]] DrawOrder DrawOrderOf(const IDisplayable& part) const override;

private:
    const RenderInput& m_input;
};

} // namespace qs
