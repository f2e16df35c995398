#pragma once

#include "qscore/display/displayobject.h"

namespace qs {

class RenderInput;

// The base of the part classes that paint on their own: they paint with the
// input their page was made with, which the painter they were made with keeps.
class RenderedPart : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

protected:
    // Null for a part made without a renderer's painter.
    [[nodiscard]] const RenderInput* Input() const;
};

} // namespace qs
