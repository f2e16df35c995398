/*
 * Moves a song marker to a place that the user types. EditPlayMarker writes the marker's tick as
 * position text, runs the dialog, reads the text back into a tick and moves the marker in one
 * step. Both conversions take the song and flags from the same session, so the text is read by the
 * rules it was written with.
 */
#include "qscore/editors/markings/playmarkereditor.h"

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/markings/iplaymarkeredit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

MarkerArgs FillMarkerArgs(const IMusicObjectView& marker, const ISong& song, const ControlFlags& flags)
{
    return {PositionText(song, flags, marker.GetTick())};
}

std::expected<Tick, std::string> ConvertMarkerArgs(const MarkerArgs& args, const ISong& song, const ControlFlags& flags)
{
    return TickFromPositionText(song, flags, args.beat);
}

bool EditPlayMarker(const EditorContext& editors, MusicObjectImpl& object)
{
    auto* marker = KindEditOf<IPlayMarkerEdit>(object);
    if (marker == nullptr) return false;
    const IMusicObjectEdit& edit = EditOf(object);
    // The last argument lets the session start while the song plays; the editors that leave it out
    // do nothing then.
    const auto session = EditSession::Start(editors, edit.ObjectView(), true);
    if (!session) return false;
    MarkerArgs args = FillMarkerArgs(edit.ObjectView(), session->Song(), session->Flags());
    const auto tick = RunEditorDialog(*editors.ui, kMarkerDialogId, args, [&](const MarkerArgs& confirmed) {
        return ConvertMarkerArgs(confirmed, session->Song(), session->Flags());
    });
    if (!tick) return false;
    // The marker is moved by its own method, which also takes the song, and not by setting the
    // tick on the object.
    session->Apply("Edit Marker", [&] { marker->MoveSongMarker(session->Song(), *tick); });
    AnnounceRefresh(editors, edit.Persistable());
    return true;
}

} // namespace qs::dlg
