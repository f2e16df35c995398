#include "ui/toolfixture.h"

#include "qscore/objects/musicobjectimpl.h"

namespace qs::test {

std::shared_ptr<const IMusicObjectView> ToolFixture::DragView() { return DragObject(); }

} // namespace qs::test
