/*
 * Splits a packed style number into buttons and icon, loads caption and text from the string
 * table, each cut to the byte limit, and returns the user's answer.
 */
#include "qscore/song/messagefromstrings.h"

#include <string>

#include "common/stringtable.h"
#include "common/utf8cut.h"

namespace qs {

namespace {

// Texts were loaded into 255-character buffers, the terminator included.
constexpr std::size_t kMaxTextBytes = 254;

platform::MessageButtons ButtonsOf(int style)
{
    // Values past RetryCancel fall back to Ok: 0x15 gives 5, Retry/Cancel, but 0x16 gives 6 and so
    // Ok.
    const int buttons = style & 0x0F;
    return buttons <= static_cast<int>(platform::MessageButtons::RetryCancel) ? platform::MessageButtons{buttons}
                                                                              : platform::MessageButtons::Ok;
}

platform::MessageIcon IconOf(int style)
{
    // The bits stay unshifted because the enum values are too: 0x24 gives 0x20, while 0x50 exceeds
    // Information (0x40) and shows no icon.
    const int icon = style & 0xF0;
    return icon <= static_cast<int>(platform::MessageIcon::Information) ? platform::MessageIcon{icon}
                                                                        : platform::MessageIcon::None;
}

std::string LoadCut(int id) { return std::string(CutUtf8(LoadProgramString(id), kMaxTextBytes)); }

} // namespace

platform::Answer ShowMessageFromStrings(platform::IUserInteraction& ui, int id, int style)
{
    return ui.MessageBox(LoadCut(ProductCaptionStringId), LoadCut(id), ButtonsOf(style), IconOf(style));
}

} // namespace qs
