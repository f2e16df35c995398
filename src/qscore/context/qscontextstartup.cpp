// Start-up, the settings the context loads and saves as a whole, and new songs.
#include <stdexcept>

#include "common/logger.h"
#include "qscore/context/coloursettings.h"
#include "qscore/context/configfile.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/font.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/qscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/song/newsong.h"
#include "qscore/tools/musictoolmanager.h"

namespace qs {

void QSContext::Init(const std::filesystem::path& /*programPath*/, const std::filesystem::path& /*configPath*/,
                     gsl::not_null<INotifier*> /*notifier*/, gsl::not_null<MusicToolManager*> /*toolManager*/,
                     gsl::not_null<IUserInteraction*> /*userInteraction*/,
                     gsl::not_null<io::IOSSpecific*> /*osSpecific*/,
                     gsl::not_null<io::FolderManager*> /*folderManager*/, const std::optional<int>& /*listenPort*/,
                     const ServerCallback& /*serverCallback*/)
{
    throw std::logic_error("starting from the configuration file is not available in this build");
}

// Loads the file into the configuration object first, because the control flags are then built
// from that object and not from the file.
void QSContext::SetupControlFlags()
{
    IConfig& config = *GetConfig();
    if (auto loaded = LoadConfigFile(config, m_configFileName); !loaded) {
        // The file could not be read: keep it as it is rather than overwrite it at exit.
        m_configLoadFailed = true;
        QS_LOG(error) << loaded.error().text;
    }
    // This runs after a failed load too, so the context has control flags either way. They are
    // shared as const: a change means setting a new object, not editing this one.
    SetControlFlags(std::make_shared<const ControlFlags>(config));
}

void QSContext::LoadFilters()
{
    // The qs:: prefix is needed: without it the name would find this member function and not the
    // free one.
    qs::LoadFilters(*GetConfig(), m_filters);
}

void QSContext::SaveFilters()
{
    qs::SaveFilters(m_filters, *GetConfig());
}

void QSContext::LoadColours()
{
    // Loading and applying are separate steps, so UseColours can also apply a set that did not
    // come from the configuration.
    UseColours(ColourSettings::Load(*GetConfig()));
}

void QSContext::LoadFonts()
{
    const IConfig& config = *GetConfig();
    m_displayIni->useOldFonts = config.GetBool("Display.UseOldFonts", false);
    // Passed as the opposite of the stored flag, and before any of the fonts below is set up.
    FontUtils::SelectHeightConversion(!m_displayIni->useOldFonts);

    LogFont text;
    text.height = config.GetInt("Defaults.FontHeight", -12);
    text.SetFaceName(config.GetString("Defaults.FontName", "Times New Roman"));
    m_defaultFont = text;
    SetCurrentFont(text);
    // Titles and bar numbers start in the default text font; a stored song
    // brings its own stave font when it is read.
    SetStaveFont(Font(text));

    // The tablature font is a copy of the text font with its own height, so a change of
    // "Defaults.FontName" changes its face as well.
    LogFont tab = text;
    tab.height = config.GetInt("Defaults.GuitarTabFontHeight", -8);
    SetTabFont(tab);
}

// Copies the colours into the context's members only; it neither stores them nor redraws anything.
void QSContext::UseColours(const ColourSettings& colours)
{
    m_pageColour = colours.page;
    m_marginColour = colours.margin;
    m_handleColour = colours.handle;
    m_highlightColour = colours.highlight;
    m_rulerDivisionColour = colours.rulerDivision;
    m_rulerTripletColour = colours.rulerTriplet;
    m_rulerBarColour = colours.rulerBar;
    m_rulerMarkerColour = colours.rulerMarker;
}

// The mirror of UseColours. A colour added there must be added here too, or the set saved would
// hold that field's initial value instead of the one in use.
void QSContext::SaveColours()
{
    ColourSettings colours;
    colours.page = m_pageColour;
    colours.margin = m_marginColour;
    colours.handle = m_handleColour;
    colours.highlight = m_highlightColour;
    colours.rulerDivision = m_rulerDivisionColour;
    colours.rulerTriplet = m_rulerTripletColour;
    colours.rulerBar = m_rulerBarColour;
    colours.rulerMarker = m_rulerMarkerColour;
    // This hands the colours to the configuration object; writing that object to disk is the work
    // of SaveConfiguration.
    colours.Save(*GetConfig());
}

void QSContext::SaveConfiguration() const
{
    // Nothing is written without a configuration or a file name, nor after SetupControlFlags
    // failed to read the file, since saving then would replace the user's settings with a set that
    // never included them.
    if (!m_config || m_configFileName.empty() || m_configLoadFailed) return;
    // A failed save is logged and not thrown, so the caller is not told of it.
    if (auto saved = SaveConfigFile(*m_config, m_configFileName); !saved) {
        QS_LOG(error) << saved.error().text;
    }
}

std::shared_ptr<IMusicTool> QSContext::GetCurrentTool() const
{
    // Null while there is no tool manager, so callers must test the result.
    return m_toolManager ? m_toolManager->GetCurrentTool() : nullptr;
}

void QSContext::SetCurrentTool(int toolType)
{
    // Without a tool manager the request is dropped silently.
    if (m_toolManager) m_toolManager->SetCurrentTool(toolType);
}

void QSContext::InitNewSong()
{
    // The new song's first objects announce themselves as they are added.
    if (!m_notifier) throw std::logic_error("a new song needs the notifier");
    // The new song gets the zoom, line gap, width factor and title position the context holds at
    // this moment.
    qs::InitNewSong(*this, {m_zoomScale, m_lineGap, m_widthFactor, m_titlePosition});
}

} // namespace qs
