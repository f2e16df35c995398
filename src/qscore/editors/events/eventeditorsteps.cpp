#include "qscore/editors/events/eventeditorsteps.h"

#include "common/actiontype.h"
#include "common/playerstatus.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/eventimpl.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr std::size_t kChannelEventBytes = 2;

} // namespace

EventImpl::Data TwoDataBytes(const EventImpl& event)
{
    EventImpl::Data bytes = event.GetData();
    bytes.resize(kChannelEventBytes, 0);
    return bytes;
}

bool MayEditEvents(const IQSContext& context) { return context.Services().GetPlayerStatus() != PlayerStatus::Playing; }

bool ApplyEventEdit(EventImpl& event, INotifier& notifier, const std::string& caption, const EventEditValues& values)
{
    const auto song = event.GetSong().lock();
    if (!song) return false;
    song->StartNewOperation(caption, ISong::kOpenOperation);
    // The copy is taken even when nothing changes, so the step always restores the event as it was.
    event.BuildUndoObject();
    event.SetTick(values.tick);
    if (!values.trackName.empty()) event.SetTrackFromName(values.trackName);
    event.ApplyEditor(values.data);
    notifier.Notify(ActionType::Refresh, static_cast<const IPersistable*>(&event));
    return true;
}

} // namespace qs::dlg
