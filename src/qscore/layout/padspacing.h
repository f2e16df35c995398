#pragma once

namespace qs {

// What the layout reads of custom space: how wide it is, in half staff
// spaces. The space keeps its width here, so the layout reads it without
// naming the score object or calling into it.
class PadSpacing {
public:
    [[nodiscard]] int GetPadSpace() const { return m_padSpace; }

protected:
    explicit PadSpacing(int padSpace) : m_padSpace(padSpace) {}
    ~PadSpacing() = default;
    PadSpacing(const PadSpacing&) = default;
    PadSpacing& operator=(const PadSpacing&) = default;

    int m_padSpace;
};

} // namespace qs
