// Taking a song read from a file: the settings and definitions its file
// brought become the program's only now, never while the file is read.
#include "common/actiontype.h"
#include "common/objecttype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/songsettings.h"
#include "qscore/context/font.h"
#include "qscore/layout/guitartabdefinitionutils.h"
#include "qscore/layout/pagesize.h"
#include "qscore/layout/songdefinitions.h"
#include "qscore/layout/symboldefinitionutils.h"
#include "qscore/program/qscontext.h"

namespace qs {

void QSContext::TakeSong(const std::shared_ptr<ISong>& song, const SongSettings& settings,
                         const SongDefinitions& definitions)
{
    // The settings change while the song they replace is still current, as
    // listeners to their announcements have always seen them.
    ApplySongSettings(settings);
    AddSongDefinitions(definitions);
    SetSong(song);
}

void QSContext::ApplySongSettings(const SongSettings& settings)
{
    if (settings.crotchetDuration) SetCrotchetDuration(*settings.crotchetDuration);
    if (settings.title) SetSongTitle(*settings.title);
    if (settings.composer) SetComposer(*settings.composer);
    if (settings.userString1) SetUserString1(*settings.userString1);
    if (settings.userString2) SetUserString2(*settings.userString2);
    if (settings.userString3) SetUserString3(*settings.userString3);
    if (settings.copyright) SetCopyright(*settings.copyright);
    if (settings.lineGap) SetLineGap(*settings.lineGap);
    if (settings.widthFactor) SetWidthFactor(*settings.widthFactor);
    if (settings.ticksPerDivision) SetTicksPerDivision(*settings.ticksPerDivision);
    if (settings.staveTitlePosition) SetStaveTitlePosition(*settings.staveTitlePosition);
    if (settings.currentPage) SetCurrentPage(*settings.currentPage);
    if (const auto& paper = settings.paper; paper && m_pageSize) {
        m_pageSize->SetPaperSize(paper->size);
        m_pageSize->SetMargins(paper->left, paper->top, paper->right, paper->bottom);
    }
    if (settings.staveFont) SetStaveFont(Font(*settings.staveFont));
    if (settings.tabFont) SetTabFont(*settings.tabFont);
}

void QSContext::AddSongDefinitions(const SongDefinitions& definitions)
{
    for (const auto& symbol : definitions.symbols) {
        if (SymbolDefinitionUtils::AddIfMissing(m_symbols, *symbol) && m_notifier) {
            m_notifier->Notify(ObjectType::Symbol, ActionType::Added, symbol->name);
        }
    }
    for (const auto& tab : definitions.guitarTabs) {
        if (GuitarTabDefinitionUtils::AddIfMissing(m_guitarTabs, *tab) && m_notifier) {
            m_notifier->Notify(ObjectType::GuitarTab, ActionType::Added, tab->name);
        }
    }
}

} // namespace qs
