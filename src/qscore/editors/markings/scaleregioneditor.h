#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>

#include "common/musictypes.h"
#include "qscore/base/scaleregionappliesto.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/markings/scaleregionargs.h"

namespace qs {
class ControlFlags;
class ISong;
class IMusicObjectView;
class MusicObjectImpl;
class Stave;
} // namespace qs

namespace qs::dlg {

// A confirmed Custom Space record, converted.
struct ScaleRegionEdit {
    Tick tick{};
    int factor{};
    bool isRelative{};
    ScaleRegionAppliesTo appliesTo{};
    // The stave to put the region on (null: every stave); none to leave it.
    std::optional<std::shared_ptr<Stave>> stave;
};

// The record for the region: its own stave selected, or "[all]" when it has none.
[[nodiscard]] ScaleRegionArgs FillScaleRegionArgs(const IMusicObjectView& region, const ISong& song,
                                                  const ControlFlags& flags);
// A stave name the song no longer has puts the region on every stave.
[[nodiscard]] std::expected<ScaleRegionEdit, std::string>
ConvertScaleRegionArgs(const ScaleRegionArgs& args, const ISong& song, const ControlFlags& flags);
// Applies into the step the caller opened.
void ApplyScaleRegionEdit(MusicObjectImpl& region, const ScaleRegionEdit& edit);

// Edits a custom space in "Custom Space" as one undo step; nothing while playing.
class ScaleRegionEditor final : public IEditor {
public:
    explicit ScaleRegionEditor(const EditorContext& editors) : m_editors(editors) {}
    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

} // namespace qs::dlg
