// A new song: the context replaces its song with an empty one and gives it
// the settings of an untitled composition.
#include <stdexcept>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/stavetitleposition.h"
#include "qscore/context/iconfig.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/program/qscontext.h"
#include "qscore/program/untitledtexts.h"
#include "qscore/song/newsong.h"
#include "qscore/song/song.h"

namespace qs {

namespace {

constexpr int kAllSteps = 0xFFFF;
constexpr int kClearPageStep = 0x10;
constexpr int kAddTimeAndTempoStep = 0x20;
constexpr int kFirstPageStep = 0x40;
constexpr int kNewSongTempo = 120;
constexpr int kNewSongLineGap = 100;
constexpr int kNewSongWidthFactor = 100;

} // namespace

void QSContext::InitNewSong()
{
    // The new song's first objects announce themselves as they are added.
    if (!m_notifier) throw std::logic_error("a new song needs the notifier");
    const auto config = GetConfig();
    // "Debug.FileNewTest" can switch steps off.
    const int steps = config->GetInt("Debug.FileNewTest", kAllSteps);

    IUndoManager* undoManager = GetUndoManager();
    auto song = MakeSong(m_notifier, undoManager, *config, GetCrotchetDuration(), &m_controlFlags, &m_scoreSettings);
    SetSong(song);

    if ((steps & kClearPageStep) != 0) {
        m_notifier->Notify(SignalType::FlushDisplayList);
        if (Layout* layout = GetLayout()) layout->ClearRulers();
    }
    if (PageDetails* pages = GetPageDetails()) pages->Clear();
    if ((steps & kAddTimeAndTempoStep) != 0) {
        AddStartingTimeAndTempo(ScoreServices{song, m_notifier, undoManager, &m_controlFlags, &m_scoreSettings}, song,
                                4, 4, kNewSongTempo);
    }
    if ((steps & kFirstPageStep) != 0) SetCurrentPage(1);

    SettingsToChange() = UntitledTexts().Over(SettingsToChange());

    // The staff space, width and title position are set quietly, without the
    // announcement their setters make.
    m_zoomScale = 1.0;
    SongSettings& settings = song->GetSettings();
    if (config->GetBool("Files.ReadDivisionSetting", true)) {
        settings.lineGap = kNewSongLineGap;
        settings.widthFactor = kNewSongWidthFactor;
        SetTicksPerDivision(GetCrotchetDuration());
    }
    settings.staveTitlePosition = StaveTitlePositionFromName(config->GetString("Layout.StaveTitlePosition", "Above"));
}

} // namespace qs
