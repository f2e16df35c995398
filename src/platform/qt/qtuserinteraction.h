#pragma once

#include <QString>

#include <functional>
#include <map>
#include <optional>

#include "platform/iuserinteraction.h"

class QFileDialog;
class QWidget;

namespace platform::qt {

// Message boxes, file choosers and dialogs as Qt widgets, modal over the
// owner window (by default the active window). Dialogs are registered by id
// by the user interface at start-up.
class QtUserInteraction : public IUserInteraction {
public:
    using OwnerFinder = std::function<QWidget*()>;
    using DialogRunner = std::function<Answer(QWidget* owner, std::any& record)>;

    explicit QtUserInteraction(OwnerFinder owner = {});

    void RegisterDialog(int dialogId, DialogRunner runner);

    Answer MessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                      MessageIcon icon) override;
    bool Question(const std::string& caption, const std::string& text) override;
    std::filesystem::path ChooseOpenFile(const FileRequest& request) override;
    std::filesystem::path ChooseSaveFile(const FileRequest& request) override;
    Answer RunDialog(int dialogId, std::any record) override;
    void OpenDocument(const std::filesystem::path& path, std::function<void()> failed) override;

    // The chooser's list of types: "Song files (*.qsw)", one per filter.
    static QStringList NameFilters(const std::vector<FileFilter>& filters);
    // Gives the chooser its types, each label shown once: labels that name
    // their patterns already ("QSW (*.QSW)") stand as they are.
    static void ShowNameFilters(QFileDialog& dialog, const std::vector<FileFilter>& filters);
    // The extension a type's first pattern names ("mid" of "*.mid"); empty
    // for a pattern that names none ("*.*").
    static std::string ExtensionOf(const FileFilter& filter);
    // A name typed without extension gets the one of the type chosen, or the
    // request's default where that type names none, as the choice changes.
    static void FollowChosenType(QFileDialog& dialog, const FileRequest& request);
    // The chosen type's extension, or the request's default where that type
    // names none.
    static std::string ChosenExtension(const QFileDialog& dialog, const FileRequest& request);
    // The place in the request's list of the type chosen; none when the
    // chooser names a type the list does not hold.
    static std::optional<std::size_t> ChosenType(const QFileDialog& dialog, const FileRequest& request);
    // The name the closed chooser gave, as typed, with the chosen type's
    // extension where none was typed.
    static std::filesystem::path NameOfChosenType(QFileDialog& dialog, const FileRequest& request);

private:
    QWidget* Owner() const;
    // Opens on the type at that place of the list, and leaves there the one chosen.
    std::filesystem::path ChooseFile(const FileRequest& request, bool save, std::size_t& type);
    // Yes when nothing has the name, or the user agrees to replace it.
    bool MayReplace(const std::filesystem::path& path, const std::string& caption);

    OwnerFinder m_owner;
    std::map<int, DialogRunner> m_dialogs;
};

} // namespace platform::qt
