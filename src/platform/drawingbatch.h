#pragma once

#include "platform/dc.h"

namespace platform {

// A device context drawing in one batch for as long as the scope lasts; what
// it holds back is drawn when the scope ends, however it ends.
class DrawingBatch {
public:
    explicit DrawingBatch(Dc& dc) : m_dc(dc) { m_dc.BeginBatch(); }
    ~DrawingBatch() { m_dc.EndBatch(); }
    DrawingBatch(const DrawingBatch&) = delete;
    DrawingBatch& operator=(const DrawingBatch&) = delete;

private:
    Dc& m_dc;
};

} // namespace platform
