#pragma once

#include <filesystem>
#include <memory>

#include <QWidget>

#include "platform/message.h"

namespace platform {
class IMidiDevices;
class IUserInteraction;
} // namespace platform
namespace platform::qt {
class QtMessageQueue;
}

namespace qs {

class IQSContext;

// The window the program runs in: the main frame window, made once the
// context has started.
struct TopLevelWindow {
    std::unique_ptr<QWidget> widget;
    // Where posted messages for the window go (the listener's commands).
    platform::WindowHandle handle{0};
};

// The window plays through the MIDI devices when it is given them.
TopLevelWindow MakeTopLevelWindow(IQSContext& context, const std::filesystem::path& fileToOpen,
                                  platform::qt::QtMessageQueue& messages, platform::IUserInteraction* interaction,
                                  platform::IMidiDevices* midiDevices = nullptr);

} // namespace qs
