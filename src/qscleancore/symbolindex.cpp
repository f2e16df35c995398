/*
 * Maps the numeric codes of notation symbols to their names and back. One compile-time table,
 * ordered by code, is the source for everything here: a list of the codes alone is copied from it,
 * lookups by code go through a shared binary search, and lookups by name scan it from the top. A
 * code or name without a row is not an error; it comes back as the Undefined symbol or as the text
 * "Undefined". Nothing is changed after compilation, so the functions need no order of calls.
 */
#include "qscleancore/symbolindex.h"

#include <algorithm>
#include <array>

#include "common/textcase.h"

namespace qs {

namespace {

// One row of the table. A new row must go where its code belongs in the order, and the array's
// declared size must grow with it: a size larger than the number of rows would leave zero-filled
// rows at the end, which breaks the ordering the search relies on.
struct NamedSymbol {
    SymbolIndex symbol;
    // Views a string literal, which lives as long as the program, so a row owns no memory and can
    // be built at compile time.
    std::string_view name;
};

// Sorted by value.
constexpr std::array<NamedSymbol, 129> kSymbols{{
    {SymbolIndex::RECFROM, "RECFROM"},
    {SymbolIndex::RECTO, "RECTO"},
    {SymbolIndex::PLAYFROM, "PLAYFROM"},
    {SymbolIndex::PLAYTO, "PLAYTO"},
    {SymbolIndex::ARROWLEFT, "ARROWLEFT"},
    {SymbolIndex::ARROWRIGHT, "ARROWRIGHT"},
    {SymbolIndex::CUSTOMSPACE, "CUSTOMSPACE"},
    {SymbolIndex::TimeSigCSplit, "TimeSigCSplit"},
    {SymbolIndex::TimeSigC, "TimeSigC"},
    {SymbolIndex::NUM0, "NUM0"},
    {SymbolIndex::NUM1, "NUM1"},
    {SymbolIndex::NUM2, "NUM2"},
    {SymbolIndex::NUM3, "NUM3"},
    {SymbolIndex::NUM4, "NUM4"},
    {SymbolIndex::NUM5, "NUM5"},
    {SymbolIndex::NUM6, "NUM6"},
    {SymbolIndex::NUM7, "NUM7"},
    {SymbolIndex::NUM8, "NUM8"},
    {SymbolIndex::NUM9, "NUM9"},
    {SymbolIndex::MidiEvent, "MidiEvent"},
    {SymbolIndex::PITCHWHEEL, "PITCHWHEEL"},
    {SymbolIndex::CHANNELPRESSURE, "CHANNELPRESSURE"},
    {SymbolIndex::SYSEX, "SYSEX"},
    {SymbolIndex::TEMPO, "TEMPO"},
    {SymbolIndex::ORN25, "ORN25"},
    {SymbolIndex::DRUMCLEF, "DRUMCLEF"},
    {SymbolIndex::ALTOCLEF, "ALTOCLEF"},
    {SymbolIndex::TENORCLEF, "TENORCLEF"},
    {SymbolIndex::MARCATO, "MARCATO"},
    {SymbolIndex::BASSCLEF, "BASSCLEF"},
    {SymbolIndex::TREBLECLEF, "TREBLECLEF"},
    {SymbolIndex::STACCATO, "STACCATO"},
    {SymbolIndex::VERYSTACCATO, "VERYSTACCATO"},
    {SymbolIndex::STRONG, "STRONG"},
    {SymbolIndex::FIRM, "FIRM"},
    {SymbolIndex::QUAVERTAIL_D, "QUAVERTAIL_D"},
    {SymbolIndex::SQUAVERTAIL_D, "SQUAVERTAIL_D"},
    {SymbolIndex::DSQUAVERTAIL_D, "DSQUAVERTAIL_D"},
    {SymbolIndex::HDSQUAVERTAIL_D, "HDSQUAVERTAIL_D"},
    {SymbolIndex::CROTCHETTAIL_D, "CROTCHETTAIL_D"},
    {SymbolIndex::BarberShopTrebleClef, "BarberShopTrebleClef"},
    {SymbolIndex::BarberShopBassClef, "BarberShopBassClef"},
    {SymbolIndex::BREVEHEAD, "BREVEHEAD"},
    {SymbolIndex::SEMIBREVEHEAD, "SEMIBREVEHEAD"},
    {SymbolIndex::MINIMHEAD, "MINIMHEAD"},
    {SymbolIndex::CROTCHETHEAD, "CROTCHETHEAD"},
    {SymbolIndex::DRUMHEAD, "DRUMHEAD"},
    {SymbolIndex::HEADDOT, "HEADDOT"},
    {SymbolIndex::CROTCHETTAIL, "CROTCHETTAIL"},
    {SymbolIndex::QUAVERTAIL, "QUAVERTAIL"},
    {SymbolIndex::SQUAVERTAIL, "SQUAVERTAIL"},
    {SymbolIndex::DSQUAVERTAIL, "DSQUAVERTAIL"},
    {SymbolIndex::HDSQUAVERTAIL, "HDSQUAVERTAIL"},
    {SymbolIndex::QUAVERNOTE, "QUAVERNOTE"},
    {SymbolIndex::CROTCHETNOTE, "CROTCHETNOTE"},
    {SymbolIndex::SHARP, "SHARP"},
    {SymbolIndex::FLAT, "FLAT"},
    {SymbolIndex::NATURAL, "NATURAL"},
    {SymbolIndex::DOUBLESHARP, "DOUBLESHARP"},
    {SymbolIndex::D_SEMIBREVEREST, "D_SEMIBREVEREST"},
    {SymbolIndex::MINIMREST, "MINIMREST"},
    {SymbolIndex::SEMIBREVEREST, "SEMIBREVEREST"},
    {SymbolIndex::CROTCHETREST, "CROTCHETREST"},
    {SymbolIndex::QUAVERREST, "QUAVERREST"},
    {SymbolIndex::SQUAVERREST, "SQUAVERREST"},
    {SymbolIndex::DSQUAVERREST, "DSQUAVERREST"},
    {SymbolIndex::HDSQUAVERREST, "HDSQUAVERREST"},
    {SymbolIndex::D_CROTCHETREST, "D_CROTCHETREST"},
    {SymbolIndex::D_QUAVERREST, "D_QUAVERREST"},
    {SymbolIndex::D_SQUAVERREST, "D_SQUAVERREST"},
    {SymbolIndex::D_DSQUAVERREST, "D_DSQUAVERREST"},
    {SymbolIndex::D_HDSQUAVERREST, "D_HDSQUAVERREST"},
    {SymbolIndex::D_MINIMREST, "D_MINIMREST"},
    {SymbolIndex::ORN1, "ORN1"},
    {SymbolIndex::ORN2, "ORN2"},
    {SymbolIndex::ORN3, "ORN3"},
    {SymbolIndex::ORN4, "ORN4"},
    {SymbolIndex::ORN5, "ORN5"},
    {SymbolIndex::ORN6, "ORN6"},
    {SymbolIndex::ORN7, "ORN7"},
    {SymbolIndex::ORN8, "ORN8"},
    {SymbolIndex::ORN9, "ORN9"},
    {SymbolIndex::ORN10, "ORN10"},
    {SymbolIndex::ORN11, "ORN11"},
    {SymbolIndex::ORN12, "ORN12"},
    {SymbolIndex::ORN13, "ORN13"},
    {SymbolIndex::ORN14, "ORN14"},
    {SymbolIndex::ORN15, "ORN15"},
    {SymbolIndex::ORN16, "ORN16"},
    {SymbolIndex::ORN17, "ORN17"},
    {SymbolIndex::ORN18, "ORN18"},
    {SymbolIndex::ORN19, "ORN19"},
    {SymbolIndex::ORN20, "ORN20"},
    {SymbolIndex::ORN21, "ORN21"},
    {SymbolIndex::ORN22, "ORN22"},
    {SymbolIndex::ORN23, "ORN23"},
    {SymbolIndex::ORN24, "ORN24"},
    {SymbolIndex::DYNP, "DYNP"},
    {SymbolIndex::DYNPP, "DYNPP"},
    {SymbolIndex::DYNPPP, "DYNPPP"},
    {SymbolIndex::DYNMP, "DYNMP"},
    {SymbolIndex::DYNM, "DYNM"},
    {SymbolIndex::DYNMF, "DYNMF"},
    {SymbolIndex::DYNF, "DYNF"},
    {SymbolIndex::DYNFF, "DYNFF"},
    {SymbolIndex::DYNFFF, "DYNFFF"},
    {SymbolIndex::DYNPF, "DYNPF"},
    {SymbolIndex::DYNFP, "DYNFP"},
    {SymbolIndex::CURLYBRACE, "CURLYBRACE"},
    {SymbolIndex::BRACETOP, "BRACETOP"},
    {SymbolIndex::BRACEBOTTOM, "BRACEBOTTOM"},
    {SymbolIndex::Triplet, "Triplet"},
    {SymbolIndex::REGION0, "REGION0"},
    {SymbolIndex::REGION1, "REGION1"},
    {SymbolIndex::REGION2, "REGION2"},
    {SymbolIndex::REGION3, "REGION3"},
    {SymbolIndex::REGION4, "REGION4"},
    {SymbolIndex::REGION5, "REGION5"},
    {SymbolIndex::REGION6, "REGION6"},
    {SymbolIndex::REGION7, "REGION7"},
    {SymbolIndex::REGION8, "REGION8"},
    {SymbolIndex::REGION9, "REGION9"},
    {SymbolIndex::DD_SEMIBREVEREST, "DD_SEMIBREVEREST"},
    {SymbolIndex::DD_CROTCHETREST, "DD_CROTCHETREST"},
    {SymbolIndex::DD_QUAVERREST, "DD_QUAVERREST"},
    {SymbolIndex::DD_SQUAVERREST, "DD_SQUAVERREST"},
    {SymbolIndex::DD_DSQUAVERREST, "DD_DSQUAVERREST"},
    {SymbolIndex::DD_HDSQUAVERREST, "DD_HDSQUAVERREST"},
    {SymbolIndex::DD_MINIMREST, "DD_MINIMREST"},
}};

// Copies the code out of each row, keeping the table's order. The array's size is taken from the
// table, so the two cannot drift apart when rows are added.
constexpr std::array<SymbolIndex, kSymbols.size()> MakeIndices()
{
    std::array<SymbolIndex, kSymbols.size()> indices{};
    for (std::size_t i = 0; i < kSymbols.size(); ++i) indices[i] = kSymbols[i].symbol;
    return indices;
}

// Has static storage, which is what lets a span over it be handed out without a lifetime limit.
constexpr std::array<SymbolIndex, kSymbols.size()> kIndices = MakeIndices();

// Finds the row for a code, or null when there is none. Takes a plain int so that callers can ask
// about numbers that may match no symbol; the pointer leads into the static table and stays valid.
const NamedSymbol* FindSymbol(int value)
{
    // Binary search, comparing only the code of each row; with 129 rows it takes about eight
    // comparisons. It gives correct results only while the table is sorted by code.
    const auto it = std::ranges::lower_bound(kSymbols, SymbolIndex{value}, {}, &NamedSymbol::symbol);
    // The search stops at the first row not below the code, which for a gap between codes is the
    // next symbol's row, hence the equality test. The end test must come first, since a code above
    // the last row yields an iterator that cannot be read.
    return it != kSymbols.end() && it->symbol == SymbolIndex{value} ? &*it : nullptr;
}

} // namespace

// The codes come in ascending order, and Undefined is not among them because it has no row.
std::span<const SymbolIndex> AllSymbolIndices() { return kIndices; }

// Returns the name spelt as in the table, in a string the caller owns.
std::string SymbolIndexToString(SymbolIndex symbol)
{
    const NamedSymbol* named = FindSymbol(static_cast<int>(symbol));
    // Both branches are string views, so the string is built once, from whichever was chosen.
    return std::string(named != nullptr ? named->name : std::string_view("Undefined"));
}

// The name in lower case, so TimeSigCSplit gives "timesigcsplit" and a code without a row gives
// "undefined". The lookup by name ignores case, so a key made here leads back to its symbol.
std::string SymbolIndexToKey(SymbolIndex symbol) { return ToLowerAscii(SymbolIndexToString(symbol)); }

// Accepts any mix of upper and lower case. The text "Undefined" matches no row, yet still gives
// the right symbol through the fallback, as does an empty name.
SymbolIndex SymbolIndexFromName(std::string_view name)
{
    // A linear scan, because the table is ordered by code and not by name. The first match wins,
    // so names must stay distinct even when case is ignored.
    const auto it =
        std::ranges::find_if(kSymbols, [&](const NamedSymbol& s) { return EqualsIgnoreCase(s.name, name); });
    return it != kSymbols.end() ? it->symbol : SymbolIndex::Undefined;
}

// Turns a raw number into a symbol only if the table has a row for it. A bare conversion would
// accept any int and yield an enum value that names no symbol.
SymbolIndex SymbolIndexToDefaultChar(int value)
{
    return FindSymbol(value) != nullptr ? SymbolIndex{value} : SymbolIndex::Undefined;
}

} // namespace qs
