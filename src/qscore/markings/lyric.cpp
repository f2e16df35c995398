#include "qscore/markings/lyric.h"

#include "qscore/base/pitchtype.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"

namespace qs {

namespace {

constexpr int kLyricClassNumber = 290;
constexpr int kCentred = 1;
constexpr int kRight = 2;

} // namespace

Lyric::Lyric(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
             Tick tick, NotePitch pitch, int xAdjust, const std::string& text, const SharedFont& font, int alignment)
    : LyricImpl(services, track, stave, tick, pitch, xAdjust, text, font, alignment, ObjectType::Lyric)
{}

int Lyric::GetListType() const { return kNoteList; }

int Lyric::GetClassNumber() const { return kLyricClassNumber; }

std::string Lyric::GetTypeName() const { return "Lyric"; }

PitchType Lyric::GetGroup() const { return PitchType::StavePosition; }

DisplayObjectType Lyric::GetDisplayObjectType() const { return DisplayObjectType::Lyric; }

std::shared_ptr<IUndoable> Lyric::CloneForUndo() const { return std::make_shared<Lyric>(*this); }

void Lyric::BuildUndoObject() { SaveUndoCopy(); }

void Lyric::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Lyric*>(saved.get()) != nullptr, "unable to lock song.");
}

LogFont Lyric::GetDrawingFont() const
{
    LogFont font = GetFont().HasFont() ? GetFont().GetLogFont() : m_context->DialogMemory().GetDefaultFont();
    font.height = FontUtils::HeightConversion(font.height);
    return font;
}

geom::Rect<int> Lyric::GetTextBox() const
{
    const IPageWindow* page = m_context->Ports().GetPageWindow();
    const auto measured = page != nullptr ? page->MeasureTextBox(GetDrawingFont(), GetText()) : std::nullopt;
    const geom::Rect<int> box = measured.value_or(geom::Rect<int>{});
    const int width = box.right - box.left;
    const int shift = GetAlignment() == kCentred ? -width / 2 : GetAlignment() == kRight ? -width : 0;
    const int left = MusicObjectImpl::GetXAdjust() + shift;
    return {left, box.top, left + width, box.bottom};
}

geom::Rect<int> Lyric::GetExtents() const
{
    const int gap = m_context->PageGeometry().GetLineGap();
    const geom::Rect<int> box = GetTextBox();
    return {box.left - gap, box.top - gap, box.right + gap, box.bottom + gap};
}

} // namespace qs
