#pragma once

namespace qs {

// How the MIDI recorder buffers its input.
struct RecordBufferSettings {
    int noOfBuffers{2};
    int sizeOfBuffers{10240};
};

} // namespace qs
