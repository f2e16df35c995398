#include "qscore/display/gracenotescope.h"

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/pagefonts.h"

namespace qs {

GraceNoteScope::GraceNoteScope(platform::Dc* dc, IQSContext& context, bool isGrace)
    : m_font(dc),
      m_context(context),
      m_isGrace(isGrace),
      m_lineGap(context.PageGeometry().GetLineGap()),
      m_headWidth(context.PageGeometry().GetHeadWidth())
{
    if (!m_isGrace) return;
    m_font.SelectFont(PageFonts::Grace(context));
    m_context.PageGeometry().SetLineGap(m_lineGap / 2);
    m_context.PageGeometry().SetHeadWidth(m_headWidth / 2);
}

GraceNoteScope::~GraceNoteScope()
{
    if (!m_isGrace) return;
    m_context.PageGeometry().SetHeadWidth(m_headWidth);
    m_context.PageGeometry().SetLineGap(m_lineGap);
}

} // namespace qs
