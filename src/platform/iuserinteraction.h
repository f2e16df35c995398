#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/filerequest.h"
#include "platform/messagebox.h"

namespace platform {

// Everything modal goes through here: message boxes, questions, file choosers
// and dialogs. Core code never opens a window itself, so tests script the
// answers and nothing ever waits for a person.
class IUserInteraction {
public:
    virtual ~IUserInteraction() = default;

    // Shows the text under the caption and returns the button chosen; a box
    // closed without a choice answers Cancel (Ok for a box with only Ok).
    virtual Answer MessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                              MessageIcon icon) = 0;
    // A yes-or-no question; true for yes.
    virtual bool Question(const std::string& caption, const std::string& text) = 0;

    // The chosen file, or an empty path when the user cancels. The open
    // chooser only offers existing files; the save chooser asks before a file
    // is overwritten.
    virtual std::filesystem::path ChooseOpenFile(const FileRequest& request) = 0;
    virtual std::filesystem::path ChooseSaveFile(const FileRequest& request) = 0;

    // Runs the dialog with the given id over its transfer record, which
    // `record` holds as a pointer (for example `QuantiseArgs*`); the dialog
    // reads the record when it opens and writes it back only on Ok.
    // Returns Ok or Cancel; an id nobody knows answers Cancel.
    virtual Answer RunDialog(int dialogId, std::any record) = 0;

    // Opens a document (a help PDF) in the program the desktop chooses for
    // its kind. When no program can show it (the opener is missing, cannot be
    // started or ends with a failure), `failed` is called on this thread, at
    // once or when the opener has ended.
    virtual void OpenDocument(const std::filesystem::path& path, std::function<void()> failed) = 0;
};

} // namespace platform
