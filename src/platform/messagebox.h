#pragma once

namespace platform {

// The buttons a message box offers.
enum class MessageButtons : int {
    Ok = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
};

// The icon shown beside a message box's text.
enum class MessageIcon : int {
    None = 0,
    Error = 0x10,
    Question = 0x20,
    Warning = 0x30,
    Information = 0x40,
};

// The answer of a message box or dialog. The numbers are those that stored
// settings and callers compare with (OK 1, Cancel 2 ... No 7).
enum class Answer : int {
    None = 0,
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

} // namespace platform
