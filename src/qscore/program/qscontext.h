#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <gsl/gsl>

#include "qscleancore/inotifier.h"
#include "qscleancore/keptconnections.h"
#include "qscore/base/songsettings.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/filter.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/idisplayrequests.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/livescoresettings.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/songsshown.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/objectpartsmaker.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/icurrentsong.h"

namespace platform {
class IFontRegistry;
class IMidiDevices;
class IServer;
} // namespace platform

namespace qs {

class ColourSettings;
class Font;
class IUserInteraction;
class MusicToolManager;
class SongPageSize;

namespace io {
class IOSSpecific;
} // namespace io

// The program's one context. Construction sets defaults only; start-up from
// the configuration file and the support folders fills it in. It plays every
// role of the context itself and hands itself out for each, and also keeps
// the current song, the page's layout and parts and what its parts are drawn
// with, which the areas that
// declare them ask for.
class QSContext : public IQSContext,
                  public IProgramServices,
                  public IWindowPorts,
                  public ISongTexts,
                  public IEditSettings,
                  public IViewSettings,
                  public IPageGeometry,
                  public IDialogMemory,
                  public ISupportLists,
                  public IDisplayRequests,
                  public IPageLayout,
                  public IPageParts,
                  public IPageRendering,
                  public ICurrentSong {
public:
    // Handed each text the listener receives; answers whether it was a command.
    using ServerCallback = std::function<bool(std::string)>;

    QSContext();
    ~QSContext() override;
    QSContext(const QSContext&) = delete;
    QSContext& operator=(const QSContext&) = delete;

    IProgramServices& Services() override { return *this; }
    const IProgramServices& Services() const override { return *this; }
    IWindowPorts& Ports() override { return *this; }
    const IWindowPorts& Ports() const override { return *this; }
    ISongTexts& SongTexts() override { return *this; }
    const ISongTexts& SongTexts() const override { return *this; }
    IEditSettings& EditSettings() override { return *this; }
    const IEditSettings& EditSettings() const override { return *this; }
    IViewSettings& ViewSettings() override { return *this; }
    const IViewSettings& ViewSettings() const override { return *this; }
    IPageGeometry& PageGeometry() override { return *this; }
    const IPageGeometry& PageGeometry() const override { return *this; }
    IDialogMemory& DialogMemory() override { return *this; }
    const IDialogMemory& DialogMemory() const override { return *this; }
    ISupportLists& SupportLists() override { return *this; }
    const ISupportLists& SupportLists() const override { return *this; }
    IDisplayRequests& DisplayRequests() override { return *this; }
    const IDisplayRequests& DisplayRequests() const override { return *this; }

    // Start-up steps that need no files: the notifier through which the
    // setters announce, and the configuration store with the file it is saved to.
    void KeepNotifier(gsl::not_null<INotifier*> notifier);
    void KeepConfig(std::shared_ptr<IConfig> config, const std::filesystem::path& fileName);
    // The tool manager that knows the current editing tool.
    void KeepToolManager(MusicToolManager* toolManager) { m_toolManager = toolManager; }
    // The folders of the program and its user; start-up hands them on in Init.
    void KeepFolderManager(io::FolderManager* folderManager) { m_folderManager = folderManager; }
    // The undo manager every song of this context records into.
    void KeepUndoManager(std::shared_ptr<IUndoManager> undoManager);
    // The services that work with the context and the notifier: the page's
    // display list, page details (sized by the control flags) and layout, and
    // the current tool's properties.
    void CreateServices();
    // Reads every setting the context keeps from the configuration store
    // (display, defaults, modes, preferences, limits, layout) and makes the
    // services over them: the start-up step that needs no files. A song made
    // then has the settings of a song the program makes.
    void ReadSettings();
    // Reads the eight colours from the configuration store.
    void LoadColours();
    // Reads the fonts from the configuration store: the height conversion
    // ("Display.UseOldFonts"), the default text font ("Defaults.FontHeight",
    // "Defaults.FontName"), which becomes the current and the stave font, and
    // the guitar-tab font, the default text font at "Defaults.GuitarTabFontHeight".
    void LoadFonts();
    // The platform's font registry and MIDI devices, used by Init when given.
    void KeepPlatformServices(platform::IFontRegistry* fonts, platform::IMidiDevices* midiDevices);
    void SetupLogger();
    void StartServer(int port, const ServerCallback& callback);
    void StopServer();
    // Whether the configuration file could be read at start-up (it is then saved at exit).
    bool IsConfigLoadFailed() const { return m_configLoadFailed; }
    // Start-up did not finish: the configuration is then not saved at exit.
    void AbandonStartup() { m_startupAbandoned = true; }

    void Init(const std::filesystem::path& programPath, const std::filesystem::path& configPath,
              gsl::not_null<INotifier*> notifier, gsl::not_null<MusicToolManager*> toolManager,
              gsl::not_null<IUserInteraction*> userInteraction, gsl::not_null<io::IOSSpecific*> osSpecific,
              gsl::not_null<io::FolderManager*> folderManager, const std::optional<int>& listenPort,
              const ServerCallback& serverCallback);
    std::map<std::string, std::string> Dump() const override;

    void SetPrintFlag(PrintFlag flag) override { m_printFlag = flag; }
    PrintFlag GetPrintFlag() const override { return m_printFlag; }

    std::shared_ptr<ISong> GetSong() const override { return m_song; }
    void SetSong(const std::shared_ptr<ISong>& song) override;
    void TakeSong(const std::shared_ptr<ISong>& song, const SongDefinitions& definitions) override;
    void OpenSong(const std::shared_ptr<ISong>& song, const SongDefinitions& definitions, int page) override;
    SongSettings GetSongSettings() const override;
    void AddSongDefinitions(const SongDefinitions& definitions) override;
    void TakeSongSettings(SongSettings read) override;

    DisplayList* GetDisplayList() const override { return m_displayList.get(); }
    const RenderInput& GetRenderInput() const override { return m_renderInput; }
    void SetupControlFlags() override;

    double GetZoomScale() const override { return m_zoomScale; }
    void SetZoomScale(std::optional<double> scale, int divisor) override;

    IStateFactory* GetStateFactory() const override { return m_stateFactory.get(); }

    const GuitarTabDefinition* GetCurrentGuitarTab() const override { return m_currentGuitarTab; }
    void SetCurrentGuitarTab(const GuitarTabDefinition* tab) override;
    const SymbolDefinition* GetCurrentSymbol() const override { return m_currentSymbol; }
    void SetCurrentSymbol(const SymbolDefinition* symbol) override { m_currentSymbol = symbol; }

    int GetCurrentPage() const override;
    void SetCurrentPage(int page) override;

    const CurrentToolProperties* GetCurrentToolProperties() const override { return m_currentToolProperties.get(); }
    CurrentToolProperties* GetCurrentToolProperties() override { return m_currentToolProperties.get(); }

    LogFont GetCurrentFont() const override { return m_currentFont; }
    void SetCurrentFont(const LogFont& font) override { m_currentFont = font; }

    Tick GetTicksPerDivision() const override;
    void SetTicksPerDivision(Tick ticks) override;

    std::filesystem::path GetConfigFileName() const override { return m_configFileName; }

    IFrameWindow* GetFrameWindow() const override { return m_frameWindow; }
    void SetFrameWindow(IFrameWindow* frame) override { m_frameWindow = frame; }

    void SetSavedTick(Tick tick) override { m_savedTick = tick; }
    Tick GetSavedTick() const override { return m_savedTick; }
    int GetSavedValue() const override { return m_savedValue; }
    void SetSavedValue(int value) override { m_savedValue = value; }

    IQSBaseWindow* GetBaseWindow() const override;
    IPageWindow* GetPageWindow() const override { return m_pageWindow; }
    void SetPageWindow(IPageWindow* page) override { m_pageWindow = page; }

    std::shared_ptr<IMusicTool> GetCurrentTool() const override;
    void SetCurrentTool(int toolType) override;

    IFont* GetStaveFont() const override;
    IPageSize* GetPageSize() const override;
    PageDetails* GetPageDetails() const override { return m_pageDetails.get(); }

    int GetLineGap() const override;
    int GetWidthFactor() const override;
    void SetWidthFactor(int factor) override;
    int GetHeadWidth() const override { return m_headWidth; }
    void SetHeadWidth(int width) override { m_headWidth = width; }

    Layout* GetLayout() const override { return m_layout.get(); }

    StaveTitlePosition GetStaveTitlePosition() const override;
    bool GetRepeatStaveTitlesEachPage() const override { return m_repeatStaveTitlesEachPage; }
    std::optional<int> GetShowFirstNCharsStaveTitleAfterPage1() const override { return m_shortTitleLength; }

    std::shared_ptr<const ControlFlags> GetControlFlags() const override;

    Snap GetSnap() const override { return m_snap; }
    void SetSnap(Snap snap) override;
    bool GetDivisionsMatchNote() const override { return m_doDivisionsMatchNote; }
    void SetDivisionsMatchNote(bool value) override;
    bool GetAdjustNoteLengths() const override { return m_adjustNoteLengths; }
    void SetAdjustNoteLengths(bool value) override;
    bool GetPlayNoteWhenDragging() const override { return m_playNoteWhenDragging; }
    void SetPlayNoteWhenDragging(bool value) override;
    bool GetShowHandles() const override { return m_showHandles; }
    void SetShowHandles(bool value) override;
    bool GetUseTriplets() const override { return m_useTriplets; }
    void SetUseTriplets(bool value) override;
    double GetDivisionFactor() const override { return m_divisionFactor; }
    void SetDivisionFactor(double factor) override;

    DisplayIni* GetDisplayIni() const override { return m_displayIni.get(); }
    StringResources* GetStringResources() const override { return m_stringResources.get(); }
    data::AddStaveArgs* GetAddStaveArgs() const override { return m_addStaveArgs.get(); }

    bool GetDragOnlySelectedNotes() const override { return m_dragOnlySelectedNotes; }
    bool GetIsBulkMoving() const override { return m_isBulkMoving; }
    void SetIsBulkMoving(bool value) override { m_isBulkMoving = value; }
    double GetActiveUnitsToQsUnits() const override { return m_activeUnitsToQsUnits; }
    void SetActiveUnitsToQsUnits(double factor) override { m_activeUnitsToQsUnits = factor; }

    std::shared_ptr<IConfig> GetConfig() const override;

    const ValueMap& GetValueMap() const override { return m_valueMap; }
    ValueMap& GetValueMap() override { return m_valueMap; }

    const RecordBufferSettings* GetRecordBuffer() const override { return m_recordBuffer.get(); }
    RecordBufferSettings* GetRecordBuffer() override { return m_recordBuffer.get(); }

    int GetRecordMode() const override { return m_recordMode.load(); }
    void SetRecordMode(int mode) override { m_recordMode.store(mode); }

    std::vector<std::string> GetDrumList() const override { return m_drumList; }
    std::vector<std::string> GetPatchList() const override { return m_patchList; }
    RecordPatchMap GetRecordPatchList() const override { return m_recordPatchList; }
    NoteValueNames* GetNoteNames() const override { return m_noteNames.get(); }
    const SymbolList& GetSymbols() const override { return m_symbols; }
    SymbolList& GetSymbols() override { return m_symbols; }
    const GuitarTabList& GetGuitarTabs() const override { return m_guitarTabs; }
    GuitarTabList& GetGuitarTabs() override { return m_guitarTabs; }
    std::vector<std::string> GetControlList() const override { return m_controlList; }

    LogFont GetTabFont() const override;
    void SetTabFont(const LogFont& font) override;
    LogFont GetDefaultFont() const override { return m_defaultFont; }

    void LoadFilters() override;
    void SaveFilters() override;
    void InitNewSong() override;
    void SaveColours() override;

    int GetDisplayObjectCount() const override;

    int GetZoomIncrement() const override { return m_zoomIncrement; }
    void SetZoomIncrement(int increment) override { m_zoomIncrement = increment; }

    Colour GetMarginColour() const override { return m_marginColour; }
    void SetMarginColour(Colour colour) override { m_marginColour = colour; }
    Colour GetPageColour() const override { return m_pageColour; }
    void SetPageColour(Colour colour) override { m_pageColour = colour; }
    Colour GetHandleColour() const override { return m_handleColour; }
    void SetHandleColour(Colour colour) override { m_handleColour = colour; }
    Colour GetHighlightColour() const override { return m_highlightColour; }
    void SetHighlightColour(Colour colour) override { m_highlightColour = colour; }
    Colour GetRulerDivisionColour() const override { return m_rulerDivisionColour; }
    void SetRulerDivisionColour(Colour colour) override { m_rulerDivisionColour = colour; }
    Colour GetRulerTripletColour() const override { return m_rulerTripletColour; }
    void SetRulerTripletColour(Colour colour) override { m_rulerTripletColour = colour; }
    Colour GetRulerBarColour() const override { return m_rulerBarColour; }
    void SetRulerBarColour(Colour colour) override { m_rulerBarColour = colour; }
    Colour GetRulerMarkerColour() const override { return m_rulerMarkerColour; }
    void SetRulerMarkerColour(Colour colour) override { m_rulerMarkerColour = colour; }

    bool GetDisableWarning() const override { return m_disableWarning; }
    EditMode GetEditMode() const override { return m_editMode; }
    EditMode SetEditMode(EditMode mode) override;

    void SetStaveFont(const IFont& font) override;
    void SetLineGap(int gap) override;
    void SetStaveTitlePosition(StaveTitlePosition position) override;
    void SetRepeatStaveTitlesEachPage(bool value) override;
    void SetShowFirstNCharsStaveTitleAfterPage1(int count) override;
    void SetAddStaveArgs(const data::AddStaveArgs& args) override;
    void SetDisableWarning(bool value) override { m_disableWarning = value; }

    int GetNotePlayerDevice() const override;

    Tick GetCrotchetDuration() const override;
    void SetCrotchetDuration(Tick ticks) override;
    Tick GetDragNotePlayDuration() const override { return m_dragNotePlayDuration; }
    void SetDragNotePlayDuration(Tick ticks) override { m_dragNotePlayDuration = ticks; }

    void SetSongFileName(const std::filesystem::path& path) override { m_songFileName = path; }
    std::filesystem::path GetSongFileName() const override { return m_songFileName; }
    std::filesystem::path GetSongFileTitle() const override { return m_songFileName.filename(); }
    std::string GetWindowCaption() const override;
    void SetAppName(const std::string& name) override;
    std::string GetAppName() const override { return m_appName; }

    std::string GetSongTitle() const override;
    std::string GetComposer() const override;
    std::string GetUserString1() const override;
    std::string GetUserString2() const override;
    std::string GetUserString3() const override;
    std::string GetCopyright() const override;
    void SetSongTitle(const std::string& text) override;
    void SetComposer(const std::string& text) override;
    void SetUserString1(const std::string& text) override;
    void SetUserString2(const std::string& text) override;
    void SetUserString3(const std::string& text) override;
    void SetCopyright(const std::string& text) override;

    unsigned int GetClipboardFormat() const override { return m_clipboardFormat; }
    void SetClipboardFormat(unsigned int format) override { m_clipboardFormat = format; }
    std::string GetActiveUnitName() const override { return m_activeUnitName; }
    void SetActiveUnitName(const std::string& name) override { m_activeUnitName = name; }
    bool GetAbortPrint() const override { return m_abortPrint; }
    void SetAbortPrint(bool value) override { m_abortPrint = value; }
    bool GetIsRedrawing() const override { return m_isRedrawing; }
    void SetIsRedrawing(bool value) override { m_isRedrawing = value; }
    bool GetUseSavedLocation() const override { return m_useSavedLocation; }
    void SetUseSavedLocation(bool value) override { m_useSavedLocation = value; }
    int GetNumFilesToDisplay() const override { return m_numFilesToDisplay; }
    void SetNumFilesToDisplay(int count) override { m_numFilesToDisplay = count; }

    const data::PreferencesArgs* GetPreferencesArgs() const override { return &m_preferences; }
    data::PreferencesArgs* GetPreferencesArgs() override { return &m_preferences; }
    dlg::SelectFilter GetSelectFilter() const override { return m_selectFilter; }
    void SetSelectFilter(const dlg::SelectFilter& filter) override { m_selectFilter = filter; }
    data::EditSelectedArgs GetEditSelectedArgs() const override { return m_editSelected; }
    void SetEditSelectedArgs(const data::EditSelectedArgs& args) override { m_editSelected = args; }

    INotifier* GetNotifier() const override { return m_notifier; }
    IUndoManager* GetUndoManager() const override { return m_undoManager.get(); }
    // The notifier keeps what the player last announced, on whatever thread it announced it.
    PlayerStatus GetPlayerStatus() const override
    {
        return m_notifier != nullptr ? m_notifier->GetPlayerStatus() : PlayerStatus::Stopped;
    }
    io::FolderManager* GetFolderManager() const override { return m_folderManager; }

    const FilterMap& GetFilters() const override { return m_filters; }
    FilterMap& GetFilters() override { return m_filters; }
    void SetControlFlags(std::shared_ptr<const ControlFlags> flags) override;
    const ControlFlagsStore& GetControlFlagsStore() const override { return m_controlFlags; }
    const IScoreSettings* GetScoreSettings() const override { return &m_scoreSettings; }

    bool IsPointerDragging() const override;

private:
    // Announces a changed value under a text key, when there is a notifier to announce it.
    void Announce(const std::string& key, const std::string& value) const;
    // Sets a flag and announces "true" or "false" under the key when it changes.
    void SetAnnouncedFlag(bool& field, bool value, const std::string& key);
    void UseColours(const ColourSettings& colours);
    // One song setting as shown: the current song's, or the program's own.
    template <typename T>
    const T& Shown(std::optional<T> SongSettings::*field) const;
    // Where a changed song setting goes: the current song's settings, or the
    // program's own while there is no song.
    SongSettings& SettingsToChange();
    // The paper that the page size hands out: the current song's, made whole if it held none.
    SongSettings::Paper& ShownPaper();
    // Makes the song current; whatever it holds none of it takes from what was shown.
    void ShowSong(const std::shared_ptr<ISong>& song);
    void AnnounceChangedSettings(int lineGapBefore, Tick ticksPerDivisionBefore);
    // The store when it exists; settings written before start-up go nowhere.
    IConfig* ConfigIfAny() const { return m_config.get(); }
    // Writes the configuration file; failures are never raised but logged,
    // and while the program runs also told, once: the session's settings
    // will be lost.
    enum class SaveMoment { Running, Exit };
    void SaveConfiguration(SaveMoment moment) const;
    void RegisterFonts();
    void InstallFontsForTheUser() const;
    // Once the settings name the music and guitar-tab faces.
    void TellMissingMusicFonts() const;
    void RemoveFonts();
    void RunVersionStep();
    // Loads the configuration file into the store and makes the control flags
    // from it; answers why the file was refused, or nothing when it was read.
    std::optional<std::string> ReadConfiguration();
    // Tells, in the log and in a window, that the configuration file was
    // refused and that the settings will not be saved over it.
    void TellRefusedConfiguration(const std::string& why) const;
    void ReadDisplaySettings();
    void MakeFirstSong();
    void LoadSupportLists();
    std::vector<std::string> LoadSupportList(const std::string& key, const char* defaultName, int count,
                                             const char* title);
    std::filesystem::path FindShippedSupportFile(const std::string& key, const char* defaultName, bool record);
    void OnSupportFileFound(const std::string& key, const std::filesystem::path& path);
    void ShowSupportListError(const std::filesystem::path& path, const std::string& message) const;
    void LoadGuitarTabs();
    void LoadUserSymbols();
    void LoadSymbolFontMap();
    void ReadRecordSettings();
    void ConnectImportantChange();

    // What the page's parts are made and painted with; it outlives the display list.
    RenderInput m_renderInput{*this};
    ObjectPartsMaker m_partsMaker{m_renderInput};
    std::unique_ptr<DisplayList> m_displayList;
    std::shared_ptr<ISong> m_song;
    // Counts up as each other song is shown: the page's lines and pages laid
    // out for the song before read it and hold no more.
    SongsShown m_songsShown;
    std::shared_ptr<IStateFactory> m_stateFactory;
    IPageWindow* m_pageWindow{nullptr};
    Tick m_dragNotePlayDuration{0};
    PrintFlag m_printFlag{PrintFlag::Nothing};
    LogFont m_currentFont{};
    int m_headWidth{0};
    EditMode m_editMode{EditMode::Null};
    // The song settings shown while there is no song, and those a first song
    // takes: every one is held.
    SongSettings m_settings;
    // What the stave font and page size getters hand out: the shown song's
    // font, copied when asked for, and its paper and margins, in place.
    std::unique_ptr<Font> m_staveFont;
    std::unique_ptr<SongPageSize> m_pageSize;
    bool m_isBulkMoving{false};
    bool m_doDivisionsMatchNote{false};
    bool m_adjustNoteLengths{false};
    std::unique_ptr<PageDetails> m_pageDetails;
    std::unique_ptr<Layout> m_layout;
    bool m_repeatStaveTitlesEachPage{false};
    std::optional<int> m_shortTitleLength;
    ControlFlagsStore m_controlFlags;
    LiveScoreSettings m_scoreSettings{*this, *this, this};
    std::unique_ptr<DisplayIni> m_displayIni;
    std::unique_ptr<StringResources> m_stringResources;
    std::unique_ptr<data::AddStaveArgs> m_addStaveArgs;
    std::shared_ptr<IUndoManager> m_undoManager;
    INotifier* m_notifier{nullptr};
    std::unique_ptr<CurrentToolProperties> m_currentToolProperties;
    IFrameWindow* m_frameWindow{nullptr};
    Tick m_savedTick{0};
    bool m_disableWarning{false};
    double m_zoomScale{1.0};
    int m_numFilesToDisplay{0};
    unsigned int m_clipboardFormat{0};
    const GuitarTabDefinition* m_currentGuitarTab{nullptr};
    const SymbolDefinition* m_currentSymbol{nullptr};
    std::filesystem::path m_songFileName;
    std::string m_appName;
    std::vector<std::string> m_drumList;
    std::vector<std::string> m_patchList;
    RecordPatchMap m_recordPatchList{};
    std::shared_ptr<NoteValueNames> m_noteNames;
    bool m_dragOnlySelectedNotes{true};
    int m_savedValue{0};
    GuitarTabList m_guitarTabs;
    SymbolList m_symbols;
    LogFont m_defaultFont{};
    Snap m_snap{Snap::On};
    bool m_playNoteWhenDragging{false};
    bool m_showHandles{false};
    bool m_useTriplets{false};
    double m_divisionFactor{1.0};
    // Written on the player's thread when it announces its status.
    double m_activeUnitsToQsUnits{50.0};
    MusicToolManager* m_toolManager{nullptr};
    std::vector<std::string> m_controlList;
    std::filesystem::path m_configFileName;
    std::shared_ptr<IConfig> m_config;
    // Set when the configuration file could not be read, so it is never overwritten.
    bool m_configLoadFailed{false};
    mutable bool m_saveFailureTold{false};
    bool m_startupAbandoned{false};
    std::string m_activeUnitName{"mm"};
    bool m_abortPrint{false};
    bool m_isRedrawing{false};
    bool m_useSavedLocation{false};
    int m_zoomIncrement{20};
    Colour m_marginColour{};
    Colour m_pageColour{};
    Colour m_handleColour{};
    Colour m_highlightColour{};
    Colour m_rulerDivisionColour{};
    Colour m_rulerTripletColour{};
    Colour m_rulerBarColour{};
    Colour m_rulerMarkerColour{};
    ValueMap m_valueMap;
    std::unique_ptr<RecordBufferSettings> m_recordBuffer;
    // Read on the MIDI input thread while recording.
    std::atomic<int> m_recordMode{0};
    data::PreferencesArgs m_preferences{};
    dlg::SelectFilter m_selectFilter{};
    data::EditSelectedArgs m_editSelected{};
    io::FolderManager* m_folderManager{nullptr};
    io::IOSSpecific* m_osSpecific{nullptr};
    IUserInteraction* m_userInteraction{nullptr};
    std::optional<int> m_listenPort;
    FilterMap m_filters;
    KeptConnections m_importantChangeConnection;
    platform::IFontRegistry* m_fontRegistry{nullptr};
    platform::IMidiDevices* m_midiDevices{nullptr};
    std::vector<int> m_fontIds;
    std::unique_ptr<platform::IServer> m_server;
};

} // namespace qs
