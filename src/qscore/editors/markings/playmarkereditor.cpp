#include "qscore/editors/markings/playmarkereditor.h"

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/markings/playmarker.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

MarkerArgs FillMarkerArgs(const PlayMarker& marker, const ISong& song, const ControlFlags& flags)
{
    return {PositionText(song, flags, marker.GetTick())};
}

std::expected<Tick, std::string> ConvertMarkerArgs(const MarkerArgs& args, const ISong& song, const ControlFlags& flags)
{
    return TickFromPositionText(song, flags, args.beat);
}

bool EditPlayMarker(const EditorContext& editors, PlayMarker& marker)
{
    const auto session = EditSession::Start(editors, marker, true);
    if (!session) return false;
    MarkerArgs args = FillMarkerArgs(marker, session->Song(), session->Flags());
    const auto tick = RunEditorDialog(*editors.ui, kMarkerDialogId, args, [&](const MarkerArgs& confirmed) {
        return ConvertMarkerArgs(confirmed, session->Song(), session->Flags());
    });
    if (!tick) return false;
    session->Apply("Edit Marker", [&] { marker.MoveSongMarker(session->Song(), *tick); });
    AnnounceRefresh(editors, marker);
    return true;
}

} // namespace qs::dlg
