#include "testsupport/kitviews.h"

#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"

namespace qs::test {

const INoteView& NoteView(const std::shared_ptr<Note>& note) { return *note; }

std::shared_ptr<ISelectable> Selectable(const std::shared_ptr<Note>& note) { return note; }

std::shared_ptr<IMusicObjectView> ObjectView(const std::shared_ptr<MusicObjectImpl>& object) { return object; }

std::shared_ptr<IPersistable> Persistable(const std::shared_ptr<MusicObjectImpl>& object) { return object; }

std::shared_ptr<ISelectable> Selectable(const std::shared_ptr<MusicObjectImpl>& object) { return object; }

std::shared_ptr<MusicObjectImpl> ScoreObject(const std::shared_ptr<IPersistable>& filed)
{
    return std::dynamic_pointer_cast<MusicObjectImpl>(filed);
}

std::shared_ptr<IPersistable> Persistable(const std::shared_ptr<Note>& note) { return note; }

std::shared_ptr<ITieable> Tieable(const std::shared_ptr<Note>& note) { return note; }

std::shared_ptr<MusicObjectImpl> ScoreObject(const std::shared_ptr<Note>& note) { return note; }

std::shared_ptr<IMusicObjectView> ObjectView(const std::shared_ptr<Beam>& beam) { return beam; }

std::shared_ptr<IPersistable> Persistable(const std::shared_ptr<Beam>& beam) { return beam; }

std::shared_ptr<ITieable> Tieable(const std::shared_ptr<Beam>& beam) { return beam; }

} // namespace qs::test
