#pragma once

#include <cstdint>

#include "common/sharporflat.h"

namespace qs {
class MusicObjectImpl;
} // namespace qs

namespace qs::io {

// A score object's accidental and display flags as one 16-bit word of the
// song file. The printable flag has no bit: it always reads back true.
struct RecordFlags {
    SharpOrFlat accidental{SharpOrFlat::None};
    bool isVisible{true};
    bool isPrintable{true};
    bool isEditable{true};
};

[[nodiscard]] RecordFlags DecodeRecordFlags(std::uint16_t word);
[[nodiscard]] std::uint16_t EncodeRecordFlags(SharpOrFlat accidental, bool isVisible, bool isEditable);

// Marks an object read from a record that keeps it hidden, before it is
// filed: its other flags stay as they were made.
void MarkReadHidden(MusicObjectImpl& object);

} // namespace qs::io
