#pragma once

#include <expected>
#include <string>

#include "common/musictypes.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/markings/tempoargs.h"

namespace qs {
class ControlFlags;
class IConfig;
class ISong;
class ITempoEdit;
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

// The tempo a mark without one is given, and the range a tempo may take:
// the song file keeps a tempo in 16 bits.
inline constexpr int kFallbackTempo = 120;
inline constexpr int kLowestTempo = 1;
inline constexpr int kHighestTempo = 65535;

// A confirmed Edit Tempo record, converted.
struct TempoEdit {
    Tick tick{};
    int tempo{};
};

// Gives a mark without a tempo (0) the default tempo of the settings, before
// its dialog opens; the mark keeps it when the dialog is cancelled.
void GiveDefaultTempo(ITempoEdit& tempo, const IConfig* config);
// The record for the mark.
[[nodiscard]] TempoArgs FillTempoArgs(const MusicObjectImpl& tempo, const ISong& song, const ControlFlags& flags);
// The values to apply, or why a field cannot be applied.
[[nodiscard]] std::expected<TempoEdit, std::string> ConvertTempoArgs(const TempoArgs& args, const ISong& song,
                                                                     const ControlFlags& flags);
// Applies into the step the caller opened.
void ApplyTempoEdit(MusicObjectImpl& tempo, const TempoEdit& edit);

// Edits a tempo mark in "Edit Tempo" as one undo step; nothing while playing.
class TempoEditor final : public IEditor {
public:
    explicit TempoEditor(const EditorContext& editors) : m_editors(editors) {}
    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

} // namespace qs::dlg
