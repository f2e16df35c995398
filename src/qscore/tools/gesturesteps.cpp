/*
 * Passes the object and its part to the main window's editor and drops the answer; without a
 * window nothing happens.
 */
#include "qscore/tools/gesturesteps.h"

#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"

namespace qs::gesturesteps {

void OpenEditor(IQSContext& context, MusicObjectImpl& object, DisplayObjectType part)
{
    if (auto* frame = context.Ports().GetFrameWindow()) (void)frame->Edit(object, part);
}

} // namespace qs::gesturesteps
