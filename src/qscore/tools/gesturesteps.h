#pragma once

#include "common/displayobjecttype.h"

namespace qs {

class IQSContext;
class MusicObjectImpl;

// Steps that the gestures of several kinds share.
namespace gesturesteps {

// Runs the object's dialog, as a double or a right click on it does.
void OpenEditor(IQSContext& context, MusicObjectImpl& object, DisplayObjectType part);

} // namespace gesturesteps
} // namespace qs
