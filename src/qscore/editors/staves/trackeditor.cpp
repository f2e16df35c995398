/*
 * Edits one track's properties and moves all of a track's objects to another track. For an edit,
 * FillEditTrackArgs turns stored values into the numbers the user counts in, ConvertEditTrackArgs
 * checks them and turns them back, and ApplyTrackEdit writes them within the session's step. For a
 * move, MoveTrackObjects replaces the song's selection with the track's objects and lets the
 * song's own edit of selected objects do the work.
 */
#include "qscore/editors/staves/trackeditor.h"

#include <fmt/format.h>

#include "common/objecttype.h"
#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/editors/framework/editmodescope.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/notes/selectednoteseditor.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbuilder.h"
#include "qscore/song/track.h"

namespace qs::dlg {
namespace {

constexpr const char* kEditTrackCaption = "Edit Track";

std::string CountText(const ISong& song, ObjectType type, const std::shared_ptr<Track>& track)
{
    return fmt::format("{}", song.CountObjectsOfType(type, track));
}

// The track Select Track's choice names for the merged track to go into. The
// merged track itself is refused: deleting it afterwards would take its
// objects with it.
std::expected<std::shared_ptr<Track>, std::string> MergeTarget(const ISong& song, const Track& merged,
                                                               const ChooseTrackArgs& args)
{
    // The dialog hands back a name, not a track, so the track is looked up again; a name that
    // matches nothing is refused like the merged track itself.
    auto target = FindByName(song.GetTracks(), args.tracks.GetSelection());
    if (!target || target.get() == &merged) return std::unexpected("Choose another track");
    return target;
}

// The value as stored, or the message that names the range the user may type.
std::expected<int, std::string> InRange(const char* what, int shown, int lowest, int highest, int shift)
{
    // The limits are shifted instead of the typed value so that the message speaks in the user's
    // numbers. A patch with shift 1 may be 1 to 128 and is stored as 0 to 127; with shift 0 it may
    // be 0 to 127.
    if (shown < lowest + shift || shown > highest + shift) {
        return std::unexpected(fmt::format("The {} must be from {} to {}.", what, lowest + shift, highest + shift));
    }
    return shown - shift;
}

// A track the MIDI import left without channel messages plays its notes on
// their own channels: it has no channel of its own.
bool HasOwnChannel(const Track& track) { return track.GetChannel() >= 0 && track.GetChannel() < Track::kChannelCount; }

// The channel as stored. A track without a channel of its own shows none and
// keeps none; a track with one needs one of the sixteen.
std::expected<int, std::string> ChannelOf(const std::optional<int>& shown, const Track& track, int shift)
{
    // The stored value goes back unchanged, whatever out-of-range number it is. A number typed for
    // such a track falls through to the range check and gives it a channel.
    if (!shown && !HasOwnChannel(track)) return track.GetChannel();
    // An empty field becomes one less than the lowest channel shown, 0 when counting from 1 and -1
    // when counting from 0, so it fails with the usual range message.
    return InRange("channel", shown.value_or(shift - 1), 0, Track::kChannelCount - 1, shift);
}

} // namespace

EditTrackArgs FillEditTrackArgs(const std::shared_ptr<Track>& track, const ISong& song, const IQSContext& context)
{
    const auto flags = context.Services().GetControlFlags();
    // Without control flags both patches and channels count from 1.
    const bool oneBasedPatches = !flags || flags->oneBasedPatches;
    const bool oneBasedChannels = !flags || flags->oneBasedChannels;
    EditTrackArgs args;
    args.title = track->GetName();
    const auto patches = context.SupportLists().GetPatchList();
    // The list index is compared with the patch as stored, from 0, not with the number shown. A
    // patch beyond the end of the list leaves no entry selected.
    for (std::size_t i = 0; i < patches.size(); ++i)
        args.instrument.AddString(patches[i], static_cast<int>(i) == track->GetPatch());
    args.visible = track->IsVisible();
    args.editable = track->IsEditable();
    args.printable = track->IsPrintable();
    args.selected = song.GetSelectList().IsSelected(track.get());
    if (HasOwnChannel(*track)) {
        args.channel = track->GetChannel() + (oneBasedChannels ? 1 : 0);
    } else {
        // The field starts out as 0, which would read as a channel, so it has to be emptied.
        args.channel.reset();
    }
    args.patch = track->GetPatch() + (oneBasedPatches ? 1 : 0);
    args.pitchOffset = track->GetPitchOffset();
    args.velocity = track->GetVelocity();
    args.notes = CountText(song, ObjectType::Note, track);
    args.beams = CountText(song, ObjectType::Beam, track);
    args.ties = CountText(song, ObjectType::Tie, track);
    args.slurs = CountText(song, ObjectType::Slur, track);
    args.colour = Colour{static_cast<std::uint32_t>(track->GetColour())};
    args.oneBasedPatches = oneBasedPatches;
    return args;
}

std::optional<std::string> TrackTitleRefusal(const ISong& song, const Track& track, const std::string& title)
{
    if (title.empty()) return "You must enter a title for this track. Tracks cannot be unnamed.";
    const auto named = FindByName(song.GetTracks(), title);
    // Finding the track itself is no clash, so an unchanged title, or one changed only in letter
    // case, passes.
    if (named && named.get() != &track) return fmt::format("track {} already exists", title);
    return std::nullopt;
}

std::expected<TrackEdit, std::string> ConvertEditTrackArgs(const EditTrackArgs& args, const ISong& song,
                                                           const Track& track, const ControlFlags& flags)
{
    // The checks stop at the first failure, so the user sees one message at a time, the title's
    // first.
    if (auto refusal = TrackTitleRefusal(song, track, args.title)) return std::unexpected(std::move(*refusal));
    // The shift taken off here must match the one FillEditTrackArgs added: counting from 1, stored
    // channel 9 is shown as 10 and comes back as 9.
    const auto channel = ChannelOf(args.channel, track, flags.oneBasedChannels ? 1 : 0);
    if (!channel) return std::unexpected(channel.error());
    const auto patch = InRange("patch", args.patch, 0, kHighestPatch, flags.oneBasedPatches ? 1 : 0);
    if (!patch) return std::unexpected(patch.error());
    const auto velocity = InRange("velocity", args.velocity, 0, kHighestVelocity, 0);
    if (!velocity) return std::unexpected(velocity.error());
    const auto offset = InRange("pitch offset", args.pitchOffset, -kLargestPitchOffset, kLargestPitchOffset, 0);
    if (!offset) return std::unexpected(offset.error());
    // The values are matched to TrackEdit's fields by position, so both must keep the same order;
    // two swapped flags would still compile. The offset fits 16 bits because it was limited to 127
    // either way.
    return TrackEdit{args.title,     args.visible,  args.editable,
                     args.printable, args.selected, args.selectNotes,
                     *channel,       *patch,        static_cast<std::int16_t>(*offset),
                     *velocity,      args.colour};
}

void ApplyTrackEdit(ISong& song, const std::shared_ptr<Track>& track, const TrackEdit& edit)
{
    track->SetVisible(edit.visible);
    // The lock is set before the properties it guards. Unlocking a track and changing its patch in
    // one OK therefore takes the new patch, while locking it and renaming it in one OK leaves the
    // old name.
    track->SetEditable(edit.editable);
    track->SetPrintable(edit.printable);
    // A locked track refuses these itself.
    track->SetPatch(edit.patch);
    track->SetPitchOffset(edit.pitchOffset);
    if (edit.selected) {
        song.GetSelectList().AddObject(track);
    } else {
        song.GetSelectList().RemoveObject(track.get());
    }
    // There are three cases: unset makes no call and leaves the attached objects as they are, true
    // selects them and false deselects.
    if (edit.selectNotes) {
        if (*edit.selectNotes) {
            track->SelectAttached();
        } else {
            track->DeselectNote();
        }
    }
    track->SetName(edit.title);
    track->SetChannel(edit.channel);
    track->SetVelocity(edit.velocity);
    track->SetColour(static_cast<int>(edit.colour.value));
}

bool EditTrack(const EditorContext& editors, const std::shared_ptr<Track>& track)
{
    const auto session = track ? EditSession::Start(editors, track->GetSong()) : std::nullopt;
    if (!session) return false;
    IQSContext& context = *editors.context;
    ISong& song = session->Song();
    EditTrackArgs args = FillEditTrackArgs(track, song, context);
    // Holds references to this function's song and track, so it is valid only while this call
    // runs.
    args.titleRefusal = [&song, &track](const std::string& title) { return TrackTitleRefusal(song, *track, title); };
    const auto edit = RunEditorDialog(*editors.ui, kEditTrackDialogId, args, [&](const EditTrackArgs& confirmed) {
        return ConvertEditTrackArgs(confirmed, song, *track, session->Flags());
    });
    if (!edit) return false;
    session->Apply(kEditTrackCaption, [&] {
        const EditModeScope current(context.EditSettings(), EditMode::Current);
        ApplyTrackEdit(song, track, *edit);
    });
    // Sent once the step has been applied, so listeners read the new values; Cancel returns
    // earlier and sends nothing.
    if (auto* notifier = editors.notifier != nullptr ? editors.notifier : context.Services().GetNotifier())
        notifier->Notify(SignalType::TracksChanged);
    return true;
}

ChooseTrackArgs FillChooseTrackArgs(const ISong& song)
{
    ChooseTrackArgs args;
    // The list is empty only before the first name is added, so just the first track is marked as
    // chosen. A song without tracks gives an empty list.
    for (const auto& track : song.GetTracks()) args.tracks.AddString(track->GetName(), args.tracks.strings.empty());
    return args;
}

data::EditSelectedArgs MoveToTrackArgs(const std::string& track)
{
    // The text that leaves a property of each object as it is.
    constexpr const char* kLeave = "[multiple]";
    data::EditSelectedArgs args;
    // These properties travel as text, so each can hold the marker in place of a value.
    for (std::string* text :
         {&args.beatValue, &args.velocity, &args.channel, &args.octave, &args.midiPitch, &args.stave, &args.patch,
          &args.pitch, &args.type, &args.accent, &args.xAdjust, &args.playStartOffset, &args.playLengthOffset})
        *text = kLeave;
    args.track = track;
    // The name alone is not enough; this flag marks the track as a property to change.
    args.trackHasChanged = true;
    return args;
}

bool MoveTrackObjects(const EditorContext& editors, const std::shared_ptr<Track>& track)
{
    // No edit session is started here, so the conditions for editing are checked by hand, before
    // the dialog opens.
    if (editors.context == nullptr || editors.ui == nullptr || !track || !track->IsEditable()) return false;
    IQSContext& context = *editors.context;
    const auto song = SongOf(context);
    if (!song || context.Services().GetPlayerStatus() == PlayerStatus::Playing) return false;
    auto args = FillChooseTrackArgs(*song);
    const auto target = RunEditorDialog(*editors.ui, kChooseTrackDialogId, args, [&](const ChooseTrackArgs& confirmed) {
        return MergeTarget(*song, *track, confirmed);
    });
    if (!target) return false;
    ISelectList& selection = song->GetSelectList();
    // Whatever was selected before must go first, or objects of other tracks would move along.
    // This waits until a target is chosen, so Cancel keeps the user's selection.
    selection.Clear();
    track->SelectAttached();
    const auto request = MoveToTrackArgs((*target)->GetName());
    // Must stay alive across the call below, which is to act on the selected objects; it ends when
    // the function returns.
    const EditModeScope selected(context.EditSettings(), EditMode::Selected);
    song->EditSelected(&request, EditTermsOf(context), {});
    return true;
}

} // namespace qs::dlg
