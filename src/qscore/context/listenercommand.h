#pragma once

#include <functional>
#include <string>

namespace qs {

// What a text received by the listener asks for.
struct ListenerCommand {
    int kind{0};        // 1 for a play position, else 0
    bool valid{false};  // the text was understood
    int menuCommand{0}; // 1 refresh, 2 flip the tick display
    bool hasMenuCommand{false};
    std::string argument; // the play position, or the command number of the JSON form
};

// Classifies a received text, trimmed at both ends: "refresh",
// "fliptickdisplay", "setplaytick:<tick>", or a JSON object whose "command" is
// "WM_COMMAND" and whose "id" carries the command number. Text that is not
// JSON goes to onError with the parser's message.
ListenerCommand ParseListenerCommand(const std::string& text, const std::function<void(std::string)>& onError);

} // namespace qs
