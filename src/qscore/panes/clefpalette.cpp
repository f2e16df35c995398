/*
 * Fills a one-column palette from a table of clefs and turns a button's command into a clef object
 * offered to the host. The command looks up its table row, stores the clef type, and the prototype
 * is then built from that stored type.
 */
#include "qscore/panes/clefpalette.h"

#include <algorithm>
#include <memory>

#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/prototype.h"

namespace qs {

namespace {

struct ClefButton {
    int id;
    int row;
    int normalBitmap;
    int pressedBitmap;
    ClefType clef;
};

// The ids skip 2404, so a row is found by searching for its id, not by counting from the first.
// The rows run from 0 to 5 and must fit the six given to GridSize.
constexpr ClefButton kClefButtons[]{
    {2400, 0, 2267, 2268, ClefType::Treble},
    {2401, 1, 2015, 2016, ClefType::Bass},
    {2402, 2, 2012, 2013, ClefType::Alto},
    {2403, 3, 2255, 2256, ClefType::Tenor},
    {2405, 4, 2318, 2320, ClefType::BarberShopTreble},
    {2406, 5, 2319, 2321, ClefType::BarberShopBass},
};

constexpr int kDefaultInLineClefSize = 80;

} // namespace

ClefPalette::ClefPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : ObjectPalette(parent, context, notifier, host, "Clefs", 429)
{
    resize(GridSize(1, 6));
    for (const auto& entry : kClefButtons) AddButton(entry.id, 0, entry.row, entry.normalBitmap, entry.pressedBitmap);
}

void ClefPalette::EvCommand(int id)
{
    const auto* entry = std::ranges::find(kClefButtons, id, &ClefButton::id);
    if (entry == std::end(kClefButtons)) return;
    // Stored before the call, since BuildPrototype reads the member. The button exists because the
    // constructor added one for each id in the table.
    m_clefType = entry->clef;
    BuildPrototype(*ButtonById(id));
}

void ClefPalette::BuildPrototype(HXJBitButton& button)
{
    // The size is read at each choice, so a changed setting reaches the next
    // clef chosen but not the one the tool already holds.
    const auto config = Context().Services().GetConfig();
    const int scalePercent =
        config ? config->GetInt("Display.InLineClefSize", kDefaultInLineClefSize) : kDefaultInLineClefSize;
    Offer(&button, markingfactory::MakeClef(PrototypeServices(Context()), m_clefType, scalePercent));
}

} // namespace qs
