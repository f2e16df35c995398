#pragma once

#include <memory>
#include <vector>

namespace qs {

class IDisplayable;
class IQSContext;

// Requests that the areas of the core make of the page's display list and of
// the current tool, which the program's context owns. They spare those areas
// an include of the display or tools area for one call each; their bodies are
// in the program area at the top of the core. Each does nothing where the
// context has no display list or no tool.

// Marks the display list so that the next repaint lays the page out afresh.
void RequestDisplayRebuild(IQSContext* context);
// Empties the display list.
void FlushDisplayList(IQSContext& context);
// Whether the current tool is the pointer and is dragging.
[[nodiscard]] bool IsPointerDragging(const IQSContext& context);

} // namespace qs
