#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "qscleancore/symbolindex.h"

namespace qs {
class ClefSpacing;
class Beam;
class IMusicObjectView;
class INoteView;
class IPersistable;
class ISelectable;
class ITieable;
class MusicObjectImpl;
class Note;
struct ScoreServices;
} // namespace qs

namespace qs::test {

struct TestObjectPlace;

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

// What the kit hands out (notes, clefs, beams, staves, test objects) as the
// interfaces every score object answers, for a test that hands its objects on
// to the page, the song, a selection or a beam's scan and reads them back
// without building against their classes. Defined for the kit's kinds, the
// signs the markings fixture files, rests and what the object factories make.
template <typename Kind>
[[nodiscard]] std::shared_ptr<IMusicObjectView> ObjectOf(const std::shared_ptr<Kind>& object);
// Any filed object as the view; empty for what is no score object.
[[nodiscard]] std::shared_ptr<IMusicObjectView> ObjectOf(const std::shared_ptr<IPersistable>& object);
template <typename Kind>
[[nodiscard]] std::shared_ptr<IPersistable> PersistableOf(const std::shared_ptr<Kind>& object);
template <typename Kind>
[[nodiscard]] std::shared_ptr<ISelectable> SelectableOf(const std::shared_ptr<Kind>& object);
template <typename Kind>
[[nodiscard]] std::shared_ptr<ITieable> TieableOf(const std::shared_ptr<Kind>& object);

// What the layout reads of a clef; std::invalid_argument for another kind.
[[nodiscard]] const ClefSpacing& ClefSpacingOf(const IMusicObjectView& clef);

// A test score object as the view every object answers.
[[nodiscard]] std::shared_ptr<IMusicObjectView> MakeTestObject(const ScoreServices& services,
                                                               const TestObjectPlace& place);
// A test score object that carries a MIDI event's data bytes and sign, as an
// event's parts read them.
[[nodiscard]] std::shared_ptr<IMusicObjectView> MakeTestEvent(const ScoreServices& services,
                                                              std::vector<std::uint8_t> data, SymbolIndex sign);

// Edits that a copy, a reader or a change of kind makes to any score object.
void SetObjectId(IMusicObjectView& object, int id);
void SetObjectVisible(IMusicObjectView& object, bool isVisible);
void SetObjectXAdjust(IMusicObjectView& object, int xAdjust);
// Only for a test score object: whether a change to it lays the page out again.
void SetStaveAttribute(IMusicObjectView& object, bool isStaveAttribute);

} // namespace qs::test
