/*
 * Holds the steps the event editors share: checking that an object may be edited, reading its data
 * bytes, and writing confirmed values back. An editor calls EventOfClass and MayEditEvents before
 * its dialog and ApplyEventEdit after it.
 */
#include "qscore/editors/events/eventeditorsteps.h"

#include "common/actiontype.h"
#include "common/playerstatus.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/ieventedit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr std::size_t kChannelEventBytes = 2;

} // namespace

std::vector<std::uint8_t> TwoDataBytes(const IMusicObjectView& event)
{
    std::vector<std::uint8_t> bytes = DataBytes(event);
    // Lets callers index bytes 0 and 1 without a size check: no data gives 0, 0, a lone 7 gives 7,
    // 0, and 1, 2, 3 gives 1, 2.
    bytes.resize(kChannelEventBytes, 0);
    return bytes;
}

std::vector<std::uint8_t> DataBytes(const IMusicObjectView& event)
{
    const auto* data = dynamic_cast<const IEventData*>(&event);
    return data != nullptr ? data->GetData() : std::vector<std::uint8_t>{};
}

MusicObjectImpl* EventOfClass(const std::shared_ptr<MusicObjectImpl>& object, int classNumber)
{
    if (!object || KindEditOf<IEventEdit>(*object) == nullptr) return nullptr;
    // The returned pointer does not own the object; the caller's shared pointer must outlive it.
    return EditOf(*object).ObjectView().GetClassNumber() == classNumber ? object.get() : nullptr;
}

bool MayEditEvents(const IQSContext& context) { return context.Services().GetPlayerStatus() != PlayerStatus::Playing; }

bool ApplyEventEdit(MusicObjectImpl& object, INotifier& notifier, const std::string& caption,
                    const EventEditValues& values)
{
    auto* event = KindEditOf<IEventEdit>(object);
    IMusicObjectEdit& edit = EditOf(object);
    const auto song = edit.ObjectView().GetSong().lock();
    if (event == nullptr || !song) return false;
    // Opened only after both checks, so a refused edit leaves no empty step.
    song->StartNewOperation(caption, ISong::kOpenOperation);
    // The copy is taken even when nothing changes, so the step always restores the event as it was.
    edit.BuildUndoObject();
    // The setters must follow the copy, which has to hold the old position, track and bytes.
    edit.SetTick(values.tick);
    if (!values.trackName.empty()) edit.SetTrackFromName(values.trackName);
    event->ApplyEditor(values.data);
    notifier.Notify(ActionType::Refresh, &edit.Persistable());
    return true;
}

} // namespace qs::dlg
