#pragma once

#include <string>

namespace platform {
class IUserInteraction;
}

namespace qs {

class IQSContext;

// The one way the song and MIDI file readers and writers report a problem:
// "Error <action> <first> <second>" to the log at error severity, and in a
// message box (OK and Cancel) when the setting Debug.ShowError is on and a
// user-interaction service is there to show it. Returns the button chosen,
// 1 (OK) when no box was shown. The report never stops the operation itself.
class FileErrorReport {
public:
    static int Report(const IQSContext* context, platform::IUserInteraction* ui, const std::string& action,
                      const std::string& first, const std::string& second);
};

} // namespace qs
