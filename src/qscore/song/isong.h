#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/barbeattick.h"
#include "common/geom/size.h"
#include "common/musictypes.h"
#include "common/objecttype.h"
#include "common/outputdevicetype.h"
#include "qscore/base/doubledotted.h"
#include "qscore/base/ipersistable.h"
#include "qscore/base/objectlist.h"
#include "qscore/base/songsettings.h"
#include "qscore/context/recordpatchmap.h"
#include "qscore/objects/notelengthmode.h"
#include "qscore/song/shoulddelete.h"

namespace qs {

struct DeltaKeySig;
struct LyricEditData;
struct NoteEditTerms;
struct QuantiseSettings;
struct SelectFilter;
struct SmartQuantiseProps;
enum class TransposeType : int;
namespace data {
struct CompressArgs;
struct EditSelectedArgs;
} // namespace data
class ISelectList;
class MusicObjectImpl;
class SongMarkers;
class Triplet;
struct SongNumbering;
class Stave;
class Track;

enum class TieWarning : int;
enum class BeamWarning : int;

using StaveVector = std::vector<std::shared_ptr<Stave>>;
using TrackVector = std::vector<std::shared_ptr<Track>>;
using TextList = std::vector<std::shared_ptr<MusicObjectImpl>>;

// Measures a text in logical page units for the page display pass.
using TextMeasure = std::function<geom::Size<int>(const std::string&)>;

// The MIDI pitches a track's notes use; hasValue is false for a track without notes.
struct TrackPitchRange {
    bool hasValue{false};
    MidiPitch highest{0};
    MidiPitch lowest{0};
};

// The song document as the rest of the program sees it: its lists, objects by
// id, selection and the operations that open undo steps.
class ISong : public IPersistable {
public:
    ~ISong() override = default;

    [[nodiscard]] virtual std::shared_ptr<const IPersistable> GetObjectById(int id) const = 0;
    // Modes of StartNewOperation: an undoable step under the caption, or a
    // fresh start that forgets the undo history. Any other mode only moves the
    // operation count on.
    static constexpr int kOpenOperation = 1;
    static constexpr int kForgetHistory = 2;
    virtual void StartNewOperation(const std::string& caption, int mode) = 0;
    [[nodiscard]] virtual const SongNumbering& GetNumbering() const = 0;
    [[nodiscard]] virtual SongNumbering& GetNumbering() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void ClearUndo() = 0;
    virtual void NextOperation() = 0;

    virtual void SelectAll() = 0;
    virtual void DeselectAll() = 0;
    virtual void SelectSpecial(const SelectFilter& filter) = 0;
    virtual void SelectStave(const std::shared_ptr<Stave>& stave) = 0;
    virtual void DeselectStave(const std::shared_ptr<Stave>& stave) = 0;
    virtual void ClearSelectionMarks() = 0;
    virtual void MarkSelectedTracksAndStaves() = 0;
    virtual void MarkTracksOfSelection() = 0;
    virtual void UnmarkTracksOfSelection() = 0;
    virtual void MarkStavesOfSelection() = 0;
    virtual void UnmarkStavesOfSelection() = 0;

    [[nodiscard]] virtual bool IsInSong(const std::shared_ptr<const IPersistable>& object) const = 0;
    virtual void AddToList(const std::shared_ptr<const IPersistable>& object, ShouldDelete shouldDelete) = 0;
    virtual void AddToList(const std::shared_ptr<const IPersistable>& object) = 0;
    // Files an object as an undoable step of its own under the caption: the
    // step opens, the object is filed as AddToList files it, and the step
    // ends. An object that a tick-keyed list takes as itself is announced
    // once its step has ended, and that one notice also tells the step's end
    // (IUndo::EndStepUntold); any other filing ends its step as EndStep does.
    virtual void FileAsStep(const std::shared_ptr<const IPersistable>& object, const std::string& caption) = 0;
    virtual void DetachFromList(const std::shared_ptr<const IPersistable>& object, ShouldDelete shouldDelete) = 0;
    // Takes a filed object out of its list, recording paused, while a value
    // its key depends on changes, as DetachFromList does without deleting
    // it; false, and nothing done, when the song does not hold it. FileAgain
    // then files it under its new key as AddToList does. While the song
    // shifts a great many objects at once, it files them all again together
    // once they have moved, the list standing as if each had gone in turn.
    virtual bool TakeOutToRefile(const std::shared_ptr<const IPersistable>& object) = 0;
    virtual void FileAgain(const std::shared_ptr<const IPersistable>& object) = 0;
    // Files an object of the note or extras list again under its key once its
    // tick or pitch changed: the object stays the same entry of the song, so
    // nothing is announced, nothing recorded for undo and the selection keeps
    // it. False when no such list holds it.
    virtual bool Refile(const std::shared_ptr<const IPersistable>& object) = 0;
    static constexpr int kNoPlace = -1;
    static constexpr int kLastOfItsKey = 0;
    // Where the object stands among the entries of its key in its
    // tick-keyed list: the id of the object filed right after it under the
    // same key, kLastOfItsKey when none is, kNoPlace when no such list holds it.
    [[nodiscard]] virtual int PlaceInList(const IPersistable& object) const = 0;
    // The tick-keyed list of a list kind, or null for kinds that are not
    // kept in one.
    [[nodiscard]] virtual const ObjectList* KeyedList(int listType) const = 0;
    // Puts a filed object back at such a place, as the same entry: nothing is
    // announced or recorded and the selection keeps it. A follower that no
    // longer stands under the object's key leaves it where it is.
    virtual void MoveToPlace(const IPersistable& object, int place) = 0;

    // Joining the selected notes. Tie, slur and beam open one undo step each;
    // making and removing a tuplet record in the step their caller opened.
    // inverted 1 flips the new connector to the other side of its notes.
    virtual bool TupletiseSelected(int unused, const std::shared_ptr<Triplet>& prototype, ISelectList& list,
                                   int inverted, const std::function<bool(TieWarning)>& onWarning) = 0;
    virtual bool RemoveTuplet(const std::shared_ptr<MusicObjectImpl>& left,
                              const std::shared_ptr<MusicObjectImpl>& right) = 0;
    virtual void TieSelectedNotes(int inverted, const std::function<bool(TieWarning)>& onWarning) = 0;
    virtual void SlurSelectedNotes(int inverted, const std::function<bool(TieWarning)>& onWarning) = 0;
    virtual void BeamSelectedNotes(int inverted, const std::function<bool(BeamWarning)>& onWarning) = 0;

    [[nodiscard]] virtual int CountObjectsOnStave(const std::shared_ptr<Stave>& stave) const = 0;
    [[nodiscard]] virtual int CountObjectsOnTrack(const std::shared_ptr<Track>& track) const = 0;
    [[nodiscard]] virtual int CountObjectsOfType(ObjectType type, const std::shared_ptr<Stave>& stave,
                                                 const std::shared_ptr<Track>& track) const = 0;
    [[nodiscard]] virtual int CountObjectsOfType(ObjectType type, const std::shared_ptr<Track>& track) const = 0;
    [[nodiscard]] virtual int CountObjectsOfType(ObjectType type, const std::shared_ptr<Stave>& stave) const = 0;
    [[nodiscard]] virtual int CountObjectsOfType(ObjectType type) const = 0;
    [[nodiscard]] virtual int CountPlayableOnStave(const std::shared_ptr<Stave>& stave) const = 0;
    [[nodiscard]] virtual int CountPlayableOnTrack(const std::shared_ptr<Track>& track) const = 0;
    [[nodiscard]] virtual int SelectListSize() const = 0;
    [[nodiscard]] virtual Tick GetSongEnd() const = 0;
    [[nodiscard]] virtual Tick GetNotesEnd() const = 0;
    [[nodiscard]] virtual Tick GetSongEndWithMarkers() const = 0;
    [[nodiscard]] virtual std::optional<Tick> GetFirstTick() const = 0;
    [[nodiscard]] virtual Tick GetSelectionStartTick() const = 0;
    [[nodiscard]] virtual TrackPitchRange GetTrackPitchRange(const std::shared_ptr<Track>& track) const = 0;

    [[nodiscard]] virtual const ObjectList& GetGlobalList() const = 0;
    [[nodiscard]] virtual ObjectList& GetGlobalList() = 0;
    [[nodiscard]] virtual const StaveVector& GetStaves() const = 0;
    [[nodiscard]] virtual StaveVector& GetStaves() = 0;
    // A stave tells its song that its name or number changed, for the index
    // the song keeps of its staves; a stave not in the song changes nothing.
    virtual void StaveRenamed(const Stave& stave, const std::string& before) = 0;
    virtual void StaveRenumbered(const Stave& stave, int before) = 0;
    [[nodiscard]] virtual const TrackVector& GetTracks() const = 0;
    [[nodiscard]] virtual TrackVector& GetTracks() = 0;
    [[nodiscard]] virtual std::weak_ptr<Track> GetCurrentTrack() const = 0;
    virtual void SetCurrentTrack(const std::shared_ptr<Track>& track) = 0;
    [[nodiscard]] virtual const ObjectList& GetNoteList() const = 0;
    [[nodiscard]] virtual ObjectList& GetNoteList() = 0;
    [[nodiscard]] virtual const ObjectList& GetExtrasList() const = 0;
    [[nodiscard]] virtual ObjectList& GetExtrasList() = 0;
    [[nodiscard]] virtual const ObjectList& GetKeySigList() const = 0;
    [[nodiscard]] virtual ObjectList& GetKeySigList() = 0;
    [[nodiscard]] virtual const TextList& GetTextList() const = 0;
    [[nodiscard]] virtual TextList& GetTextList() = 0;
    [[nodiscard]] virtual const ISelectList& GetSelectList() const = 0;
    [[nodiscard]] virtual ISelectList& GetSelectList() = 0;
    [[nodiscard]] virtual Tick GetCrotchetDuration() const = 0;
    // The settings the song holds beside its music; the context shows those
    // of its current song, which is what drawing and editing read and what
    // the writers store.
    [[nodiscard]] virtual const SongSettings& GetSettings() const = 0;
    [[nodiscard]] virtual SongSettings& GetSettings() = 0;
    [[nodiscard]] virtual const SongMarkers& GetMarkers() const = 0;
    [[nodiscard]] virtual SongMarkers& GetMarkers() = 0;

    // --- editing the selection; each command the user starts is one undo step ---
    // Asked with the question text before notes leave partly selected
    // connectors; true goes on.
    using Confirm = std::function<bool(const std::string&)>;
    virtual void Quantise(const QuantiseSettings& settings, DoubleDotted doubleDotted) = 0;
    virtual void EditSelected(const data::EditSelectedArgs* args, const NoteEditTerms& terms,
                              const Confirm& confirmDetach) = 0;
    // The caller opens the undo step; the page is laid out again when lyrics were selected.
    virtual void EditSelectedLyrics(const LyricEditData& data) = 0;
    // Every lyric of the song takes the height of the earliest.
    virtual void AlignLyrics() = 0;
    // The connectors of the selected notes checked again after an edit.
    virtual void AutoBeamSelected() = 0;
    // The automatic layout's passes; they open no undo step of their own.
    virtual void AudioQuantiseSelected(const SmartQuantiseProps* props, Tick crotchet) = 0;
    virtual void VisualQuantiseSelected(const SmartQuantiseProps* props, Tick crotchet) = 0;
    // Nothing when the selection cannot move by them (WhySelectionStays).
    virtual void Shift(int bars, int beats) = 0;
    // Why the selection would stay where it is, moved by the relative
    // position (Shift, Edit Selected's beat) or to the absolute one: a time
    // signature it holds would land inside a bar, or nothing in it can go
    // that way. Empty when it can move.
    [[nodiscard]] virtual std::optional<std::string> WhySelectionStays(const BarBeatTick& position) const = 0;
    // From the start tick (the page's current position) on the stave, or on
    // every stave when it is empty.
    virtual void DeleteRegion(Tick start, const BarBeatTick& length, const std::shared_ptr<Stave>& stave) = 0;
    // False, with nothing changed, when the region would carry music past the
    // last tick a song holds.
    [[nodiscard]] virtual bool InsertRegion(Tick start, const BarBeatTick& length,
                                            const std::shared_ptr<Stave>& stave) = 0;
    // The caller opens the undo step.
    virtual void Compress(const data::CompressArgs& args, DoubleDotted doubleDotted) = 0;
    virtual void Transpose(const DeltaKeySig& delta, bool transposeKeySignatures, TransposeType type) = 0;
    // Each patch is sent where the table sends it (the record-patch list).
    virtual void TranslatePatches(const RecordPatchMap& table) = 0;
};

} // namespace qs
