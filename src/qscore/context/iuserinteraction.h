#pragma once

#include <filesystem>
#include <string>

namespace qs {

// What the folder manager and start-up ask of the user: reports about
// folders and files, error boxes, and the two file choosers.
class IUserInteraction {
public:
    virtual ~IUserInteraction() = default;

    // A problem with a folder or file that the user need not see at once.
    virtual void ReportError(const std::string& text) = 0;
    // A problem the user must see: an error box with the program's caption.
    virtual void ShowError(const std::string& text) = 0;
    // News the user should read, with nothing wrong: a plain box with the
    // program's caption and no sign.
    virtual void ShowMessage(const std::string& text) = 0;
    // The chosen file, or an empty path when nothing was chosen.
    virtual std::filesystem::path ChooseSaveFile(const std::string& title,
                                                 const std::filesystem::path& defaultPath) = 0;
    virtual std::filesystem::path ChooseOpenFile(const std::string& title,
                                                 const std::filesystem::path& defaultPath) = 0;
};

} // namespace qs
