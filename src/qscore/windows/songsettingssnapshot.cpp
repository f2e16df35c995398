/*
 * Copies the song-related settings out of a context on construction and writes them back into a
 * context on request. Values the context may not be able to supply are kept as optionals, and
 * Restore leaves the matching setting alone when nothing was captured. The snapshot holds its own
 * copies and no reference to the context, and Restore changes nothing in it.
 */
#include "qscore/windows/songsettingssnapshot.h"

#include "qscore/context/iqscontext.h"

namespace qs {

SongSettingsSnapshot::SongSettingsSnapshot(const IQSContext& context)
    : m_lineGap(context.GetLineGap()),
      m_widthFactor(context.GetWidthFactor()),
      m_ticksPerDivision(context.GetTicksPerDivision()),
      m_crotchetDuration(context.GetCrotchetDuration()),
      m_staveTitlePosition(context.GetStaveTitlePosition()),
      m_currentPage(context.GetCurrentPage()),
      m_tabFont(context.GetTabFont()),
      m_title(context.GetSongTitle()),
      m_composer(context.GetComposer()),
      m_userString1(context.GetUserString1()),
      m_userString2(context.GetUserString2()),
      m_userString3(context.GetUserString3()),
      m_copyright(context.GetCopyright())
{
    // Without a page size object the paper size stays unset, which later tells Restore to skip the
    // margins too.
    if (const auto* page = context.GetPageSize()) {
        m_paperSize = page->GetPaperSize();
        m_margins = page->GetMargins();
    }
    // The stave font is copied only if it really is a Font; a null pointer or another
    // implementation leaves the optional empty.
    if (const auto* font = dynamic_cast<const Font*>(context.GetStaveFont())) m_staveFont = *font;
}

void SongSettingsSnapshot::Restore(IQSContext& context) const
{
    // Only what differs is set again, so nothing is announced needlessly.
    if (context.GetLineGap() != m_lineGap) context.SetLineGap(m_lineGap);
    if (context.GetWidthFactor() != m_widthFactor) context.SetWidthFactor(m_widthFactor);
    if (context.GetTicksPerDivision() != m_ticksPerDivision) context.SetTicksPerDivision(m_ticksPerDivision);
    if (context.GetCrotchetDuration() != m_crotchetDuration) context.SetCrotchetDuration(m_crotchetDuration);
    if (context.GetStaveTitlePosition() != m_staveTitlePosition) context.SetStaveTitlePosition(m_staveTitlePosition);
    // From here on the setters are called without comparing first, so they run even when the value
    // is unchanged.
    context.SetCurrentPage(m_currentPage);
    // Both are needed: a page object now and a paper size captured earlier. The margins were
    // stored together with the size, so one test covers both.
    if (auto* page = context.GetPageSize(); page && m_paperSize) {
        page->SetPaperSize(*m_paperSize);
        page->SetMargins(m_margins.left, m_margins.top, m_margins.right, m_margins.bottom);
    }
    if (m_staveFont) context.SetStaveFont(*m_staveFont);
    context.SetTabFont(m_tabFont);
    context.SetSongTitle(m_title);
    context.SetComposer(m_composer);
    context.SetUserString1(m_userString1);
    context.SetUserString2(m_userString2);
    context.SetUserString3(m_userString3);
    context.SetCopyright(m_copyright);
}

} // namespace qs
