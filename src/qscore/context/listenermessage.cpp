#include "qscore/context/listenermessage.h"

#include <algorithm>

#include "common/logger.h"
#include "common/parsehelpers.h"
#include "qscore/context/listenercommand.h"

namespace qs {
namespace {

constexpr unsigned kCommandMessage = 0x0111;

// The number at the start of the text, when there is one that fits an int and is not negative.
std::optional<int> ReadNumber(const std::string& number, const std::string& text)
{
    const auto read = ReadIntPrefix(number);
    if (!read || read->value < 0) {
        QS_LOG(warning) << "listener ignored \"" << text << "\": not a usable number";
        return std::nullopt;
    }
    return read->value;
}

std::optional<ListenerMessage> MessageOf(const ListenerCommand& command, const std::string& text)
{
    if (command.hasMenuCommand) {
        QS_LOG(debug) << "calling  PostMessage(WM_COMMAND, CM_REFRESH)";
        const int id = command.menuCommand == 2 ? kListenerFlipTickCommand : kListenerRefreshCommand;
        return ListenerMessage{kCommandMessage, static_cast<std::uintptr_t>(id)};
    }
    const auto number = ReadNumber(command.argument, text);
    if (!number) return std::nullopt;
    if (command.kind == 1) {
        QS_LOG(debug) << "calling  PostMessage(WM_FIRST + command, ?)";
        return ListenerMessage{kPlayPositionMessage, static_cast<std::uintptr_t>(*number)};
    }
    if (std::ranges::find(kListenerAllowedCommands, *number) == std::end(kListenerAllowedCommands)) {
        QS_LOG(warning) << "listener ignored \"" << text << "\": command " << *number << " is not allowed";
        return std::nullopt;
    }
    QS_LOG(debug) << "calling  PostMessage(WM_FIRST + command, ?)";
    return ListenerMessage{kCommandMessage, static_cast<std::uintptr_t>(*number)};
}

} // namespace

std::optional<ListenerMessage> MakeListenerMessage(const std::string& text)
{
    std::optional<ListenerMessage> message;
    try {
        const auto command = ParseListenerCommand(text, [&text](const std::string& error) {
            QS_LOG(error) << "error " << error << " while parsing " << text;
        });
        if (command.valid) message = MessageOf(command, text);
    } catch (const std::exception& e) {
        QS_LOG(error) << "error " << e.what() << " while parsing " << text;
    }
    QS_LOG(info) << "listener received " << text;
    return message;
}

} // namespace qs
