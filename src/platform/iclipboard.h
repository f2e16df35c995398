#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The picture formats the program puts beside its song image.
inline constexpr const char* kMetafileMimeType = "image/x-emf";
inline constexpr const char* kPictureMimeType = "image/png";

// One format of clipboard data: the song image as "application/x-qsw", a
// metafile as "image/x-emf", a picture as "image/png", text as "text/plain".
struct ClipboardItem {
    std::string mimeType;
    std::vector<std::uint8_t> data;
};

// What the clipboard holds of one format, read up to a number of bytes.
struct ClipboardData {
    // None when the clipboard holds no data of the format, or more bytes than
    // were asked for, which are then not copied out.
    std::optional<std::vector<std::uint8_t>> bytes;
    // How many bytes of the format the clipboard holds.
    std::size_t size{0};
};

// The system clipboard.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    // Replaces the clipboard's content with these formats together.
    virtual bool SetData(const std::vector<ClipboardItem>& items) = 0;
    virtual bool HasFormat(const std::string& mimeType) const = 0;
    // The data of that type when the clipboard holds at most `largest` bytes
    // of it: another program may put any amount there, and a copy of it all
    // would take the memory before anything is decided about it.
    virtual ClipboardData ReadData(const std::string& mimeType, std::size_t largest) const = 0;
    // Empty when the clipboard holds no data of that type.
    std::optional<std::vector<std::uint8_t>> GetData(const std::string& mimeType) const
    {
        return ReadData(mimeType, std::numeric_limits<std::size_t>::max()).bytes;
    }
};

} // namespace platform
