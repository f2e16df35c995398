#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gsl/gsl>

#include "qscore/layout/staveindex.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs {

namespace bl {
enum class FilingNotice : bool;
} // namespace bl

class ControlFlagsStore;
class IConfig;
class INotifier;
class IScoreSettings;
class IUndoManager;

// The song document: owns the staves, tracks and score objects of one piece,
// the selection, the numbering settings, the song's settings (staff space,
// page, fonts, texts) and the play and record markers.
class Song final : public ISong, public std::enable_shared_from_this<Song> {
public:
    Song(INotifier* notifier, IUndoManager* undoManager, const IConfig& config, Tick crotchetDuration,
         const ControlFlagsStore* controlFlags = nullptr, const IScoreSettings* scoreSettings = nullptr);
    ~Song() override;
    Song(const Song&) = delete;
    Song& operator=(const Song&) = delete;

    // IPersistable: the song is the root and is never filed anywhere.
    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] ObjectType GetObjectType() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] unsigned GetKey() const override;
    [[nodiscard]] bool IsSameObject(const IPersistable& other) const override;
    [[nodiscard]] int GetId() const override;
    void SetId(int id) override;
    [[nodiscard]] int GetLastOpCount() const override;
    void NotifyRemoved() const override;
    [[nodiscard]] bool IsLastOpCount(int opCount) const override;

    [[nodiscard]] std::shared_ptr<const IPersistable> GetObjectById(int id) const override;
    void StartNewOperation(const std::string& caption, int mode) override;
    [[nodiscard]] const SongNumbering& GetNumbering() const override;
    [[nodiscard]] SongNumbering& GetNumbering() override;
    void Undo() override;
    void Redo() override;
    void ClearUndo() override;
    void NextOperation() override;

    void SelectAll() override;
    void DeselectAll() override;
    void SelectSpecial(const SelectFilter& filter) override;
    void SelectStave(const std::shared_ptr<Stave>& stave) override;
    void DeselectStave(const std::shared_ptr<Stave>& stave) override;
    void ClearSelectionMarks() override;
    void MarkSelectedTracksAndStaves() override;
    void MarkTracksOfSelection() override;
    void UnmarkTracksOfSelection() override;
    void MarkStavesOfSelection() override;
    void UnmarkStavesOfSelection() override;

    [[nodiscard]] bool IsInSong(const std::shared_ptr<const IPersistable>& object) const override;
    void AddToList(const std::shared_ptr<const IPersistable>& object, ShouldDelete shouldDelete) override;
    void AddToList(const std::shared_ptr<const IPersistable>& object) override;
    void FileAsStep(const std::shared_ptr<const IPersistable>& object, const std::string& caption) override;
    void DetachFromList(const std::shared_ptr<const IPersistable>& object, ShouldDelete shouldDelete) override;
    bool TakeOutToRefile(const std::shared_ptr<const IPersistable>& object) override;
    void FileAgain(const std::shared_ptr<const IPersistable>& object) override;
    bool Refile(const std::shared_ptr<const IPersistable>& object) override;
    [[nodiscard]] int PlaceInList(const IPersistable& object) const override;
    [[nodiscard]] const ObjectList* KeyedList(int listType) const override;
    void MoveToPlace(const IPersistable& object, int place) override;

    bool TupletiseSelected(int unused, const std::shared_ptr<Triplet>& prototype, ISelectList& list, int inverted,
                           const std::function<bool(TieWarning)>& onWarning) override;
    bool RemoveTuplet(const std::shared_ptr<MusicObjectImpl>& left,
                      const std::shared_ptr<MusicObjectImpl>& right) override;
    void TieSelectedNotes(int inverted, const std::function<bool(TieWarning)>& onWarning) override;
    void SlurSelectedNotes(int inverted, const std::function<bool(TieWarning)>& onWarning) override;
    void BeamSelectedNotes(int inverted, const std::function<bool(BeamWarning)>& onWarning) override;

    [[nodiscard]] int CountObjectsOnStave(const std::shared_ptr<Stave>& stave) const override;
    [[nodiscard]] int CountObjectsOnTrack(const std::shared_ptr<Track>& track) const override;
    [[nodiscard]] int CountObjectsOfType(ObjectType type, const std::shared_ptr<Stave>& stave,
                                         const std::shared_ptr<Track>& track) const override;
    [[nodiscard]] int CountObjectsOfType(ObjectType type, const std::shared_ptr<Track>& track) const override;
    [[nodiscard]] int CountObjectsOfType(ObjectType type, const std::shared_ptr<Stave>& stave) const override;
    [[nodiscard]] int CountObjectsOfType(ObjectType type) const override;
    [[nodiscard]] int CountPlayableOnStave(const std::shared_ptr<Stave>& stave) const override;
    [[nodiscard]] int CountPlayableOnTrack(const std::shared_ptr<Track>& track) const override;
    [[nodiscard]] int SelectListSize() const override;
    [[nodiscard]] Tick GetSongEnd() const override;
    [[nodiscard]] Tick GetNotesEnd() const override;
    [[nodiscard]] Tick GetSongEndWithMarkers() const override;
    [[nodiscard]] std::optional<Tick> GetFirstTick() const override;
    [[nodiscard]] Tick GetSelectionStartTick() const override;
    [[nodiscard]] TrackPitchRange GetTrackPitchRange(const std::shared_ptr<Track>& track) const override;

    [[nodiscard]] const ObjectList& GetGlobalList() const override { return m_globalList; }
    [[nodiscard]] ObjectList& GetGlobalList() override { return m_globalList; }
    [[nodiscard]] const StaveVector& GetStaves() const override { return m_staves; }
    [[nodiscard]] StaveVector& GetStaves() override { return m_staves; }
    void StaveRenamed(const Stave& stave, const std::string& before) override;
    void StaveRenumbered(const Stave& stave, int before) override;
    [[nodiscard]] const TrackVector& GetTracks() const override { return m_tracks; }
    [[nodiscard]] TrackVector& GetTracks() override { return m_tracks; }
    [[nodiscard]] std::weak_ptr<Track> GetCurrentTrack() const override { return m_currentTrack; }
    void SetCurrentTrack(const std::shared_ptr<Track>& track) override;
    [[nodiscard]] const ObjectList& GetNoteList() const override { return m_noteList; }
    [[nodiscard]] ObjectList& GetNoteList() override { return m_noteList; }
    [[nodiscard]] const ObjectList& GetExtrasList() const override { return m_extrasList; }
    [[nodiscard]] ObjectList& GetExtrasList() override { return m_extrasList; }
    [[nodiscard]] const ObjectList& GetKeySigList() const override { return m_keySigList; }
    [[nodiscard]] ObjectList& GetKeySigList() override { return m_keySigList; }
    [[nodiscard]] const TextList& GetTextList() const override { return m_textList; }
    [[nodiscard]] TextList& GetTextList() override { return m_textList; }
    [[nodiscard]] const ISelectList& GetSelectList() const override { return *m_selectList; }
    [[nodiscard]] ISelectList& GetSelectList() override { return *m_selectList; }
    [[nodiscard]] Tick GetCrotchetDuration() const override { return m_crotchetDuration; }
    [[nodiscard]] const SongSettings& GetSettings() const override { return m_settings; }
    [[nodiscard]] SongSettings& GetSettings() override { return m_settings; }
    [[nodiscard]] const SongMarkers& GetMarkers() const override { return *m_markers; }
    [[nodiscard]] SongMarkers& GetMarkers() override { return *m_markers; }

    void Quantise(const QuantiseSettings& settings, DoubleDotted doubleDotted) override;
    void EditSelected(const data::EditSelectedArgs* args, const NoteEditTerms& terms,
                      const Confirm& confirmDetach) override;
    void EditSelectedLyrics(const LyricEditData& data) override;
    void AlignLyrics() override;
    void AutoBeamSelected() override;
    void AudioQuantiseSelected(const SmartQuantiseProps* props, Tick crotchet) override;
    void VisualQuantiseSelected(const SmartQuantiseProps* props, Tick crotchet) override;
    void Shift(int bars, int beats) override;
    [[nodiscard]] std::optional<std::string> WhySelectionStays(const BarBeatTick& position) const override;
    void DeleteRegion(Tick start, const BarBeatTick& length, const std::shared_ptr<Stave>& stave) override;
    [[nodiscard]] bool InsertRegion(Tick start, const BarBeatTick& length,
                                    const std::shared_ptr<Stave>& stave) override;
    void Compress(const data::CompressArgs& args, DoubleDotted doubleDotted) override;
    void Transpose(const DeltaKeySig& delta, bool transposeKeySignatures, TransposeType type) override;
    void TranslatePatches(const RecordPatchMap& table) override;

private:
    // The score objects of the selection, copied so that the edit may change the selection.
    [[nodiscard]] std::vector<std::shared_ptr<MusicObjectImpl>> SelectedScoreObjects() const;
    // The selected objects that a move in time takes: those with a tick, but
    // each stave's first clef.
    [[nodiscard]] std::vector<std::shared_ptr<MusicObjectImpl>> SelectionToMove() const;
    // What of it Edit Selected's beat moves: the connectors follow their notes.
    [[nodiscard]] std::vector<std::shared_ptr<MusicObjectImpl>> SelectionToPosition() const;
    // Each object to its target, all undo copies made before the first moves.
    static void MoveObjects(const std::vector<std::shared_ptr<MusicObjectImpl>>& moving,
                            const std::vector<Tick>& targets);
    // Edit Selected's move of the selection to a position, or by a change of it.
    void MoveToPosition(const BarBeatTick& position);
    // The repair pass of AutoBeamSelected over the objects an edit started
    // with: a note filed again under a new key leaves the selection meanwhile.
    void CheckConnectors(const std::vector<std::shared_ptr<MusicObjectImpl>>& objects);
    // The note, key-signature and global objects at or after `from` (and
    // before `to`) on the stave, or on any stave when it is empty, in list order.
    [[nodiscard]] ISelectList::Objects ObjectsInRegion(Tick from, std::optional<Tick> to,
                                                       const std::shared_ptr<Stave>& stave) const;
    // Each object at tick 0 or later moves by the ticks.
    void ShiftObjects(const ISelectList::Objects& objects, std::int64_t ticks);
    // The same, recorded for undo as one change, when that undoes it
    // exactly; false, and nothing moved, when it would not.
    bool ShiftAsOneChange(const ISelectList::Objects& objects, std::int64_t ticks);
    // No key of the lists holds both an object that moves and one that
    // stays, and the moving objects come in list order, each list's together.
    [[nodiscard]] bool KeysHoldOnlyMoving(const std::vector<std::shared_ptr<MusicObjectImpl>>& moving) const;
    // Puts each filed object at its tick, files those that moved again in
    // the order given, and announces the move once for all of them.
    void MoveFiledInTime(const std::vector<std::shared_ptr<MusicObjectImpl>>& objects, const std::vector<Tick>& ticks);
    friend class ShiftedObjects;
    // An entry a shift took out of its list to file again once every object has moved.
    struct TakenOut {
        ObjectList* list;
        ObjectList::iterator entry;
    };
    // Files again, each list's in the order they went, the entries the shift took out.
    void FileTakenOutAgain();
    // Files again the one object taken out outside a shift.
    void FileHeldOutAgain(const std::shared_ptr<const IPersistable>& object);
    // The objects taken out so far, each once, in the order of its last taking out.
    [[nodiscard]] std::vector<std::shared_ptr<MusicObjectImpl>> TakenOutObjects() const;
    // As when each was taken out and filed again: those of the objects that
    // are selected leave the selection and come back at its end, in turn,
    // the selection told once.
    void KeepSelectedLast(const std::vector<std::shared_ptr<MusicObjectImpl>>& objects);
    // Runs an edit of a great many objects, each changed through its own
    // setters: those whose key changes are filed again together at its end,
    // the lists standing as if each had gone in turn, and the page and the
    // selection are told once.
    void ChangeInBulk(const std::function<void()>& change);
    friend std::shared_ptr<Song> MakeSong(INotifier* notifier, IUndoManager* undoManager, const IConfig& config,
                                          Tick crotchetDuration, const ControlFlagsStore* controlFlags,
                                          const IScoreSettings* scoreSettings);

    // The multimap of a list kind, or null for kinds that are not tick-keyed.
    [[nodiscard]] ObjectList* KeyedList(int listType);
    // Files an object of a tick-keyed list as AddToList does, announcing it
    // as the notice says; answers the object the list holds for it now (one
    // of its kind at its tick and stave may have taken its data), null when
    // its values cannot be used.
    std::shared_ptr<const IPersistable>
    FileInKeyedList(ObjectList& list, const std::shared_ptr<const IPersistable>& object, bl::FilingNotice notice);
    void AddToTextList(const std::shared_ptr<IPersistable>& object);
    void AddStave(const std::shared_ptr<IPersistable>& object);
    void PlaceMarker(const std::shared_ptr<IPersistable>& object, bool placed);
    void RemoveMarker(const std::shared_ptr<IPersistable>& object);
    void DetachFromTextList(const std::shared_ptr<IPersistable>& object);
    void DetachStave(const std::shared_ptr<IPersistable>& object);
    void RebuildWholePage();
    // The notes of the note list on the object's track and stave from its
    // tick to the other's, both included, in list order.
    [[nodiscard]] std::vector<std::shared_ptr<MusicObjectImpl>> NotesBetween(const MusicObjectImpl& left,
                                                                             const MusicObjectImpl& right) const;
    void MarkTracksOrStavesOfSelection(bool tracks, bool mark);
    // Replays one undo or redo step with recording switched off.
    void Replay(bool redo);

    INotifier* m_notifier;
    IUndoManager* m_undoManager;
    const ControlFlagsStore* m_controlFlags;
    const IScoreSettings* m_scoreSettings;
    StaveVector m_staves;
    StaveIndex m_staveIndex;
    TrackVector m_tracks;
    std::weak_ptr<Track> m_currentTrack;
    ObjectList m_noteList;
    ObjectList m_extrasList;
    ObjectList m_keySigList;
    ObjectList m_globalList;
    TextList m_textList;
    std::unique_ptr<ISelectList> m_selectList;
    std::unique_ptr<SongNumbering> m_numbering;
    Tick m_crotchetDuration;
    SongSettings m_settings;
    std::unique_ptr<SongMarkers> m_markers;
    // While a shift runs, the entries it has taken out to file again; null otherwise.
    std::unique_ptr<std::vector<TakenOut>> m_refiling;
    // While an edit changes objects in bulk, taking one out and filing it
    // again tells no one: the edit tells the page and the selection at its end.
    bool m_refilingQuietly{false};
    // The object taken out to be filed again outside a shift, still filed
    // until it is; none otherwise.
    std::optional<TakenOut> m_heldOut;
};

// Makes an empty song with its selection and its four unplaced markers. The
// objects the song makes itself read the control flags from the store given
// and their settings from those given (none: every one at its default).
[[nodiscard]] std::shared_ptr<Song> MakeSong(INotifier* notifier, IUndoManager* undoManager, const IConfig& config,
                                             Tick crotchetDuration, const ControlFlagsStore* controlFlags = nullptr,
                                             const IScoreSettings* scoreSettings = nullptr);

} // namespace qs
