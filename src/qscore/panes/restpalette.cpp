/*
 * Lets the user choose a value and dots for a rest, and keeps the current tool supplied with the
 * matching rest sign. A click does not press its own button: EvCommand writes the choice to the
 * shared tool properties, and the listeners for those properties press the buttons and build a new
 * prototype. OnSetCurrentPalette joins the listeners when this palette's title is named, after
 * selecting the note tool that is to take the sign.
 */
#include "qscore/panes/restpalette.h"

#include <algorithm>
#include <array>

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

RestPalette::RestPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : Palette(parent, context, notifier, host, "Rests", kToggleCommand)
{
    setObjectName("RestPalette");
    // The dot record must stay last, because DotButton takes the back of the list. Its value is
    // Invalid, so code that searches by value leaves it out by id.
    m_buttons = {
        {nullptr, 2800, 0, 0, 2225, 2226, 0, NoteType::Semibreve},
        {nullptr, 2801, 0, 1, 2227, 2228, 0, NoteType::Minim},
        {nullptr, 2802, 0, 2, 2229, 2230, 0, NoteType::Crotchet},
        {nullptr, 2803, 1, 0, 2231, 2232, 0, NoteType::Quaver},
        {nullptr, 2804, 1, 1, 2233, 2234, 0, NoteType::SemiQuaver},
        {nullptr, 2805, 1, 2, 2235, 2236, 0, NoteType::DemiSemiQuaver},
        {nullptr, 2806, 1, 3, 2237, 2238, 0, NoteType::HemiDemiSemiQuaver},
        {nullptr, kDotCommand, 0, 3, 2123, 2124, 2122, NoteType::Invalid},
    };
    for (auto& record : m_buttons) {
        record.button = AddButton(record.id, ButtonRect(record.column, record.row), record.normalBitmap,
                                  record.pressedBitmap, record.alternateBitmap);
    }
    setFixedSize(GridSize(2, 4));
}

HXJBitButton& RestPalette::DotButton() const { return *m_buttons.back().button; }

void RestPalette::ClearButtons()
{
    for (auto& record : m_buttons) record.button->SetState(0);
}

SymbolIndex RestPalette::GetRestSymbol(NoteType noteType, Dot dot)
{
    using S = SymbolIndex;
    // Rows from the semibreve down to the hemidemisemiquaver; columns by dots.
    static constexpr std::array<std::array<SymbolIndex, 3>, 7> kRests{{
        {S::SEMIBREVEREST, S::D_SEMIBREVEREST, S::DD_SEMIBREVEREST},
        {S::MINIMREST, S::D_MINIMREST, S::DD_MINIMREST},
        {S::CROTCHETREST, S::D_CROTCHETREST, S::DD_CROTCHETREST},
        {S::QUAVERREST, S::D_QUAVERREST, S::DD_QUAVERREST},
        {S::SQUAVERREST, S::D_SQUAVERREST, S::DD_SQUAVERREST},
        {S::DSQUAVERREST, S::D_DSQUAVERREST, S::DD_DSQUAVERREST},
        {S::HDSQUAVERREST, S::D_HDSQUAVERREST, S::DD_HDSQUAVERREST},
    }};
    // The rows count down from the semibreve: the crotchet, two below it, gives row 2. This needs
    // the seven values to be consecutive in NoteType, with longer values higher.
    const int row = static_cast<int>(NoteType::Semibreve) - static_cast<int>(noteType);
    const int column = static_cast<int>(dot);
    // A value longer than a semibreve gives a negative row, so the bounds are tested before the
    // casts, which would turn it into a huge index.
    if (row < 0 || row >= static_cast<int>(kRests.size()) || column < 0 || column > 2) return S::CROTCHETREST;
    return kRests[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void RestPalette::EvCommand(int id)
{
    // Becoming current selects the note tool and follows the properties; the
    // listeners press the buttons.
    Host().SetCurrentPalette(this);
    auto* properties = Context().EditSettings().GetCurrentToolProperties();
    if (properties == nullptr) return;
    if (id == kDotCommand) {
        properties->SetDot(CurrentToolProperties::NextDot(properties->dot));
        return;
    }
    const auto found = std::ranges::find(m_buttons, id, &RestButton::id);
    if (found == m_buttons.end()) return;
    properties->SetNoteType(found->value);
    // A newly picked value starts undotted: a minim picked after a dotted crotchet is a plain
    // minim.
    properties->SetDot(Dot::None);
}

void RestPalette::OnSetCurrentPalette(const std::string& name)
{
    Palette::OnSetCurrentPalette(name);
    if (name != GetTitle()) return;
    Context().Ports().SetCurrentTool(static_cast<int>(MusicToolType::Note));
    // Without this, becoming current a second time would leave two listeners on each key.
    DropConnections();
    KeepConnection(Notifier().ConnectKey("CurrentToolProperties.NoteType", false,
                                         [this](const std::string& value) { OnNoteType(value); }));
    KeepConnection(
        Notifier().ConnectKey("CurrentToolProperties.Dot", false, [this](const std::string& value) { OnDot(value); }));
    // The tool has just been selected and needs a sign even if no property changes.
    BuildRestPrototype();
}

void RestPalette::OnNoteType(const std::string& value)
{
    const NoteType noteType = NoteTypeFromName(value);
    // An Invalid value would match the dot record if its id were not excluded. A value without a
    // button leaves the buttons and the prototype as they were.
    const auto found = std::ranges::find_if(
        m_buttons, [noteType](const RestButton& r) { return r.id != kDotCommand && r.value == noteType; });
    if (found == m_buttons.end()) return;
    for (auto& record : m_buttons) {
        if (record.id != kDotCommand) record.button->SetState(0);
    }
    found->button->SetState(1);
    BuildRestPrototype();
}

void RestPalette::OnDot(const std::string& value)
{
    // The number of the Dot value is the button's state, so this button can show more than pressed
    // and released.
    DotButton().SetState(static_cast<int>(DotFromName(value)));
    BuildRestPrototype();
}

void RestPalette::BuildRestPrototype()
{
    const auto* properties = Context().EditSettings().GetCurrentToolProperties();
    if (properties == nullptr) return;
    const SymbolIndex glyph = GetRestSymbol(properties->noteType, properties->dot);
    auto rest = markingfactory::MakeOrnament(PrototypeServices(Context()), static_cast<int>(glyph));
    if (const auto tool = Context().Ports().GetCurrentTool()) tool->PrepareNewObject(rest);
}

} // namespace qs
