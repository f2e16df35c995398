#pragma once

namespace qs {

// What the layout reads of a key signature to keep room for it on a line. The
// key signature keeps it here whenever its key changes, so the layout spaces
// key signatures without naming the marking or calling into it.
class KeySigSpacing {
public:
    // Sharps or flats of the key, at most seven.
    [[nodiscard]] int GetNumberOfAccidentals() const { return m_accidentals; }

protected:
    KeySigSpacing() = default;
    ~KeySigSpacing() = default;
    KeySigSpacing(const KeySigSpacing&) = default;
    KeySigSpacing& operator=(const KeySigSpacing&) = default;

    int m_accidentals{0};
};

} // namespace qs
