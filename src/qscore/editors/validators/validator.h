#pragma once

#include <string>

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs::dlg {

// Checks what the user types into an edit field. While typing, a text that
// IsValidInput refuses is taken back; a complete text is checked by IsValid
// when the field is left and when the dialog is confirmed, and Error tells the
// user why it was refused. The defaults accept everything and say nothing.
class Validator {
public:
    virtual ~Validator() = default;

    // Tells the user, through the dialog's message boxes, that the text was refused.
    virtual void Error(platform::IUserInteraction& ui);
    // May the text as typed so far stand? A validator may complete the text
    // unless suppressFill is set.
    virtual bool IsValidInput(std::string& text, bool suppressFill);
    // Is the text a complete, acceptable value?
    virtual bool IsValid(const std::string& text);
    // Steps the value in the text by the amount (spin controls) and answers the change made.
    virtual int Adjust(std::string& text, int amount);
};

// The box a validator shows for a refused value: the program's name as
// caption, an exclamation mark and an OK button.
void ShowValidatorMessage(platform::IUserInteraction& ui, const std::string& text);

} // namespace qs::dlg
