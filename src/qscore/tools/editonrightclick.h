#pragma once

#include <memory>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"

namespace qs {

class IPartOwner;
class IQSContext;

// The menu command that edits every selected object in one dialog.
inline constexpr int kEditSelectedCommand = 216;

// A right click on a part of a score object: on one of several selected
// objects it posts Edit Selected to the main window; otherwise the dialog
// that the editors' list names for that part runs, and when the list names
// none, the object's own EditProperties. A stave or a lyric opens nothing.
void EditOnRightClick(IQSContext& context, const std::shared_ptr<IPartOwner>& owner, DisplayObjectType part,
                      geom::Point<int> point);

} // namespace qs
