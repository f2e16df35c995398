#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gsl/gsl>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "common/objecttype.h"
#include "common/outputdevicetype.h"
#include "common/sharporflat.h"
#include "qscore/base/ipersistable.h"
#include "qscore/base/scoreservices.h"
#include "qscore/base/sharedscoreservices.h"
#include "qscore/base/sparsevalue.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/itieable.h"
#include "qscore/objects/iundoable.h"
#include "qscore/objects/musicobjectflags.h"
#include "qscore/objects/musicobjectlinks.h"
#include "qscore/objects/musicobjectnumbers.h"
#include "qscore/objects/musicobjectrarefields.h"
#include "qscore/song/locksong.h"

namespace qs {

class INotifier;
class IUndoManager;
class ISong;
class SongBars;
struct BarBeatTick;
struct BeatStruct;
struct DeltaKeySig;
struct NoteEditTerms;
struct QuantiseSettings;
struct SelectFilter;
struct SmartQuantiseProps;
namespace data {
struct EditNoteArgs;
struct EditSelectedArgs;
} // namespace data

// Kinds that belong to layout, display and the tools; they define the members.
enum class PitchType : int;
enum class RuleMarkType : int;
enum class TransposeType : int;

// The common base of every object that lives in a song. It implements the four
// score-object interfaces and the readers' view of it (IMusicObjectView, with
// the page's IPartOwner) once (one override serves all of them), holds the
// fields every score object has and gives every operation a default that a
// subclass overrides where it has something of its own to do. The tools and
// editors change it through IMusicObjectEdit, which adds no data.
//
// Objects are made with std::make_shared. They refer back to their song, track
// and stave weakly and to the services through pointers they do not own.
class MusicObjectImpl : public std::enable_shared_from_this<MusicObjectImpl>,
                        public IPersistable,
                        public ISelectable,
                        public IUndoable,
                        public ITieable,
                        public IMusicObjectView,
                        public IMusicObjectEdit {
public:
    MusicObjectImpl(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                    Tick tick, NotePitch pitch, ObjectType objectType, SharpOrFlat accidental, MusicObjectFlags flags,
                    int tripletFlag, int graceType, int playTickOffset, int playDurationTickOffset, int xAdjust,
                    const MusicObjectLinks& links, bool isTailHidden);
    // Copies everything, id and lastOpCount included: a copy IsSameObject as its original.
    MusicObjectImpl(const MusicObjectImpl& other);
    MusicObjectImpl& operator=(const MusicObjectImpl&) = delete;
    // Leaves the song's selection first.
    ~MusicObjectImpl() override;

    // --- IPersistable ---
    int GetListType() const override;
    int GetClassNumber() const override = 0;
    ObjectType GetObjectType() const override;
    std::string GetTypeName() const override = 0;
    unsigned GetKey() const override;
    bool IsSameObject(const IPersistable& other) const override;
    int GetId() const override;
    void SetId(int id) override;
    int GetLastOpCount() const override;
    void NotifyRemoved() const override;
    bool IsLastOpCount(int opCount) const override;
    void MarkFiledNew(int opCount) override;

    // --- the base's own operations ---
    PitchType GetGroup() const override;
    bool IsValid() const override;
    virtual bool IsMovable() const;
    // Sets where a fresh copy goes before it is filed in a song: no undo
    // copy, no notice, as nothing shows it yet. An empty stave keeps its own.
    void SetPlaceBeforeFiling(Tick tick, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave);
    // What else of a fresh copy moves with its tick before it is filed, as its
    // own SetTick would move it; nothing in the base.
    virtual void MoveBeforeFiling(Tick from);
    // Saves the undo copy for the current operation; each class does it.
    virtual void BuildUndoObject();
    virtual void Disconnect();
    // What a connector reports when its objects leave it (DetachObject: a
    // track keeps its own; SplitAtObject: a stave keeps its own) or when it
    // follows its first object (MatchStaveToFirstAttached). The values are
    // distinct bits so that callers can gather them.
    static constexpr int kConnectorKept = 0;
    static constexpr int kConnectorMoved = 1;
    static constexpr int kConnectorSplit = 4;
    static constexpr int kConnectorDetached = 8;
    static constexpr int kConnectorDisconnected = 16;
    // kConnectorDetached when the connector no longer joins anything, else kConnectorKept.
    virtual int DetachObject(const std::shared_ptr<ITieable>& other, int value);
    // kConnectorSplit when the connector no longer joins anything, else kConnectorKept.
    virtual int SplitAtObject(const std::shared_ptr<Stave>& stave, int value);
    virtual void ClearObjectChanged();
    virtual int GetSubIndex(int part) const;
    DisplayObjectType GetDisplayObjectType() const override;
    virtual Tick GetEndTick() const;
    virtual std::optional<Tick> GetTickIfSet() const;
    virtual void QuantiseStart(const QuantiseSettings& settings, DoubleDotted doubleDotted);
    virtual void SelectSpecial(const SelectFilter& filter);
    virtual void AudioQuantise(const SmartQuantiseProps* props, Tick crotchet);
    virtual void VisualQuantise(const SmartQuantiseProps& props, Tick crotchet, std::vector<unsigned>& newIds);
    virtual void EditNote(const data::EditNoteArgs& args, const NoteEditTerms& terms);
    // Every value the base keeps but the id, as CopyFrom takes them: what
    // HoldsSameValues compares of the base, and what an undo record compares
    // to tell a change from none.
    [[nodiscard]] bool HoldsSameCommonValues(const MusicObjectImpl& other) const;
    // Whether the object is one Edit Selected Notes edits at all.
    [[nodiscard]] bool TakesEditSelected() const;
    // Edit Selected Notes' fields but the position, which the song changes
    // for the whole selection at once.
    virtual void EditSelected(const data::EditSelectedArgs* args, const NoteEditTerms& terms);
    virtual void ApplyEditText(const data::EditSelectedArgs& args);
    virtual void TransposeKeySig(const DeltaKeySig* delta, bool transposeKeySigs, TransposeType type);
    virtual void EditSelectedKeySig(const data::EditSelectedArgs& args);
    // By the same ticks as every other object a region command moves, so that
    // the music keeps its timing whatever the bars the object passes.
    void ShiftByTicks(std::int64_t ticks);
    // Where ShiftByTicks takes the object; its own tick on a locked track.
    [[nodiscard]] Tick TickShiftedBy(std::int64_t ticks) const;
    // A move in time changes nothing of the object but its tick (a region's
    // end follows its start).
    [[nodiscard]] virtual bool MovesByTickAlone() const { return true; }
    // Puts a filed object at the tick with no undo copy, no refiling and no
    // notice: the song that moves a great many at once files them again,
    // records the move and announces it once for all of them.
    void PutAtTick(Tick tick) { m_tick = tick; }
    void Shift(const BeatStruct* move);
    // Where a move by bars and ticks takes the object, counted in the bars
    // given: a caller moving many objects counts them all in the bars as they
    // stood before the first moved.
    [[nodiscard]] Tick ShiftedTick(const SongBars& bars, const BeatStruct& move) const;
    // Goes to the tick a shift worked out; never before the song's start.
    virtual void ShiftTo(Tick tick);
    virtual void SetTick(const std::string& barText, const std::string& beatText);
    virtual void SetTick(Tick tick);
    virtual void SetPitchAndAccidental(std::pair<NotePitch, SharpOrFlat> value);
    virtual void SetPitch(NotePitch pitch);
    virtual void SetObjectType(ObjectType type);
    // True for objects whose change needs the whole page laid out again.
    bool IsStaveAttribute() const override;
    RuleMarkType GetRuleMarkType() const override;
    virtual bool IsLeftEndValid() const;
    virtual bool IsRightEndValid() const;
    virtual std::shared_ptr<ITieable> GetFirstAttached() const;
    virtual std::ostream& ToDebugString(std::ostream& out) const;
    virtual void SelectAttached();
    // Nothing while dragging moves only the selected notes (the program's
    // edit setting, which the caller hands in).
    virtual void ShiftTickWithTie(Tick delta, int direction, bool dragOnlySelectedNotes);
    virtual void ShiftPitchWithTie(int delta, int direction);
    virtual void SetStaveWithTie(const std::shared_ptr<Stave>& stave, int direction);
    virtual bool CheckIfAllNotesSelected(bool flag) const;
    int GetOrientation() const override;
    bool IsNoteLike() const override;
    bool IsNote() const override;
    // Called after every change of tick or pitch with the object itself.
    virtual void UpdateBeam(ITieable* changed);
    bool IsPlayable() const override;

    // --- ISelectable ---
    void AddToSelectText(SelectionSummary& summary) const override;
    bool IsTuplet() const override;

    // --- IUndoable ---
    std::shared_ptr<IUndoable> CloneForUndo() const override = 0;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    void CopyFrom(const IPersistable& other) override;
    // Whether the object holds every value the other would give it (all
    // CopyFrom takes but the id), so that filing the other beside it would
    // change nothing the user sees, plays or saves. A kind that says so is
    // not filed twice by a click; no kind does unless it says so itself.
    [[nodiscard]] virtual bool HoldsSameValues(const MusicObjectImpl& other) const;
    // From its tick to its end, or its tick alone when it ends before it.
    [[nodiscard]] std::optional<TickRange> GetTickRange() const override;
    [[nodiscard]] int PlaceInSong() const override;

    // --- ITieable ---
    Tick GetTick() const override;
    NotePitch GetPitch() const override;
    MidiPitch GetMidiPitch() const override;
    Tick GetDuration() const override;
    int GetXAdjust() const override;
    StemOrientation GetStemOrientation() const override;
    int GetGraceType() const override;
    bool IsHeadFlipped() const override;
    int GetTailCount(DoubleDotted doubleDotted) const override;
    bool IsTailHidden() const override;
    std::shared_ptr<Stave> GetStave() const override;
    std::shared_ptr<Track> GetTrack() const override;
    std::shared_ptr<ITieable> GetTieLeft() const override;
    std::shared_ptr<ITieable> GetTieRight() const override;
    std::shared_ptr<ITieable> GetSlurLeft() const override;
    std::shared_ptr<ITieable> GetSlurRight() const override;
    std::shared_ptr<ITieable> GetTripletLeft() const override;
    std::shared_ptr<ITieable> GetTripletRight() const override;
    std::shared_ptr<ITieable> GetBeam() const override;
    bool CanTie() const override;
    bool CanBeam() const override;
    bool IsText() const override;
    void SetStave(const std::shared_ptr<Stave>& stave) override;
    void SetTrack(const std::shared_ptr<Track>& track) override;
    void SetTieLeft(const std::shared_ptr<ITieable>& tie) override;
    void SetTieRight(const std::shared_ptr<ITieable>& tie) override;
    void SetSlurLeft(const std::shared_ptr<ITieable>& slur) override;
    void SetSlurRight(const std::shared_ptr<ITieable>& slur) override;
    void SetTripletLeft(const std::shared_ptr<ITieable>& triplet) override;
    void SetTripletRight(const std::shared_ptr<ITieable>& triplet) override;
    void SetBeam(const std::shared_ptr<ITieable>& beam) override;
    bool AddBeam(const std::shared_ptr<ITieable>& other, bool flag,
                 const std::function<bool(BeamWarning)>& onWarning) override;
    bool AddTie(const std::shared_ptr<ITieable>& other, const std::function<bool(TieWarning)>& onWarning) override;
    bool AddSlur(const std::shared_ptr<ITieable>& other, const std::function<bool(TieWarning)>& onWarning) override;
    bool AddTuplet(const std::shared_ptr<ITieable>& last, const std::shared_ptr<Triplet>& tuplet,
                   const std::function<bool(TieWarning)>& onWarning) override;
    bool AddTuplet(const std::shared_ptr<ITieable>& last, short numberToShow, bool isVisible,
                   const std::function<bool(TieWarning)>& onWarning) override;
    // For a caller that files a whole run of notes in a beam at once (see
    // Beam::AddNotes): what AddBeam does, without refresh, when this object
    // has no beam and the other has one, except that this object is not yet
    // filed in the beam's notes. False when AddBeam refuses, as it would with
    // the same warning, or when the two do not stand so.
    bool JoinBeamUnfiled(const std::shared_ptr<ITieable>& other, const std::function<bool(BeamWarning)>& onWarning);
    void ClearBeam() override;
    void AttachToBeam(const std::shared_ptr<Beam>& beam) override;
    void NotifyRefresh() const override;

    // --- IPartOwner, IMusicObjectView ---
    std::optional<Colour> GetTrackColour(OutputDeviceType device) const override;
    bool IsOnEditableTrack() const override;
    bool IsSelected() const override;
    void AddToSelection() override;

    // --- plain operations ---
    // The length in ticks with which the object sounds.
    Tick GetPlayDuration() const;

    // Setters of plain fields: refused on a locked track, no undo copy and no
    // notice when nothing changes.
    void SetPlayTickOffset(int offset);
    void SetPlayDurationTickOffset(int offset);
    void SetGraceType(int graceType);
    void SetTripletFlag(int tripletFlag);
    void SetTailHidden(bool isTailHidden);
    // Stored rounded to whole units, halves away from zero.
    void SetXAdjust(double xAdjust);
    // A name the song does not know changes nothing.
    void SetTrackFromName(const std::string& name);
    void SetStaveFromName(const std::string& name);
    // For a connector: puts it on the stave of its first object. kConnectorKept
    // when it is there already, kConnectorMoved after moving it, what
    // SplitAtObject reports for one whose left end is invalid, and
    // kConnectorDisconnected after disconnecting one without a first object.
    int MatchStaveToFirstAttached();

    // The accidental and display flags an object was stored with, for a file
    // reader before the object is filed: no undo copy and no notice.
    void SetStoredFlags(SharpOrFlat accidental, const MusicObjectFlags& flags)
    {
        m_accidental = accidental;
        m_isVisible = flags.isVisible;
        m_isPrintable = flags.isPrintable;
        m_isEditable = flags.isEditable;
    }

    SharpOrFlat GetAccidental() const { return m_accidental; }
    bool IsVisible() const override { return m_isVisible; }
    bool IsShownOn(OutputDeviceType) const override { return IsVisible(); }
    // Hide Selected and Show Selected: an undo copy, the flag and a refresh
    // notice; nothing on a locked track or when the flag is already so.
    void EditVisibility(bool isVisible) { EditField(isVisible, m_isVisible); }
    bool IsPrintable() const { return m_isPrintable; }
    bool IsEditable() const { return m_isEditable; }
    int GetPlayTickOffset() const { return m_rare.Get().numbers.playTickOffset; }
    int GetPlayDurationTickOffset() const { return m_rare.Get().numbers.playDurationTickOffset; }
    int GetTripletFlag() const { return m_rare.Get().numbers.tripletFlag; }
    bool IsObjectChanged() const { return m_isObjectChanged; }
    const MusicObjectLinks& GetLinks() const { return m_rare.Get().links; }
    std::weak_ptr<ISong> GetSong() const override { return m_services.Get().song; }
    INotifier* GetNotifier() const { return m_services.Get().notifier; }
    IUndoManager* GetUndoManager() const { return m_services.Get().undoManager; }
    // The services this object was built with, for the objects it makes.
    [[nodiscard]] const ScoreServices& Services() const { return m_services.Get(); }
    // The song the object belongs to, without a copy of the reference.
    [[nodiscard]] const std::weak_ptr<ISong>& SongLink() const override { return m_services.Get().song; }
    [[nodiscard]] const std::weak_ptr<Track>& TrackLink() const override { return m_track; }

    // The steps of moving an object with the mouse, for the gestures of its kind.
    // Opens the song's next undoable operation under the caption. False when
    // the song is gone, which is logged as LockSong does.
    bool StartOperation(const std::string& caption, std::source_location where = std::source_location::current());
    // The drop of a sign dragged on its own: moves it to the tick, pitch and
    // stave in the open step. Nothing while playing or without a stave (one
    // that is gone); false then.
    bool MoveTo(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& stave);
    // Files a fresh object in its song as one undoable step, "Add <kind>",
    // out of the selection: the tool has given it its tick, track, stave and
    // pitch. Nothing when the song is gone. The step stays open for what the
    // caller changes with it.
    void AddToSong();
    // As AddToSong, for a click that is the whole edit: the step ends with
    // the filing (ISong::FileAsStep).
    void AddToSongAsStep();
    // Placing and dropping wait while the player reads the song from its thread.
    bool IsPlayerPlaying() const;
    // Logs an operation that the object's class should have supplied, as
    // render does for a kind that has no renderer.
    void WarnUndefined(std::string_view operation) const;

    // Song merge moves an object from a freshly read song into another one:
    // song, tick, stave and track are written directly, without undo or notice,
    // before the object is filed there.
    void MoveIntoSong(const std::weak_ptr<ISong>& song, Tick tick, const std::shared_ptr<Stave>& stave,
                      const std::shared_ptr<Track>& track)
    {
        ScoreServices moved = Services();
        moved.song = song;
        m_services = SharedScoreServices(moved);
        m_tick = tick;
        PutOnStave(stave);
        m_track = track;
    }

    // Counts every change of stave made to an object already given an id,
    // that is to one that may stand filed: a list that finds its signs by
    // stave regroups them when this has moved since it grouped them.
    [[nodiscard]] static std::uint64_t StaveChanges();

protected:
    // The song the object is filed in. When it is gone the text is logged, as
    // if from the caller, and the result is empty.
    std::shared_ptr<ISong> LockSong(std::string_view failureText = kSongLockFailure,
                                    SongLossLog level = SongLossLog::Error,
                                    std::source_location where = std::source_location::current()) const;
    // Which the undo copy asks first: whether recording is on and the object
    // filed, or whether its song is alive (so that a lost song is logged even
    // for an object not filed yet).
    enum class UndoCheckOrder { RecordingFirst, SongFirst };
    // The undo copy protocol every class follows in its BuildUndoObject:
    // recording enabled, filed in a song, song alive, no copy yet in this
    // operation. lockFailureText is logged when the song is gone.
    void SaveUndoCopy(std::string_view lockFailureText = kSongLockFailure,
                      UndoCheckOrder order = UndoCheckOrder::RecordingFirst);
    // The restore protocol every class follows in its RestoreUndoData, once it
    // has checked that the saved copy is of its own class (sameClass).
    void RestoreFromCopy(const std::shared_ptr<const IUndoable>& saved, bool sameClass,
                         std::string_view lockFailureText = kSongLockFailure);

    // Hands the tie ahead (direction 1: right) to move and redraws the one behind.
    void FollowTies(int direction, const std::function<void(MusicObjectImpl&)>& move);
    // Restoring the saved state changes the object's place in the song's lists.
    bool NeedsRefiling(const MusicObjectImpl& saved) const;
    // The object's track exists and refuses changes.
    bool IsTrackLocked() const;
    // The pitch a Select filter compares: the MIDI number when the filter or
    // the setting says so, else the staff step.
    [[nodiscard]] int FilteredPitch(const SelectFilter& filter) const;
    // Where a move by bars and ticks takes the object; empty when its song is gone.
    std::optional<Tick> ShiftedTick(const BeatStruct* move) const;
    // This object as the song files it; empty when it is not shared.
    std::shared_ptr<const IPersistable> SharedPersistable() const;
    // The song a fresh object is filed in, with the object out of its
    // selection; empty, logged, when the song is gone.
    std::shared_ptr<ISong> SongToFileIn(std::source_location where = std::source_location::current());

    // The steps of a change to a field that is not part of the sort key:
    // track lock, no change, undo copy, store, refresh notice.
    template <class T>
    void EditField(const T& value, T& field)
    {
        if (IsTrackLocked() || field == value) return;
        BuildUndoObject();
        field = value;
        NotifyRefresh();
    }
    template <class T>
    void EditField(const T& value, SparseValue<T>& field)
    {
        if (IsTrackLocked() || field.Get() == value) return;
        BuildUndoObject();
        field.Set(value);
        NotifyRefresh();
    }
    // The same for one of the rarely set numbers.
    template <class T>
    void EditNumber(T value, T MusicObjectNumbers::*number)
    {
        if (IsTrackLocked() || m_rare.Get().numbers.*number == value) return;
        BuildUndoObject();
        StoreNumber(value, number);
        NotifyRefresh();
    }
    // Stores one of the rarely set numbers directly, as a restore does: no
    // undo copy and no notice.
    template <class T>
    void StoreNumber(T value, T MusicObjectNumbers::*number)
    {
        if (m_rare.Get().numbers.*number != value) m_rare.Edit().numbers.*number = value;
    }
    // The same for tick and pitch, which the sort key depends on: the object is
    // filed again under its new key, and its connectors are told.
    void EditKeyField(int value, int& field, std::string_view lockFailureText = kSongLockFailure);
    // Tick, pitch and stave changed together, as a drop moves an object: one
    // undo copy, one refiling under the new key and one refresh notice, where
    // a change of each alone would file the object again for each. False
    // when nothing changed (or the track is locked): then nothing was announced.
    bool EditPlace(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& stave);
    // The protocol of the connector links: track lock, no change, undo copy,
    // store, refresh notice. True when the link changed.
    bool EditLink(const std::shared_ptr<ITieable>& value, std::shared_ptr<ITieable> MusicObjectLinks::*link);
    // The checks every curve connector makes before it joins this object to
    // the other (a connector of its kind already at either end, another track
    // or stave, the object itself); a broken rule is reported to the callback
    // and refuses the request.
    bool CheckConnectable(const ITieable& other, std::shared_ptr<ITieable> (ITieable::*leftLink)() const,
                          std::shared_ptr<ITieable> (ITieable::*rightLink)() const,
                          const std::function<bool(TieWarning)>& onWarning) const;
    // The song to file a new connector in, when both ends' tracks accept the
    // links it needs; empty otherwise, and then nothing is joined.
    [[nodiscard]] std::shared_ptr<ISong> SongForConnecting(const ITieable& other) const;
    // Files a curve connector made between this object and the other and
    // links both ends to it.
    void LinkConnector(ISong& song, const std::shared_ptr<MusicObjectImpl>& connector, ITieable& other,
                       void (ITieable::*setRight)(const std::shared_ptr<ITieable>&),
                       void (ITieable::*setLeft)(const std::shared_ptr<ITieable>&));
    // The song to join the beams in, when AddBeam's rules allow it; empty,
    // the refusal told to the callback, when not.
    [[nodiscard]] std::shared_ptr<ISong> AcceptBeamPartner(const std::shared_ptr<ITieable>& other,
                                                           const std::shared_ptr<Beam>& ownBeam,
                                                           const std::shared_ptr<Beam>& otherBeam,
                                                           const std::function<bool(BeamWarning)>& onWarning) const;
    // The beam joins: the tail test, then the joining itself.
    bool CanShareBeam(const ISong& song, const ITieable& other, const std::shared_ptr<Beam>& ownBeam) const;
    void JoinBeams(ISong& song, const std::shared_ptr<Beam>& kept, const std::shared_ptr<Beam>& merged,
                   ITieable& other);
    void StartBeam(ISong& song, const std::shared_ptr<ITieable>& other, bool refresh);
    // This object as a shared ITieable; empty when it is not shared.
    [[nodiscard]] std::shared_ptr<ITieable> SharedTieable() const;

    // Every direct write of the stave goes through here, so that StaveChanges misses none.
    void PutOnStave(const std::weak_ptr<Stave>& stave);

    // Setting an empty reference on an object without one still counts as a change.
    template <class T>
    void EditReference(const std::shared_ptr<T>& value, std::weak_ptr<T>& field)
    {
        if (IsTrackLocked()) return;
        const auto current = field.lock();
        if (current && current == value) return;
        BuildUndoObject();
        field = value;
        NotifyRefresh();
    }

    // The kind the object was made as.
    ObjectType StoredObjectType() const { return static_cast<ObjectType>(m_objectType); }

    // Subclasses read and write the common fields directly. A big song holds
    // many objects: the fields are ordered to leave no padding between them.
    // The song, notifier and undo manager, shared with the song's other objects.
    SharedScoreServices m_services;
    std::weak_ptr<Track> m_track;
    std::weak_ptr<Stave> m_stave;
    // Most objects are joined to no connector and keep every number at 0.
    SparseValue<MusicObjectRareFields> m_rare;
    int m_id{0};
    // The operation the undo copy was saved in; -1 for none yet. Below -1 it
    // marks an object filed new in an operation (see MarkFiledNew), which
    // takes no copy there.
    int m_lastOpCount{-1};
    Tick m_tick;
    NotePitch m_pitch;
    SharpOrFlat m_accidental;
    // An ObjectType; every kind's number fits a byte.
    std::uint8_t m_objectType;
    bool m_isVisible;
    bool m_isPrintable;
    bool m_isEditable;
    bool m_isObjectChanged{false};
};

} // namespace qs
