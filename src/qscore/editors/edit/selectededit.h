#pragma once

#include "qscore/base/doubledotted.h"

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::dlg {

// A change of many selected objects at once: while it lives the context's
// edit mode is Selected, so that per-note upkeep waits; when it ends the mode
// is Null again and, unless told otherwise, the page is built afresh once.
class SelectedEdit {
public:
    explicit SelectedEdit(IQSContext& context, bool redraw = true);
    ~SelectedEdit();
    SelectedEdit(const SelectedEdit&) = delete;
    SelectedEdit& operator=(const SelectedEdit&) = delete;

private:
    IQSContext& m_context;
    bool m_redraw;
};

// Marks the page for building again and has it painted once.
void RedrawWholePage(IQSContext& context);

// Whether lengths may be written double-dotted ("Display.AllowDoubleDottedNotes" is 1).
[[nodiscard]] DoubleDotted DoubleDottedAllowed(const IQSContext& context);

// Whether the player plays now: commands that change the song then do nothing.
[[nodiscard]] bool IsPlaying(const IQSContext& context);

} // namespace qs::dlg
