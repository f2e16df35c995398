#pragma once

#include <memory>

#include "common/musictypes.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

class ISong;

// What the MIDI writer, the player and the page read of a key signature, so
// that they compile without the score objects' implementation. The key signature
// answers it.
class IKeySigView {
public:
    virtual ~IKeySigView() = default;

    [[nodiscard]] virtual KeySigDetails GetKeySig() const = 0;
    // The key signature in force just before this one on its stave: the one
    // it cancels where cancelling is on.
    [[nodiscard]] virtual std::shared_ptr<const IKeySigView> KeySigBefore(const ISong& song) const = 0;
    // The clef in force at drawingTick on its stave (-1: this key signature's
    // own tick), else at the song's start; treble where there is none.
    [[nodiscard]] virtual ClefType ClefForDrawing(const ISong& song, Tick drawingTick) const = 0;
};

} // namespace qs
