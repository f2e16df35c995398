#pragma once

#include "qswindows/basedevicecontext.h"

namespace qs {

class IPageGeometry;
class IProgramServices;
class IQSContext;

// While a grace note (or a beam over grace notes) draws: the grace-note music
// font (the song's grace font size) selected and the page's line gap and head width halved, so every
// measure taken from the page geometry comes out at grace size. All is put back
// when the scope ends, however it ends, head width first.
class GraceNoteScope {
public:
    // Changes nothing unless isGrace. Without a device context (laying a
    // note out) only the measures change. The services give the music font's name.
    GraceNoteScope(platform::Dc* dc, IPageGeometry& geometry, const IProgramServices& services, int graceFontPercent,
                   bool isGrace);
    // The same with the grace font size of the context's song (50 without one).
    GraceNoteScope(platform::Dc* dc, IQSContext& context, bool isGrace);
    ~GraceNoteScope();

    GraceNoteScope(const GraceNoteScope&) = delete;
    GraceNoteScope& operator=(const GraceNoteScope&) = delete;

private:
    win::BaseDeviceContext m_font;
    IPageGeometry& m_geometry;
    bool m_isGrace;
    int m_lineGap;
    int m_headWidth;
};

} // namespace qs
