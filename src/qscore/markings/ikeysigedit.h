#pragma once

#include "qscore/base/pitchconversion.h"
#include "qscore/markings/ikeysigview.h"

namespace qs {

// What the key signature's dialog changes beyond what the page and play
// read, so that its editor compiles without the markings. The key signature
// answers it.
class IKeySigEdit : public IKeySigView {
public:
    // Records an undo copy and announces the change.
    virtual void SetKeySig(const KeySigDetails& key) = 0;
};

} // namespace qs
