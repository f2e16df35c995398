/*
 * Edits a channel pressure event through a dialog. Edit checks that the event may be changed,
 * fills a text record from it, runs the dialog with the conversion back to values, and applies
 * them through the shared ApplyEventEdit. Filling and converting change nothing themselves, so
 * they can be used without a dialog.
 */
#include "qscore/editors/events/channelpressureeditor.h"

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

ChannelPressureArgs FillChannelPressureArgs(const ISong& song, const ControlFlags& flags, const IMusicObjectView& event)
{
    const std::vector<std::uint8_t> bytes = TwoDataBytes(event);
    // Display and reading back must use the same hexadecimal flag: the text "40" means 64 in one
    // base and 40 in the other.
    return {PositionText(song, flags, event.GetTick()), MidiByteText(bytes[0], flags.useHexForMidiEvents),
            TrackComboData(song, event.GetTrack().get())};
}

std::expected<EventEditValues, std::string> ConvertChannelPressureArgs(const ISong& song, const ControlFlags& flags,
                                                                       const ChannelPressureArgs& args,
                                                                       const IMusicObjectView& event)
{
    const auto tick = TickFromPositionText(song, flags, args.beat);
    if (!tick) return std::unexpected(tick.error());
    const auto pressure = ConvertMidiDataByte(args.pressure, flags.useHexForMidiEvents, "Pressure");
    if (!pressure) return std::unexpected(pressure.error());
    // The record has no field for the second byte, so it is taken from the event again. Stored
    // bytes 64 and 5 with 100 typed give 100 and 5. Index 0 exists even for an event without data.
    std::vector<std::uint8_t> bytes = TwoDataBytes(event);
    bytes[0] = *pressure;
    return EventEditValues{*tick, args.track.GetSelection(), bytes};
}

bool ChannelPressureEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    MusicObjectImpl* event = EventOfClass(object, classnumber::kChannelPressure);
    if (event == nullptr || !MayEditEvents(*m_editors.context)) return false;
    const IMusicObjectView& view = EditOf(*event).ObjectView();
    // The event refers to its song weakly; the lock keeps the song alive while the dialog runs.
    const auto song = view.GetSong().lock();
    if (!song) return false;
    const auto flags = m_editors.context->Services().GetControlFlags();
    ChannelPressureArgs args = FillChannelPressureArgs(*song, *flags, view);
    const auto values =
        RunEditorDialog(*m_editors.ui, kChannelPressureDialogId, args, [&](const ChannelPressureArgs& confirmed) {
            return ConvertChannelPressureArgs(*song, *flags, confirmed, view);
        });
    // A cancelled dialog gives no values, and then no undo step is started.
    return values && ApplyEventEdit(*event, *m_editors.notifier, "Edit Channel Pressure", *values);
}

} // namespace qs::dlg
