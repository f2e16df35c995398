// Start-up, the settings the context loads and saves as a whole, and new songs.
#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/logger.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/base/stavetitleposition.h"
#include "qscore/context/coloursettings.h"
#include "qscore/context/config.h"
#include "qscore/context/configfile.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/defaultmididevices.h"
#include "qscore/context/dialogargs/addstaveargs.h"
#include "qscore/context/displayini.h"
#include "qscore/context/exampleinstaller.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/font.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iuserinteraction.h"
#include "qscore/context/recordbuffersettings.h"
#include "qscore/context/statefactory.h"
#include "qscore/context/stringresources.h"
#include "qscore/context/version.h"
#include "qscore/display/displaylist.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/program/qscontext.h"
#include "qscore/program/songpagesize.h"
#include "qscore/song/newsong.h"
#include "qscore/song/song.h"
#include "qscore/song/undomanager.h"
#include "qscore/tools/musictoolmanager.h"

namespace qs {
namespace {

// Takes the context from empty to ready, and writes its configuration back. Init stores the
// objects it is given, reads the configuration file, then fills display, font, colour and song
// settings from it before making the first song. The order carries weight, since later steps use
// what earlier ones stored. A file that cannot be read sets a flag that stops SaveConfiguration
// from writing over it. SaveColours and SaveFilters only update the configuration object, so they
// must run before SaveConfiguration for their values to reach the file.
constexpr const char* kVersionKey = "Configure.VersionNumberOfLastRun";

// Font record values with their Windows meanings.
constexpr std::int32_t kNormalWeight = 400;
constexpr std::uint8_t kSymbolCharSet = 2;
constexpr std::uint8_t kProofQuality = 2;
constexpr std::uint8_t kVariablePitch = 2;
// The low bits hold the pitch and the high four bits the family: 0x10 for Roman, a face with
// serifs, plus 2 for variable pitch.
constexpr std::uint8_t kVariablePitchRoman = 0x12;

// Names a unit by its length in page units, of which 50 make a millimetre: 500 is a centimetre,
// 1270 is 25.4 times 50, and a pica and a point are a sixth and a seventy-second of that inch. The
// match is exact, so a configured 211.67 is not taken for picas and falls through to "mm".
std::string UnitName(double unitsToQsUnits)
{
    if (unitsToQsUnits == 500.0) return "cm";
    if (unitsToQsUnits == 1270.0) return "inches";
    if (unitsToQsUnits == 211.6667) return "picas";
    if (unitsToQsUnits == 17.63889) return "points";
    return "mm";
}

} // namespace

// The objects passed by pointer stay the caller's and must live as long as the context uses them.
// The stores at the top come before any step that can read them, such as MakeFirstSong, which
// hands the notifier and the undo manager to the song.
void QSContext::Init(const std::filesystem::path& /*programPath*/, const std::filesystem::path& configPath,
                     gsl::not_null<INotifier*> notifier, gsl::not_null<MusicToolManager*> toolManager,
                     gsl::not_null<IUserInteraction*> userInteraction, gsl::not_null<io::IOSSpecific*> osSpecific,
                     gsl::not_null<io::FolderManager*> folderManager, const std::optional<int>& listenPort,
                     const ServerCallback& serverCallback)
{
    m_stateFactory = std::make_shared<StateFactory>();
    m_addStaveArgs = std::make_unique<data::AddStaveArgs>();
    m_undoManager = std::make_shared<UndoManager>(&Services());
    m_notifier = notifier;
    m_toolManager = toolManager;
    m_listenPort = listenPort;
    m_osSpecific = osSpecific;
    m_userInteraction = userInteraction;
    m_folderManager = folderManager;

    // Both ReadConfiguration and SaveConfiguration use this name, so it must be set before the
    // first read, and the settings go back to the file they came from.
    m_configFileName = folderManager->ResolveConfigFile(configPath);
    m_config = std::make_shared<Config>(notifier);
    const auto refused = ReadConfiguration();
    SetupLogger();
    // Told once the log is there to take it; the window shows it once it is made.
    if (refused) TellRefusedConfiguration(*refused);
    // The shipped templates are copied first, so that the very first start
    // finds the default template among them.
    RunVersionStep();
    folderManager->Setup(*m_config);
    RegisterFonts();
    InstallFontsForTheUser();
    QS_LOG(info) << "starting - "
                 << "Not For Resale Beta Version 4.0"
                 << " " << RunningVersion.ToString();

    ReadSettings();
    TellMissingMusicFonts();
    MakeFirstSong();
    LoadSupportLists();
    LoadGuitarTabs();
    LoadUserSymbols();
    LoadSymbolFontMap();
    ReadRecordSettings();
    ConnectImportantChange();
    // Started last, and only when a port was given, so that a request meets a context whose song
    // and settings are in place.
    if (m_listenPort) StartServer(*m_listenPort, serverCallback);
}

void QSContext::RunVersionStep()
{
    IConfig& config = *m_config;
    const std::string text = config.GetString(kVersionKey, "1.0.0.0");
    const auto last = Version::Parse(text);
    if (!last) QS_LOG(warning) << "last-run version \"" << text << "\" unreadable (" << last.error().text << ")";
    // A standard exception from the installer ends this step with a warning in the log, and
    // start-up goes on without the rest of the step.
    try {
        const io::ExampleInstaller installer(m_config, m_folderManager->FindBaseFolder(),
                                             m_folderManager->GetMusicFolder());
        if (last && *last == RunningVersion) {
            installer.Install();
            return;
        }
        config.SetString(kVersionKey, RunningVersion.ToString());
        installer.Run([this](IConfig& store) {
            // With no MIDI devices object there is nothing to choose from, and the control flags
            // stay as they were read.
            if (m_midiDevices == nullptr) return;
            play::SetDefaultMidiOutDevice(store, *m_midiDevices, *m_userInteraction);
            play::SetDefaultMidiInDevice(store, *m_midiDevices, *m_userInteraction);
            // The control flags were read before the choice and are written back at exit.
            auto flags = std::make_shared<ControlFlags>(*GetControlFlags());
            // The present value is the fallback for each key, so a device that the choice left
            // unwritten keeps its number.
            flags->playerDevice = store.GetInt("Play.Device", flags->playerDevice);
            flags->metronomeDevice = store.GetInt("Metronome.Device", flags->metronomeDevice);
            flags->passThroughDevice = store.GetInt("PassThrough.Device", flags->passThroughDevice);
            flags->notePlayerDevice = store.GetInt("NotePlayer.Device", flags->notePlayerDevice);
            flags->recorderDevice = store.GetInt("Record.Device", flags->recorderDevice);
            // The flags are shared as a const object, so they are changed in a copy and replaced
            // as a whole; a holder of the old object never sees it half changed.
            SetControlFlags(std::move(flags));
        });
    } catch (const std::exception& e) {
        QS_LOG(warning) << "installing the examples failed: " << e.what();
    }
}

// The second argument of each read is the value used when the file lacks the key. The object is
// filled in place, so fields not read here, such as useOldFonts, keep what they hold.
void QSContext::ReadDisplaySettings()
{
    const IConfig& c = *m_config;
    DisplayIni& d = *m_displayIni;
    d.allowDoubleDottedNotes = c.GetInt("Display.AllowDoubleDottedNotes", 1);
    d.crescendoLineThickness = c.GetInt("Display.CrescendoLineThickness", 2);
    d.diminuendoLineThickness = c.GetInt("Display.DiminuendoLineThickness", 2);
    d.pedalRegionLineThickness = c.GetInt("Display.PedalRegionLineThickness", 2);
    d.octaveRegionLineThickness = c.GetInt("Display.OctaveRegionLineThickness", 2);
    d.repeatRegionLineThickness = c.GetInt("Display.RepeatRegionLineThickness", 2);
    d.repeatContinueLineThickness = c.GetInt("Display.RepeatContinueLineThickness", 2);
    d.octaveRegionUse8va = c.GetInt("Display.OctaveRegionUse8va", 0);
    d.crescendoGap = c.GetInt("Display.CrescendoGap", 20);
    d.diminuendoGap = c.GetInt("Display.DiminuendoGap", 20);
    // Both zoom limits are percentages. SetZoomScale divides them by 100, so the defaults allow
    // factors from 0.1 to 10.
    d.minimumZoom = c.GetInt("Display.MinimumZoom", 10);
    d.maximumZoom = c.GetInt("Display.MaximumZoom", 1000);
    d.squareTripletLineThickness = c.GetInt("Display.SquareTripletLineThickness", 1);
    d.barLineThickness = c.GetInt("Display.BarLineThickness", 2);
    d.staveLineThickness = c.GetInt("Display.StaveLineThickness", 1);
    d.ledgerLineThickness = c.GetInt("Display.LedgerLineThickness", 1);
    d.stemLineThickness = c.GetInt("Display.StemLineThickness", 1);
    d.spaceAfterBarLine = c.GetInt("Display.SpaceAfterBarLine", 50);
    d.spaceBeforeBarLine = c.GetInt("Display.SpaceBeforeBarLine", 25);
    d.defaultBeamExtension = c.GetInt("Display.DefaultBeamExtension", 8);
    d.minBeamExtension = c.GetInt("Display.MinBeamExtension", 6);
    d.maxBeamExtension = c.GetInt("Display.MaxBeamExtension", 20);
    d.curveAccuracy = c.GetInt("Display.CurveAccuracy", 64);
    d.minimumRegionSpan = c.GetInt("Display.MinimumRegionSpan", 96);
    d.midiEvents = c.GetInt("Display.MidiEvents", -1);
    d.layoutMarks = c.GetInt("Display.LayoutMarks", 1);
    d.useSquareTriplets = c.GetInt("Display.UseSquareTriplets", 0);
    d.cancelKeySignatures = c.GetInt("Display.CancelKeySignatures", 0);
    // The empty default keeps a third state: a missing key stays distinct from a stored yes or no.
    d.showTabBodies = c.GetTriBool("Display.ShowTabBodies", std::nullopt);
}

// Runs before there is a song, so SettingsToChange gives the context's own settings. ShowSong
// later lays them under the first song's, which is how the values read here reach it. Called with
// a song shown, it would overwrite that song's fonts, line gap and tick lengths instead.
void QSContext::ReadSettings()
{
    const IConfig& config = *m_config;
    ReadDisplaySettings();
    // Also reads "Display.UseOldFonts" and selects the font height conversion.
    LoadFonts();
    LoadColours();
    m_dragOnlySelectedNotes = config.GetBool("Modes.DragOnlySelectedNotes", true);
    m_snap = config.GetBool("Modes.Snap", true) ? Snap::On : Snap::Off;

    const std::string language = config.GetString("Preferences.Language", "qsweng");
    m_stringResources = std::make_unique<StringResources>();
    CreateServices();

    m_useSavedLocation = config.GetBool("Preferences.UseSavedLocation", false);
    // The default of 50 page units is one millimetre, which UnitName calls "mm".
    m_activeUnitsToQsUnits = config.GetDouble("Preferences.Units", 50.0);
    m_activeUnitName = UnitName(m_activeUnitsToQsUnits);
    m_disableWarning = config.GetBool("Preferences.DisableWarnings", true);

    // Quietly, as start-up has nothing to announce them to yet.
    SongSettings& shown = SettingsToChange();
    // The division length follows from this: 240 ticks with a gap of 4 give 60 ticks, and a gap of
    // 500 gives 0, raised to 1. A gap of zero or less counts as 1, which also keeps the division
    // from dividing by zero.
    const Tick crotchet = config.GetInt("Limits.CrotchetDuration", 240);
    shown.crotchetDuration = crotchet;
    // A gap of more divisions than the crotchet has ticks still leaves a division of one tick.
    shown.ticksPerDivision = std::max<Tick>(1, crotchet / std::max(config.GetInt("Limits.DivisionGap", 1), 1));
    m_doDivisionsMatchNote = config.GetBool("Preferences.DivisionsMatchNote", true);
    m_adjustNoteLengths = config.GetBool("Preferences.AdjustNoteLengths", false);
    m_showHandles = config.GetBool("Preferences.ShowHandles", false);
    m_divisionFactor = config.GetDouble("Preferences.DivisionFactor", 1.0);
    // As many as the File menu has places for, which is what User Preferences allows.
    m_numFilesToDisplay = std::clamp(config.GetInt("Preferences.FileListSize", 5), 0, 15);

    m_headWidth = 130;
    shown.lineGap = 100;
    // The paper is 210 by 297 mm, which is A4 upright, and the margins of 1250 units are 25 mm on
    // every side.
    m_pageSize->SetPaperSize({10500, 14850});
    m_pageSize->SetMargins(1250, 1250, 1250, 1250);
    // Built from the crotchet length and the language read above, so it has to come after both.
    m_noteNames = std::make_shared<NoteValueNames>(crotchet, language);

    shown.staveTitlePosition = StaveTitlePositionFromName(config.GetString("Layout.StaveTitlePosition", "Above"));
    m_repeatStaveTitlesEachPage = config.GetBool("Layout.RepeatStaveTitlesEachPage", false);
    // Zero in the file means that titles are not shortened, and is held as an empty optional, the
    // form SetShowFirstNCharsStaveTitleAfterPage1 compares against.
    const int shortTitles = config.GetInt("Layout.LengthShortStaveTitles", 0);
    m_shortTitleLength = shortTitles != 0 ? std::optional<int>(shortTitles) : std::nullopt;
    m_addStaveArgs->spaceAbove = 4;
    m_addStaveArgs->spaceBelow = 4;
}

// Makes the song, shows it, then fills it. ShowSong comes before AddFirstSongObjects so that the
// song already holds the start-up settings when its first objects are added.
void QSContext::MakeFirstSong()
{
    // Made once the crotchet length is known, so the first song counts in the
    // configured ticks like every later one.
    auto song =
        MakeSong(m_notifier, m_undoManager.get(), *m_config, GetCrotchetDuration(), &m_controlFlags, &m_scoreSettings);
    // The first song starts with the settings start-up read.
    ShowSong(song);
    // The first time signature and tempo come from the control flags, so ReadConfiguration must
    // have set these before this point.
    const auto flags = GetControlFlags();
    AddFirstSongObjects(ScoreServices{song, m_notifier, GetUndoManager(), &m_controlFlags, &m_scoreSettings}, song,
                        flags->defaultNumerator, flags->defaultDenominator, flags->defaultTempo);
}

void QSContext::ReadRecordSettings()
{
    LoadFilters();
    m_recordBuffer = std::make_unique<RecordBufferSettings>();
    m_recordBuffer->noOfBuffers = m_config->GetInt("Record.NumberOfBuffers", 2);
    m_recordBuffer->sizeOfBuffers = m_config->GetInt("Record.SizeOfBuffers", 10240);
    m_dragNotePlayDuration = m_config->GetInt("Limits.DragNotePlayDuration", 24);
}

// Reads the whole configuration file again, not the flags alone. A refusal is told at once here,
// and it also stops saving for the session, as it does at start-up.
void QSContext::SetupControlFlags()
{
    if (const auto refused = ReadConfiguration()) TellRefusedConfiguration(*refused);
}

// Returns the reason when the file is refused, and nothing when it was read. The reason is handed
// back rather than logged because Init calls this before the logger is set up.
std::optional<std::string> QSContext::ReadConfiguration()
{
    IConfig& config = *GetConfig();
    std::optional<std::string> refused;
    if (auto loaded = LoadConfigFile(config, m_configFileName); !loaded) {
        // The file could not be read: keep it as it is rather than overwrite it at exit.
        m_configLoadFailed = true;
        refused = loaded.error().text;
    }
    // Done after a refusal too, from whatever the configuration then holds, so that later steps
    // such as MakeFirstSong find control flags to read.
    SetControlFlags(std::make_shared<const ControlFlags>(config));
    return refused;
}

// The log takes the reason as it is. The window gets it as a sentence: "cannot read the file"
// becomes "Cannot read the file." followed by the note on saving.
void QSContext::TellRefusedConfiguration(const std::string& why) const
{
    QS_LOG(error) << why;
    if (m_userInteraction == nullptr) return;
    std::string text = why;
    // An empty text has no first character to change. The cast to unsigned char is needed because
    // toupper is undefined for negative values, which a plain char can hold for letters outside
    // ASCII.
    if (!text.empty()) text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    m_userInteraction->ShowError(
        text + ".\nSettings changed in this session will not be saved, so that the file stays as it is.");
}

// The qualified name reaches the free function; a plain LoadFilters would find this member, which
// takes no arguments.
void QSContext::LoadFilters() { qs::LoadFilters(*GetConfig(), m_filters); }

void QSContext::SaveFilters() { qs::SaveFilters(m_filters, *GetConfig()); }

void QSContext::LoadColours() { UseColours(ColourSettings::Load(*GetConfig())); }

// Builds two font records from the configuration: the text font, which becomes the default, the
// current and the stave font, and the tab font derived from it. The stave and tab fonts go through
// SettingsToChange, so with a song shown they would land in that song.
void QSContext::LoadFonts()
{
    const IConfig& config = *GetConfig();
    m_displayIni->useOldFonts = config.GetBool("Display.UseOldFonts", false);
    // Selected before the fonts below are built. The flag is turned round: the conversion is on
    // unless old fonts are asked for.
    FontUtils::SelectHeightConversion(!m_displayIni->useOldFonts);

    LogFont text;
    // Windows reads a negative height as the height of the characters themselves and a positive
    // one as that of the whole line cell.
    text.height = config.GetInt("Defaults.FontHeight", -12);
    text.weight = kNormalWeight;
    text.quality = kProofQuality;
    text.pitchAndFamily = kVariablePitchRoman;
    text.SetFaceName(config.GetString("Defaults.FontName", "Times New Roman"));
    m_defaultFont = text;
    SetCurrentFont(text);
    // Titles and bar numbers start in the default text font; a stored song
    // brings its own stave font when it is read.
    SetStaveFont(Font(text));

    // The chord names take the text font's weight and quality in the tab face.
    LogFont tab = text;
    tab.height = config.GetInt("Defaults.GuitarTabFontHeight", -8);
    tab.charSet = kSymbolCharSet;
    tab.pitchAndFamily = kVariablePitch;
    tab.SetFaceName("QSW Guitar Tabs");
    SetTabFont(tab);
}

// Copies the same eight colours that SaveColours gathers. A colour added to ColourSettings must be
// added in both places, or it is lost on the way in or on the way out.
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
    colours.Save(*GetConfig());
}

// Writes the configuration to its file. Every failure is logged, but the user is told of only the
// first one while the program runs, so repeated saves to a full disk do not bring up a message
// each time.
void QSContext::SaveConfiguration(SaveMoment moment) const
{
    // Nothing is written before Init has set the configuration and its file name. After a refused
    // read or an abandoned start-up the configuration may lack what the file holds, and writing it
    // would lose those settings.
    if (!m_config || m_configFileName.empty() || m_configLoadFailed || m_startupAbandoned) return;
    if (auto saved = SaveConfigFile(*m_config, m_configFileName); !saved) {
        QS_LOG(error) << saved.error().text;
        // At exit no window is left to show it in.
        if (moment == SaveMoment::Running && !m_saveFailureTold && m_userInteraction != nullptr) {
            // Set before the message opens, so that another failed save while it is showing does
            // not open a second one.
            m_saveFailureTold = true;
            m_userInteraction->ShowError(saved.error().text);
        }
    }
}

// Gives null while there is no tool manager, as before Init, so callers must check the result.
std::shared_ptr<IMusicTool> QSContext::GetCurrentTool() const
{
    return m_toolManager ? m_toolManager->GetCurrentTool() : nullptr;
}

// Without a tool manager the choice is dropped, not kept for later.
void QSContext::SetCurrentTool(int toolType)
{
    if (m_toolManager) m_toolManager->SetCurrentTool(toolType);
}

} // namespace qs
