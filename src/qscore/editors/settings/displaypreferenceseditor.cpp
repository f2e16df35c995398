/*
 * Moves the display settings and the song's bar numbering into a dialog record and back.
 * RunDisplayPreferences fills the record, lets the dialog edit it under CheckDisplayPreferences,
 * and on OK applies it, writes the settings and switches the font mapping. The display settings go
 * to both memory and the configuration, while the numbering is changed only in the SongNumbering
 * passed in. One table of member pointers serves filling, storing and writing the thickness and
 * spacing fields.
 */
#include "qscore/editors/settings/displaypreferenceseditor.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/iuserinteraction.h"
#include "qscore/context/displayini.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/iconfig.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/song/songnumbering.h"

namespace qs::dlg {
namespace {

// One integer holds both the switch and the choice: negative shows no events, 128 shows all, and a
// smaller number from 0 up shows a single one.
constexpr int kAllMidiEvents = 128;
constexpr int kNoMidiEvents = -1;
constexpr int kSingleMidiEvent = 1;
// The numbers a single event shown may have.
constexpr int kFirstMidiEvent = 1;
constexpr int kLastMidiEvent = 127;

// The thickness and spacing fields with their keys and the ranges a stored value keeps to.
struct LimitedField {
    // Pointers to members, so that one loop can copy between the two structs. A new field of this
    // kind needs only a row in the table below.
    int DisplayPreferencesArgs::*field;
    int DisplayIni::*setting;
    const char* key;
    int low;
    int high;
};

constexpr LimitedField kLimitedFields[] = {
    {&DisplayPreferencesArgs::barLineThickness, &DisplayIni::barLineThickness, "Display.BarLineThickness", 0, 20},
    {&DisplayPreferencesArgs::staveLineThickness, &DisplayIni::staveLineThickness, "Display.StaveLineThickness", 0, 10},
    {&DisplayPreferencesArgs::ledgerLineThickness, &DisplayIni::ledgerLineThickness, "Display.LedgerLineThickness", 0,
     10},
    {&DisplayPreferencesArgs::stemLineThickness, &DisplayIni::stemLineThickness, "Display.StemLineThickness", 0, 10},
    {&DisplayPreferencesArgs::spaceAfterBarLine, &DisplayIni::spaceAfterBarLine, "Display.SpaceAfterBarLine", 0, 500},
    {&DisplayPreferencesArgs::spaceBeforeBarLine, &DisplayIni::spaceBeforeBarLine, "Display.SpaceBeforeBarLine", 0,
     500},
    {&DisplayPreferencesArgs::defaultBeamExtension, &DisplayIni::defaultBeamExtension, "Display.DefaultBeamExtension",
     0, 20},
    {&DisplayPreferencesArgs::minBeamExtension, &DisplayIni::minBeamExtension, "Display.MinBeamExtension", 0, 20},
    {&DisplayPreferencesArgs::maxBeamExtension, &DisplayIni::maxBeamExtension, "Display.MaxBeamExtension", 0, 20},
    {&DisplayPreferencesArgs::curveAccuracy, &DisplayIni::curveAccuracy, "Display.CurveAccuracy", 0, 100},
    {&DisplayPreferencesArgs::minimumRegionSpan, &DisplayIni::minimumRegionSpan, "Display.MinimumRegionSpan", 0, 960},
};

// The switch outranks the choice, so hidden events lose the number entered. A single event is
// limited to its range: 0 becomes 1 and 200 becomes 127.
int PackMidiEvents(const DisplayPreferencesArgs& args)
{
    if (!args.showMidiEvents) return kNoMidiEvents;
    if (args.midiEventChoice != kSingleMidiEvent) return kAllMidiEvents;
    return std::clamp(args.midiEvent, kFirstMidiEvent, kLastMidiEvent);
}

} // namespace

DisplayPreferencesArgs FillDisplayPreferencesArgs(const DisplayIni& display, const SongNumbering& numbering)
{
    DisplayPreferencesArgs args;
    // Stored values are shown as they are; limits apply only when the record is stored.
    for (const LimitedField& f : kLimitedFields) args.*f.field = display.*f.setting;
    args.showMidiEvents = display.midiEvents >= 0;
    // The reverse of PackMidiEvents: 60 gives Single with event 60, while 128 gives All with the
    // event field at 0.
    const bool single = display.midiEvents >= 0 && display.midiEvents < kAllMidiEvents;
    args.midiEventChoice = single ? kSingleMidiEvent : 0;
    args.midiEvent = single ? display.midiEvents : 0;
    args.layoutMarks = display.layoutMarks != 0;
    args.useSquareTriplets = display.useSquareTriplets != 0;
    args.cancelKeySignatures = display.cancelKeySignatures != 0;
    args.useOldFonts = display.useOldFonts;
    args.showTabBodies = display.showTabBodies;
    args.startBarNumber = numbering.startBarNumber;
    args.numberFromBar = numbering.numberFromBar;
    args.barNumbering = static_cast<int>(numbering.barNumberType);
    // The stored interval is shown only for the type that uses it; otherwise the field starts at
    // 2, the smallest interval that can be stored.
    args.numberEvery = numbering.barNumberType == BarNumberType::EveryN ? numbering.barNumberInterval : 2;
    args.numberText = numbering.customBarNumbers;
    return args;
}

void ApplyDisplayPreferences(const DisplayPreferencesArgs& args, DisplayIni& display, SongNumbering& numbering)
{
    for (const LimitedField& f : kLimitedFields) display.*f.setting = std::clamp(args.*f.field, f.low, f.high);
    display.midiEvents = PackMidiEvents(args);
    display.layoutMarks = args.layoutMarks ? 1 : 0;
    display.useSquareTriplets = args.useSquareTriplets ? 1 : 0;
    display.cancelKeySignatures = args.cancelKeySignatures ? 1 : 0;
    display.useOldFonts = args.useOldFonts;
    display.showTabBodies = args.showTabBodies;

    numbering.startBarNumber = args.startBarNumber;
    numbering.numberFromBar = args.numberFromBar;
    // The cast relies on the enumerators having the values of the radio buttons, with Custom the
    // last. An index outside them, such as -1 for no button, becomes None.
    const bool known = args.barNumbering >= 0 && args.barNumbering <= static_cast<int>(BarNumberType::Custom);
    numbering.barNumberType = known ? static_cast<BarNumberType>(args.barNumbering) : BarNumberType::None;
    // For other types the old interval and custom text stay in the numbering untouched.
    if (numbering.barNumberType == BarNumberType::EveryN)
        numbering.barNumberInterval = std::clamp(args.numberEvery, 2, 999);
    if (numbering.barNumberType == BarNumberType::Custom) numbering.customBarNumbers = args.numberText;
}

void WriteDisplayPreferences(const DisplayIni& display, IConfig& config)
{
    for (const LimitedField& f : kLimitedFields) config.SetInt(f.key, display.*f.setting);
    config.SetInt("Display.MidiEvents", display.midiEvents);
    config.SetInt("Display.LayoutMarks", display.layoutMarks);
    config.SetInt("Display.UseSquareTriplets", display.useSquareTriplets);
    config.SetInt("Display.CancelKeySignatures", display.cancelKeySignatures);
    config.SetBool("Display.UseOldFonts", display.useOldFonts);
    config.SetTriBool("Display.ShowTabBodies", display.showTabBodies);
}

// Only these two numbers are refused with a message; the others are limited silently when stored.
// The first one that doesn't fit ends the check, and a good record is returned unchanged.
std::expected<DisplayPreferencesArgs, std::string> CheckDisplayPreferences(const DisplayPreferencesArgs& args)
{
    for (const auto& [name, value] :
         {std::pair{"start bar number", args.startBarNumber}, std::pair{"bar to number from", args.numberFromBar}}) {
        if (!FitsStoredNumber(value))
            return std::unexpected(fmt::format("The {} \"{}\" must lie from {} to {}.", name, value,
                                               -kLargestStoredNumber, kLargestStoredNumber));
    }
    return args;
}

bool RunDisplayPreferences(platform::IUserInteraction& ui, DisplayIni& display, SongNumbering& numbering,
                           IConfig& config)
{
    DisplayPreferencesArgs args = FillDisplayPreferencesArgs(display, numbering);
    // The dialog edits a copy, so leaving it without OK changes neither the settings nor the
    // numbering.
    if (!RunEditorDialog(ui, kDisplayPreferencesDialogId, args, CheckDisplayPreferences)) return false;
    ApplyDisplayPreferences(args, display, numbering);
    // Must follow the applying step, because it writes what display holds by then, with the limits
    // already in force.
    WriteDisplayPreferences(display, config);
    // The argument is inverted: the conversion is on for the new fonts. It reads the value just
    // stored, so it too belongs after the applying step.
    FontUtils::SelectHeightConversion(!display.useOldFonts);
    return true;
}

} // namespace qs::dlg
