// The current song and the settings it holds. The context shows the current
// song's settings and changes them there; taking a song copies nothing of it
// into the program.
#include <algorithm>

#include <fmt/format.h>

#include "common/actiontype.h"
#include "common/objecttype.h"
#include "common/outputdevicetype.h"
#include "common/propertytype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/songsettings.h"
#include "qscore/context/font.h"
#include "qscore/context/headwidth.h"
#include "qscore/context/iconfig.h"
#include "qscore/layout/guitartabdefinitionutils.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/songdefinitions.h"
#include "qscore/layout/symboldefinitionutils.h"
#include "qscore/program/qscontext.h"
#include "qscore/program/untitledtexts.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/songstaterecord.h"
#include "qscore/song/undorecordingpause.h"

namespace qs {

template <typename T>
const T& QSContext::Shown(std::optional<T> SongSettings::*field) const
{
    if (m_song) {
        if (const auto& held = m_song->GetSettings().*field) return *held;
    }
    return *(m_settings.*field);
}

SongSettings& QSContext::SettingsToChange() { return m_song ? m_song->GetSettings() : m_settings; }

SongSettings QSContext::GetSongSettings() const { return m_song ? m_song->GetSettings().Over(m_settings) : m_settings; }

void QSContext::ShowSong(const std::shared_ptr<ISong>& song)
{
    // A song that does not say a setting, such as one read from a file that
    // does not store it, shows it as the page did before.
    if (song) song->GetSettings() = song->GetSettings().Over(GetSongSettings());
    if (song != m_song) ++m_songsShown.count;
    m_song = song;
}

void QSContext::SetSong(const std::shared_ptr<ISong>& song) { ShowSong(song); }

void QSContext::TakeSong(const std::shared_ptr<ISong>& song, const SongDefinitions& definitions)
{
    const int lineGap = GetLineGap();
    const Tick ticksPerDivision = GetTicksPerDivision();
    // A file that names no title, composer or copyright (a MIDI file, which
    // keeps no user strings either) gives a song without them: the song
    // shown before is another piece, whose texts a save would write into
    // this one's file.
    if (song) song->GetSettings() = song->GetSettings().Over(UntitledTexts());
    ShowSong(song);
    AnnounceChangedSettings(lineGap, ticksPerDivision);
    AddSongDefinitions(definitions);
}

void QSContext::OpenSong(const std::shared_ptr<ISong>& song, const SongDefinitions& definitions, int page)
{
    IUndoManager* undo = GetUndoManager();
    {
        const UndoRecordingPause off(undo);
        // Undone on the new song, the steps recorded on the song before would
        // write the old song's objects (its time signature, its end mark) into it.
        if (m_song) m_song->StartNewOperation("Can't undo", ISong::kForgetHistory);
        if (song && !song->GetTracks().empty()) song->SetCurrentTrack(song->GetTracks().front());
        // The page's lines and pages were laid out for the old song: from here
        // they read as none, and the page's next build lays them out and
        // empties the display list for the new song.
        TakeSong(song, definitions);
        if (undo) undo->ResetOperation();
    }
    SetCurrentPage(1);
    if (PageDetails* pages = GetPageDetails(); pages && page > 1) {
        pages->GotoPage(OutputDeviceType::Screen, page);
        SetCurrentPage(std::max(1, GetCurrentPage()));
    }
    FitHeadWidthToLineGap(*this);
}

void QSContext::TakeSongSettings(SongSettings read)
{
    // The song's ticks stay counted in its own crotchet length.
    read.crotchetDuration.reset();
    // Taken in the open step: its Undo gives the song's own settings back.
    if (IUndoManager* undo = GetUndoManager(); undo && m_song)
        RecordSongState(m_song, m_notifier, *undo, SongStatePart::Settings);
    const int lineGap = GetLineGap();
    const Tick ticksPerDivision = GetTicksPerDivision();
    SettingsToChange() = read.Over(SettingsToChange());
    AnnounceChangedSettings(lineGap, ticksPerDivision);
}

void QSContext::AnnounceChangedSettings(int lineGapBefore, Tick ticksPerDivisionBefore)
{
    if (m_notifier) {
        AnnounceSettingsChange(*m_notifier, lineGapBefore, ticksPerDivisionBefore, GetLineGap(), GetTicksPerDivision());
    }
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

int QSContext::GetLineGap() const { return Shown(&SongSettings::lineGap); }

void QSContext::SetLineGap(int gap)
{
    if (GetLineGap() == gap) return;
    SettingsToChange().lineGap = gap;
    if (m_notifier) m_notifier->Notify(PropertyType::ToolPropertiesChanged);
}

int QSContext::GetWidthFactor() const { return Shown(&SongSettings::widthFactor); }

void QSContext::SetWidthFactor(int factor) { SettingsToChange().widthFactor = factor; }

Tick QSContext::GetTicksPerDivision() const { return Shown(&SongSettings::ticksPerDivision); }

void QSContext::SetTicksPerDivision(Tick ticks)
{
    // Every grid step is computed from this, so a division is at least one tick.
    if (ticks < 1 || GetTicksPerDivision() == ticks) return;
    SettingsToChange().ticksPerDivision = ticks;
    Announce("Context.TicksPerDivision", fmt::format("{}", ticks));
}

Tick QSContext::GetCrotchetDuration() const { return Shown(&SongSettings::crotchetDuration); }

void QSContext::SetCrotchetDuration(Tick ticks) { SettingsToChange().crotchetDuration = ticks; }

StaveTitlePosition QSContext::GetStaveTitlePosition() const { return Shown(&SongSettings::staveTitlePosition); }

void QSContext::SetStaveTitlePosition(StaveTitlePosition position)
{
    if (GetStaveTitlePosition() == position) return;
    SettingsToChange().staveTitlePosition = position;
    // The position chosen is also the one songs made from now on start with.
    if (IConfig* config = ConfigIfAny()) config->SetString("Layout.StaveTitlePosition", ToString(position));
}

int QSContext::GetCurrentPage() const { return Shown(&SongSettings::currentPage); }

void QSContext::SetCurrentPage(int page) { SettingsToChange().currentPage = page; }

IFont* QSContext::GetStaveFont() const
{
    // A copy, taken when asked for: drawing reads it at once and keeps none.
    m_staveFont->SetRecord(Shown(&SongSettings::staveFont));
    return m_staveFont.get();
}

void QSContext::SetStaveFont(const IFont& font)
{
    LogFont record{};
    if (const auto* own = dynamic_cast<const Font*>(&font)) {
        record = own->GetRecord();
    } else {
        // Another kind of font tells only its height.
        record.height = font.GetHeight();
    }
    SettingsToChange().staveFont = record;
}

LogFont QSContext::GetTabFont() const { return Shown(&SongSettings::tabFont); }

void QSContext::SetTabFont(const LogFont& font) { SettingsToChange().tabFont = font; }

std::string QSContext::GetSongTitle() const { return Shown(&SongSettings::title); }
std::string QSContext::GetComposer() const { return Shown(&SongSettings::composer); }
std::string QSContext::GetUserString1() const { return Shown(&SongSettings::userString1); }
std::string QSContext::GetUserString2() const { return Shown(&SongSettings::userString2); }
std::string QSContext::GetUserString3() const { return Shown(&SongSettings::userString3); }
std::string QSContext::GetCopyright() const { return Shown(&SongSettings::copyright); }
void QSContext::SetSongTitle(const std::string& text) { SettingsToChange().title = text; }
void QSContext::SetComposer(const std::string& text) { SettingsToChange().composer = text; }
void QSContext::SetUserString1(const std::string& text) { SettingsToChange().userString1 = text; }
void QSContext::SetUserString2(const std::string& text) { SettingsToChange().userString2 = text; }
void QSContext::SetUserString3(const std::string& text) { SettingsToChange().userString3 = text; }
void QSContext::SetCopyright(const std::string& text) { SettingsToChange().copyright = text; }

SongSettings::Paper& QSContext::ShownPaper()
{
    SongSettings& settings = SettingsToChange();
    if (!settings.paper) settings.paper = Shown(&SongSettings::paper);
    return *settings.paper;
}

} // namespace qs
