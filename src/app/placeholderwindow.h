#pragma once

#include <functional>
#include <map>

#include <QLabel>

#include "platform/message.h"

namespace qs {

class IQSContext;

// A plain window that stands in for the main frame window: it shows the song
// it would open and answers the commands the listener may post, each through
// its enabler like any command of a menu.
class PlaceholderWindow : public QLabel {
public:
    struct Command {
        std::function<void()> handler;
        std::function<bool()> enabler;
    };

    explicit PlaceholderWindow(IQSContext& context, const QString& text);

    // Runs the command when its enabler allows it; false when it was dropped.
    bool Dispatch(int id);
    // A window message posted to the window.
    void OnMessage(const platform::Message& message);

private:
    IQSContext& m_context;
    std::map<int, Command> m_commands;
};

} // namespace qs
