#pragma once

#include <cstdint>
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

// The system clipboard.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    // Replaces the clipboard's content with these formats together.
    virtual bool SetData(const std::vector<ClipboardItem>& items) = 0;
    virtual bool HasFormat(const std::string& mimeType) const = 0;
    // Empty when the clipboard holds no data of that type.
    virtual std::optional<std::vector<std::uint8_t>> GetData(const std::string& mimeType) const = 0;
};

} // namespace platform
