/*
 * Edits a pitch wheel event through a dialog that shows its two data bytes as separate fields.
 * Edit checks the event and the player, fills the record, runs the dialog and leaves the writing
 * to ApplyEventEdit. Both bytes are replaced from the record, so the conversion needs the song and
 * the flags but not the event.
 */
#include "qscore/editors/events/pitchwheeleditor.h"

#include "qscore/base/classnumbers.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/events/mididatabyte.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

PitchWheelArgs FillPitchWheelArgs(const ISong& song, const ControlFlags& flags, const IMusicObjectView& event)
{
    const std::vector<std::uint8_t> bytes = TwoDataBytes(event);
    const bool hex = flags.useHexForMidiEvents;
    // The low byte goes to the first field and the high byte to the second; swapping them would
    // change the pitch.
    return {PositionText(song, flags, event.GetTick()), MidiByteText(bytes[0], hex), MidiByteText(bytes[1], hex),
            TrackComboData(song, event.GetTrack().get())};
}

std::expected<EventEditValues, std::string> ConvertPitchWheelArgs(const ISong& song, const ControlFlags& flags,
                                                                  const PitchWheelArgs& args)
{
    const auto tick = TickFromPositionText(song, flags, args.beat);
    if (!tick) return std::unexpected(tick.error());
    const bool hex = flags.useHexForMidiEvents;
    const auto low = ConvertMidiDataByte(args.data1, hex, "Data 1");
    // Fields are checked in turn, position, low byte, high byte, and the first failure gives the
    // message.
    if (!low) return std::unexpected(low.error());
    const auto high = ConvertMidiDataByte(args.data2, hex, "Data 2");
    if (!high) return std::unexpected(high.error());
    // Bytes are stored low first, as MIDI sends them. Each carries 7 bits, so 0 and 64 stand for
    // 64 * 128 + 0 = 8192, the wheel's centre.
    return EventEditValues{*tick, args.track.GetSelection(), {*low, *high}};
}

bool PitchWheelEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    MusicObjectImpl* event = EventOfClass(object, classnumber::kPitchWheel);
    // Tested before the event is used, as EventOfClass gives null for a missing object or another
    // kind of event.
    if (event == nullptr || !MayEditEvents(*m_editors.context)) return false;
    const IMusicObjectView& view = EditOf(*event).ObjectView();
    // Holding the song here keeps it alive until the values are applied.
    const auto song = view.GetSong().lock();
    if (!song) return false;
    const auto flags = m_editors.context->Services().GetControlFlags();
    PitchWheelArgs args = FillPitchWheelArgs(*song, *flags, view);
    const auto values = RunEditorDialog(*m_editors.ui, kPitchWheelDialogId, args, [&](const PitchWheelArgs& confirmed) {
        return ConvertPitchWheelArgs(*song, *flags, confirmed);
    });
    return values && ApplyEventEdit(*event, *m_editors.notifier, "Edit Pitch Wheel", *values);
}

} // namespace qs::dlg
