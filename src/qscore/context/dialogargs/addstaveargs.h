#pragma once

#include <optional>
#include <string>

namespace qs::data {

// The Edit Stave dialog's record; the last one used is kept for the next stave.
struct AddStaveArgs {
    std::string staveTitle;
    int clefTypeIndex{};
    bool visible{};
    bool printable{};
    bool hideClef{};
    bool hideLines{};
    bool join{};
    bool brace{};
    int braceTypeIndex{};
    bool selected{};
    std::optional<bool> selectNotes;
    int spaceAbove{4};
    int spaceBelow{4};
    int notes{};
};

} // namespace qs::data
