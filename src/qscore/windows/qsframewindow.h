#pragma once

#include <QMainWindow>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "common/geom/rect.h"
#include "qscore/context/iframewindow.h"
#include "qscore/windows/commandtable.h"

class QAction;

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {

class Filter;
class INotifier;
class ISong;
class IPersistable;
class IQSContext;
class WorkWindow;

// The program's main window: it holds the work window with the page, turns
// the song's object changes into display work on the page, and keeps its
// placement in the settings.
class QSFrameWindow : public QMainWindow, public IFrameWindow {
    Q_OBJECT

public:
    // The context must hold its notifier; both outlive the window. Questions
    // go through the given interaction (Qt's own when none is given).
    QSFrameWindow(IQSContext& context, std::string startFile, platform::IUserInteraction* interaction = nullptr);
    ~QSFrameWindow() override;

    [[nodiscard]] WorkWindow& GetWorkWindow() const { return *m_workWindow; }

    // IQSBaseWindow: a switched-off warning counts as answered yes.
    bool Warning(const std::string& text, CanDisableWarning canDisable, const std::function<bool()>& isEnabled,
                 const std::function<void(bool)>& setEnabled) override;
    // IFrameWindow: the object editors run through the window's user interaction.
    bool EditObject(MusicObjectImpl& object) override;
    bool EditAccidental(Note& note) override;
    int EditKeySig(KeySig& keySig) override;
    bool EditClef(Clef& clef) override;
    void EditStave(Stave& stave) override;
    void EditStaveTitles() override;

    // Edit Selected: every selected note in one dialog, one undo step; the page is rebuilt after.
    void CMEditSelected();

    // While set, object changes post no display work (bulk changes rebuild the page once instead).
    void SetDisplayMessagesSuppressed(bool suppressed) { m_displayMessagesSuppressed = suppressed; }
    [[nodiscard]] bool GetDisplayMessagesSuppressed() const { return m_displayMessagesSuppressed; }

    // The display work for one object, by its id.
    void WMRefreshDisplayed(int id);
    void WMRemoveFromDisplay(int id);
    void WMAddToDisplay(int id);

    // Runs a command from any source when its enabler allows it; false when it was dropped.
    bool DispatchCommand(int id);
    [[nodiscard]] const CommandTable& GetCommands() const { return m_commands; }
    // Enables or greys each menu item by its command's enabler.
    void UpdateEnablers();

    // File commands. Open reads the file as the new song and changes nothing
    // when it cannot; the saves answer whether the file was written.
    bool Open(const std::filesystem::path& path, int filterType);
    void CMFileOpen();
    bool CMFileSave();
    bool SaveAs(int revision);
    bool WriteSongFile(const std::filesystem::path& path, int revision);
    // 0 saved, 1 not to be saved, 2 cancelled or the save failed.
    int AskSaveChanges();
    [[nodiscard]] bool IsSongModified() const;
    // Copies the file to the same name with ".~" before its extension; false when it could not.
    static bool MakeBackupCopy(const std::filesystem::path& path);

    // The application name, " - edited - " while the song has unsaved changes (else " - "), and the file.
    void UpdateCaption();

    // The saved rectangle pulled onto the work area: an empty intersection gives an empty rectangle.
    [[nodiscard]] static geom::Rect<int> FitToWorkArea(const geom::Rect<int>& saved, const geom::Rect<int>& workArea);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    using Command = CommandTable::Command;

    void BuildCommandTable();
    void BuildMenus();
    void WireServices();
    void OpenStartSong();
    void TakeSong(const std::shared_ptr<ISong>& song, const std::filesystem::path& path);
    [[nodiscard]] const Filter* FilterSet(int type) const;
    void SetupWindow();
    void RestorePlacement();
    void SaveWindowState();
    void OnObjectChange(ActionType action, const IPersistable* object);
    void PostDisplayMessage(void (QSFrameWindow::*handler)(int), int id);

    IQSContext& m_context;
    INotifier& m_notifier;
    std::string m_startFile;
    platform::IUserInteraction* m_interaction;
    std::unique_ptr<platform::IUserInteraction> m_ownInteraction;
    WorkWindow* m_workWindow;
    bool m_displayMessagesSuppressed{false};
    CommandTable m_commands;
    std::map<int, QAction*> m_actions;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

// The main window the program's start-up shows.
[[nodiscard]] std::unique_ptr<QMainWindow> MakeMainFrame(IQSContext& context, const std::string& startFile,
                                                         platform::IUserInteraction* interaction = nullptr);

} // namespace qs
