#pragma once

#include <string>
#include <utility>

namespace platform {
class IUserInteraction;
}

namespace qs {
class IQSContext;
}

namespace qs::io {

// The one way song and MIDI file readers and writers report a problem:
// "Error <verb> <first> <second>" goes to the log at error severity and, when
// "Debug.ShowError" is set and there is someone to ask, to a message box with
// OK and Cancel. Returns the button chosen (1 OK, 2 Cancel), 1 without a box.
// The report never stops the operation by itself.
class FileErrorReport {
public:
    FileErrorReport(IQSContext* context, platform::IUserInteraction* userInteraction, std::string verb)
        : m_context(context),
          m_userInteraction(userInteraction),
          m_verb(std::move(verb))
    {}

    int operator()(const std::string& first, const std::string& second) const;
    // The text of the report, as logged.
    [[nodiscard]] std::string Text(const std::string& first, const std::string& second) const;

private:
    IQSContext* m_context;
    platform::IUserInteraction* m_userInteraction;
    std::string m_verb;
};

} // namespace qs::io
