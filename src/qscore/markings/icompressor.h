#pragma once

namespace qs {

// Scales the selected passage in time and pitch.
class ICompressor {
public:
    virtual ~ICompressor() = default;
    // 1 when there was nothing to do, else 0.
    virtual int Execute() = 0;
};

} // namespace qs
