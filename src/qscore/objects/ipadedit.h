#pragma once

namespace qs {

// What the mouse reads and stretches on a custom space, so that its gestures
// compile without the objects' implementation. The custom space answers it.
class IPadEdit {
public:
    virtual ~IPadEdit() = default;

    // The space's width in half line gaps.
    [[nodiscard]] virtual int GetPadSpace() const = 0;
    virtual void Stretch(int padSpace) = 0;
};

} // namespace qs
