#pragma once

namespace qs {

// What the layout reads of an end-of-song mark: whether it ends the line (the
// end of a part or of the song) and whether that line is then justified. The
// mark keeps them here, so the layout reads them without naming the marking or
// calling into it. A new mark ends the song and justifies its line.
class EndOfSongSpacing {
public:
    [[nodiscard]] bool GetTreatAsPart() const { return m_treatAsPart; }
    [[nodiscard]] bool GetTreatAsEnd() const { return m_treatAsEnd; }
    [[nodiscard]] bool GetJustify() const { return m_justify; }

protected:
    EndOfSongSpacing() = default;
    ~EndOfSongSpacing() = default;
    EndOfSongSpacing(const EndOfSongSpacing&) = default;
    EndOfSongSpacing& operator=(const EndOfSongSpacing&) = default;

    bool m_treatAsPart{false};
    bool m_treatAsEnd{true};
    bool m_justify{true};
};

} // namespace qs
