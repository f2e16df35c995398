#pragma once

#include <vector>

namespace qs {

// The song's list kinds 0 to 9 in the order commands and the JSON export walk them.
std::vector<int> AllListTypes();
// The name log texts give a list kind of the song ("notelist" for the notes),
// empty for a kind without a list of score objects.
const char* ListName(int listType);

// The accent values None to Tenuto (1 to 6) in the order the note dialogs list them.
std::vector<int> EditSelectedArgsHelper();

} // namespace qs
