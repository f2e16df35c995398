#pragma once

#include "qscore/context/iqsbasewindow.h"

namespace qs {

// The main frame window as the program's core sees it. The window layer
// implements it; editing code reaches it through the context.
class IFrameWindow : public IQSBaseWindow {
public:
    ~IFrameWindow() override = default;
};

} // namespace qs
