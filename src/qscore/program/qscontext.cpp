/*
 * Builds the context with defaults, takes in what start-up hands it piece by piece, and winds it
 * all down again at exit. KeepNotifier and the control flags come before CreateServices, which
 * passes the notifier pointer and a page limit on to the display list, layout and page details as
 * they stand at that moment. Until then those services are null. The other methods here read or
 * replace the members those steps filled.
 */
#include "qscore/program/qscontext.h"

#include <stdexcept>

#include "platform/iserver.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/coloursettings.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/font.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/statefactory.h"
#include "qscore/display/displaylist.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/pagesize.h"
#include "qscore/program/everykind.h"
#include "qscore/program/songpagesize.h"
#include "qscore/song/undomanager.h"

namespace qs {

namespace {

// What the context shows before it has a song, and what its first song takes
// for whatever start-up does not read.
SongSettings StartingSongSettings()
{
    // Every field gets a value, even a zero, because these settings are what is shown while there
    // is no song, with nothing further to fall back on.
    SongSettings settings;
    settings.lineGap = 0;
    settings.widthFactor = 100;
    settings.ticksPerDivision = 0;
    settings.crotchetDuration = 120;
    settings.staveTitlePosition = StaveTitlePosition::Above;
    settings.currentPage = 1;
    settings.paper = SongSettings::Paper{};
    settings.staveFont = LogFont{};
    settings.tabFont = LogFont{};
    settings.title = "Untitled Composition";
    settings.composer = "";
    settings.userString1 = "";
    settings.userString2 = "";
    settings.userString3 = "";
    settings.copyright = "";
    return settings;
}

} // namespace

// The page size is given a function, not a paper, so it asks for the paper of whichever song is
// current instead of holding on to one. The undo manager made here is a default that
// KeepUndoManager can replace.
QSContext::QSContext()
    : m_stateFactory(std::make_shared<StateFactory>()),
      m_settings(StartingSongSettings()),
      m_staveFont(std::make_unique<Font>()),
      m_pageSize(std::make_unique<SongPageSize>([this]() -> SongSettings::Paper& { return ShownPaper(); })),
      m_displayIni(std::make_unique<DisplayIni>()),
      m_stringResources(std::make_unique<StringResources>()),
      m_addStaveArgs(std::make_unique<data::AddStaveArgs>()),
      m_undoManager(std::make_shared<UndoManager>(&Services())),
      m_recordBuffer(std::make_unique<RecordBufferSettings>())
{
    InstallObjectKinds();
    // These colours stand until LoadColours reads the configured ones.
    UseColours(ColourSettings{});
}

QSContext::~QSContext()
{
    if (m_listenPort && m_server) StopServer();
    m_server.reset();
    m_importantChangeConnection.DisconnectAll();
    // The flags go back into the store first, so that the save that follows includes them.
    if (m_config) GetControlFlags()->WriteBack(*m_config);
    SaveConfiguration(SaveMoment::Exit);
    // Let go of here because m_song is declared early and would otherwise outlive the undo
    // manager, layout and settings, which are destroyed before it.
    m_song.reset();
    RemoveFonts();
}

void QSContext::KeepNotifier(gsl::not_null<INotifier*> notifier) { m_notifier = notifier; }

void QSContext::KeepConfig(std::shared_ptr<IConfig> config, const std::filesystem::path& fileName)
{
    m_config = std::move(config);
    m_configFileName = fileName;
}

void QSContext::KeepUndoManager(std::shared_ptr<IUndoManager> undoManager) { m_undoManager = std::move(undoManager); }

void QSContext::CreateServices()
{
    m_displayList = std::make_unique<DisplayList>(this, m_notifier);
    // Render makes the parts of every kind; the display list knows none.
    m_displayList->SetPartsMaker(&m_partsMaker);
    // Made before the page details, which take its raw pointer.
    m_layout = std::make_unique<Layout>(&PageGeometry(), this, m_notifier, &m_songsShown);
    m_pageDetails = std::make_unique<PageDetails>(LayoutSources{this, m_layout.get(), &PageGeometry(), &EditSettings(),
                                                                &ViewSettings(), &m_controlFlags, &m_songsShown},
                                                  GetControlFlags()->maxNumPages);
    m_currentToolProperties = std::make_unique<CurrentToolProperties>();
}

IQSBaseWindow* QSContext::GetBaseWindow() const { return m_frameWindow; }

IPageSize* QSContext::GetPageSize() const { return m_pageSize.get(); }

std::shared_ptr<const ControlFlags> QSContext::GetControlFlags() const { return m_controlFlags.Get(); }

void QSContext::SetControlFlags(std::shared_ptr<const ControlFlags> flags) { m_controlFlags.Set(std::move(flags)); }

std::shared_ptr<IConfig> QSContext::GetConfig() const
{
    // Code in this class that can do without a store uses ConfigIfAny instead.
    if (!m_config)
        throw std::runtime_error("internal error: attempted to access config structure before initialisation");
    return m_config;
}

// Zero until CreateServices has run.
int QSContext::GetDisplayObjectCount() const { return m_displayList ? m_displayList->GetCount() : 0; }

EditMode QSContext::SetEditMode(EditMode mode)
{
    // The old mode is returned so that a caller can put it back.
    const EditMode previous = m_editMode;
    m_editMode = mode;
    return previous;
}

void QSContext::SetAddStaveArgs(const data::AddStaveArgs& args)
{
    // Copied in place, so a pointer a caller took earlier still sees the kept record.
    *m_addStaveArgs = args;
}

int QSContext::GetNotePlayerDevice() const
{
    // One set of flags is held for the whole choice, so a SetControlFlags in between cannot mix
    // two sets. With playerDevice 3 and notePlayerDevice 5, the answer is 3 when allMidiOutput is
    // set and 5 otherwise.
    const auto flags = GetControlFlags();
    return flags->allMidiOutput ? flags->playerDevice : flags->notePlayerDevice;
}

} // namespace qs
