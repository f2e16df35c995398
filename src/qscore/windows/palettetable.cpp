/*
 * Keeps one table of the work window's palettes and five lists that name the same palettes in
 * other orders. The title is the key between them: a list holds titles, and FindPaletteEntry turns
 * a title into its table row, so a title has to be spelt alike in the table and in the lists. Each
 * function builds its static data on the first call and hands out the same constant object
 * afterwards.
 */
#include "qscore/windows/palettetable.h"

#include <algorithm>

namespace qs {

const std::vector<PaletteEntry>& PaletteTable()
{
    // The command numbers do not follow the row order (415 comes first, 429 second), so a row
    // cannot be worked out from its command. The letter after & picks the menu item, and it
    // differs in every row.
    static const std::vector<PaletteEntry> table{
        {"Key Sigs", "KeySignaturePalette", 415, "&Key Signatures"},
        {"Clefs", "ClefPalette", 429, "C&lefs"},
        {"Notes", "NotePalette", 411, "&Notes"},
        {"Midi", "MidiEventPalette", 412, "&MIDI Events"},
        {"Time Signatures", "TimeSignaturePalette", 416, "T&ime Signatures"},
        {"Staves", "StavePalette", 417, "&Staves"},
        {"Ornaments", "OrnamentPalette", 413, "&Ornaments"},
        {"Rests", "RestPalette", 414, "&Rests"},
        {"Dyn.", "DynamicPalette", 420, "&Dynamics"},
        {"Regions", "RegionPalette", 422, "Re&gions"},
        {"Tracks", "TrackPalette", 418, "&Tracks"},
        {"Symbols", "SymbolPalette", 428, "S&ymbols"},
        {"Guitar Chords", "GuitarTabPalette", 419, "G&uitar Chords"},
        {"Play Marks", "PlayerPalette", 425, "&Play Marks"},
    };
    return table;
}

const PaletteEntry* FindPaletteEntry(std::string_view title)
{
    const auto& table = PaletteTable();
    // The title is compared by its characters, not by address, so case and punctuation count:
    // "Dyn." is found, "Dyn" is not.
    const auto found = std::ranges::find(table, title, [](const PaletteEntry& entry) { return entry.title; });
    // The pointer leads into the static table, so callers may keep it and must not free it.
    return found == table.end() ? nullptr : &*found;
}

const std::vector<const char*>& PaletteRestoreOrderBeforeStaves()
{
    // This run and the one after the staves name each palette of the table once: 6 + 8 = 14.
    static const std::vector<const char*> order{"Key Sigs", "Clefs", "Notes", "Midi", "Time Signatures", "Staves"};
    return order;
}

const std::vector<const char*>& PaletteRestoreOrderAfterStaves()
{
    static const std::vector<const char*> order{"Symbols", "Guitar Chords", "Ornaments",  "Rests",
                                                "Dyn.",    "Regions",       "Play Marks", "Tracks"};
    return order;
}

const std::vector<const char*>& PaletteSaveOrder()
{
    static const std::vector<const char*> order{
        "Key Sigs", "Clefs",   "Time Signatures", "Notes",  "Midi",    "Ornaments",     "Rests",
        "Dyn.",     "Regions", "Play Marks",      "Staves", "Symbols", "Guitar Chords", "Tracks"};
    return order;
}

const std::vector<const char*>& PaletteCascadeFirstRun()
{
    // The two cascade runs also share out the whole table, 4 titles here and 10 in the second run.
    static const std::vector<const char*> order{"Guitar Chords", "Symbols", "Staves", "Tracks"};
    return order;
}

const std::vector<const char*>& PaletteCascadeSecondRun()
{
    static const std::vector<const char*> order{"Ornaments", "Dyn.", "Notes", "Key Sigs",        "Clefs",
                                                "Regions",   "Midi", "Rests", "Time Signatures", "Play Marks"};
    return order;
}

} // namespace qs
