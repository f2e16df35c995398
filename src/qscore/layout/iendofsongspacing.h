#pragma once

namespace qs {

// What the layout reads of an end-of-song mark: whether it ends the line (the
// end of a part or of the song) and whether that line is then justified. The
// mark answers it, so the layout need not name the marking.
class IEndOfSongSpacing {
public:
    virtual ~IEndOfSongSpacing() = default;

    [[nodiscard]] virtual bool GetTreatAsPart() const = 0;
    [[nodiscard]] virtual bool GetTreatAsEnd() const = 0;
    [[nodiscard]] virtual bool GetJustify() const = 0;
};

} // namespace qs
