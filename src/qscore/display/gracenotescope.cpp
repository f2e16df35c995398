/*
 * Switches the page geometry to grace size for the life of a scope object and puts it back in the
 * destructor. The geometry is held by reference, so whatever reads it meanwhile gets the halved
 * measures, and nested scopes must end in reverse order.
 */
#include "qscore/display/gracenotescope.h"

#include "qscore/context/controlflags.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/pagefonts.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songnumbering.h"

namespace qs {

namespace {

// The size a song's settings give when the configuration names none.
constexpr int kDefaultGraceFontPercent = 50;

int GraceFontPercentOf(const IQSContext& context)
{
    const auto song = SongOf(context);
    return song ? song->GetNumbering().graceFontSize : kDefaultGraceFontPercent;
}

} // namespace

GraceNoteScope::GraceNoteScope(platform::Dc* dc, IQSContext& context, bool isGrace)
    : GraceNoteScope(dc, context.PageGeometry(), context.Services(), isGrace ? GraceFontPercentOf(context) : 0, isGrace)
{}

GraceNoteScope::GraceNoteScope(platform::Dc* dc, IPageGeometry& geometry, const IProgramServices& services,
                               int graceFontPercent, bool isGrace)
    : m_font(dc),
      m_geometry(geometry),
      m_isGrace(isGrace),
      m_lineGap(geometry.GetLineGap()),
      m_headWidth(geometry.GetHeadWidth())
{
    if (!m_isGrace) return;
    // The font is sized from the full line gap and the percentage, not from the halved gap set
    // next.
    m_font.SelectFont(PageFonts::Grace(*services.GetControlFlags(), m_lineGap, graceFontPercent));
    m_geometry.SetLineGap(m_lineGap / 2);
    m_geometry.SetHeadWidth(m_headWidth / 2);
}

GraceNoteScope::~GraceNoteScope()
{
    if (!m_isGrace) return;
    // The saved values are restored because doubling would lose an odd unit: 15 halves to 7 and
    // would come back as 14.
    m_geometry.SetHeadWidth(m_headWidth);
    m_geometry.SetLineGap(m_lineGap);
}

} // namespace qs
