/*
 * Converts between the attribute word of a file record and an object's accidental, visibility and
 * editability. Encoding and decoding go through one table of bits, so a change there affects both
 * directions. The two state bits are stored negated, so a word of 0 means visible, editable and no
 * accidental bit.
 */
#include "qscore/io/recordflags.h"

#include <array>
#include <utility>

#include "qscore/objects/musicobjectimpl.h"

namespace qs::io {
namespace {

constexpr std::uint16_t kNotVisible = 0x1000;
constexpr std::uint16_t kNotEditable = 0x2000;

// In the order the bits are tested: a later bit that is set wins.
constexpr std::array<std::pair<std::uint16_t, int>, 7> kAccidentalBits{{
    {0x0010, 3},
    {0x0020, 2},
    {0x0040, 4},
    {0x0100, 6},
    {0x0200, 5},
    {0x0400, 8},
    {0x0800, 7},
}};

} // namespace

RecordFlags DecodeRecordFlags(std::uint16_t word)
{
    RecordFlags flags;
    flags.isVisible = (word & kNotVisible) == 0;
    flags.isEditable = (word & kNotEditable) == 0;
    for (const auto& [bit, accidental] : kAccidentalBits) {
        // With several bits set the last one in the table decides: 0x0030 gives accidental 2.
        if ((word & bit) != 0) flags.accidental = static_cast<SharpOrFlat>(accidental);
    }
    return flags;
}

std::uint16_t EncodeRecordFlags(SharpOrFlat accidental, bool isVisible, bool isEditable)
{
    std::uint16_t word = 0;
    if (!isVisible) word |= kNotVisible;
    if (!isEditable) word |= kNotEditable;
    for (const auto& [bit, value] : kAccidentalBits) {
        // An accidental value missing from the table sets no bit, so it is not kept in the word.
        if (static_cast<int>(accidental) == value) word |= bit;
    }
    return word;
}

// The stored flags are replaced as a set, so the accidental and the other two flags are passed
// back unchanged.
void MarkReadHidden(MusicObjectImpl& object)
{
    object.SetStoredFlags(object.GetAccidental(), MusicObjectFlags{false, object.IsPrintable(), object.IsEditable()});
}

} // namespace qs::io
