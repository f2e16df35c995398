/*
 * Keeps a stave's own settings and carries their changes to undo, to the song and to the screen.
 * Setters go through EditField or EditIgnoringLock; a new number or name is then reported to the
 * song together with the old one. Copying, CopyFrom and undo all meet in CopyOwnFields, which
 * makes the same report. The middle C queries read the clef from the song's key signature list, so
 * they depend on the song still being there.
 */
#include "qscore/layout/stave.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/displayobjecttype.h"
#include "common/logger.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/classnumbers.h"
#include "qscore/layout/clefoffsets.h"
#include "qscore/layout/stavelist.h"
#include "qscore/layout/staveshown.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"

namespace qs {

namespace {

constexpr auto kUnableToLockSong = "unable to lock song.";

// A value out of range is moved to the nearer limit, not refused. The constructor and both setters
// use this, so copies can take the fields as they are.
int ClampSpace(int space) { return std::clamp(space, Stave::kMinSpace, Stave::kMaxSpace); }

MusicObjectFlags FlagsOf(const StaveDescription& description)
{
    // Visibility is set afterwards through its setter, as an edit would.
    return MusicObjectFlags{true, description.isPrintable, true};
}

} // namespace

Stave::Stave(const ScoreServices& services, const StaveDescription& description)
    : MusicObjectImpl(services, {}, {}, -1, -1, ObjectType::Stave, SharpOrFlat::None, FlagsOf(description), 0, 0, 0, 0,
                      0, MusicObjectLinks{}, false),
      m_staveNumber(description.staveNumber),
      m_spaceAbove(ClampSpace(description.spaceAbove)),
      m_spaceBelow(ClampSpace(description.spaceBelow)),
      m_joinToLast(description.joinToLast),
      m_braceToLast(description.braceToLast),
      m_braceType(description.braceType),
      m_clefHidden(description.clefHidden),
      m_linesHidden(description.linesHidden),
      m_name(description.name)
{
    // The base was given a visible flag, so for a visible stave this returns at once, and a hidden
    // one goes through the whole edit.
    SetVisible(description.isVisible);
}

Stave::Stave(const Stave& other) : MusicObjectImpl(other) { CopyOwnFields(other); }

std::shared_ptr<Stave> MakeStave(const ScoreServices& services, const std::string& name, int number,
                                 MusicObjectFlags flags)
{
    StaveDescription description;
    description.name = name;
    description.staveNumber = number;
    description.isVisible = flags.isVisible;
    description.isPrintable = flags.isPrintable;
    return std::make_shared<Stave>(services, description);
}

// These conversions need the full class, so they are compiled here and serve callers that know
// Stave just by a forward declaration.
const IStaveView& ViewOf(const Stave& stave) { return stave; }

std::shared_ptr<const IStaveView> ViewOf(const std::shared_ptr<Stave>& stave) { return stave; }

const IPersistable* AsPersistable(const Stave* stave) { return stave; }

MusicObjectImpl& ScoreObjectOf(Stave& stave) { return stave; }

// Gives null when the owner is null or is something other than a stave.
std::shared_ptr<Stave> AsStave(const std::shared_ptr<IPartOwner>& owner)
{
    return std::dynamic_pointer_cast<Stave>(owner);
}

int Stave::GetListType() const { return kStaveList; }

int Stave::GetClassNumber() const { return classnumber::kStave; }

std::string Stave::GetTypeName() const { return "Stave"; }

unsigned Stave::GetKey() const { return static_cast<unsigned>(m_staveNumber); }

bool Stave::IsStaveAttribute() const { return true; }

DisplayObjectType Stave::GetDisplayObjectType() const { return DisplayObjectType::Stave; }

std::shared_ptr<IUndoable> Stave::CloneForUndo() const { return std::make_shared<Stave>(*this); }

void Stave::BuildUndoObject() { SaveUndoCopy(kUnableToLockSong); }

// A field added to the class has to be added here too, or copies and undo would lose it.
void Stave::CopyOwnFields(const Stave& other)
{
    // Kept before the fields are overwritten, because TellSongOfChange compares against the old
    // values.
    const int number = m_staveNumber;
    const std::string name = m_name;
    m_staveNumber = other.m_staveNumber;
    m_spaceAbove = other.m_spaceAbove;
    m_spaceBelow = other.m_spaceBelow;
    m_joinToLast = other.m_joinToLast;
    m_braceToLast = other.m_braceToLast;
    m_braceType = other.m_braceType;
    m_visible = other.m_visible;
    m_clefHidden = other.m_clefHidden;
    m_linesHidden = other.m_linesHidden;
    m_screenOffset = other.m_screenOffset;
    m_name = other.m_name;
    // Comes last, so the song meets a stave whose fields are all in place.
    TellSongOfChange(number, name);
}

// Call it after the change, with the values from before: the stave already holds the new ones.
// Nothing is told when neither differs or the stave has no song. When both changed, the
// renumbering is told first, and the stave already carries its new name by then.
void Stave::TellSongOfChange(int numberBefore, const std::string& nameBefore) const
{
    if (m_staveNumber == numberBefore && m_name == nameBefore) return;
    const auto song = SongLink().lock();
    if (!song) return;
    if (m_staveNumber != numberBefore) song->StaveRenumbered(*this, numberBefore);
    if (m_name != nameBefore) song->StaveRenamed(*this, nameBefore);
}

// An object of another type still gets its base part copied; the stave's own fields then stay as
// they were.
void Stave::CopyFrom(const IPersistable& other)
{
    MusicObjectImpl::CopyFrom(other);
    if (const auto* stave = dynamic_cast<const Stave*>(&other)) {
        CopyOwnFields(*stave);
    }
}

void Stave::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    const auto song = LockSong(kUnableToLockSong);
    if (!song) return;
    const auto* copy = dynamic_cast<const Stave*>(saved.get());
    if (copy != nullptr) {
        // Has to be worked out before CopyFrom, after which the two numbers are equal and the list
        // would not be sorted.
        const bool numberChanges = copy->m_staveNumber != m_staveNumber;
        CopyFrom(*copy);
        if (numberChanges) {
            // Sorted but not renumbered: while an operation is undone the
            // numbers may have a gap that a stave filed again later fills.
            StaveList::SortByNumber(song->GetStaves());
        }
    }
    // Reached even when the saved object was no stave. The count is left one behind the undo
    // manager's sequence, 7 when that is 8.
    m_lastOpCount = GetUndoManager()->GetSequence() - 1;
    GetNotifier()->Notify(SignalType::Repaint);
}

void Stave::SelectAttached()
{
    const auto song = LockSong();
    if (!song) return;
    // The stave must be owned by a shared_ptr here, or shared_from_this throws.
    song->SelectStave(std::dynamic_pointer_cast<Stave>(shared_from_this()));
}

// The answer comes from the clef passed in; the one looked up serves just to log that the stave
// has none. Tick -1, before the song, and a missing song both give the treble offset, 6 half gaps
// from the middle line.
int Stave::MidCOffset(ClefType clef, Tick tick) const
{
    constexpr int kTrebleMidCOffset = 6;
    if (tick == -1) {
        return kTrebleMidCOffset;
    }
    const auto song = LockSong();
    if (!song) return kTrebleMidCOffset;
    if (!bl::StaveSignLookups::ClefTypeInForce(song->GetKeySigList(), tick, this)) {
        QS_LOG(error) << "no existing clef found for stave named " << m_name;
    }
    return MidCOffsetForClef(clef);
}

// Unlike MidCOffset, this looks up the clef itself and hands a missing song or clef back as an
// error, with no treble fallback and no special case for tick -1.
std::expected<int, Error> Stave::MidCOffsetAt(Tick tick) const
{
    const auto song = SongLink().lock();
    if (!song) {
        return ErrorResult(std::string(kSongLockFailure));
    }
    const auto clef = bl::StaveSignLookups::ClefTypeInForce(song->GetKeySigList(), tick, this);
    if (!clef) {
        return std::unexpected(clef.error());
    }
    return MidCOffsetForClef(*clef);
}

void Stave::SetStaveNumber(int staveNumber)
{
    const int before = m_staveNumber;
    EditField(staveNumber, m_staveNumber);
    // If EditField left the number as it was, the comparison finds no difference and the song
    // hears nothing. The name is passed as it stands, so it counts as unchanged.
    TellSongOfChange(before, m_name);
}

void Stave::SetName(const std::string& name)
{
    const std::string before = m_name;
    EditField(name, m_name);
    TellSongOfChange(m_staveNumber, before);
}

void Stave::SetBraceType(int braceType)
{
    // Takes a plain int, so the value is checked before the cast; anything but the two brace types
    // is ignored and the old brace stays.
    if (braceType != static_cast<int>(BraceType::Curly) && braceType != static_cast<int>(BraceType::Square)) {
        return;
    }
    EditField(static_cast<BraceType>(braceType), m_braceType);
}

void Stave::SetSpaceAbove(int spaceAbove) { EditField(ClampSpace(spaceAbove), m_spaceAbove); }

void Stave::SetSpaceBelow(int spaceBelow) { EditField(ClampSpace(spaceBelow), m_spaceBelow); }

void Stave::SetJoinToLast(bool joinToLast) { EditField(joinToLast, m_joinToLast); }

void Stave::SetBraceToLast(bool braceToLast) { EditField(braceToLast, m_braceToLast); }

void Stave::SetClefHidden(bool clefHidden) { EditField(clefHidden, m_clefHidden); }

void Stave::SetLinesHidden(bool linesHidden) { EditField(linesHidden, m_linesHidden); }

// An equal value returns early, with no undo copy and no refresh. Otherwise the undo copy must be
// made before the assignment, or it would hold the new value and undoing would change nothing.
template <class T>
void Stave::EditIgnoringLock(const T& value, T& field)
{
    if (field == value) {
        return;
    }
    BuildUndoObject();
    field = value;
    NotifyRefresh();
}

bool Stave::IsShownOn(OutputDeviceType device) const { return IsStaveShown(*this, device); }

void Stave::SetVisible(bool isVisible) { EditIgnoringLock(isVisible, m_isVisible); }

void Stave::SetPrintable(bool isPrintable) { EditIgnoringLock(isPrintable, m_isPrintable); }

} // namespace qs
