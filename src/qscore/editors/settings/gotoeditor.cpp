/*
 * Turns the text of a Go To entry into a page or bar target. ParseGotoEntry and ComposeGotoEntry
 * convert between that text and a GotoArgs, and ConvertGotoArgs checks a confirmed record against
 * the last page or bar. RunGoto joins that check to the dialog and gives the caller the target or
 * nothing.
 */
#include "qscore/editors/settings/gotoeditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "common/numbertext.h"
#include "qscore/editors/framework/runeditordialog.h"

namespace qs::dlg {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

} // namespace

GotoArgs ParseGotoEntry(std::string_view text)
{
    if (text.empty()) return {};
    if (text.front() == 'b' || text.front() == 'B') return {std::string(text.substr(1)), false};
    if (IsDigit(text.front())) return {std::string(text), true};
    return {std::string(text.substr(1)), true};
}

std::string ComposeGotoEntry(std::string_view number, bool isPage)
{
    const char letter = isPage ? 'p' : 'b';
    if (number.empty()) return std::string(1, letter);
    if (number.front() == letter) return std::string(number);
    if (IsDigit(number.front())) return letter + std::string(number);
    // Swaps a letter of the other kind: "p1" composed as a bar becomes "b1".
    return letter + std::string(number.substr(1));
}

std::expected<std::optional<GotoTarget>, std::string> ConvertGotoArgs(const GotoArgs& args, int lastPage, int lastBar)
{
    // Only a number of digits, not all of them 0, goes anywhere.
    if (!IsPositiveNumber(args.number)) return std::nullopt;
    int number = 0;
    const char* end = args.number.data() + args.number.size();
    const auto [stop, error] = std::from_chars(args.number.data(), end, number);
    // A last page or bar of 0 still leaves 1 as a valid choice.
    const int last = std::max(args.isPage ? lastPage : lastBar, 1);
    const char* kind = args.isPage ? "page" : "bar";
    // On overflow from_chars leaves number at 0, which the comparison with last would accept, so
    // the error needs its own test.
    if (error == std::errc::result_out_of_range || stop != end || number > last) {
        return std::unexpected(fmt::format("Choose a {} from 1 to {}.", kind, last));
    }
    return GotoTarget{args.isPage, number};
}

std::optional<GotoTarget> RunGoto(platform::IUserInteraction& ui, int lastPage, const std::function<int()>& lastBar)
{
    // The kind is given as a bar even though the text says page: the entry the
    // user first sees is "b1".
    GotoArgs args{"p1", false};
    const auto target = RunEditorDialog(ui, kGotoDialogId, args, [&](const GotoArgs& confirmed) {
        // For a page the 1 only fills the parameter, since ConvertGotoArgs then reads lastPage.
        return ConvertGotoArgs(confirmed, lastPage, confirmed.isPage ? 1 : lastBar());
    });
    if (!target) return std::nullopt;
    return *target;
}

} // namespace qs::dlg
