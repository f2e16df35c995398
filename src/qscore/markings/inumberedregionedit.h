#pragma once

namespace qs {

// What the editors of repeat endings and multi-bar rests change on their
// region: the number it shows, so that they compile without the markings.
// Every numbered region answers it.
class INumberedRegionEdit {
public:
    virtual ~INumberedRegionEdit() = default;

    [[nodiscard]] virtual int GetNumberToShow() const = 0;
    // An undo copy and a refresh; nothing when unchanged or on a locked track.
    virtual void SetNumberToShow(int numberToShow) = 0;
};

} // namespace qs
