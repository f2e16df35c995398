/*
 * Offers twelve time signatures and keeps the pressed button and the note tool's next object in
 * step with the chosen one. A click stores the value in the current tool properties and announces
 * it; the listener then finds the matching button, presses it and builds a new prototype. The
 * button is thus not pressed by the click handler itself, and a change announced from elsewhere
 * takes the same path. The listener is connected when the palette is made current.
 */
#include "qscore/panes/timesigpalette.h"

#include <algorithm>
#include <stdexcept>

#include <boost/signals2/connection.hpp>

#include "qscleancore/inotifier.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/ipalettehost.h"
#include "qscore/panes/prototype.h"

namespace qs {

namespace {

constexpr const char* kTimeSigKey = "CurrentToolProperties.TimeSig.TimeSig";

} // namespace

TimeSigPalette::TimeSigPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : Palette(parent, context, notifier, host, "Time Signatures", kToggleCommand)
{
    setObjectName("TimeSigPalette");
    // Each record holds the button, command id, column, row, two bitmaps, numerator, denominator
    // and the sign flag. The button pointers stay null until the loop below fills them, and
    // ClearButtons uses them without a check.
    m_buttons = {
        {nullptr, 2300, 0, 0, 2271, 2272, 2, 2, false},
        {nullptr, 2301, 1, 0, 2273, 2274, 2, 4, false},
        {nullptr, 2302, 2, 0, 2275, 2276, 2, 8, false},
        {nullptr, 2303, 0, 1, 2277, 2278, 3, 2, false},
        {nullptr, 2304, 1, 1, 2279, 2280, 3, 4, false},
        {nullptr, 2305, 2, 1, 2281, 2282, 3, 8, false},
        {nullptr, 2306, 0, 2, 2283, 2284, 4, 2, false},
        {nullptr, 2307, 1, 2, 2285, 2286, 4, 4, false},
        {nullptr, 2308, 2, 2, 2287, 2288, 4, 8, false},
        // A time signature still to be given: the note tool asks for it when placing.
        {nullptr, 2309, 0, 3, 2296, 2299, 0, 0, false},
        // Common time and cut time, drawn as their signs.
        {nullptr, 2310, 1, 3, 2297, 2300, 4, 4, true},
        {nullptr, 2311, 2, 3, 2298, 2301, 2, 2, true},
    };
    for (auto& record : m_buttons) {
        record.button =
            AddButton(record.commandId, record.column, record.row, record.normalBitmap, record.pressedBitmap);
    }
    // Three columns and four rows match the highest column, 2, and the highest row, 3, in the
    // table.
    setFixedSize(GridSize(3, 4));
}

void TimeSigPalette::ClearButtons()
{
    for (auto& record : m_buttons) record.button->SetState(0);
}

void TimeSigPalette::EvCommand(int id)
{
    // This comes before the announcement because the listener that presses the button is connected
    // in OnSetCurrentPalette; a value announced earlier would not reach it.
    Host().SetCurrentPalette(this);
    const auto found = std::ranges::find(m_buttons, id, &TimeSigButton::commandId);
    auto* properties = Context().EditSettings().GetCurrentToolProperties();
    if (found == m_buttons.end() || properties == nullptr) return;
    // Id 2304, for example, gives 3, 4 and false.
    const CurrentToolProperties::TimeSig chosen{found->numerator, found->denominator, found->isAlternateDisplay};
    // The time signature has no setter of its own: it is stored and announced
    // here, and only when it changes.
    if (chosen == properties->timeSig) return;
    // The value must be stored before it is announced: the listener ends in BuildPrototype, which
    // reads the properties and not the announced text, and would otherwise build the previous time
    // signature.
    properties->timeSig = chosen;
    Notifier().Notify(kTimeSigKey, CurrentToolProperties::TimeSigToString(chosen));
}

void TimeSigPalette::OnSetCurrentPalette(const std::string& name)
{
    Palette::OnSetCurrentPalette(name);
    if (name != GetTitle()) return;
    // The note tool is selected first, since BuildPrototype at the end hands its object to
    // whatever tool is current then.
    Context().Ports().SetCurrentTool(static_cast<int>(MusicToolType::Note));
    // Earlier connections are dropped so that making the palette current again does not leave two
    // listeners for the same key.
    DropConnections();
    KeepConnection(Notifier().ConnectKey(kTimeSigKey, false, [this](const std::string& value) { OnTimeSig(value); }));
    BuildPrototype();
}

void TimeSigPalette::OnTimeSig(const std::string& value)
{
    CurrentToolProperties::TimeSig announced;
    // Catching std::logic_error covers both std::invalid_argument and std::out_of_range, which
    // derive from it.
    try {
        announced = CurrentToolProperties::ParseTimeSig(value);
    } catch (const std::logic_error&) {
        // Text that names no time signature matches no button.
        return;
    }
    // All three values are needed to tell the buttons apart: 4/4 belongs to 2307 and, as a sign,
    // to 2310, and 2/2 likewise to 2300 and 2311.
    const auto found = std::ranges::find_if(m_buttons, [&announced](const TimeSigButton& r) {
        return r.numerator == announced.numerator && r.denominator == announced.denominator &&
               r.isAlternateDisplay == announced.isAlternateDisplay;
    });
    if (found == m_buttons.end()) return;
    ClearButtons();
    found->button->SetState(1);
    BuildPrototype();
}

void TimeSigPalette::BuildPrototype()
{
    const auto* properties = Context().EditSettings().GetCurrentToolProperties();
    if (properties == nullptr) return;
    const auto& chosen = properties->timeSig;
    auto timeSig = markingfactory::MakeTimeSig(PrototypeServices(Context()), chosen.numerator, chosen.denominator,
                                               chosen.isAlternateDisplay);
    // With no current tool the new object is simply released.
    if (const auto tool = Context().Ports().GetCurrentTool()) tool->PrepareNewObject(timeSig);
}

} // namespace qs
