/*
 * Builds a one-column palette from a table of dynamic signs and answers a button's command by
 * offering an ornament made from that button's sign. The table alone decides the number of rows,
 * their order and what each button places.
 */
#include "qscore/panes/dynamicpalette.h"

#include <algorithm>

#include "qscleancore/symbolindex.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/panes/prototype.h"

namespace qs {

namespace {

// There is no row field, because the position in the table is the row: id 2902 comes first and
// sits in row 0, while 2900 sits in row 2.
struct DynamicButton {
    int id;
    int normalBitmap;
    int pressedBitmap;
    SymbolIndex sign;
};

// Top to bottom, one to a row.
constexpr DynamicButton kDynamicButtons[]{
    {2902, 2039, 2040, SymbolIndex::DYNPPP}, {2901, 2037, 2038, SymbolIndex::DYNPP},
    {2900, 2035, 2036, SymbolIndex::DYNP},   {2903, 2041, 2042, SymbolIndex::DYNMP},
    {2904, 2043, 2044, SymbolIndex::DYNM},   {2905, 2045, 2046, SymbolIndex::DYNMF},
    {2906, 2047, 2048, SymbolIndex::DYNF},   {2907, 2049, 2050, SymbolIndex::DYNFF},
    {2908, 2051, 2052, SymbolIndex::DYNFFF}, {2909, 2031, 2032, SymbolIndex::DYNPF},
    {2910, 2033, 2034, SymbolIndex::DYNFP},
};

} // namespace

DynamicPalette::DynamicPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : ObjectPalette(parent, context, notifier, host, "Dyn.", 420)
{
    resize(GridSize(1, static_cast<int>(std::size(kDynamicButtons))));
    int row = 0;
    for (const auto& entry : kDynamicButtons) AddButton(entry.id, 0, row++, entry.normalBitmap, entry.pressedBitmap);
}

void DynamicPalette::EvCommand(int id)
{
    const auto* entry = std::ranges::find(kDynamicButtons, id, &DynamicButton::id);
    // Any other command hands the tool the prototype it had again.
    if (entry == std::end(kDynamicButtons)) return Offer(nullptr);
    // The ornament factory is given the sign as a plain number, so the enumerator is cast. The
    // lookup above ensures that the id belongs to a button made by the constructor.
    Offer(ButtonById(id), markingfactory::MakeOrnament(PrototypeServices(Context()), static_cast<int>(entry->sign)));
}

} // namespace qs
