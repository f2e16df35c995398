/*
 * Keeps the note palette's buttons in step with the current tool's properties and builds the note
 * that the tool will place. Control runs in a loop: EvCommand changes a property, the change is
 * announced under its key, and the listeners here set the button faces and rebuild the note. The
 * faces therefore follow the announcements rather than the clicks, so a change made elsewhere
 * shows too. The listeners are connected when this palette becomes the current one.
 */
#include "qscore/panes/notepalette.h"

#include <algorithm>
#include <array>

#include <boost/signals2/connection.hpp>

#include "qscleancore/inotifier.h"
#include "qscore/base/headtype.h"
#include "qscore/base/names/accidentalnames.h"
#include "qscore/base/stemorientation.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/objects/objectfactory.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/ipalettehost.h"
#include "qscore/panes/prototype.h"

namespace qs {

namespace {

using Kind = NotePalette::NoteButtonKind;

// A note value's length in sixty-fourths of a crotchet: HemiDemiSemiQuaver to Breve.
int NoteValueLength(NoteType noteType)
{
    // Indexed by the enum's value, so the order must match NoteType, shortest first; the crotchet
    // is 64.
    constexpr std::array<int, 8> kLengths{4, 8, 16, 32, 64, 128, 256, 512};
    const auto index = static_cast<std::size_t>(noteType);
    // The cast to an unsigned type turns a negative value into a huge one, so this single test
    // catches values beyond either end and gives 0.
    return index < kLengths.size() ? kLengths[index] : 0;
}

} // namespace

NotePalette::NotePalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : Palette(parent, context, notifier, host, "Notes", kToggleCommand)
{
    setObjectName("NotePalette");
    constexpr auto none = SharpOrFlat::None;
    constexpr auto noAccent = Accent::None;
    constexpr auto noValue = NoteType::Invalid;
    // Each row holds the button's pointer, command, column, row, normal, pressed and alternate
    // bitmaps (0 for no alternate), then the values it stands for. The pointers stay null until
    // the loop below fills them. Half rows such as 3.5 set the accents apart from the accidentals
    // above.
    m_buttons = {
        {nullptr, 2104, 0, 0, 2106, 2107, 0, NoteType::Breve, noAccent, none, none, Kind::NoteType},
        {nullptr, 2105, 0, 1, 2110, 2111, 0, NoteType::Semibreve, noAccent, none, none, Kind::NoteType},
        {nullptr, 2106, 0, 2, 2112, 2113, 0, NoteType::Minim, noAccent, none, none, Kind::NoteType},
        {nullptr, 2107, 0, 3, 2116, 2117, 0, NoteType::Crotchet, noAccent, none, none, Kind::NoteType},
        {nullptr, 2108, 0, 4, 2120, 2121, 0, NoteType::Quaver, noAccent, none, none, Kind::NoteType},
        {nullptr, 2109, 0, 5, 3000, 3001, 0, NoteType::SemiQuaver, noAccent, none, none, Kind::NoteType},
        {nullptr, 2110, 0, 6, 2114, 2115, 0, NoteType::DemiSemiQuaver, noAccent, none, none, Kind::NoteType},
        {nullptr, 2111, 0, 7, 2118, 2119, 0, NoteType::HemiDemiSemiQuaver, noAccent, none, none, Kind::NoteType},
        {nullptr, kDotCommand, 0, 8, 2123, 2124, 2122, noValue, noAccent, none, none, Kind::Dot},
        {nullptr, kHeadTypeCommand, 0, 9, 2029, 2030, 0, noValue, noAccent, none, none, Kind::HeadType},
        {nullptr, 2100, 1, 0, 2241, 2242, 2020, noValue, noAccent, SharpOrFlat::Sharp, SharpOrFlat::DoubleSharp,
         Kind::SharpOrFlat},
        {nullptr, 2101, 1, 1, 2053, 2054, 2019, noValue, noAccent, SharpOrFlat::Flat, SharpOrFlat::DoubleFlat,
         Kind::SharpOrFlat},
        {nullptr, 2102, 1, 2, 2103, 2104, 0, noValue, noAccent, SharpOrFlat::Natural, none, Kind::SharpOrFlat},
        {nullptr, 2113, 1, 3.5, 2000, 2001, 0, noValue, Accent::Staccato, none, none, Kind::Accent},
        {nullptr, 2114, 1, 4.5, 2002, 2003, 0, noValue, Accent::Staccatissimo, none, none, Kind::Accent},
        {nullptr, 2115, 1, 5.5, 2004, 2005, 0, noValue, Accent::Martelato, none, none, Kind::Accent},
        {nullptr, 2118, 1, 6.5, 2008, 2009, 0, noValue, Accent::Marcato, none, none, Kind::Accent},
        {nullptr, 2116, 1, 7.5, 2006, 2007, 0, noValue, Accent::Tenuto, none, none, Kind::Accent},
        {nullptr, 2112, 1, 9, 2127, 2128, 0, noValue, noAccent, none, none, Kind::Orientation},
    };
    // By reference, since the new button is stored in the record. The handlers use that pointer
    // without a check, so every record must have its button before any of them runs.
    for (auto& record : m_buttons) {
        record.button = AddButton(record.commandId, ButtonRect(record.column, record.row), record.normalBitmap,
                                  record.pressedBitmap, record.alternateBitmap);
    }
    // Ten rows, because the lowest buttons in both columns stand in row 9.
    setFixedSize(GridSize(2, 10));
}

// The pointer leads into m_buttons, so it must not be kept across a change to that list; nullptr
// means that no record has the command.
NotePalette::NoteButton* NotePalette::FindButton(int commandId)
{
    const auto found = std::ranges::find(m_buttons, commandId, &NoteButton::commandId);
    return found == m_buttons.end() ? nullptr : &*found;
}

// Gives the first record of the kind, so it suits Dot, HeadType and Orientation, which have one
// button each. The listeners use the result unchecked, so those three rows must stay in the table.
NotePalette::NoteButton* NotePalette::FindButton(NoteButtonKind kind)
{
    const auto found = std::ranges::find(m_buttons, kind, &NoteButton::kind);
    return found == m_buttons.end() ? nullptr : &*found;
}

void NotePalette::ReleaseAll(NoteButtonKind kind)
{
    for (auto& record : m_buttons) {
        if (record.kind == kind) record.button->SetState(0);
    }
}

void NotePalette::ClearButtons()
{
    // Only the faces are released; the tool's properties keep their values.
    for (auto& record : m_buttons) record.button->SetState(0);
}

void NotePalette::EvCommand(int id)
{
    // Comes before any property is changed, because OnSetCurrentPalette connects the listeners
    // that turn those changes into button faces.
    Host().SetCurrentPalette(this);
    auto* properties = Context().EditSettings().GetCurrentToolProperties();
    if (properties == nullptr) return;
    // The head type and the dot step on from the property's present value and need nothing from a
    // record, so they are dealt with before the lookup.
    if (id == kHeadTypeCommand) {
        properties->SetHeadType(properties->headType == HeadType::Drum ? HeadType::Normal : HeadType::Drum);
        return;
    }
    if (id == kDotCommand) {
        properties->SetDot(CurrentToolProperties::NextDot(properties->dot));
        return;
    }
    const auto* record = FindButton(id);
    if (record == nullptr) return;
    switch (record->kind) {
    case Kind::NoteType:
        // A new note value never keeps the old one's dots.
        properties->SetNoteType(record->noteType);
        // A note built on the note type's announcement can still carry the old dot; the dot's own
        // announcement then builds it again with the right length.
        properties->SetDot(Dot::None);
        break;
    case Kind::SharpOrFlat:
        ChooseSharpOrFlat(*record);
        break;
    case Kind::Accent:
        ChooseAccent(*record);
        break;
    case Kind::Orientation:
        FlipOrientation();
        break;
    // Both have returned above by their command ids, so nothing is left to do here.
    case Kind::Dot:
    case Kind::HeadType:
        break;
    }
}

void NotePalette::ChooseSharpOrFlat(const NoteButton& record)
{
    // Used without a null check: EvCommand, the caller, has already returned if there are no
    // properties.
    auto* properties = Context().EditSettings().GetCurrentToolProperties();
    const SharpOrFlat current = properties->sharpOrFlat;
    // Sharp, double sharp, none; flat, double flat, none; natural, none.
    if (current == record.sharpOrFlat) {
        // For the natural the alternate is None, so a second press clears it.
        properties->SetSharpOrFlat(record.alternateSharpOrFlat);
    } else if (record.alternateSharpOrFlat != SharpOrFlat::None && current == record.alternateSharpOrFlat) {
        // The test against None in this condition is for the natural. With no accidental set, its
        // alternate None would equal the current value, and pressing the button would choose None
        // again instead of the natural.
        properties->SetSharpOrFlat(SharpOrFlat::None);
    } else {
        properties->SetSharpOrFlat(record.sharpOrFlat);
    }
}

void NotePalette::ChooseAccent(const NoteButton& record)
{
    auto* properties = Context().EditSettings().GetCurrentToolProperties();
    // Pressing the accent in force clears it, and pressing another replaces it, so one accent at
    // most is set.
    properties->SetAccent(properties->accent == record.accent ? Accent::None : record.accent);
}

void NotePalette::FlipOrientation()
{
    // The orientation has no setter of its own: it is stored and announced here.
    auto* properties = Context().EditSettings().GetCurrentToolProperties();
    // Any stored value other than Up counts as down, so the first flip from it gives Up.
    const bool up = properties->orientation == static_cast<int>(StemOrientation::Up);
    // Stored before the announcement, because OnOrientation rebuilds the note from the property.
    // The text sent below is the new value, while the flag still holds the old one.
    properties->orientation = static_cast<int>(up ? StemOrientation::Down : StemOrientation::Up);
    Notifier().Notify("CurrentToolProperties.Orientation", up ? "Down" : "Up");
}

void NotePalette::OnSetCurrentPalette(const std::string& name)
{
    Palette::OnSetCurrentPalette(name);
    // Another palette's title, or "" for none, goes no further than the base class.
    if (name != GetTitle()) return;
    // These three steps depend on their order. BuildNotePrototype hands the note to the tool that
    // is current at that moment, so the note tool must be chosen first. With no note value set yet
    // it also relies on OnNoteType hearing the crotchet announced, so the listeners must be
    // connected before it runs.
    Context().Ports().SetCurrentTool(static_cast<int>(MusicToolType::Note));
    ConnectListeners();
    BuildNotePrototype();
}

void NotePalette::ConnectListeners()
{
    // Without this, each return to the palette would add another set of listeners, and every
    // change would build the note several times.
    DropConnections();
    const auto listen = [this](const char* key, void (NotePalette::*handler)(const std::string&)) {
        KeepConnection(Notifier().ConnectKey(std::string("CurrentToolProperties.") + key, false,
                                             [this, handler](const std::string& value) { (this->*handler)(value); }));
    };
    // The keys must match the announced names letter for letter; "Orientation", for one, is sent
    // by FlipOrientation.
    listen("NoteType", &NotePalette::OnNoteType);
    listen("Dot", &NotePalette::OnDot);
    listen("Orientation", &NotePalette::OnOrientation);
    listen("Accent", &NotePalette::OnAccent);
    listen("SharpOrFlat", &NotePalette::OnSharpOrFlat);
    listen("HeadType", &NotePalette::OnHeadType);
}

void NotePalette::OnNoteType(const std::string& value)
{
    const NoteType noteType = NoteTypeFromName(value);
    const auto found = std::ranges::find_if(
        m_buttons, [noteType](const NoteButton& r) { return r.kind == Kind::NoteType && r.noteType == noteType; });
    // Leaving before the release keeps the old button down and the old note in place when a value
    // has no button.
    if (found == m_buttons.end()) return;
    ReleaseAll(Kind::NoteType);
    found->button->SetState(1);
    BuildNotePrototype();
}

void NotePalette::OnDot(const std::string& value)
{
    // The Dot value itself serves as the button's state, so the enum's numbers are tied to the
    // order of the button's faces.
    FindButton(Kind::Dot)->button->SetState(static_cast<int>(DotFromName(value)));
    BuildNotePrototype();
}

void NotePalette::OnOrientation(const std::string& value)
{
    // Up is the resting face; any other name shows the button pressed.
    FindButton(Kind::Orientation)->button->SetState(value == "Up" ? 0 : 1);
    BuildNotePrototype();
}

void NotePalette::OnAccent(const std::string& value)
{
    const Accent accent = AccentFromName(value);
    // None has no button of its own, so it is shown by releasing all the accents.
    if (accent != Accent::None) {
        const auto found = std::ranges::find_if(
            m_buttons, [accent](const NoteButton& r) { return r.kind == Kind::Accent && r.accent == accent; });
        if (found == m_buttons.end()) return;
        ReleaseAll(Kind::Accent);
        found->button->SetState(1);
    } else {
        ReleaseAll(Kind::Accent);
    }
    BuildNotePrototype();
}

void NotePalette::OnSharpOrFlat(const std::string& value)
{
    const SharpOrFlat accidental = AccidentalFromName(value);
    if (accidental != SharpOrFlat::None) {
        const auto isKind = [](const NoteButton& r) { return r.kind == Kind::SharpOrFlat; };
        auto found = std::ranges::find_if(
            m_buttons, [&](const NoteButton& r) { return isKind(r) && r.sharpOrFlat == accidental; });
        // State 1 shows a button's own sign and 2 its alternate. DoubleSharp is no record's own
        // sign, so the first search fails and the second finds the sharp button, which is set to
        // 2.
        int state = 1;
        if (found == m_buttons.end()) {
            found = std::ranges::find_if(
                m_buttons, [&](const NoteButton& r) { return isKind(r) && r.alternateSharpOrFlat == accidental; });
            state = 2;
        }
        if (found == m_buttons.end()) return;
        ReleaseAll(Kind::SharpOrFlat);
        found->button->SetState(state);
    } else {
        ReleaseAll(Kind::SharpOrFlat);
    }
    BuildNotePrototype();
}

void NotePalette::OnHeadType(const std::string& value)
{
    // Any name but "Normal" shows the button pressed.
    FindButton(Kind::HeadType)->button->SetState(value == "Normal" ? 0 : 1);
    BuildNotePrototype();
}

Tick NotePalette::NoteDuration(NoteType noteType, Dot dot, Tick crotchetDuration)
{
    // Multiplying before dividing keeps short values from being rounded to 0. With a crotchet of
    // 480 a quaver is 32 * 480 / 64 = 240; one dot makes it 360 and two dots 420. A note type
    // without a length gives 0.
    Tick duration = NoteValueLength(noteType) * crotchetDuration / NoteValueLength(NoteType::Crotchet);
    if (dot == Dot::Single) duration = duration * 3 / 2;
    if (dot == Dot::Double) duration = duration * 7 / 4;
    return duration;
}

void NotePalette::BuildNotePrototype()
{
    auto* properties = Context().EditSettings().GetCurrentToolProperties();
    if (properties == nullptr) return;
    if (properties->noteType == NoteType::Invalid) {
        // The announcement of the crotchet builds the note.
        properties->SetNoteType(NoteType::Crotchet);
        // OnNoteType has this method run again with the crotchet set, so going on here would offer
        // a second note. The type is no longer Invalid then, which ends the recursion.
        return;
    }
    const Tick duration =
        NoteDuration(properties->noteType, properties->dot, Context().EditSettings().GetCrotchetDuration());
    auto note = objectfactory::MakeNote(PrototypeServices(Context()), duration, properties->orientation, false,
                                        properties->headType, properties->accent, properties->sharpOrFlat, 0);
    // With no current tool the note is let go, and the next announced change builds a new one.
    if (const auto tool = Context().Ports().GetCurrentTool()) tool->PrepareNewObject(note);
}

} // namespace qs
