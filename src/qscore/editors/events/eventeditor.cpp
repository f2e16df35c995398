/*
 * Edits a MIDI controller event through a dialog. Edit refuses wrong objects and a playing song,
 * gives an event without a track the current one, then fills the record, runs the dialog and
 * applies the converted values. The controller travels as a list index throughout:
 * ControllerComboData places each controller at its own number, and ConvertMidiEventArgs takes the
 * index back as the data byte.
 */
#include "qscore/editors/events/eventeditor.h"

#include "qscore/base/classnumbers.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/editors/events/mididatabyte.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/itieable.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs::dlg {

namespace {

// MIDI controller numbers are 7-bit, 0 to 127.
constexpr int kControllerCount = 128;

// Makes 128 entries however many names there are, because the index must equal the controller
// number. With 100 names, entries 100 to 127 show their numbers; names past the 128th are ignored.
// A selected number above 127 marks no entry.
ComboBoxData ControllerComboData(const std::vector<std::string>& names, int selected)
{
    ComboBoxData data;
    for (int i = 0; i < kControllerCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        data.AddString(index < names.size() ? names[index] : std::to_string(i), i == selected);
    }
    return data;
}

} // namespace

MidiEventArgs FillMidiEventArgs(const ISong& song, const ControlFlags& flags,
                                const std::vector<std::string>& controllerNames, const IMusicObjectView& event)
{
    const std::vector<std::uint8_t> bytes = TwoDataBytes(event);
    // Byte 0 is the controller and byte 1 its value; ConvertMidiEventArgs writes them back in the
    // same order.
    return {PositionText(song, flags, event.GetTick()), MidiByteText(bytes[1], flags.useHexForMidiEvents),
            TrackComboData(song, event.GetTrack().get()), ControllerComboData(controllerNames, bytes[0])};
}

std::expected<EventEditValues, std::string> ConvertMidiEventArgs(const ISong& song, const ControlFlags& flags,
                                                                 const MidiEventArgs& args)
{
    const auto tick = TickFromPositionText(song, flags, args.beat);
    if (!tick) return std::unexpected(tick.error());
    // Tested before the index is narrowed to a byte, where -1 for no choice would turn into 255.
    if (args.event.selIndex < 0 || args.event.selIndex >= kControllerCount)
        return std::unexpected(std::string("Choose the controller"));
    const auto value = ConvertMidiDataByte(args.value, flags.useHexForMidiEvents, "Value");
    if (!value) return std::unexpected(value.error());
    // Both bytes come from the dialog, so unlike channel pressure the conversion does not need the
    // stored event.
    return EventEditValues{*tick, args.track.GetSelection(), {static_cast<std::uint8_t>(args.event.selIndex), *value}};
}

bool EventEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    MusicObjectImpl* event = EventOfClass(object, classnumber::kEvent);
    if (event == nullptr || !MayEditEvents(*m_editors.context)) return false;
    const IMusicObjectView& view = EditOf(*event).ObjectView();
    // The song is needed for the position text and the track list, so an event outside any song is
    // not edited.
    const auto song = view.GetSong().lock();
    if (!song) return false;
    // Before the lists are filled, and kept when the dialog is cancelled.
    if (auto* links = KindEditOf<ITieable>(*event); links != nullptr && !view.GetTrack())
        links->SetTrack(song->GetCurrentTrack().lock());
    const auto flags = m_editors.context->Services().GetControlFlags();
    MidiEventArgs args = FillMidiEventArgs(*song, *flags, m_editors.context->SupportLists().GetControlList(), view);
    const auto values = RunEditorDialog(*m_editors.ui, kMidiEventDialogId, args, [&](const MidiEventArgs& confirmed) {
        return ConvertMidiEventArgs(*song, *flags, confirmed);
    });
    // ApplyEventEdit runs only with confirmed values. A track assigned above is outside the undo
    // step it opens.
    return values && ApplyEventEdit(*event, *m_editors.notifier, "Edit MIDI Event", *values);
}

} // namespace qs::dlg
