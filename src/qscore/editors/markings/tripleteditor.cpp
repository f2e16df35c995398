/*
 * Shows a tuplet's number, span and visibility as editable text and writes them back once they
 * pass the checks. Edit fills the record from the tuplet, hands ConvertTupletArgs to the dialog as
 * the converter, and applies the resulting edit through the session. Nothing is written to the
 * tuplet before the dialog returns an edit, so a cancelled dialog leaves it as it was.
 */
#include "qscore/editors/markings/tripleteditor.h"

#include <fmt/format.h>

#include <charconv>

#include "qscore/context/ieditsettings.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/markings/triplet.h"
#include "qscore/markings/tupletcalculator.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr const char* kEditTupletCaption = "Edit tuplet";

// The length of an ordinary note of the tuplet: its first note's, else its
// last note's, else a crotchet.
Tick BaseLength(const Triplet& tuplet, Tick crotchet)
{
    // A duration of 0 counts as missing, like an absent note: a first note of 0 and a last note of
    // 120 give 120.
    for (const auto& end : {tuplet.GetTieFrom(), tuplet.GetTieTo()}) {
        if (end && end->GetDuration() != 0) return end->GetDuration();
    }
    return crotchet;
}

std::expected<int, std::string> ParseTupletNumber(const std::string& text, const char* what)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what refuses "3x",
    // where 3 was read. Leading blanks and "+3" fail at once, and a number too big for int comes
    // back as an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < kLowestTupletNumber ||
        value > kHighestTupletNumber) {
        return std::unexpected(fmt::format("The {} must be a whole number from {} to {}.", what, kLowestTupletNumber,
                                           kHighestTupletNumber));
    }
    return value;
}

} // namespace

TupletArgs FillTupletArgs(const Triplet& tuplet, Tick crotchet)
{
    const int number = tuplet.GetNumberToShow();
    // The argument of value_or is evaluated even when the span is set, so SuggestNumber runs for
    // every tuplet and its result is used only for an unset span.
    const int span = tuplet.GetSpan().value_or(
        TupletCalculator::SuggestNumber(number, tuplet.GetTieFrom(), BaseLength(tuplet, crotchet)));
    return {fmt::format("{}", number), fmt::format("{}", span), tuplet.IsVisible()};
}

std::expected<TupletEdit, std::string> ConvertTupletArgs(const TupletArgs& args)
{
    // The number is checked before the span, so when both are wrong the message is about the
    // number.
    const auto number = ParseTupletNumber(args.noOfNotes, "number of notes");
    if (!number) return std::unexpected(number.error());
    const auto span = ParseTupletNumber(args.span, "span");
    if (!span) return std::unexpected(span.error());
    return TupletEdit{*number, *span, args.visible};
}

void ApplyTupletEdit(Triplet& tuplet, const TupletEdit& edit)
{
    tuplet.SetNumberToShow(edit.numberToShow);
    tuplet.EditSpan(edit.span);
    tuplet.SetVisible(edit.visible);
}

bool TripletEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    const auto tuplet = std::dynamic_pointer_cast<Triplet>(object);
    if (!tuplet) return false;
    // Without a session there is no dialog at all.
    const auto session = EditSession::Start(m_editors, *tuplet, true);
    if (!session) return false;
    TupletArgs args = FillTupletArgs(*tuplet, m_editors.context->EditSettings().GetCrotchetDuration());
    const auto edit = RunEditorDialog(*m_editors.ui, kTupletDialogId, args, ConvertTupletArgs);
    if (!edit) return false;
    session->Apply(kEditTupletCaption, [&] { ApplyTupletEdit(*tuplet, *edit); });
    return true;
}

} // namespace qs::dlg
