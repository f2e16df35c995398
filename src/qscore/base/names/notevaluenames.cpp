/*
 * Builds the list of note values for one crotchet length and language, and answers lookups on it.
 * The constructor scales each table row to ticks once; the functions below then read only the
 * finished entries, by name or by position, so the row order matters to them.
 */
#include "qscore/base/names/notevaluenames.h"

#include <array>

#include <fmt/format.h>

namespace qs {

namespace {

struct NoteValueRow {
    std::string_view american;
    std::string_view british;
    // Length as a fraction of a crotchet, multiplied first so the division truncates once.
    int times;
    int per;
};

constexpr std::array<NoteValueRow, 21> kRows{{
    {"Sixty-fourth Note", "Hemidemisemiquaver", 1, 16},
    {"Thirty-second Note", "Demisemiquaver", 1, 8},
    {"Dotted Thirty-second Note", "Dotted Demisemiquaver", 3, 16},
    {"Sixteenth Note", "Semiquaver", 1, 4},
    {"Dotted Sixteenth Note", "Dotted Semiquaver", 3, 8},
    {"Double-dotted Sixteenth Note", "Double-dotted Semiquaver", 7, 16},
    {"Eighth Note", "Quaver", 1, 2},
    {"Dotted Eighth Note", "Dotted Quaver", 3, 4},
    {"Double-dotted Eighth Note", "Double-dotted Quaver", 7, 8},
    {"Quarter Note", "Crotchet", 1, 1},
    {"Dotted Quarter Note", "Dotted Crotchet", 3, 2},
    {"Double-dotted Quarter Note", "Double-dotted Crotchet", 7, 4},
    {"Half Note", "Minim", 2, 1},
    {"Dotted Half Note", "Dotted Minim", 3, 1},
    {"Doubled-dotted Half Note", "Double-dotted Minim", 7, 2},
    {"Whole Note", "Semibreve", 4, 1},
    {"Dotted Whole Note", "Dotted Semibreve", 6, 1},
    {"Double-dotted Whole Note", "Double-dotted Semibreve", 7, 1},
    {"Double Whole Note", "Breve", 8, 1},
    {"Dotted Double Whole Note", "Dotted Breve", 12, 1},
    {"Double-dotted Double Whole Note", "Double-dotted Breve", 14, 1},
}};

} // namespace

NoteValueNames::NoteValueNames(int crotchetDuration, std::string_view language)
{
    const bool american = language == "qswusa";
    m_entries.reserve(kRows.size());
    for (const NoteValueRow& row : kRows) {
        // With a crotchet of 100 ticks a double-dotted sixteenth gets 100 * 7 / 16 = 43; dividing
        // first would give 6 * 7 = 42. The product has to fit an int, and the largest factor is
        // 14.
        m_entries.emplace_back(std::string(american ? row.american : row.british),
                               crotchetDuration * row.times / row.per);
    }
}

int ResolutionToTick(const NoteValueNames& names, std::string_view name)
{
    if (name.empty()) return 0;
    for (const auto& [entryName, ticks] : names) {
        if (entryName == name) return ticks;
    }
    // A found value can be 0 as well: with a crotchet of 8 a sixty-fourth note truncates to 8 / 16
    // = 0.
    return 0;
}

// The crotchet's ratio is 1 to 1, so its ticks are the very length given to the constructor. The
// index must move with the row if rows are added before it; the size test covers a default-made,
// empty table.
int CrotchetOf(const NoteValueNames* names, int fallback)
{
    // The crotchet's row.
    constexpr std::size_t kCrotchetEntry = 9;
    return names != nullptr && names->size() > kCrotchetEntry ? names->Entries()[kCrotchetEntry].second : fallback;
}

std::string SettingsText(const NoteValueNames& names)
{
    std::string text;
    for (const auto& entry : names) {
        if (!text.empty()) text += ", ";
        text += fmt::format("{}", entry.second);
    }
    return text;
}

} // namespace qs
