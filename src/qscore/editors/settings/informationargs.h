#pragma once

#include <string>

namespace qs::dlg {

inline constexpr int kInformationDialogId = 4018;

// The song's descriptive texts and the number of its first page.
struct InformationArgs {
    std::string songTitle;
    std::string composer;
    std::string userString1;
    std::string userString2;
    std::string userString3;
    std::string copyright;
    int startPageNumber{1};

    friend bool operator==(const InformationArgs&, const InformationArgs&) = default;
};

} // namespace qs::dlg
