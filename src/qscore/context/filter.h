#pragma once

#include <bitset>
#include <cstddef>
#include <optional>

namespace qs {

// Decides which kinds of score object and MIDI event take part in one
// operation (reading or writing a file, merging, pasting, playing, recording).
// Users take a copy of the set they were given, so a later edit in the
// settings never changes an operation that is already running.
class Filter {
public:
    static constexpr std::size_t kFlagCount = 30;
    static constexpr std::size_t kControllerCount = 128;
    using Flags = std::bitset<kFlagCount>;
    using ControlChanges = std::bitset<kControllerCount>;

    // Bit numbers of the flag word, named after the options that set them.
    enum Flag : int {
        UseCurrentTrack = 0,
        UseCurrentStave = 1,
        Tracks = 2,
        Staves = 3,
        MidiEvents = 4,
        TimeSignatures = 5,
        KeySignatures = 6,
        Tempo = 7,
        TrackName = 8,
        InstrumentName = 9,
        Lyrics = 10,
        ExtendedFlag = 11,
        SongTexts = 12,
        SystemExclusive = 13,
        GuitarTab = 14,
        Ornament = 15,
        PatchesFromText = 17,
        Copyright = 19,
        Marker = 20,
        CuePoint = 21,
        NoteOnOff = 25,
        Patch = 26,
        PitchBend = 27,
        AfterTouch = 28,
        ChannelPressure = 29,
    };

    // Everything on except the two "use current" options; controllers 0..63 on.
    static constexpr Flags kDefaultFlags{0x3FFF'FFFCULL};
    static constexpr ControlChanges kDefaultControlChanges{~0ULL};

    std::optional<bool> overrideControlChanges{true};
    Flags flags{kDefaultFlags};
    ControlChanges controlChanges{kDefaultControlChanges};

    bool Has(Flag flag) const { return flags.test(static_cast<std::size_t>(flag)); }
    void Set(Flag flag, bool on) { flags.set(static_cast<std::size_t>(flag), on); }

    // An engaged override decides for every controller; otherwise the mask does.
    // Numbers outside 0..127 are no MIDI controller and never pass the mask.
    bool IsControlChangeEnabled(int controller) const;

    bool HasTrackScope() const { return Has(UseCurrentTrack) || Has(Tracks); }
    bool HasStaveScope() const { return Has(UseCurrentStave) || Has(Staves); }

    // Song-level items need a stave scope, track-level items a track scope.
    bool PassesTimeSignatures() const { return HasStaveScope() && Has(TimeSignatures); }
    bool PassesKeySignatures() const { return HasStaveScope() && Has(KeySignatures); }
    bool PassesTempo() const { return HasStaveScope() && Has(Tempo); }
    bool PassesTrackName() const { return HasTrackScope() && Has(TrackName); }
    bool PassesInstrumentName() const { return HasTrackScope() && Has(InstrumentName); }
    // Notes, patches, pitch bend, after touch and channel pressure need both scopes.
    bool PassesChannelEvent(Flag kind) const { return HasTrackScope() && HasStaveScope() && Has(kind); }

    friend bool operator==(const Filter&, const Filter&) = default;
};

} // namespace qs
