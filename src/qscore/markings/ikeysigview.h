#pragma once

#include "qscore/base/pitchconversion.h"

namespace qs {

// What the MIDI writer and the player read of a key signature, so that they
// compile without the score objects' implementation. The key signature
// answers it.
class IKeySigView {
public:
    virtual ~IKeySigView() = default;

    [[nodiscard]] virtual KeySigDetails GetKeySig() const = 0;
};

} // namespace qs
