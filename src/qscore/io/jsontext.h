#pragma once

#include <string>

// How flags read in the JSON export, the state report and the announcements
// that go out as JSON texts. One spelling each, so that every writer agrees.
namespace qs {

// "1" or "0": flags of score objects and songs.
std::string FlagText(bool flag);

// "true" or "false": flags of tracks and of the context.
std::string TrueFalseText(bool value);

} // namespace qs
