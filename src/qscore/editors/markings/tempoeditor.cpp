#include "qscore/editors/markings/tempoeditor.h"

#include <fmt/format.h>

#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/markings/tempo.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr const char* kEditTempoCaption = "Edit Tempo";

} // namespace

void GiveDefaultTempo(Tempo& tempo, const IConfig* config)
{
    if (tempo.GetTempo() != 0) return;
    tempo.SetTempo(config != nullptr ? config->GetInt("Defaults.Tempo", kFallbackTempo) : kFallbackTempo);
}

TempoArgs FillTempoArgs(const Tempo& tempo, const ISong& song, const ControlFlags& flags)
{
    return {PositionText(song, flags, tempo.GetTick()), tempo.GetTempo()};
}

std::expected<TempoEdit, std::string> ConvertTempoArgs(const TempoArgs& args, const ISong& song,
                                                       const ControlFlags& flags)
{
    const auto tick = TickFromPositionText(song, flags, args.beat);
    if (!tick) return std::unexpected(tick.error());
    if (args.tempo < kLowestTempo || args.tempo > kHighestTempo) {
        return std::unexpected(fmt::format("The tempo must be from {} to {}.", kLowestTempo, kHighestTempo));
    }
    return TempoEdit{*tick, args.tempo};
}

void ApplyTempoEdit(Tempo& tempo, const TempoEdit& edit)
{
    tempo.SetTick(edit.tick);
    tempo.SetTempo(edit.tempo);
}

bool TempoEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    const auto tempo = std::dynamic_pointer_cast<Tempo>(object);
    if (!tempo) return false;
    const auto session = EditSession::Start(m_editors, *tempo);
    if (!session) return false;
    GiveDefaultTempo(*tempo, m_editors.context->Services().GetConfig().get());
    TempoArgs args = FillTempoArgs(*tempo, session->Song(), session->Flags());
    const auto edit = RunEditorDialog(*m_editors.ui, kTempoDialogId, args, [&](const TempoArgs& confirmed) {
        return ConvertTempoArgs(confirmed, session->Song(), session->Flags());
    });
    if (!edit) return false;
    session->Apply(kEditTempoCaption, [&] { ApplyTempoEdit(*tempo, *edit); });
    AnnounceRefresh(m_editors, *tempo);
    return true;
}

} // namespace qs::dlg
