/*
 * Edits a free text: its words, track, font, alignment, place on the page and the pages it shows
 * on. EditText fills a record, keeps a copy, lets the dialog change the record, and converts it by
 * comparing the place fields with that copy. ApplyTextEdit then either applies the whole edit or,
 * for an empty text, detaches the object from the song. The pages are stored as one code, which
 * two helper functions split into a choice and a page number and join again.
 */
#include "qscore/editors/texts/texteditor.h"

#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/placefields.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/editors/validators/doublerangevalidator.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"
#include "qscore/song/shoulddelete.h"

namespace qs::dlg {
namespace {

// For this choice the pages code is the page number itself.
constexpr int kOnePage = 0;
// The pages codes of placements 1 to 4.
constexpr int kPlacementPages[] = {ITextEdit::kAllPages, ITextEdit::kOddPages, ITextEdit::kEvenPages,
                                   ITextEdit::kAllButFirst};

} // namespace

TextPlacement PlacementOfPages(int onPages)
{
    for (int i = 0; i < 4; ++i) {
        // The choice is the table index plus one, so kOddPages at index 1 gives placement 2. The
        // page is then 1, merely a starting value for the field.
        if (kPlacementPages[i] == onPages) return {i + 1, 1};
    }
    // A code outside the table is taken as the number of a single page.
    return {kOnePage, onPages};
}

int PagesOfPlacement(const TextPlacement& placement)
{
    // The reverse of PlacementOfPages: placement 2 reads index 1, kOddPages. The range test also
    // keeps the index inside the table, and other placements return the page.
    if (placement.placement >= 1 && placement.placement <= 4) return kPlacementPages[placement.placement - 1];
    return placement.page;
}

TextArgs FillTextArgs(const IMusicObjectView& object, const IQSContext& context)
{
    TextArgs args;
    const auto* text = dynamic_cast<const ITextEdit*>(&object);
    const ILyricView* words = AsLyric(object);
    // The place comes from one interface and the words from the other, so an object lacking either
    // gets a record of defaults.
    if (text == nullptr || words == nullptr) return args;
    if (const auto song = object.GetSong().lock()) args.track = TrackComboData(*song, object.GetTrack().get());
    args.text = words->GetText();
    const double factor = UnitFactor(context.PageGeometry());
    args.horizontal = UnitLengthText(text->GetWhere().x, factor);
    args.vertical = UnitLengthText(text->GetWhere().y, factor);
    const TextPlacement placement = PlacementOfPages(text->GetOnPages());
    args.placement = placement.placement;
    args.page = placement.page;
    args.alignment = ShownAlignment(words->GetAlignment());
    // A text without a font shows the default one, and ConvertTextArgs puts the shown font into
    // the edit.
    args.font = words->GetFont().HasFont() ? words->GetFont().GetLogFont() : context.DialogMemory().GetDefaultFont();
    args.units = context.PageGeometry().GetActiveUnitName();
    args.largestPosition = LargestStoredLength(factor, kTextLargestPosition);
    return args;
}

std::expected<ITextEdit::Edit, std::string> ConvertTextArgs(const TextArgs& args, const TextArgs& filled,
                                                            const IMusicObjectView& object, const IQSContext& context)
{
    const auto* text = dynamic_cast<const ITextView*>(&object);
    if (text == nullptr) return std::unexpected("Only a text is edited here.");
    const double largest = LargestStoredLength(UnitFactor(context.PageGeometry()), kTextLargestPosition);
    DoubleRangeValidator position(-largest, largest);
    // The same limits serve both directions, and the horizontal place is checked first.
    for (const std::string* typed : {&args.horizontal, &args.vertical}) {
        if (!position.IsValid(*typed)) return std::unexpected(position.GetErrorString());
    }
    if (args.placement < 0 || args.placement > 4) return std::unexpected("Choose the pages the text shows on.");
    // A single page is numbered from 1; 0 or less would mean other pages.
    if (args.placement == kOnePage && args.page < 1) return std::unexpected("The page must be 1 or more.");
    if (args.alignment < 0 || args.alignment > kRightAlignment) return std::unexpected("Choose an alignment.");
    const double factor = UnitFactor(context.PageGeometry());
    // Each coordinate is decided by itself: retyping only the horizontal place changes x, while y
    // keeps its stored value exactly.
    const geom::Point<int> where{
        ChangedUnitLength(args.horizontal, filled.horizontal, factor).value_or(text->GetWhere().x),
        ChangedUnitLength(args.vertical, filled.vertical, factor).value_or(text->GetWhere().y)};
    // The page number counts only for a single page; for placements 1 to 4 PagesOfPlacement
    // ignores it.
    return ITextEdit::Edit{
        args.track.GetSelection(), args.text, where, PagesOfPlacement({args.placement, args.page}), args.alignment,
        SharedFont(args.font)};
}

void ApplyTextEdit(MusicObjectImpl& object, const ITextEdit::Edit& edit)
{
    auto* text = KindEditOf<ITextEdit>(object);
    if (text == nullptr) return;
    IMusicObjectEdit& objectEdit = EditOf(object);
    // The refresh follows the edit so that it is announced with the new values in place. Returning
    // here keeps a text with words away from the deletion below.
    if (!edit.text.empty()) {
        text->ApplyEdit(edit);
        objectEdit.NotifyRefresh();
        return;
    }
    const auto song = objectEdit.ObjectView().GetSong().lock();
    if (!song) return;
    // The step has to be open before the object is detached, so that the removal belongs to it.
    OpenEditStep(*song, "Delete Text");
    song->DetachFromList(objectEdit.SharedPersistable(), ShouldDelete::Yes);
}

bool EditText(const EditorContext& editors, MusicObjectImpl& object)
{
    const IMusicObjectView& text = EditOf(object).ObjectView();
    // The kind is tested first, so an object that is no text is turned away before the song is
    // looked at.
    if (KindEditOf<ITextEdit>(object) == nullptr || !SongToEdit(editors, text)) return false;
    const IQSContext& context = *editors.context;
    TextArgs args = FillTextArgs(text, context);
    // The conversion compares the confirmed place with this copy to find which coordinates were
    // retyped.
    const TextArgs filled = args;
    const auto edit = RunEditorDialog(*editors.ui, kTextDialogId, args, [&](const TextArgs& confirmed) {
        return ConvertTextArgs(confirmed, filled, text, context);
    });
    if (!edit) return false;
    ApplyTextEdit(object, *edit);
    return true;
}

} // namespace qs::dlg
