#pragma once

#include "qswindows/basedevicecontext.h"

namespace qs {

class IQSContext;

// While a grace note (or a beam over grace notes) draws: the grace-note music
// font selected and the context's line gap and head width halved, so every
// measure taken from the context comes out at grace size. All is put back
// when the scope ends, however it ends, head width first.
class GraceNoteScope {
public:
    // Changes nothing unless isGrace. Without a device context (laying a
    // note out) only the measures change.
    GraceNoteScope(platform::Dc* dc, IQSContext& context, bool isGrace);
    ~GraceNoteScope();

    GraceNoteScope(const GraceNoteScope&) = delete;
    GraceNoteScope& operator=(const GraceNoteScope&) = delete;

private:
    win::BaseDeviceContext m_font;
    IQSContext& m_context;
    bool m_isGrace;
    int m_lineGap;
    int m_headWidth;
};

} // namespace qs
