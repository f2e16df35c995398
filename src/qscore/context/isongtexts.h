/*
 * Declares a purely abstract role with no data of its own, so storage and the making of the
 * caption are left to the implementing class. Texts and paths come back by value, so a caller's
 * copy stays as it was when a setter runs later and must be fetched again.
 */
#pragma once

#include <filesystem>
#include <string>

namespace qs {

// The current song's texts and file name, and the program's name and caption
// made from them.
class ISongTexts {
public:
    virtual ~ISongTexts() = default;

    virtual void SetSongFileName(const std::filesystem::path& path) = 0;
    virtual std::filesystem::path GetSongFileName() const = 0;
    // Has no setter, and neither has the caption: the interface offers both for reading only.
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
};

} // namespace qs
