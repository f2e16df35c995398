#include "qscore/panes/regionpalette.h"

#include <algorithm>
#include <memory>

#include "qscore/base/scaleregionappliesto.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/objects/objectfactory.h"
#include "qscore/panes/prototype.h"

namespace qs {

namespace {

using MakeRegionFunction = std::shared_ptr<MusicObjectImpl> (*)(IQSContext&);

// A region on no stave or track, from tick 0 to 0: the note tool gives the
// placed copy its stave, track and ticks.
template <ObjectType kind, int numberToShow = 0>
std::shared_ptr<MusicObjectImpl> MakeRegion(IQSContext& context)
{
    return markingfactory::MakeRegion(PrototypeServices(context), kind, numberToShow);
}

template <ObjectType kind>
std::shared_ptr<MusicObjectImpl> MakeBarMark(IQSContext& context)
{
    return markingfactory::MakeBarMark(PrototypeServices(context), kind);
}

std::shared_ptr<MusicObjectImpl> MakeBlankSpace(IQSContext& context)
{
    constexpr int kPadSpace = 2;
    return objectfactory::MakePad(PrototypeServices(context), kPadSpace);
}

// Spacing as it is, to the end of the bar.
std::shared_ptr<MusicObjectImpl> MakeCustomSpace(IQSContext& context)
{
    constexpr int kFactor = 100;
    return markingfactory::MakeScaleRegion(PrototypeServices(context), kFactor, true, ScaleRegionAppliesTo::EndOfBar);
}

// The last button sits alone under the two columns, centred.
constexpr int kCentredColumn = -1;

struct RegionButton {
    int id;
    int column;
    int row;
    int normalBitmap;
    int pressedBitmap;
    MakeRegionFunction make;
};

// In the order the buttons are made: the first column with the centred
// button, then the second column.
constexpr RegionButton kRegionButtons[]{
    {3000, 0, 0, 2207, 2208, MakeRegion<ObjectType::PedalRegion>},
    {3002, 0, 1, 2211, 2212, MakeBarMark<ObjectType::DoubleBar>},
    {3004, 0, 2, 2215, 2216, MakeBarMark<ObjectType::RepeatStart>},
    {3006, 0, 3, 2219, 2220, MakeRegion<ObjectType::CrescendoRegion>},
    {3008, 0, 4, 2223, 2224, MakeRegion<ObjectType::LowOctaveRegion>},
    {3010, 0, 5, 2199, 2200, MakeRegion<ObjectType::RepeatRegion, 0>},
    {3012, 0, 6, 2203, 2204, MakeBlankSpace},
    {3014, kCentredColumn, 7, 2294, 2295, MakeRegion<ObjectType::MultiBarRestRegion, 1>},
    {3001, 1, 0, 2209, 2210, MakeRegion<ObjectType::PedalUpRegion>},
    {3003, 1, 1, 2213, 2214, MakeBarMark<ObjectType::EndOfSong>},
    {3005, 1, 2, 2217, 2218, MakeBarMark<ObjectType::RepeatEnd>},
    {3007, 1, 3, 2221, 2222, MakeRegion<ObjectType::DecrescendoRegion>},
    {3009, 1, 4, 2197, 2198, MakeRegion<ObjectType::HighOctaveRegion>},
    {3011, 1, 5, 2201, 2202, MakeRegion<ObjectType::RepeatContinue, 0>},
    {3013, 1, 6, 2205, 2206, MakeCustomSpace},
};

QRect RegionButtonRect(const RegionButton& entry)
{
    if (entry.column != kCentredColumn) return Palette::ButtonRect(entry.column, entry.row);
    return Palette::ButtonRect(0, entry.row).translated(Palette::kButtonWidth / 2, 0);
}

} // namespace

RegionPalette::RegionPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : ObjectPalette(parent, context, notifier, host, "Regions", 422)
{
    resize(GridSize(2, 8));
    for (const auto& entry : kRegionButtons)
        AddButton(entry.id, RegionButtonRect(entry), entry.normalBitmap, entry.pressedBitmap);
}

void RegionPalette::EvCommand(int id)
{
    const auto* entry = std::ranges::find(kRegionButtons, id, &RegionButton::id);
    // Any other command hands the tool the prototype it had again.
    if (entry == std::end(kRegionButtons)) return Offer(nullptr);
    Offer(ButtonById(id), entry->make(Context()));
}

} // namespace qs
