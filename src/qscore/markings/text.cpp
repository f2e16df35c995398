/*
 * Builds page text on LyricImpl, passing an empty stave and adding a point and a choice of pages.
 * ApplyEdit sends the dialog's values through the separate setters inside one operation, and
 * IsOnPage answers from the stored choice whether a page carries the text.
 */
#include "qscore/markings/text.h"

#include <utility>

namespace qs {

namespace {

constexpr int kTextClassNumber = 336;

} // namespace

Text::Text(const ScoreServices& services, const std::weak_ptr<Track>& track, const geom::Point<int>& where, int onPages,
           const std::string& text, const SharedFont& font, int alignment)
    : LyricImpl(services, track, {}, -1, -1, 0, text, font, alignment, ObjectType::Text),
      m_where(where),
      m_onPages(onPages)
{}

int Text::GetListType() const { return kTextList; }

int Text::GetClassNumber() const { return kTextClassNumber; }

std::string Text::GetTypeName() const { return "Text"; }

DisplayObjectType Text::GetDisplayObjectType() const { return DisplayObjectType::Text; }

bool Text::IsText() const { return true; }

std::shared_ptr<IUndoable> Text::CloneForUndo() const { return std::make_shared<Text>(*this); }

void Text::BuildUndoObject() { SaveUndoCopy(); }

void Text::CopyFrom(const IPersistable& other)
{
    LyricImpl::CopyFrom(other);
    const auto& text = dynamic_cast<const Text&>(other);
    m_where = text.m_where;
    m_onPages = text.m_onPages;
}

void Text::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Text*>(saved.get()) != nullptr, "unable to lock song.");
}

void Text::SetPlacement(const geom::Point<int>& where)
{
    // An unchanged point ends here, so it causes neither an undo copy nor a refresh.
    if (IsTrackLocked() || where == m_where) return;
    // Must come before the assignment, or the copy would hold the new point.
    BuildUndoObject();
    m_where = where;
    NotifyRefresh();
}

void Text::SetOnPages(int onPages) { EditField(onPages, m_onPages); }

void Text::ApplyEdit(const Edit& edit)
{
    // If the operation cannot start, none of the fields is touched.
    if (!StartOperation("Edit Text")) return;
    SetTrackFromName(edit.trackName);
    SetText(edit.text);
    SetPlacement(edit.where);
    SetOnPages(edit.onPages);
    SetAlignment(edit.alignment);
    SetFont(edit.font);
}

bool Text::IsOnPage(int page) const
{
    // The named choices come first, and any other value is taken as a single page number: 5 shows
    // the text on page 5 alone. Pages count from 1, as the test for all but the first shows; page
    // 3 is odd because 3 % 2 leaves 1.
    switch (m_onPages) {
    case kAllPages:
        return true;
    case kAllButFirst:
        return page > 1;
    case kOddPages:
        return page % 2 != 0;
    case kEvenPages:
        return page % 2 == 0;
    default:
        return m_onPages == page;
    }
}

} // namespace qs
