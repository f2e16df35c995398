#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "qscore/base/accent.h"
#include "qscore/base/dot.h"
#include "qscore/base/doubledotted.h"
#include "qscore/base/headtype.h"
#include "qscore/base/notetype.h"
#include "qscore/base/scoreservices.h"
#include "qscore/base/sparsevalue.h"
#include "qscore/base/stemorientation.h"
#include "qscore/objects/aftertouch.h"
#include "qscore/objects/basenoteimpl.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/noteeditterms.h"
#include "qscore/objects/noteextras.h"
#include "qscore/objects/quantisereading.h"

namespace qs {

class Beam;
struct ConnectorSide;
class ISelectList;
class Ruler;

// A note of the score: a length, a velocity and patch, how it is drawn, and the
// after-touch messages that play with it.
class Note final : public BaseNoteImpl, public INoteView {
public:
    static constexpr std::uint16_t kMaxVelocity = 127;

    // The connector links of the full constructor, in their order.
    struct Connectors {
        std::shared_ptr<ITieable> tieLeft, tieRight, slurLeft, slurRight, tripletLeft, tripletRight;
    };
    // How a note is drawn.
    struct Appearance {
        int orientation{1};
        bool isHeadFlipped{false};
        HeadType headType{HeadType::Normal};
        Accent accent{Accent::None};
        bool showAccidental{true};
    };

    // The full form: notes made from MIDI messages, splitting and quantising.
    Note(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave, Tick tick,
         NotePitch pitch, Tick duration, std::uint16_t velocity, std::uint16_t patch, std::uint8_t channel,
         const Connectors& connectors, int tripletFlag, const std::shared_ptr<ITieable>& beam,
         const Appearance& appearance, const std::vector<AfterTouch>& afterTouch, int graceType, int playTickOffset,
         int playDurationTickOffset, int xAdjust, int accidentalOffset, bool isTailHidden, SharpOrFlat accidental,
         MusicObjectFlags flags);
    // The song-file form: the links come as one ready record.
    Note(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave, Tick tick,
         NotePitch pitch, Tick duration, std::uint16_t velocity, std::uint16_t patch, std::uint8_t channel,
         int tripletFlag, const Appearance& appearance, const std::vector<AfterTouch>& afterTouch, int graceType,
         int playTickOffset, int playDurationTickOffset, int xAdjust, const MusicObjectLinks& links,
         int accidentalOffset, bool isTailHidden, SharpOrFlat accidental, MusicObjectFlags flags);
    // The palette's prototype: no place yet, the default velocity, the track's
    // patch and channel.
    Note(const ScoreServices& services, Tick duration, int orientation, bool isHeadFlipped, HeadType headType,
         Accent accent, SharpOrFlat accidental, int tripletFlag);
    // A plain note at a place, with every other value at its default.
    Note(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave, Tick tick,
         NotePitch pitch, SharpOrFlat accidental, Tick duration);
    Note(const Note& other) = default;

    // The reads the note shares with its view are the score object's.
    using BaseNoteImpl::GetId, BaseNoteImpl::GetTick, BaseNoteImpl::GetPitch, BaseNoteImpl::GetMidiPitch,
        BaseNoteImpl::GetStave, BaseNoteImpl::GetTrack, BaseNoteImpl::GetSong, BaseNoteImpl::SongLink,
        BaseNoteImpl::GetTrackColour, BaseNoteImpl::GetPlayTickOffset, BaseNoteImpl::GetPlayDuration,
        BaseNoteImpl::GetGraceType, BaseNoteImpl::IsTailHidden, BaseNoteImpl::GetAccidental, BaseNoteImpl::GetBeam,
        BaseNoteImpl::GetTieRight, BaseNoteImpl::GetStatus, BaseNoteImpl::GetChannel;

    // --- identity and fixed answers ---
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] int GetSubIndex(int part) const override { return part; }
    [[nodiscard]] Tick GetEndTick() const override { return GetTick() + m_duration; }
    [[nodiscard]] int GetOrientation() const override { return m_orientation; }
    [[nodiscard]] bool IsNoteLike() const override { return true; }
    [[nodiscard]] bool IsNote() const override { return true; }
    [[nodiscard]] bool IsPlayable() const override { return true; }
    [[nodiscard]] Tick GetDuration() const override { return m_duration; }
    [[nodiscard]] bool IsHeadFlipped() const override { return m_isHeadFlipped; }
    [[nodiscard]] bool CanTie() const override { return true; }

    // --- undo ---
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    // --- leaving the song and selecting ---
    // Lets go of every connector as the note leaves the song: ties, slurs and
    // tuplets go with it, and a beam left with fewer than two notes goes too.
    void Disconnect() override;
    // The Select dialog's filter; a note that fails keeps its selection.
    void SelectSpecial(const SelectFilter& filter) override;
    // The whole tied chain of the note, with its ties and beams and their notes.
    void SelectAttachedNotes();

    // --- moving ---
    // A dragged note dropped: to the tick, pitch and stave of the drop (a
    // tick before the song's start is its start), with its beam; its ties,
    // slurs and tuplets follow or let go. Nothing while the player plays or
    // without a stave (the drop's is gone).
    void DropAt(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& stave);
    // Moves the note with its beam; its ties, slurs and tuplets follow or let go.
    void SetBeatAndFixTiesAndBeams(Tick tick) override;
    struct MoveOffset {
        Tick ticks{0};
        std::int16_t pitchSteps{0};
        std::shared_ptr<Stave> stave;
    };
    void MoveBy(const MoveOffset& offset);

    // --- timing clean-up; the caller opens the undo operation ---
    // Start onto the grid, length rounded to a note value or to the grid.
    void QuantiseStart(const QuantiseSettings& settings, DoubleDotted doubleDotted) override;
    // Start and length onto a grid chosen from the note's own length.
    void AudioQuantise(const SmartQuantiseProps* props, Tick crotchet) override;
    // Replaces the note by tied pieces of notatable lengths that start on the
    // grid and respect bar lines; play offsets keep the sound where it was.
    // The ids of the new notes and ties are appended in the order made.
    void VisualQuantise(const SmartQuantiseProps& props, Tick crotchet, std::vector<unsigned>& newIds) override;
    // The same with the start and length already read, as the automatic
    // layout reads a note among its neighbours. Given `made`, the new notes
    // and ties are also appended there, in the same order as their ids.
    void VisualQuantise(const SmartQuantiseProps& props, Tick crotchet, std::vector<unsigned>& newIds,
                        const QuantiseReading& reading, std::vector<std::shared_ptr<MusicObjectImpl>>* made = nullptr);
    // Where and how long the visual quantise's own rounding writes the note:
    // start and length each to the grid the note's sounding length gives.
    // Empty when it leaves the note alone (tuplet time, a locked track, no grid).
    [[nodiscard]] std::optional<QuantiseReading> GridReading(const SmartQuantiseProps& props, Tick crotchet) const;
    // Cuts the note at the tick; the second half is a new note tied to the
    // first, which also takes over a tie onward. Empty when nothing was split.
    // Given `made`, the second half and its tie are also appended there.
    std::shared_ptr<Note> SplitAtBeat(Tick at, DoubleDotted doubleDotted, std::vector<unsigned>& newIds,
                                      std::vector<std::shared_ptr<MusicObjectImpl>>* made = nullptr);

    // The note's own fields of the Edit Note and Edit Selected Notes dialogs.
    void EditNote_(const data::EditNoteArgs& args, const NoteEditTerms& terms) override;
    void EditSelected_(const data::EditSelectedArgs* args, const NoteEditTerms& terms) override;
    // The pitch from the Edit Selected Notes dialog's octave and letter texts.
    void ApplyEditText(const data::EditSelectedArgs& args) override;
    void AddToSelectText(SelectionSummary& summary) const override;
    // Only notes shorter than a crotchet have a tail to beam.
    [[nodiscard]] bool CanBeam() const override;

    // --- values ---
    [[nodiscard]] std::uint16_t GetVelocity() const { return m_velocity; }
    [[nodiscard]] std::uint16_t GetPatch() const { return m_patch; }
    [[nodiscard]] HeadType GetHeadType() const { return m_headType; }
    [[nodiscard]] Accent GetAccent() const { return m_accent; }
    [[nodiscard]] bool GetShowAccidental() const { return m_showAccidental; }
    [[nodiscard]] int GetAccidentalOffset() const { return m_extras.Get().accidentalOffset; }
    [[nodiscard]] const std::vector<AfterTouch>& GetAfterTouches() const { return m_extras.Get().afterTouch; }

    void SetVelocity(std::uint16_t velocity);
    void SetPatch(std::uint16_t patch);
    void SetOrientation(int orientation);
    void SetHeadFlipped(bool isHeadFlipped);
    void SetHeadType(HeadType headType);
    void SetAccent(Accent accent);
    void SetShowAccidental(bool showAccidental);
    // The accidental's horizontal offset in page units.
    void SetAccidentalOffset(int offset);
    // Lists with the same ticks and pressures count as equal.
    void SetAfterTouch(const std::vector<AfterTouch>& afterTouch);

    // A velocity text of the note dialogs: a number, a change ("+10", "-10"),
    // or, with variable velocity, a ramp over the selection ("40-100").
    // The result always lies within 0 to 127.
    void SetVelocity(const std::string& text);
    // The name the note dialogs give a patch: its name in the patch list, its
    // number past the list's end, or "[Use Patch from Layer]".
    [[nodiscard]] static std::string PatchName(std::uint16_t patch, const std::vector<std::string>& patches);
    // A length text: a change in ticks ("+120"), a note-value name or ticks.
    void SetDuration(const std::string& text, const NoteEditTerms& terms);
    // A new length; a note that becomes a crotchet or longer leaves its beam.
    void SetDuration(Tick duration, DoubleDotted doubleDotted);

    [[nodiscard]] std::tuple<NoteType, Dot> GetNoteTypeFromDuration(Tick duration, DoubleDotted doubleDotted) const;

    // --- on the page ---
    // The beam's side for a beamed note, else the note's own.
    [[nodiscard]] StemOrientation GetStemOrientation() const override;

    [[nodiscard]] int GetTailCount(DoubleDotted doubleDotted) const override;
    // Redraws the connectors of the note, all but the one given.
    void UpdateBeam(ITieable* leaveOut) override;
    // The note value and dots as drawn, where the display settings say
    // whether double dots are shown.
    [[nodiscard]] std::tuple<NoteType, Dot> GetDisplayedNoteType(DoubleDotted doubleDotted) const;
    // The same with the song's crotchet length and the setting already read,
    // as a page reads them once for all its notes.
    [[nodiscard]] std::tuple<NoteType, Dot> GetDisplayedNoteType(Tick crotchet, DoubleDotted doubleDotted) const;
    // "tick:pressure" pairs in hexadecimal, separated by blanks, tabs, commas,
    // semicolons or hyphens.
    [[nodiscard]] static std::vector<AfterTouch> ParseAfterTouchList(const std::string& text);

private:
    // Whether the visual quantise writes the note again: not in tuplet time, not on a locked track.
    [[nodiscard]] bool IsVisuallyQuantised(const SmartQuantiseProps& props, Tick crotchet) const;
    // Whether this note or one tied to it on either side sounds for no time
    // of its own: cut before it starts sounding, it hands the sound on backwards.
    [[nodiscard]] bool TiedToASilentPiece() const;
    // A new note with this note's pitch, owners and looks at another place,
    // with the after-touch given; no links, head not flipped, no horizontal
    // adjustment.
    // The slurs, tuplets and ties of a note written again as pieces go to
    // the pieces: what spans the note spans them all, a tie to a neighbour
    // joins the piece beside it.
    void HandConnectorsTo(const std::shared_ptr<Note>& first, const std::shared_ptr<Note>& last);
    [[nodiscard]] std::shared_ptr<Note> MakePiece(Tick tick, Tick duration, int playTickOffset,
                                                  int playDurationTickOffset,
                                                  const std::vector<AfterTouch>& afterTouch = {}) const;
    void StoreVelocity(long long velocity);
    [[nodiscard]] long long RampVelocity(int from, int to) const;
    void LeaveBeamIfUnbeamable(DoubleDotted doubleDotted);
    void TakeOffBeam(ISong& song);
    // The stem direction; a beamed note's beam turns with it.
    void SetStemDown(bool stemDown);
    // A name of the patch list, or "[Use Patch from Layer]".
    void SetPatchFromName(const std::string& name, const std::vector<std::string>& patches);
    void ApplyOffsetTexts(const data::EditSelectedArgs& args, double activeUnitsToQsUnits);
    void KeepOrDropConnectors(ISong& song);
    // After the note's tick changed: its connectors kept or let go, its beam
    // sorted again and everything it touches redrawn.
    void FixTiesAndBeams(ISong& song);
    void DetachConnector(ISong& song, const std::shared_ptr<ITieable>& connector, bool isLeft,
                         void (ITieable::*clearOpposite)(const std::shared_ptr<ITieable>&));
    void LeaveBeam(ISong& song);
    void DropConnector(ISong& song, const std::shared_ptr<ITieable>& connector);
    // Takes the connector on that side out of the song and out of both its
    // ends, the other end's link undoably.
    void LetGoOf(ISong& song, const ConnectorSide& side, const std::shared_ptr<ITieable>& connector, ITieable& other);
    void LeaveWhatStaysBehind(ISong& song);

    // Ordered to leave no padding: a big song holds a great many notes, and
    // the bytes fill the end of the base's room.
    bool m_isHeadFlipped;
    bool m_showAccidental;
    // 1: stem up, 0: stem down.
    std::int8_t m_orientation;
    HeadType m_headType;
    Accent m_accent;
    std::uint16_t m_velocity;
    std::uint16_t m_patch;
    Tick m_duration;
    SparseValue<NoteExtras> m_extras;
};

} // namespace qs
