/*
 * Keeps a track's playing and display attributes and makes edits to them undoable. An edit passes
 * through Change, ChangeIgnoringLock or SetEditable, which drop an unchanged value, have
 * BuildUndoObject save a clone, write the member and then send a refresh. BuildUndoObject compares
 * m_lastOpCount with the undo manager's sequence, so several edits in one operation share one
 * saved clone. RestoreUndoData copies such a clone back into the live track. Selecting what is
 * attached works through the song's lists instead and leaves the track itself unchanged.
 */
#include "qscore/song/track.h"

#include <fmt/format.h>

#include "common/actiontype.h"
#include "common/logger.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/names/accidentalnames.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/scoreobjectptr.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/locksong.h"
#include "qscore/song/scoreobjectvisit.h"

namespace qs {

namespace {

constexpr int kTrackClassNumber = 341;
constexpr unsigned kTrackKey = 1;

} // namespace

// The pointers taken from the services are kept without ownership, so what they point to must
// outlive the track and its undo clones. The velocity to play starts equal to the velocity, but
// the two are changed separately afterwards.
Track::Track(const ScoreServices& services, std::string name, int channel, int patch, std::string instrumentName,
             int colour, std::uint8_t status, int velocity, SharpOrFlat accidental, bool isVisible, bool isPrintable,
             bool isEditable, std::int16_t pitchOffset)
    : m_controlFlags(services.controlFlags),
      m_song(services.song),
      m_notifier(services.notifier),
      m_undoManager(services.undoManager),
      m_accidental(accidental),
      m_isVisible(isVisible),
      m_isPrintable(isPrintable),
      m_isEditable(isEditable),
      m_channel(channel),
      m_patch(patch),
      m_pitchOffset(pitchOffset),
      m_colour(colour),
      m_status(status),
      m_velocity(velocity),
      m_velocityToPlay(velocity),
      m_name(std::move(name)),
      m_instrumentName(std::move(instrumentName))
{}

// A copy serves only as a saved state: the bookkeeping fields start afresh.
Track::Track(const Track& other)
    : std::enable_shared_from_this<Track>(),
      IUndoable(),
      IPersistable(),
      ISelectable(),
      m_controlFlags(other.m_controlFlags),
      m_song(other.m_song),
      m_notifier(other.m_notifier),
      m_undoManager(other.m_undoManager),
      m_id(other.m_id),
      m_accidental(other.m_accidental),
      m_isVisible(other.m_isVisible),
      m_isPrintable(other.m_isPrintable),
      m_isEditable(other.m_isEditable),
      m_channel(other.m_channel),
      m_patch(other.m_patch),
      m_pitchOffset(other.m_pitchOffset),
      m_colour(other.m_colour),
      m_status(other.m_status),
      m_velocity(other.m_velocity),
      m_velocityToPlay(other.m_velocityToPlay),
      m_name(other.m_name),
      m_instrumentName(other.m_instrumentName)
{}

// Tracks that will be edited need to be owned by a shared_ptr, as made here: BuildUndoObject calls
// shared_from_this, which throws on an object without such an owner.
std::shared_ptr<Track> MakeTrack(const ScoreServices& services, const std::string& name, int channel, int patch,
                                 const std::string& instrumentName, int colour, std::uint8_t status, int velocity,
                                 SharpOrFlat accidental, bool isVisible, bool isPrintable, bool isEditable,
                                 std::int16_t pitchOffset)
{
    return std::make_shared<Track>(services, name, channel, patch, instrumentName, colour, status, velocity, accidental,
                                   isVisible, isPrintable, isEditable, pitchOffset);
}

std::shared_ptr<IUndoable> Track::CloneForUndo() const { return std::make_shared<Track>(*this); }

int Track::GetClassNumber() const { return kTrackClassNumber; }

unsigned Track::GetKey() const { return kTrackKey; }

// Only ids are compared, not classes, so a saved clone matches its live track, and two tracks
// still at the initial id 0 match as well.
bool Track::IsSameObject(const IPersistable& other) const { return other.GetId() == m_id; }

int Track::GetListType() const { return kTrackList; }

ObjectType Track::GetObjectType() const { return ObjectType::Track; }

std::string Track::GetTypeName() const { return "track"; }

void Track::AddToSelectText(SelectionSummary& /*summary*/) const {}

bool Track::IsTuplet() const { return false; }

// Gives -1 when the song no longer exists.
int Track::PlaceInSong() const
{
    const auto song = m_song.lock();
    return song ? song->PlaceInList(*this) : -1;
}

void Track::NotifyRemoved() const { m_notifier->Notify(ActionType::Deleted, static_cast<const IPersistable*>(this)); }

void Track::NotifyRefresh() const { m_notifier->Notify(ActionType::Refresh, static_cast<const IPersistable*>(this)); }

void Track::BuildUndoObject()
{
    if (!LockSong(m_song)) return;
    // Nothing is saved while recording is off, while the id is still the initial 0, or when this
    // operation already has its copy. For example, at sequence 7 the first edit registers a clone
    // and stores 7; a second edit at 7 stops here, and the next clone is made once the sequence
    // has moved on.
    if (!m_undoManager->IsEnabled() || m_id == 0 || IsLastOpCount(m_undoManager->GetSequence())) {
        return;
    }
    m_undoManager->GetUndo().Register(shared_from_this(), CloneForUndo(), "");
    m_lastOpCount = m_undoManager->GetSequence();
}

void Track::CopyFrom(const IPersistable& other)
{
    // A reference cast throws for anything but a track, before a member has been touched. The
    // assignments below bypass both the edit lock and undo. They leave out m_useFlag,
    // m_isExtendedMidi and m_saveFlag, so the live track keeps its own selection mark through a
    // restore.
    const auto& source = dynamic_cast<const Track&>(other);
    m_id = source.m_id;
    m_lastOpCount = source.m_lastOpCount;
    m_accidental = source.m_accidental;
    m_isVisible = source.m_isVisible;
    m_isPrintable = source.m_isPrintable;
    m_isEditable = source.m_isEditable;
    m_controlFlags = source.m_controlFlags;
    m_song = source.m_song;
    m_notifier = source.m_notifier;
    m_undoManager = source.m_undoManager;
    m_channel = source.m_channel;
    m_patch = source.m_patch;
    m_pitchOffset = source.m_pitchOffset;
    m_colour = source.m_colour;
    m_status = source.m_status;
    m_velocity = source.m_velocity;
    m_velocityToPlay = source.m_velocityToPlay;
    m_name = source.m_name;
    m_instrumentName = source.m_instrumentName;
    NotifyRefresh();
}

void Track::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // A null or foreign saved object fails this pointer cast and leaves the attributes alone.
    if (const auto* track = dynamic_cast<const Track*>(saved.get())) {
        CopyFrom(*track);
        m_notifier->Notify(SignalType::TracksChanged);
    }
    // Has to follow CopyFrom, which brings in the clone's count of -1. At sequence 7 this stores
    // 6, so the track does not pass for already saved and the next edit at 7 registers a fresh
    // clone.
    m_lastOpCount = m_undoManager->GetSequence() - 1;
}

template <typename T>
void Track::Change(T& member, const T& value)
{
    if (!m_isEditable || member == value) {
        return;
    }
    // The clone is taken from the track as it is now, so it must come before the assignment;
    // afterwards it would save the new value and undo would restore nothing.
    BuildUndoObject();
    member = value;
    NotifyRefresh();
}

void Track::ChangeIgnoringLock(bool& member, bool value)
{
    if (member == value) return;
    BuildUndoObject();
    member = value;
    NotifyRefresh();
}

void Track::SetName(const std::string& name) { Change(m_name, name); }

void Track::SetInstrumentName(const std::string& name) { Change(m_instrumentName, name); }

// Channels 0 and 15 pass, while -1 and 16 are dropped silently, with no undo copy and no refresh.
void Track::SetChannel(int channel)
{
    // A MIDI channel is one of sixteen; any other number could not be played.
    if (channel < 0 || channel >= kChannelCount) return;
    Change(m_channel, channel);
}

void Track::SetPatch(int patch) { Change(m_patch, patch); }

void Track::SetColour(int colour) { Change(m_colour, colour); }

// Leaves m_velocityToPlay alone: a track built with 90 and set to 70 here still plays with 90
// until SetVelocityToPlay changes it.
void Track::SetVelocity(int velocity) { Change(m_velocity, velocity); }

void Track::SetVelocityToPlay(int velocity) { Change(m_velocityToPlay, velocity); }

void Track::SetPitchOffset(std::int16_t offset) { Change(m_pitchOffset, offset); }

void Track::SetVisible(bool visible) { ChangeIgnoringLock(m_isVisible, visible); }

void Track::SetPrintable(bool printable) { ChangeIgnoringLock(m_isPrintable, printable); }

void Track::SetEditable(bool editable)
{
    if (m_isEditable == editable) {
        return;
    }
    // The clone holds the old lock state, so undoing a lock or an unlock brings that state back
    // too.
    BuildUndoObject();
    m_isEditable = editable;
    NotifyRefresh();
}

// The stored colour is never altered: 0 stands in for it only when the output is a printer or
// metafile and the setting is on.
int Track::GetColour(OutputDeviceType output) const
{
    const bool onPaper = output == OutputDeviceType::Printer || output == OutputDeviceType::Metafile;
    if (onPaper && ControlFlagsOf(m_controlFlags)->allColoursToBlack) {
        return 0;
    }
    return m_colour;
}

void Track::SelectAttached() { SelectOrDeselectAttached(true); }

// Covers every attached object in both lists, not a single note.
void Track::DeselectNote() { SelectOrDeselectAttached(false); }

void Track::SelectOrDeselectAttached(bool select)
{
    // Holding the song for the whole walk keeps its lists and selection alive while the visitor
    // refers to them.
    auto song = LockSong(m_song);
    if (!song) return;
    ISelectList& selection = song->GetSelectList();
    auto visit = [&](const std::shared_ptr<MusicObjectImpl>& score) {
        // Tracks are matched by address, not by id, so objects pointing to a copy of this track
        // are passed over.
        if (ViewOf(*score).GetTrack().get() != this) {
            return;
        }
        if (select) {
            selection.AddObject(AsSelectable(score));
        } else {
            selection.RemoveObject(AsSelectable(score));
        }
    };
    // Attached objects may be in either list, so both are walked with the same visitor.
    VisitScoreObjects(song->GetNoteList(), "notelist", visit);
    VisitScoreObjects(song->GetExtrasList(), "extraslist", visit);
}

} // namespace qs
