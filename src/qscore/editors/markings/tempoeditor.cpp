/*
 * Edits the place and the beats per minute of a tempo mark. TempoEditor first gives a mark without
 * a tempo its default, then fills the record, runs the dialog and sets both values in one step.
 * The position text is written and read with the song and flags of the same session.
 */
#include "qscore/editors/markings/tempoeditor.h"

#include <fmt/format.h>

#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/markings/itempoedit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr const char* kEditTempoCaption = "Edit Tempo";

} // namespace

void GiveDefaultTempo(ITempoEdit& tempo, const IConfig* config)
{
    // A tempo of 0 stands for none set; another value is left alone, so opening the dialog again
    // does not reset it.
    if (tempo.GetTempo() != 0) return;
    // The fallback of 120 serves twice: when there are no settings at all, and as the default
    // handed to the settings' lookup.
    tempo.SetTempo(config != nullptr ? config->GetInt("Defaults.Tempo", kFallbackTempo) : kFallbackTempo);
}

TempoArgs FillTempoArgs(const MusicObjectImpl& tempo, const ISong& song, const ControlFlags& flags)
{
    const auto* kind = KindEditOf<ITempoEdit>(tempo);
    return {PositionText(song, flags, EditOf(tempo).ObjectView().GetTick()), kind != nullptr ? kind->GetTempo() : 0};
}

std::expected<TempoEdit, std::string> ConvertTempoArgs(const TempoArgs& args, const ISong& song,
                                                       const ControlFlags& flags)
{
    const auto tick = TickFromPositionText(song, flags, args.beat);
    // The position is checked first, so when both fields are wrong the user is told about the
    // position.
    if (!tick) return std::unexpected(tick.error());
    // Both limits are allowed: 1 and 65535 pass, 0 and 65536 do not. Refusing 0 also keeps a
    // confirmed mark from looking like one without a tempo.
    if (args.tempo < kLowestTempo || args.tempo > kHighestTempo) {
        return std::unexpected(fmt::format("The tempo must be from {} to {}.", kLowestTempo, kHighestTempo));
    }
    return TempoEdit{*tick, args.tempo};
}

void ApplyTempoEdit(MusicObjectImpl& tempo, const TempoEdit& edit)
{
    auto* kind = KindEditOf<ITempoEdit>(tempo);
    // Tested before the tick is set, so an object of another kind stays as it was.
    if (kind == nullptr) return;
    EditOf(tempo).SetTick(edit.tick);
    kind->SetTempo(edit.tempo);
}

bool TempoEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    auto* tempo = object ? KindEditOf<ITempoEdit>(*object) : nullptr;
    if (tempo == nullptr) return false;
    const IMusicObjectEdit& objectEdit = EditOf(*object);
    const auto session = EditSession::Start(m_editors, objectEdit.ObjectView());
    if (!session) return false;
    // This must come before the record is filled, or a new mark would show 0. The raw pointer is
    // only meant for the length of this call, so GiveDefaultTempo must not keep it.
    GiveDefaultTempo(*tempo, m_editors.context->Services().GetConfig().get());
    TempoArgs args = FillTempoArgs(*object, session->Song(), session->Flags());
    const auto edit = RunEditorDialog(*m_editors.ui, kTempoDialogId, args, [&](const TempoArgs& confirmed) {
        return ConvertTempoArgs(confirmed, session->Song(), session->Flags());
    });
    if (!edit) return false;
    session->Apply(kEditTempoCaption, [&] { ApplyTempoEdit(*object, *edit); });
    AnnounceRefresh(m_editors, objectEdit.Persistable());
    return true;
}

} // namespace qs::dlg
