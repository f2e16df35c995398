#pragma once

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "qscore/editors/settings/gotoargs.h"
#include "qscore/editors/settings/gototarget.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs::dlg {

// The entry as typed: "b" or "B" first names a bar, a digit first or any
// other letter names a page; the number is what follows the letter.
[[nodiscard]] GotoArgs ParseGotoEntry(std::string_view text);
// The entry shown for a number and its kind: "p" or "b" in front of the
// digits, taking the place of any other letter already there.
[[nodiscard]] std::string ComposeGotoEntry(std::string_view number, bool isPage);

// The page or bar to show, nothing for an entry that names none (no digits,
// or 0), or the message of one past the last page or bar Go To reaches, or
// too long to be a number at all.
[[nodiscard]] std::expected<std::optional<GotoTarget>, std::string> ConvertGotoArgs(const GotoArgs& args, int lastPage,
                                                                                    int lastBar);
// Runs Go To, starting at bar 1, over that many pages and the bars that
// lastBar gives, asked only for an entry that names a bar.
[[nodiscard]] std::optional<GotoTarget> RunGoto(platform::IUserInteraction& ui, int lastPage,
                                                const std::function<int()>& lastBar);

} // namespace qs::dlg
