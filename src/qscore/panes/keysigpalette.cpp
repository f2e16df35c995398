/*
 * Fills a palette with key signature buttons from one table and turns a button's command into a
 * marking on offer. EvCommand finds the command's row, stores its key type and calls
 * BuildPrototype, which makes the marking from the stored type.
 */
#include "qscore/panes/keysigpalette.h"

#include <algorithm>
#include <memory>

#include "qscore/markings/markingfactory.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/prototype.h"

namespace qs {

namespace {

struct KeySigButton {
    // A command id, not a bitmap id, though the numbers overlap: command 2200 has nothing to do
    // with picture 2200.
    int id;
    int column;
    int row;
    int normalBitmap;
    int pressedBitmap;
    KeySigType keySigType;
};

// Flats down the first column, sharps down the second, fewest first.
constexpr KeySigButton kKeySigButtons[]{
    {2200, 0, 0, 2082, 2083, KeySigType::FMajor},      {2201, 0, 1, 2064, 2065, KeySigType::BFlatMajor},
    {2202, 0, 2, 2076, 2077, KeySigType::EFlatMajor},  {2203, 0, 3, 2060, 2061, KeySigType::AFlatMajor},
    {2204, 0, 4, 2072, 2073, KeySigType::DFlatMajor},  {2205, 0, 5, 2084, 2085, KeySigType::GFlatMajor},
    {2206, 0, 6, 2068, 2069, KeySigType::CFlatMajor},  {2207, 1, 0, 2086, 2087, KeySigType::GMajor},
    {2208, 1, 1, 2074, 2075, KeySigType::DMajor},      {2209, 1, 2, 2062, 2063, KeySigType::AMajor},
    {2210, 1, 3, 2078, 2079, KeySigType::EMajor},      {2211, 1, 4, 2066, 2067, KeySigType::BMajor},
    {2212, 1, 5, 2080, 2081, KeySigType::FSharpMajor}, {2213, 1, 6, 2070, 2071, KeySigType::CSharpMajor},
};

} // namespace

KeySigPalette::KeySigPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : ObjectPalette(parent, context, notifier, host, "Key Sigs", 415)
{
    // Must cover the largest column and row in the table, 1 and 6.
    resize(GridSize(2, 7));
    for (const auto& entry : kKeySigButtons)
        AddButton(entry.id, entry.column, entry.row, entry.normalBitmap, entry.pressedBitmap);
}

void KeySigPalette::EvCommand(int id)
{
    const auto* entry = std::ranges::find(kKeySigButtons, id, &KeySigButton::id);
    // An id outside the table leaves the stored key type and the last offer as they were.
    if (entry == std::end(kKeySigButtons)) return;
    // Stored first, because BuildPrototype reads the member. The next line relies on the
    // constructor having added a button for each row.
    m_keySigType = entry->keySigType;
    BuildPrototype(*ButtonById(id));
}

void KeySigPalette::BuildPrototype(HXJBitButton& button)
{
    // The note tool gives each placed copy its stave and tick.
    Offer(&button, markingfactory::MakeKeySig(PrototypeServices(Context()), m_keySigType));
}

} // namespace qs
