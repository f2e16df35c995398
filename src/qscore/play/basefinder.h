#pragma once

namespace qs {

// A finder that a recording keeps over one of the song's lists.
class BaseFinder {
public:
    virtual ~BaseFinder() = default;
    BaseFinder() = default;
    BaseFinder(const BaseFinder&) = delete;
    BaseFinder& operator=(const BaseFinder&) = delete;

    // Back to the start of the current song's list.
    virtual void Reset() = 0;
    // Whether the song states a key at its very start.
    [[nodiscard]] virtual bool HasKeySigAtStart() const = 0;
};

} // namespace qs
