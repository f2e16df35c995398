/*
 * Runs one dialog edit of a system-exclusive event: its position, data bytes and track become text
 * in a record, the dialog shows that record, and a confirmed one is turned back into values and
 * applied to the event. The conversion runs inside the callback handed to the dialog runner, so a
 * refused record carries its reason back there and never reaches the step that changes the event.
 */
#include "qscore/editors/events/sysexeditor.h"

#include "qscore/base/classnumbers.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/events/eventeditorsteps.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr const char* kNumberToSkipKey = "SysEx.NumberToSkip";
constexpr int kDefaultNumberToSkip = 5;

} // namespace

SysExArgs FillSysExArgs(const ISong& song, const ControlFlags& flags, const IMusicObjectView& event, int checksumSkip)
{
    return {PositionText(song, flags, event.GetTick()), SysExMessageText(DataBytes(event)),
            TrackComboData(song, event.GetTrack().get()), checksumSkip};
}

std::expected<SysExEditValues, std::string> ConvertSysExArgs(const ISong& song, const ControlFlags& flags,
                                                             const SysExArgs& args)
{
    // The first failing part decides the reason given: the position, then the message text, then a
    // message without bytes.
    const auto tick = TickFromPositionText(song, flags, args.beat);
    if (!tick) return std::unexpected(tick.error());
    auto message = ParseSysExMessage(args.message);
    if (!message) return std::unexpected(message.error());
    // A message of no bytes is no message: there is nothing to send.
    if (message->empty()) return std::unexpected("The message has no bytes; a message holds at least one");
    // The track goes on as the text shown in its box; this step does not look it up in the song.
    return SysExEditValues{*tick, args.track.GetSelection(), std::move(*message)};
}

bool SysExEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    MusicObjectImpl* event = EventOfClass(object, classnumber::kSysEx);
    // Tested before anything else because the lines below dereference the event.
    if (event == nullptr || !MayEditEvents(*m_editors.context)) return false;
    const IMusicObjectView& view = EditOf(*event).ObjectView();
    // The locked pointer keeps the song alive while the dialog is open, since the callback below
    // uses it by reference.
    const auto song = view.GetSong().lock();
    if (!song) return false;
    const auto flags = m_editors.context->Services().GetControlFlags();
    const auto config = m_editors.context->Services().GetConfig();
    // Without a configuration the count is 5, the same value a fresh SysExArgs starts with.
    const int skip = config ? config->GetInt(kNumberToSkipKey, kDefaultNumberToSkip) : kDefaultNumberToSkip;
    SysExArgs args = FillSysExArgs(*song, *flags, view, skip);
    const auto values = RunEditorDialog(
        *m_editors.ui, kSysExDialogId, args,
        [&](const SysExArgs& confirmed) -> std::expected<EventEditValues, std::string> {
            // ConvertSysExArgs yields this dialog's own value type, which is repacked here into
            // the EventEditValues that ApplyEventEdit takes.
            auto converted = ConvertSysExArgs(*song, *flags, confirmed);
            if (!converted) return std::unexpected(converted.error());
            return EventEditValues{converted->tick, converted->trackName, std::move(converted->message)};
        });
    return values && ApplyEventEdit(*event, *m_editors.notifier, "Edit System Exclusive", *values);
}

} // namespace qs::dlg
