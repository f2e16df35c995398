/*
 * Offers the play and record marker prototypes from a two by two grid of buttons. One table drives
 * both ends: the constructor makes the buttons from its rows, and EvCommand looks the id up in it
 * again to find the marker kind. A row outside that grid needs a larger GridSize as well.
 */
#include "qscore/panes/playerpalette.h"

#include <algorithm>

#include "qscore/markings/markingfactory.h"
#include "qscore/markings/playmarkerkind.h"
#include "qscore/panes/prototype.h"

namespace qs {

namespace {

struct PlayMarkButton {
    int id;
    int column;
    int row;
    int normalBitmap;
    int pressedBitmap;
    PlayMarkerKind kind;
};

constexpr PlayMarkButton kPlayMarkButtons[]{
    {2700, 0, 0, 2183, 2184, PlayMarkerKind::PlayFrom},
    {2701, 1, 0, 2181, 2182, PlayMarkerKind::PlayTo},
    {2702, 0, 1, 2193, 2194, PlayMarkerKind::RecordFrom},
    {2703, 1, 1, 2191, 2192, PlayMarkerKind::RecordTo},
};

} // namespace

PlayerPalette::PlayerPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : ObjectPalette(parent, context, notifier, host, "Play Marks", 425)
{
    resize(GridSize(2, 2));
    for (const auto& entry : kPlayMarkButtons)
        AddButton(entry.id, entry.column, entry.row, entry.normalBitmap, entry.pressedBitmap);
}

void PlayerPalette::EvCommand(int id)
{
    const auto* entry = std::ranges::find(kPlayMarkButtons, id, &PlayMarkButton::id);
    // Any other command leaves the tool nothing to place.
    if (entry == std::end(kPlayMarkButtons)) return Offer(nullptr, nullptr);
    // The prototype is built anew for each command, so it carries the song that is current at that
    // moment.
    Offer(ButtonById(id), markingfactory::MakePlayMarker(PrototypeServices(Context()), entry->kind));
}

} // namespace qs
