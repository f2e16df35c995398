#pragma once

#include <memory>

#include "common/outputdevicetype.h"
#include "qscore/render/kindrenderer.h"

namespace qs {

class IMusicObjectView;
class RenderInput;

// The parts of a score object on a page for the device, made with the input: its kind's
// renderer's; none for a kind without a renderer, which is logged as a kind
// that forgot its drawing. Every place that makes an object's parts asks here.
[[nodiscard]] DisplayObjects PartsOf(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                     OutputDeviceType device);

} // namespace qs
