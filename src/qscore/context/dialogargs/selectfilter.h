#pragma once

#include <string>

namespace qs::dlg {

// The choices of the Select dialog that are kept between its uses: the beat
// range, the selected text of each of its lists, the two accidental indices and
// whether to add to the existing selection. The lists themselves are rebuilt
// every time the dialog opens.
struct SelectFilter {
    std::string lowBeat;
    std::string highBeat;
    std::string lowOctave;
    std::string lowPitch;
    std::string lowMidiValue;
    std::string highOctave;
    std::string highPitch;
    std::string highMidiValue;
    std::string duration;
    std::string patch;
    std::string tracks;
    std::string staves;
    int lowAccidental{};
    int highAccidental{};
    bool addToSelection{};

    friend bool operator==(const SelectFilter&, const SelectFilter&) = default;
};

} // namespace qs::dlg
