#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/keysigtype.h"

namespace qs {

// The label, short major name or short minor name of a key; "Invalid" gives
// Invalid (0); any other text, even a known one in other letter case, C major.
KeySigType KeySigTypeFromName(std::string_view name);
// The label shown in dialogs, such as "C Major/A Minor"; "Invalid" outside 1 to 15.
std::string KeySigNameFromType(KeySigType type);
// Sharps of the key, flats negative; INT_MAX outside 1 to 15.
int SharpsFromKeySigType(KeySigType type);
// C major, then the sharp keys, then the flat keys, each by growing number of signs.
std::vector<KeySigType> KeySigTypesSharpsFirst();

} // namespace qs
