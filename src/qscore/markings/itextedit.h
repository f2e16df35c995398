#pragma once

#include <string>

#include "common/geom/point.h"
#include "qscore/markings/itextview.h"
#include "qscore/markings/sharedfont.h"

namespace qs {

// What the mouse and the Edit Text dialog read and change on a free text
// beyond what the page reads: where it stands on the paper, on which pages,
// and the dialog's whole edit, so that they compile without the markings.
// The text answers it.
class ITextEdit : public ITextView {
public:
    // onPages: N > 0 only page N; 0 every page; -1 odd pages; -2 even pages;
    // -3 every page but the first; -4 a new text, placed on the current page.
    static constexpr int kAllPages = 0;
    static constexpr int kOddPages = -1;
    static constexpr int kEvenPages = -2;
    static constexpr int kAllButFirst = -3;
    static constexpr int kNewText = -4;

    // What the Edit Text dialog hands back.
    struct Edit {
        std::string trackName;
        std::string text;
        geom::Point<int> where;
        int onPages{kAllPages};
        int alignment{0};
        SharedFont font;
    };

    [[nodiscard]] virtual int GetOnPages() const = 0;
    virtual void SetPlacement(const geom::Point<int>& where) = 0;
    // Applies the dialog as one undoable step, "Edit Text".
    virtual void ApplyEdit(const Edit& edit) = 0;
};

} // namespace qs
