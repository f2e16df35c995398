#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "qscore/context/listenerlog.h"

namespace qs {

// The window message a listener command becomes.
struct ListenerMessage {
    unsigned msg{0};
    std::uintptr_t wParam{0};

    friend bool operator==(const ListenerMessage&, const ListenerMessage&) = default;
};

// The commands the listener may start: refresh, flip the tick display, play
// (which also stops), pause and rewind.
inline constexpr int kListenerRefreshCommand = 662;
inline constexpr int kListenerFlipTickCommand = 32827;
inline constexpr int kListenerAllowedCommands[] = {kListenerRefreshCommand, kListenerFlipTickCommand, 322, 326, 327};
// The play-position message: its first parameter is the tick.
inline constexpr unsigned kPlayPositionMessage = 0x0400 + 0x35;

// The message for a received text, or nothing for a text that is not a
// command, a number that is not a non-negative int, or a command that is not
// allowed; each of those is logged, as far as the log's limits allow. Safe on
// any thread.
std::optional<ListenerMessage> MakeListenerMessage(const std::string& text, ListenerLog& log = ListenerLog::Process());

} // namespace qs
