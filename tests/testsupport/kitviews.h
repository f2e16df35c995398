#pragma once

#include <memory>

namespace qs {
class Beam;
class IMusicObjectView;
class INoteView;
class IPersistable;
class ISelectable;
class ITieable;
class MusicObjectImpl;
class Note;
} // namespace qs

namespace qs::test {

// A kit note as what is read of every note, and as what a selection takes,
// for a test that reads or selects the notes it made without building
// against the notes' class.
[[nodiscard]] const INoteView& NoteView(const std::shared_ptr<Note>& note);
[[nodiscard]] std::shared_ptr<ISelectable> Selectable(const std::shared_ptr<Note>& note);

// Any score object, as a factory, a kit maker or a song's text list hands it
// out, as the view every one answers, as what a song files (its type name,
// key and id) and as what a selection takes; empty for none.
[[nodiscard]] std::shared_ptr<IMusicObjectView> ObjectView(const std::shared_ptr<MusicObjectImpl>& object);
[[nodiscard]] std::shared_ptr<IPersistable> Persistable(const std::shared_ptr<MusicObjectImpl>& object);
[[nodiscard]] std::shared_ptr<ISelectable> Selectable(const std::shared_ptr<MusicObjectImpl>& object);
// What a song files as the score object it is, for a test that hands a sign
// made by a kit maker to a gesture or an edit; empty for a stave, a track or
// anything else that is no score object.
[[nodiscard]] std::shared_ptr<MusicObjectImpl> ScoreObject(const std::shared_ptr<IPersistable>& filed);
// A kit note as what a song files, as the song's queries take it, as what
// connectors join and as the score object the model's helpers take.
[[nodiscard]] std::shared_ptr<IPersistable> Persistable(const std::shared_ptr<Note>& note);
[[nodiscard]] std::shared_ptr<ITieable> Tieable(const std::shared_ptr<Note>& note);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> ScoreObject(const std::shared_ptr<Note>& note);
// A kit beam as the view every score object answers, as what a song files
// and as what its notes link to.
[[nodiscard]] std::shared_ptr<IMusicObjectView> ObjectView(const std::shared_ptr<Beam>& beam);
[[nodiscard]] std::shared_ptr<IPersistable> Persistable(const std::shared_ptr<Beam>& beam);
[[nodiscard]] std::shared_ptr<ITieable> Tieable(const std::shared_ptr<Beam>& beam);

} // namespace qs::test
