#include "qscore/markings/text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "common/utf8cut.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/markings/pagemeasure.h"
#include "qscore/song/isong.h"
#include "qscore/song/songnumbering.h"

namespace qs {

namespace {

constexpr int kTextClassNumber = 336;

// Every occurrence of the code, searched on after each inserted value.
void ReplaceCode(std::string& text, std::string_view code, const std::string& value)
{
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + value.size())) {
        text.replace(at, code.size(), value);
    }
}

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
    if (IsTrackLocked() || where == m_where) return;
    BuildUndoObject();
    m_where = where;
    NotifyRefresh();
}

void Text::SetOnPages(int onPages) { EditField(onPages, m_onPages); }

void Text::ApplyEdit(const Edit& edit)
{
    if (!StartOperation("Edit Text")) return;
    SetTrackFromName(edit.trackName);
    SetText(edit.text);
    SetPlacement(edit.where);
    SetOnPages(edit.onPages);
    SetAlignment(edit.alignment);
    SetFont(edit.font);
}

std::expected<int, Error> Text::FindXPos() const { return m_where.x; }

std::expected<int, Error> Text::FindPos(OutputDeviceType) const { return m_where.y; }

std::string Text::ExpandText(const std::string& text) const
{
    if (text.size() < 2) return text;
    const auto song = SongLink().lock();
    const int page = m_context->ViewSettings().GetCurrentPage();
    const int pageNumber = song ? page + song->GetNumbering().startPageNumber - 1 : page;
    const std::string title = m_context->SongTexts().GetSongTitle();
    const std::string composer = m_context->SongTexts().GetComposer();
    const std::string file = m_context->SongTexts().GetSongFileName().string();
    const std::string pageText = fmt::format("{}", pageNumber);
    const std::string copyright = m_context->SongTexts().GetCopyright();
    const std::array<std::pair<std::string_view, std::string>, 13> codes{{
        {"&1", m_context->SongTexts().GetUserString1()},
        {"&2", m_context->SongTexts().GetUserString2()},
        {"&3", m_context->SongTexts().GetUserString3()},
        {"&t", title},
        {"&T", title},
        {"&c", composer},
        {"&C", composer},
        {"&f", file},
        {"&F", file},
        {"&p", pageText},
        {"&P", pageText},
        {"&y", copyright},
        {"&Y", copyright},
    }};
    std::string expanded = text;
    for (const auto& [code, value] : codes) ReplaceCode(expanded, code, value);
    return std::string(FirstUtf8Chars(expanded, kMaxExpandedCharacters));
}

LogFont Text::PageFont() const
{
    LogFont font = GetFont().HasFont() ? GetFont().GetLogFont() : m_context->DialogMemory().GetDefaultFont();
    font.height = FontUtils::HeightConversion(font.height);
    return font;
}

geom::Rect<int> Text::GetTextRect() const
{
    const auto measured = pagemeasure::MeasureText(&m_context->Ports(), PageFont(), ExpandText(GetText()));
    const int w = measured.size.cx;
    const int h = measured.size.cy;
    const int o = GetAlignment() == 0 ? 0 : GetAlignment() == 1 ? -w / 2 : -w;
    const int left = o + MusicObjectImpl::GetXAdjust();
    return {left, measured.descent - h, left + w, measured.descent};
}

geom::Rect<int> Text::GetExtents() const
{
    const int gap = m_context->PageGeometry().GetLineGap();
    const geom::Rect<int> box = GetTextRect();
    return {box.left - gap, box.top - gap, box.right + gap, box.bottom + gap};
}

bool Text::IsOnPage(int page) const
{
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
