/*
 * Finds the input a self-painting part needs by asking its painter.
 */
#include "qscore/render/renderedpart.h"

#include "qscore/render/partpainter.h"

namespace qs {

const RenderInput* RenderedPart::Input() const { return PartPainter::InputOf(Painter()); }

} // namespace qs
