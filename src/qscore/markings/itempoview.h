#pragma once

namespace qs {

// What playing reads of a tempo change, so that it compiles without the
// score objects' implementation. The tempo answers it.
class ITempoView {
public:
    virtual ~ITempoView() = default;

    // Crotchet beats per minute, always positive.
    [[nodiscard]] virtual int GetTempo() const = 0;
};

} // namespace qs
