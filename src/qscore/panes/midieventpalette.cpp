#include "qscore/panes/midieventpalette.h"

#include <algorithm>
#include <cstdint>

#include "qscore/markings/markingfactory.h"
#include "qscore/objects/objectfactory.h"
#include "qscore/panes/prototype.h"

namespace qs {

namespace {

using MakeEventFunction = std::shared_ptr<MusicObjectImpl> (*)(IQSContext&);

// An event made with its status byte alone; the note tool gives the copy its
// track, stave and tick.
template <ObjectType kind, std::uint8_t status>
std::shared_ptr<MusicObjectImpl> MakeEvent(IQSContext& context)
{
    return objectfactory::MakeEvent(PrototypeServices(context), kind, status);
}

// A tempo still to be given: what the tool does with 0 is the mark's business.
std::shared_ptr<MusicObjectImpl> MakeOpenTempo(IQSContext& context)
{
    return markingfactory::MakeTempo(PrototypeServices(context), 0);
}

struct MidiEventButton {
    int id;
    int row;
    int normalBitmap;
    int pressedBitmap;
    MakeEventFunction make;
};

constexpr MidiEventButton kMidiEventButtons[]{
    {3100, 0, 2097, 2098, MakeEvent<ObjectType::Event, 0xB0>},
    {3101, 1, 2099, 2100, MakeEvent<ObjectType::PitchWheel, 0xE0>},
    {3102, 2, 2095, 2096, MakeEvent<ObjectType::ChannelPressure, 0xD0>},
    {3103, 3, 2101, 2102, MakeEvent<ObjectType::SysEx, 0xF0>},
    {3200, 4, 2253, 2254, MakeOpenTempo},
};

} // namespace

MidiEventPalette::MidiEventPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : ObjectPalette(parent, context, notifier, host, "Midi", 412)
{
    resize(GridSize(1, 5));
    for (const auto& entry : kMidiEventButtons)
        AddButton(entry.id, 0, entry.row, entry.normalBitmap, entry.pressedBitmap);
}

void MidiEventPalette::EvCommand(int id)
{
    const auto* entry = std::ranges::find(kMidiEventButtons, id, &MidiEventButton::id);
    if (entry == std::end(kMidiEventButtons)) return;
    Offer(ButtonById(id), entry->make(Context()));
}

} // namespace qs
