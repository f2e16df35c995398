/*
 * Moves a marking to another stave, track or horizontal offset through one dialog. EditOrnament
 * fills the record, keeps the offset text as first shown and passes both to the converter once the
 * dialog is confirmed. The resulting edit is written to the object in a single step of its song.
 * Offsets are stored in page units but typed in the user's, so the filling, the limit and the
 * conversion back must all use the same unit factor.
 */
#include "qscore/editors/markings/ornamenteditor.h"

#include "common/playerstatus.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/conversioncheck.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/validators/doublerangevalidator.h"
#include "qscore/editors/validators/validator.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

OrnamentArgs FillOrnamentArgs(const MusicObjectImpl& ornament, const IQSContext& context, std::string caption)
{
    const IMusicObjectView& object = EditOf(ornament).ObjectView();
    OrnamentArgs args;
    // When the song is gone both lists keep their initial state, while the offset, the units and
    // the title are still filled.
    if (const auto song = object.GetSong().lock()) {
        args.stave = StaveComboData(*song, object.GetStave().get(), false);
        args.track = TrackComboData(*song, object.GetTrack().get());
    }
    args.xOffset = UnitLengthText(object.GetXAdjust(), UnitFactor(context.PageGeometry()));
    args.units = context.PageGeometry().GetActiveUnitName();
    // The same expression sets the limit in ConvertOrnamentArgs. Change the two together, or the
    // field and the check will disagree about what fits.
    args.largestOffset = LargestStoredLength(UnitFactor(context.PageGeometry()), kOrnamentLargestOffset);
    args.caption = std::move(caption);
    return args;
}

std::expected<OrnamentEdit, std::string> ConvertOrnamentArgs(const OrnamentArgs& args, const std::string& filledOffset,
                                                             const IQSContext& context)
{
    const double largest = LargestStoredLength(UnitFactor(context.PageGeometry()), kOrnamentLargestOffset);
    DoubleRangeValidator range(-largest, largest);
    // The range is checked before the conversion, so text that fails it never reaches
    // ChangedUnitLength.
    if (!range.IsValid(args.xOffset)) return std::unexpected(range.GetErrorString());
    // Text is compared with text, because the shown offset is rounded: converting an untouched
    // field back could shift the object slightly from its stored place.
    return OrnamentEdit{ChangedUnitLength(args.xOffset, filledOffset, UnitFactor(context.PageGeometry())),
                        args.stave.GetSelection(), args.track.GetSelection()};
}

void ApplyOrnamentEdit(MusicObjectImpl& ornament, const OrnamentEdit& edit, const std::string& undoCaption)
{
    IMusicObjectEdit& object = EditOf(ornament);
    const auto song = object.ObjectView().GetSong().lock();
    if (!song) return;
    // The step is opened before the first setter so that stave, track and offset are undone
    // together.
    song->StartNewOperation(undoCaption, ISong::kOpenOperation);
    object.SetStaveFromName(edit.stave);
    object.SetTrackFromName(edit.track);
    // This tests whether an offset is present, not its value: a typed 0 is applied, and only an
    // untouched field is skipped.
    if (edit.xAdjust) object.SetXAdjust(*edit.xAdjust);
    object.NotifyRefresh();
}

bool EditOrnament(const EditorContext& editors, MusicObjectImpl& object, const std::string& title,
                  const std::string& undoCaption)
{
    IQSContext& context = *editors.context;
    // This editor opens its step on the song itself and not through an EditSession, so it has to
    // refuse a playing song on its own.
    if (context.Services().GetPlayerStatus() == PlayerStatus::Playing) return false;
    OrnamentArgs args = FillOrnamentArgs(object, context, title);
    // Copied before the dialog receives args, so the converter still has the text first shown to
    // compare with.
    const std::string filledOffset = args.xOffset;
    const auto convert = [&](const OrnamentArgs& confirmed) {
        return ConvertOrnamentArgs(confirmed, filledOffset, context);
    };
    const auto edit = RunEditorDialog(*editors.ui, kOrnamentDialogId, args, convert);
    if (!edit) return false;
    ApplyOrnamentEdit(object, *edit, undoCaption);
    return true;
}

} // namespace qs::dlg
