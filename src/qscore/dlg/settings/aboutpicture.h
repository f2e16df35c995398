#pragma once

class QPainter;
class QRect;

namespace qs::dlg {

// The About box's picture, drawn for any size: a white card with a stave
// across its lower part, a few notes on it and a quill pen writing the next
// one. The upper left stays light, for the texts that stand over it.
void PaintAboutPicture(QPainter& painter, const QRect& area);

} // namespace qs::dlg
