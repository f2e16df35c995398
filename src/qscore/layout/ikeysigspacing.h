#pragma once

namespace qs {

// What the layout reads of a key signature to keep room for it on a line. The
// key signature answers it, so the layout spaces key signatures without naming
// the marking.
class IKeySigSpacing {
public:
    virtual ~IKeySigSpacing() = default;

    // Sharps or flats of the key, at most seven.
    [[nodiscard]] virtual int GetNumberOfAccidentals() const = 0;
};

} // namespace qs
