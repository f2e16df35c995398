#include "qscore/objects/note.h"

namespace qs {

namespace {

constexpr int kNoteClassNumber = 299;

} // namespace

Note::Note(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
           gsl::not_null<IUndoManager*> undoManager, const std::weak_ptr<Track>& track,
           const std::weak_ptr<Stave>& stave, Tick tick, NotePitch pitch, SharpOrFlat accidental, Tick duration)
    : MusicObjectImpl(context, song, notifier, undoManager, track, stave, tick, pitch, ObjectType::Note, accidental,
                      MusicObjectFlags{}, 0, 0, 0, 0, 0, MusicObjectLinks{}, false),
      m_duration(duration)
{
}

int Note::GetClassNumber() const
{
    return kNoteClassNumber;
}

std::string Note::GetTypeName() const
{
    return "Note";
}

std::shared_ptr<IUndoable> Note::CloneForUndo() const
{
    return std::make_shared<Note>(*this);
}

void Note::BuildUndoObject()
{
    SaveUndoCopy("Note::BuildUndoObject attempting to lock song");
}

void Note::CopyOwnFields(const Note& other)
{
    m_duration = other.m_duration;
    m_patch = other.m_patch;
    m_afterTouches = other.m_afterTouches;
}

void Note::CopyFrom(const IPersistable& other)
{
    CopyOwnFields(dynamic_cast<const Note&>(other));
    MusicObjectImpl::CopyFrom(other);
}

void Note::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Note*>(saved.get()) != nullptr,
                    "Note::RestoreUndoData attempting to lock song");
}

void Note::SetPatch(std::int16_t patch)
{
    if (patch == m_patch) {
        return;
    }
    BuildUndoObject();
    m_patch = patch;
    NotifyRefresh();
}

} // namespace qs
