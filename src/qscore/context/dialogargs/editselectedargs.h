#pragma once

#include <optional>
#include <string>

namespace qs::data {

// The Edit Selected Notes dialog's record. A text holding "[multiple]" leaves
// that property of each note alone; tri-states are unset when the notes differ.
// The last three texts belong to one use of the dialog only: a copy never
// carries them, so the record the context keeps never holds them.
struct EditSelectedArgs {
    std::string beatValue;
    bool detachBeam{};
    std::string velocity;
    std::string channel;
    std::string octave;
    std::string midiPitch{"60"};
    int accidentIndex{};
    bool selectAttached{};
    std::optional<bool> isStemDown;
    std::optional<bool> isHeadFlipped;
    bool isAccent{};
    std::optional<bool> isDrumNote;
    std::optional<bool> isTriplet;
    std::optional<bool> isGraceNote;
    std::string track;
    bool trackHasChanged{};
    std::string stave;
    bool staveHasChanged{};
    std::string patch;
    std::string pitch;
    std::string type;
    std::string accent;
    std::string xAdjust;
    std::string playStartOffset;
    std::string playLengthOffset;

    EditSelectedArgs() = default;
    EditSelectedArgs(const EditSelectedArgs& other) { CopyKeptFields(other); }
    EditSelectedArgs& operator=(const EditSelectedArgs& other)
    {
        if (this != &other) {
            CopyKeptFields(other);
            xAdjust.clear();
            playStartOffset.clear();
            playLengthOffset.clear();
        }
        return *this;
    }
    EditSelectedArgs(EditSelectedArgs&&) = default;
    EditSelectedArgs& operator=(EditSelectedArgs&&) = default;

    friend bool operator==(const EditSelectedArgs&, const EditSelectedArgs&) = default;

private:
    void CopyKeptFields(const EditSelectedArgs& o)
    {
        beatValue = o.beatValue;
        detachBeam = o.detachBeam;
        velocity = o.velocity;
        channel = o.channel;
        octave = o.octave;
        midiPitch = o.midiPitch;
        accidentIndex = o.accidentIndex;
        selectAttached = o.selectAttached;
        isStemDown = o.isStemDown;
        isHeadFlipped = o.isHeadFlipped;
        isAccent = o.isAccent;
        isDrumNote = o.isDrumNote;
        isTriplet = o.isTriplet;
        isGraceNote = o.isGraceNote;
        track = o.track;
        trackHasChanged = o.trackHasChanged;
        stave = o.stave;
        staveHasChanged = o.staveHasChanged;
        patch = o.patch;
        pitch = o.pitch;
        type = o.type;
        accent = o.accent;
    }
};

} // namespace qs::data
