/*
 * Edits a custom space: its place, width factor, reach and stave. ScaleRegionEditor fills a record
 * from the region, runs the dialog and converts the confirmed record into typed values before
 * anything is changed. Those values are then set on the object inside one step of the session. The
 * reach passes through the same mapping on the way in and out, and the stave travels by name and
 * is looked up again in the song.
 */
#include "qscore/editors/markings/scaleregioneditor.h"

#include "qscore/context/controlflags.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/layout/stavelist.h"
#include "qscore/markings/iscaleregionedit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr const char* kEditCustomSpaceCaption = "Edit Custom Space";

// Maps by named cases instead of a plain cast, so an index outside the group, such as -1 or 7,
// becomes EndOfBar and not a value the enumeration lacks.
ScaleRegionAppliesTo AppliesToOf(int index)
{
    switch (index) {
    case static_cast<int>(ScaleRegionAppliesTo::EndOfLine):
        return ScaleRegionAppliesTo::EndOfLine;
    case static_cast<int>(ScaleRegionAppliesTo::EndOfSong):
        return ScaleRegionAppliesTo::EndOfSong;
    default:
        return ScaleRegionAppliesTo::EndOfBar;
    }
}

// Gives one of three answers: nothing when no entry is selected, which leaves the stave alone; a
// null stave for the entry that means every stave; otherwise the result of the lookup by name.
std::optional<std::shared_ptr<Stave>> StaveOf(const ComboBoxData& choice, const ISong& song)
{
    const std::string& name = choice.GetSelection();
    if (name.empty()) return std::nullopt;
    if (name == kAllEntry) return std::shared_ptr<Stave>{};
    return StaveList::FindByName(song.GetStaves(), name);
}

} // namespace

ScaleRegionArgs FillScaleRegionArgs(const IMusicObjectView& region, const ISong& song, const ControlFlags& flags)
{
    // The cast goes from the view to another interface of the same object, and an object of
    // another kind gives an empty record.
    const auto* edit = dynamic_cast<const IScaleRegionEdit*>(&region);
    if (edit == nullptr) return {};
    const ScaleRegionSpacing& spacing = edit->Spacing();
    const auto stave = region.GetStave();
    // The stored reach is mapped as well, so the dialog is handed one of the three known choices.
    return {spacing.GetFactor(), spacing.GetIsRelative(),
            static_cast<int>(AppliesToOf(static_cast<int>(spacing.GetAppliesTo()))),
            PositionText(song, flags, region.GetTick()), StaveComboData(song, stave.get(), true)};
}

std::expected<ScaleRegionEdit, std::string> ConvertScaleRegionArgs(const ScaleRegionArgs& args, const ISong& song,
                                                                   const ControlFlags& flags)
{
    const auto tick = TickFromPositionText(song, flags, args.bar);
    // The position is the one field that can refuse the record; the others are taken as confirmed
    // or mapped to a known value.
    if (!tick) return std::unexpected(tick.error());
    return ScaleRegionEdit{*tick, args.factor, args.isRelative, AppliesToOf(args.appliesTo), StaveOf(args.stave, song)};
}

void ApplyScaleRegionEdit(MusicObjectImpl& object, const ScaleRegionEdit& edit)
{
    auto* region = KindEditOf<IScaleRegionEdit>(object);
    // Tested before the first setter, so an object of another kind does not have its tick moved.
    if (region == nullptr) return;
    IMusicObjectEdit& objectEdit = EditOf(object);
    objectEdit.SetTick(edit.tick);
    region->SetFactor(edit.factor);
    region->SetIsRelative(edit.isRelative);
    region->SetAppliesTo(edit.appliesTo);
    // The test asks whether a choice was made, not whether the stave is null: a null stave inside
    // the optional is still applied and puts the region on every stave.
    if (edit.stave) objectEdit.SetStave(*edit.stave);
}

bool ScaleRegionEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    if (!object || KindEditOf<IScaleRegionEdit>(*object) == nullptr) return false;
    const IMusicObjectView& region = EditOf(*object).ObjectView();
    const auto session = EditSession::Start(m_editors, region);
    if (!session) return false;
    ScaleRegionArgs args = FillScaleRegionArgs(region, session->Song(), session->Flags());
    const auto edit = RunEditorDialog(*m_editors.ui, kScaleRegionDialogId, args, [&](const ScaleRegionArgs& confirmed) {
        return ConvertScaleRegionArgs(confirmed, session->Song(), session->Flags());
    });
    if (!edit) return false;
    // The setters run inside Apply, because ApplyScaleRegionEdit opens no step of its own.
    session->Apply(kEditCustomSpaceCaption, [&] { ApplyScaleRegionEdit(*object, *edit); });
    return true;
}

} // namespace qs::dlg
