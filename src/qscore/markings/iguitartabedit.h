#pragma once

#include <string>

#include "common/musictypes.h"
#include "qscore/markings/iguitartabview.h"

namespace qs {

// What the guitar-tab dialog changes on its chord beyond what the page reads,
// so that its editor compiles without the markings. The chord answers it.
class IGuitarTabEdit : public IGuitarTabView {
public:
    // What the guitar-tab dialog hands back.
    struct Edit {
        std::string tabName;
        Tick tick{0};
        // Staff steps from the middle line.
        int position{0};
        std::string trackName;
        bool showName{true};
        bool showMatrix{true};
    };
    // Applies the dialog as one undoable step, "Edit Tab".
    virtual void ApplyEdit(const Edit& edit) = 0;
};

} // namespace qs
