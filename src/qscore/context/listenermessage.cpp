/*
 * Turns a received text into a window message, or into a logged refusal. MakeListenerMessage
 * shortens the text for the log and hands both forms to Classify, which parses the full text and
 * lets MessageOf choose the message. A failure travels back as a Refusal in the error side of
 * std::expected, so that LogRefusal is the one place where refusals are written and limited. The
 * message is only built and returned here; posting it is left to the caller.
 */
#include "qscore/context/listenermessage.h"

#include <algorithm>
#include <expected>

#include "common/logger.h"
#include "common/parsehelpers.h"
#include "qscore/context/listenercommand.h"

namespace qs {
namespace {

constexpr unsigned kCommandMessage = 0x0111;

// Why a received text starts nothing, as its record says it; an empty text
// for a text that is simply not a command.
struct Refusal {
    logger::severity_level severity{logger::info};
    std::string text;
};

// The decimal number the text is, when it fits an int and is not negative:
// leading blanks and a sign are taken (" 5", "+322"), but nothing may follow
// the digits, so a peer's "0x10", "1e9" or "12abc" is no number.
std::expected<int, Refusal> ReadNumber(const std::string& number, const std::string& shown)
{
    const auto read = ReadIntPrefix(number);
    // For "12abc" the number ends at 2 while the text has 5 characters, so it is refused. Refusing
    // negatives also matters to MessageOf, whose cast to an unsigned type would turn -1 into a
    // huge parameter.
    if (!read || read->end != number.size() || read->value < 0) {
        return std::unexpected(Refusal{logger::warning, "listener ignored \"" + shown + "\": not a usable number"});
    }
    return read->value;
}

std::expected<ListenerMessage, Refusal> MessageOf(const ListenerCommand& command, const std::string& shown)
{
    // Menu commands carry no argument, so they must be handled before ReadNumber sees the empty
    // text.
    if (command.hasMenuCommand) {
        QS_LOG(debug) << "calling  PostMessage(WM_COMMAND, CM_REFRESH)";
        const int id = command.menuCommand == 2 ? kListenerFlipTickCommand : kListenerRefreshCommand;
        return ListenerMessage{kCommandMessage, static_cast<std::uintptr_t>(id)};
    }
    const auto number = ReadNumber(command.argument, shown);
    if (!number) return std::unexpected(number.error());
    // A tick may be any non-negative int, so this case comes before the list of allowed commands,
    // which would refuse nearly all ticks.
    if (command.kind == 1) {
        QS_LOG(debug) << "calling  PostMessage(WM_FIRST + command, ?)";
        return ListenerMessage{kPlayPositionMessage, static_cast<std::uintptr_t>(*number)};
    }
    // An id of 322 is in the list and becomes the message's parameter; 323 is refused.
    if (std::ranges::find(kListenerAllowedCommands, *number) == std::end(kListenerAllowedCommands)) {
        return std::unexpected(Refusal{logger::warning, "listener ignored \"" + shown + "\": command " +
                                                            std::to_string(*number) + " is not allowed"});
    }
    QS_LOG(debug) << "calling  PostMessage(WM_FIRST + command, ?)";
    return ListenerMessage{kCommandMessage, static_cast<std::uintptr_t>(*number)};
}

std::expected<ListenerMessage, Refusal> Classify(const std::string& text, const std::string& shown)
{
    try {
        std::string parseError;
        const auto command = ParseListenerCommand(text, [&parseError](std::string error) { parseError = error; });
        // Tested before the valid flag, which is also false after a parse error: the other order
        // would lose the parser's message.
        if (!parseError.empty()) {
            return std::unexpected(
                Refusal{logger::error, "error " + ListenerLog::Shown(parseError, ListenerLog::kShownErrorBytes) +
                                           " while parsing " + shown});
        }
        // Well-formed JSON that is no command gets a Refusal without text, so LogRefusal records
        // only that something was received.
        if (!command.valid) return std::unexpected(Refusal{});
        return MessageOf(command, shown);
    } catch (const std::exception& e) {
        return std::unexpected(Refusal{logger::error, "error " +
                                                          ListenerLog::Shown(e.what(), ListenerLog::kShownErrorBytes) +
                                                          " while parsing " + shown});
    }
}

void LogRefusal(const Refusal& refusal, const std::string& shown, ListenerLog& log)
{
    // Asked once for each refused text, whose records then pass together. Returning before
    // TakeLeftOut keeps the count: if three texts are left out, the next admitted refusal reports
    // 3 and the count restarts.
    if (!log.MayLogRefusal(ListenerLog::Clock::now())) return;
    if (const int leftOut = log.TakeLeftOut(); leftOut > 0) {
        QS_LOG(warning) << "listener left " << leftOut << " refused texts unlogged";
    }
    if (!refusal.text.empty()) QS_LOG_SEV(refusal.severity) << refusal.text;
    QS_LOG(info) << "listener received " << shown;
}

} // namespace

std::optional<ListenerMessage> MakeListenerMessage(const std::string& text, ListenerLog& log)
{
    const std::string shown = ListenerLog::Shown(text);
    const auto message = Classify(text, shown);
    if (!message) {
        LogRefusal(message.error(), shown, log);
        return std::nullopt;
    }
    // Accepted texts are logged without asking MayLogRefusal, so they use up none of the refusal
    // limit.
    QS_LOG(info) << "listener received " << shown;
    return *message;
}

} // namespace qs
