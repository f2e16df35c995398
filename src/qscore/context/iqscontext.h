#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gsl/gsl>

#include "common/colour.h"
#include "common/logfont.h"
#include "common/musictypes.h"
#include "common/playerstatus.h"
#include "qscore/base/snap.h"
#include "qscore/base/stavetitleposition.h"
#include "qscore/context/dialogargs/addstaveargs.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/context/dialogargs/preferencesargs.h"
#include "qscore/context/dialogargs/selectfilter.h"
#include "qscore/context/displayini.h"
#include "qscore/context/editmode.h"
#include "qscore/context/printflag.h"
#include "qscore/context/recordbuffersettings.h"
#include "qscore/context/recordpatchmap.h"
#include "qscore/context/stringresources.h"

namespace qs {

class ControlFlags;
class CurrentToolProperties;
class DisplayList;
class Filter;
class GuitarTabDefinition;
class IConfig;
class IFont;
class IFrameWindow;
class IMusicTool;
class INotifier;
class IPageSize;
class IPageWindow;
class IQSBaseWindow;
class ISong;
class IStateFactory;
class IUndoManager;
class IUserInteraction;
class Layout;
class MusicToolManager;
class NoteValueNames;
class PageDetails;
class SymbolDefinition;
struct SongDefinitions;
struct SongSettings;

namespace io {
class FolderManager;
class IOSSpecific;
} // namespace io

// The one object through which every part of the program reaches the settings,
// the services and the current state: the song, the notifier, the configuration,
// the undo manager, the page's display list and layout, fonts, support lists,
// editing modes, colours and the dialog records kept between uses.
//
// Owned services are handed out as pointers that stay valid until the context
// is destroyed or the service is replaced; they are null before start-up.
class IQSContext {
public:
    // Filter sets keyed by operation kind (file in, file out, merge, paste,
    // paste special, play, record, default). An operation copies its set when
    // it starts, so later edits never reach a running player or recorder.
    using FilterMap = std::map<int, Filter>;
    using ValueMap = std::map<std::string, int>;
    using SymbolList = std::vector<std::shared_ptr<SymbolDefinition>>;
    using GuitarTabList = std::vector<std::shared_ptr<GuitarTabDefinition>>;
    // Handed each text the listener receives; answers whether it was a command.
    using ServerCallback = std::function<bool(std::string)>;

    virtual ~IQSContext() = default;

    // Start-up from the configuration file and the support folders.
    virtual void Init(const std::filesystem::path& programPath, const std::filesystem::path& configPath,
                      gsl::not_null<INotifier*> notifier, gsl::not_null<MusicToolManager*> toolManager,
                      gsl::not_null<IUserInteraction*> userInteraction, gsl::not_null<io::IOSSpecific*> osSpecific,
                      gsl::not_null<io::FolderManager*> folderManager, const std::optional<int>& listenPort,
                      const ServerCallback& serverCallback) = 0;
    // Every setting the context holds, by name, as text.
    virtual std::map<std::string, std::string> Dump() const = 0;

    virtual void SetPrintFlag(PrintFlag flag) = 0;
    virtual PrintFlag GetPrintFlag() const = 0;

    virtual std::shared_ptr<ISong> GetSong() const = 0;
    virtual void SetSong(const std::shared_ptr<ISong>& song) = 0;
    // A song read from a file becomes the current song: first the settings
    // its file holds become the program's (through the setters below, each
    // announcing as it does) and its definitions join the lists, so nothing
    // of a file reaches the program before its song is taken.
    virtual void TakeSong(const std::shared_ptr<ISong>& song, const SongSettings& settings,
                          const SongDefinitions& definitions) = 0;
    // The definitions a song merged into the current one brings join the
    // symbol and guitar-tab lists, where a name already listed keeps its
    // definition; each one added is announced.
    virtual void AddSongDefinitions(const SongDefinitions& definitions) = 0;

    virtual DisplayList* GetDisplayList() const = 0;
    // Reloads the configuration file and rebuilds the control flags from it.
    virtual void SetupControlFlags() = 0;

    virtual double GetZoomScale() const = 0;
    // Stores scale / divisor, limited to the display settings' zoom range; announces "Zoom.Scale".
    virtual void SetZoomScale(std::optional<double> scale, int divisor) = 0;

    virtual IStateFactory* GetStateFactory() const = 0;

    virtual const GuitarTabDefinition* GetCurrentGuitarTab() const = 0;
    virtual void SetCurrentGuitarTab(const GuitarTabDefinition* tab) = 0;
    virtual const SymbolDefinition* GetCurrentSymbol() const = 0;
    virtual void SetCurrentSymbol(const SymbolDefinition* symbol) = 0;

    virtual int GetCurrentPage() const = 0;
    virtual void SetCurrentPage(int page) = 0;

    virtual const CurrentToolProperties* GetCurrentToolProperties() const = 0;
    virtual CurrentToolProperties* GetCurrentToolProperties() = 0;

    virtual LogFont GetCurrentFont() const = 0;
    virtual void SetCurrentFont(const LogFont& font) = 0;

    virtual Tick GetTicksPerDivision() const = 0;
    // Announces "Context.TicksPerDivision".
    virtual void SetTicksPerDivision(Tick ticks) = 0;

    virtual std::filesystem::path GetConfigFileName() const = 0;

    virtual IFrameWindow* GetFrameWindow() const = 0;
    virtual void SetFrameWindow(IFrameWindow* frame) = 0;

    virtual void SetSavedTick(Tick tick) = 0;
    virtual Tick GetSavedTick() const = 0;
    virtual int GetSavedValue() const = 0;
    virtual void SetSavedValue(int value) = 0;

    // The main window's warning service; null until the main window is handed over.
    virtual IQSBaseWindow* GetBaseWindow() const = 0;
    virtual IPageWindow* GetPageWindow() const = 0;
    virtual void SetPageWindow(IPageWindow* page) = 0;

    virtual std::shared_ptr<IMusicTool> GetCurrentTool() const = 0;
    virtual void SetCurrentTool(int toolType) = 0;

    virtual IFont* GetStaveFont() const = 0;
    virtual IPageSize* GetPageSize() const = 0;
    virtual PageDetails* GetPageDetails() const = 0;

    virtual int GetLineGap() const = 0;
    virtual int GetWidthFactor() const = 0;
    virtual void SetWidthFactor(int factor) = 0;
    virtual int GetHeadWidth() const = 0;
    virtual void SetHeadWidth(int width) = 0;

    virtual Layout* GetLayout() const = 0;

    virtual StaveTitlePosition GetStaveTitlePosition() const = 0;
    virtual bool GetRepeatStaveTitlesEachPage() const = 0;
    virtual std::optional<int> GetShowFirstNCharsStaveTitleAfterPage1() const = 0;

    // The flags are never changed in place: a changed record replaces the
    // whole one, so a reader on another thread keeps a consistent copy.
    virtual std::shared_ptr<const ControlFlags> GetControlFlags() const = 0;

    // These setters announce "Context.<Name>" with the new value's text when it changes.
    virtual Snap GetSnap() const = 0;
    virtual void SetSnap(Snap snap) = 0;
    virtual bool GetDivisionsMatchNote() const = 0;
    virtual void SetDivisionsMatchNote(bool value) = 0;
    virtual bool GetAdjustNoteLengths() const = 0;
    virtual void SetAdjustNoteLengths(bool value) = 0;
    virtual bool GetPlayNoteWhenDragging() const = 0;
    virtual void SetPlayNoteWhenDragging(bool value) = 0;
    virtual bool GetShowHandles() const = 0;
    virtual void SetShowHandles(bool value) = 0;
    virtual bool GetUseTriplets() const = 0;
    virtual void SetUseTriplets(bool value) = 0;
    virtual double GetDivisionFactor() const = 0;
    virtual void SetDivisionFactor(double factor) = 0;

    virtual DisplayIni* GetDisplayIni() const = 0;
    virtual StringResources* GetStringResources() const = 0;
    virtual data::AddStaveArgs* GetAddStaveArgs() const = 0;

    virtual bool GetDragOnlySelectedNotes() const = 0;
    virtual bool GetIsBulkMoving() const = 0;
    virtual void SetIsBulkMoving(bool value) = 0;
    virtual double GetActiveUnitsToQsUnits() const = 0;
    virtual void SetActiveUnitsToQsUnits(double factor) = 0;

    // Raises std::runtime_error before start-up has made the store.
    virtual std::shared_ptr<IConfig> GetConfig() const = 0;

    virtual const ValueMap& GetValueMap() const = 0;
    virtual ValueMap& GetValueMap() = 0;

    virtual const RecordBufferSettings* GetRecordBuffer() const = 0;
    virtual RecordBufferSettings* GetRecordBuffer() = 0;

    // 0 playing or recording in real time, 1 step recording; read on the MIDI input thread.
    virtual int GetRecordMode() const = 0;
    virtual void SetRecordMode(int mode) = 0;

    virtual std::vector<std::string> GetDrumList() const = 0;
    virtual std::vector<std::string> GetPatchList() const = 0;
    virtual RecordPatchMap GetRecordPatchList() const = 0;
    virtual NoteValueNames* GetNoteNames() const = 0;
    virtual const SymbolList& GetSymbols() const = 0;
    virtual SymbolList& GetSymbols() = 0;
    virtual const GuitarTabList& GetGuitarTabs() const = 0;
    virtual GuitarTabList& GetGuitarTabs() = 0;
    virtual std::vector<std::string> GetControlList() const = 0;

    virtual LogFont GetTabFont() const = 0;
    virtual void SetTabFont(const LogFont& font) = 0;
    virtual LogFont GetDefaultFont() const = 0;

    virtual void LoadFilters() = 0;
    virtual void SaveFilters() = 0;
    // Replaces the song by an empty one and resets the per-song state.
    virtual void InitNewSong() = 0;
    virtual void SaveColours() = 0;

    virtual int GetDisplayObjectCount() const = 0;

    virtual int GetZoomIncrement() const = 0;
    virtual void SetZoomIncrement(int increment) = 0;

    virtual Colour GetMarginColour() const = 0;
    virtual void SetMarginColour(Colour colour) = 0;
    virtual Colour GetPageColour() const = 0;
    virtual void SetPageColour(Colour colour) = 0;
    virtual Colour GetHandleColour() const = 0;
    virtual void SetHandleColour(Colour colour) = 0;
    virtual Colour GetHighlightColour() const = 0;
    virtual void SetHighlightColour(Colour colour) = 0;
    virtual Colour GetRulerDivisionColour() const = 0;
    virtual void SetRulerDivisionColour(Colour colour) = 0;
    virtual Colour GetRulerTripletColour() const = 0;
    virtual void SetRulerTripletColour(Colour colour) = 0;
    virtual Colour GetRulerBarColour() const = 0;
    virtual void SetRulerBarColour(Colour colour) = 0;
    virtual Colour GetRulerMarkerColour() const = 0;
    virtual void SetRulerMarkerColour(Colour colour) = 0;

    virtual bool GetDisableWarning() const = 0;
    virtual EditMode GetEditMode() const = 0;
    // Returns the mode it replaces.
    virtual EditMode SetEditMode(EditMode mode) = 0;

    // Replaces the stave font by a copy of the given one.
    virtual void SetStaveFont(const IFont& font) = 0;
    // Announces the tool-properties change so that the page's music fonts are rebuilt.
    virtual void SetLineGap(int gap) = 0;
    // The three stave-title setters write the configuration instead of announcing.
    virtual void SetStaveTitlePosition(StaveTitlePosition position) = 0;
    virtual void SetRepeatStaveTitlesEachPage(bool value) = 0;
    // 0 clears the length (the whole title is shown).
    virtual void SetShowFirstNCharsStaveTitleAfterPage1(int count) = 0;
    virtual void SetAddStaveArgs(const data::AddStaveArgs& args) = 0;
    virtual void SetDisableWarning(bool value) = 0;

    // The MIDI output device on which editing sounds single notes.
    virtual int GetNotePlayerDevice() const = 0;

    virtual Tick GetCrotchetDuration() const = 0;
    virtual void SetCrotchetDuration(Tick ticks) = 0;
    virtual Tick GetDragNotePlayDuration() const = 0;
    virtual void SetDragNotePlayDuration(Tick ticks) = 0;

    virtual void SetSongFileName(const std::filesystem::path& path) = 0;
    virtual std::filesystem::path GetSongFileName() const = 0;
    virtual std::filesystem::path GetSongFileTitle() const = 0;
    virtual std::string GetWindowCaption() const = 0;
    virtual void SetAppName(const std::string& name) = 0;
    virtual std::string GetAppName() const = 0;

    virtual std::string GetSongTitle() const = 0;
    virtual std::string GetComposer() const = 0;
    virtual std::string GetUserString1() const = 0;
    virtual std::string GetUserString2() const = 0;
    virtual std::string GetUserString3() const = 0;
    virtual std::string GetCopyright() const = 0;
    virtual void SetSongTitle(const std::string& text) = 0;
    virtual void SetComposer(const std::string& text) = 0;
    virtual void SetUserString1(const std::string& text) = 0;
    virtual void SetUserString2(const std::string& text) = 0;
    virtual void SetUserString3(const std::string& text) = 0;
    virtual void SetCopyright(const std::string& text) = 0;

    virtual unsigned int GetClipboardFormat() const = 0;
    virtual void SetClipboardFormat(unsigned int format) = 0;
    virtual std::string GetActiveUnitName() const = 0;
    virtual void SetActiveUnitName(const std::string& name) = 0;
    virtual bool GetAbortPrint() const = 0;
    virtual void SetAbortPrint(bool value) = 0;
    virtual bool GetIsRedrawing() const = 0;
    virtual void SetIsRedrawing(bool value) = 0;
    virtual bool GetUseSavedLocation() const = 0;
    virtual void SetUseSavedLocation(bool value) = 0;
    virtual int GetNumFilesToDisplay() const = 0;
    virtual void SetNumFilesToDisplay(int count) = 0;

    virtual const data::PreferencesArgs* GetPreferencesArgs() const = 0;
    virtual data::PreferencesArgs* GetPreferencesArgs() = 0;
    virtual dlg::SelectFilter GetSelectFilter() const = 0;
    virtual void SetSelectFilter(const dlg::SelectFilter& filter) = 0;
    virtual data::EditSelectedArgs GetEditSelectedArgs() const = 0;
    virtual void SetEditSelectedArgs(const data::EditSelectedArgs& args) = 0;

    virtual INotifier* GetNotifier() const = 0;
    virtual IUndoManager* GetUndoManager() const = 0;
    // Written by the player's thread through the notifier; safe to read anywhere.
    virtual PlayerStatus GetPlayerStatus() const = 0;
    virtual io::FolderManager* GetFolderManager() const = 0;

    virtual const FilterMap& GetFilters() const = 0;
    virtual FilterMap& GetFilters() = 0;
    // Puts a changed copy of the control flags in place of the current record.
    virtual void SetControlFlags(std::shared_ptr<const ControlFlags> flags) = 0;
};

} // namespace qs
