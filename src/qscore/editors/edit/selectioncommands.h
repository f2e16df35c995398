#pragma once

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::dlg {

inline constexpr const char* kClearCaption = "Clear";
inline constexpr const char* kHideSelectedCaption = "Hide selected";
inline constexpr const char* kShowSelectedCaption = "Show selected";

// Clear (Del): removes every selected object as one undo step "Clear". Above
// "Performance.waitToClearCount" objects (default 100) the page is built
// once at the end instead of object by object. False when there was
// nothing to remove or the player plays.
bool ClearSelection(IQSContext& context);

// Hide Selected and Show Selected: one undo step in which every selected
// score object not yet in that state is hidden or shown.
void SetSelectionVisible(IQSContext& context, bool visible);

} // namespace qs::dlg
