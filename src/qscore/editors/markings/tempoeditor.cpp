#include "qscore/editors/markings/tempoeditor.h"

#include <fmt/format.h>

#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/markings/tempo.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr const char* kEditTempoCaption = "Edit Tempo";

} // namespace

TempoArgs FillTempoArgs(const Tempo& tempo, const ISong& song, const ControlFlags& flags, const IConfig* config)
{
    int shown = tempo.GetTempo();
    if (shown == 0) shown = config != nullptr ? config->GetInt("Defaults.Tempo", kFallbackTempo) : kFallbackTempo;
    return {PositionText(song, flags, tempo.GetTick()), shown};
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
    const auto song = SongToEdit(m_editors, *tempo);
    if (!song) return false;
    const auto flags = FlagsOf(m_editors);
    TempoArgs args = FillTempoArgs(*tempo, *song, *flags, m_editors.context->GetConfig().get());
    const auto edit = RunEditorDialog(*m_editors.ui, kTempoDialogId, args, [&](const TempoArgs& confirmed) {
        return ConvertTempoArgs(confirmed, *song, *flags);
    });
    if (!edit) return false;
    OpenEditStep(*song, kEditTempoCaption);
    ApplyTempoEdit(*tempo, *edit);
    AnnounceRefresh(m_editors, *tempo);
    return true;
}

} // namespace qs::dlg
