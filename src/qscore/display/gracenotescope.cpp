#include "qscore/display/gracenotescope.h"

#include "qscore/context/controlflags.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/pagefonts.h"

namespace qs {

GraceNoteScope::GraceNoteScope(platform::Dc* dc, IPageGeometry& geometry, const IProgramServices& services,
                               bool isGrace)
    : m_font(dc),
      m_geometry(geometry),
      m_isGrace(isGrace),
      m_lineGap(geometry.GetLineGap()),
      m_headWidth(geometry.GetHeadWidth())
{
    if (!m_isGrace) return;
    m_font.SelectFont(PageFonts::Grace(*services.GetControlFlags(), m_lineGap));
    m_geometry.SetLineGap(m_lineGap / 2);
    m_geometry.SetHeadWidth(m_headWidth / 2);
}

GraceNoteScope::~GraceNoteScope()
{
    if (!m_isGrace) return;
    m_geometry.SetHeadWidth(m_headWidth);
    m_geometry.SetLineGap(m_lineGap);
}

} // namespace qs
