#pragma once

#include "qscore/context/ipagewindow.h"

namespace qs::test {

// A page window that counts how often it was invalidated.
class FakePageWindow final : public IPageWindow {
public:
    void Invalidate(bool erase) override
    {
        ++invalidations;
        lastErase = erase;
    }

    int invalidations{0};
    bool lastErase{true};
};

} // namespace qs::test
