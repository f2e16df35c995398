/*
 * Lays out a two-column grid of ornament buttons and offers the chosen ornament to the note tool.
 * A table ties each command id to its cell, bitmaps and sign. EvCommand turns an id into
 * m_currentIndex, which is kept between commands so that the next-ornament command can step on
 * from it, then offers that entry's button with a newly made ornament.
 */
#include "qscore/panes/ornamentpalette.h"

#include <iterator>

#include "qscleancore/symbolindex.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/panes/prototype.h"

namespace qs {

namespace {

struct OrnamentButton {
    int id;
    int column;
    int row;
    int normalBitmap;
    int pressedBitmap;
    SymbolIndex sign;
};

// The ids run without gaps in table order, since EvCommand uses id minus 2600 as the index. The
// signs do not: 2615 holds ORN25 and 2616 goes back to ORN16, so a sign cannot be worked out from
// its id.
constexpr OrnamentButton kOrnamentButtons[]{
    {2600, 0, 0, 2151, 2152, SymbolIndex::ORN1},   {2601, 1, 0, 2163, 2164, SymbolIndex::ORN2},
    {2602, 0, 1, 2165, 2166, SymbolIndex::ORN3},   {2603, 1, 1, 2167, 2168, SymbolIndex::ORN4},
    {2604, 0, 2, 2169, 2170, SymbolIndex::ORN5},   {2605, 1, 2, 2171, 2172, SymbolIndex::ORN6},
    {2606, 0, 3, 2173, 2174, SymbolIndex::ORN7},   {2607, 1, 3, 2175, 2176, SymbolIndex::ORN8},
    {2608, 0, 4, 2177, 2178, SymbolIndex::ORN9},   {2609, 1, 4, 2131, 2132, SymbolIndex::ORN10},
    {2610, 0, 5, 2133, 2134, SymbolIndex::ORN11},  {2611, 1, 5, 2135, 2136, SymbolIndex::ORN12},
    {2612, 0, 6, 2137, 2138, SymbolIndex::ORN13},  {2613, 1, 6, 2139, 2140, SymbolIndex::ORN14},
    {2614, 0, 7, 2141, 2142, SymbolIndex::ORN15},  {2615, 1, 7, 2322, 2323, SymbolIndex::ORN25},
    {2616, 0, 8, 2143, 2144, SymbolIndex::ORN16},  {2617, 1, 8, 2145, 2146, SymbolIndex::ORN17},
    {2618, 0, 9, 2147, 2148, SymbolIndex::ORN18},  {2619, 1, 9, 2149, 2150, SymbolIndex::ORN19},
    {2620, 0, 10, 2153, 2154, SymbolIndex::ORN20}, {2621, 1, 10, 2155, 2156, SymbolIndex::ORN21},
    {2622, 0, 11, 2157, 2158, SymbolIndex::ORN22}, {2623, 1, 11, 2159, 2160, SymbolIndex::ORN23},
    {2624, 0, 12, 2161, 2162, SymbolIndex::ORN24},
};

constexpr int kFirstOrnamentCommand = 2600;
constexpr std::size_t kOrnamentCount = std::size(kOrnamentButtons);

} // namespace

OrnamentPalette::OrnamentPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : ObjectPalette(parent, context, notifier, host, "Ornaments", 413)
{
    // Adding 1 before halving rounds up: 25 buttons need 13 rows.
    resize(GridSize(2, static_cast<int>(kOrnamentCount + 1) / 2));
    for (const auto& entry : kOrnamentButtons)
        AddButton(entry.id, entry.column, entry.row, entry.normalBitmap, entry.pressedBitmap);
}

void OrnamentPalette::EvCommand(int id)
{
    if (id >= kFirstOrnamentCommand && id < kFirstOrnamentCommand + static_cast<int>(kOrnamentCount)) {
        m_currentIndex = static_cast<std::size_t>(id - kFirstOrnamentCommand);
    } else if (id == kNextOrnamentCommand) {
        // From index 24 the step gives 25 % 25 = 0.
        m_currentIndex = (m_currentIndex + 1) % kOrnamentCount;
    }
    // An id that matches neither case offers the current ornament again.
    const auto& entry = kOrnamentButtons[m_currentIndex];
    Offer(ButtonById(entry.id),
          markingfactory::MakeOrnament(PrototypeServices(Context()), static_cast<int>(entry.sign)));
}

} // namespace qs
