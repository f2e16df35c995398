#pragma once

#include <optional>
#include <string>

namespace qs {
class ISong;
class Stave;
} // namespace qs

namespace qs::dlg {

// Why the stave cannot take the title: none given, or another stave of the
// song has it (names compare without regard to letter case). Nothing when it can.
[[nodiscard]] std::optional<std::string> StaveTitleRefusal(const ISong& song, const Stave& stave,
                                                           const std::string& title);

} // namespace qs::dlg
