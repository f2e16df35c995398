#include "qscore/tools/texttool.h"

#include <utility>

#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/musictooltype.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/markings/text.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/tools/placing.h"

namespace qs {
namespace {

// Stands for the page that is current when the text is stored.
constexpr int kCurrentPage = -4;

} // namespace

int TextTool::GetToolType() const { return static_cast<int>(MusicToolType::Text); }

bool TextTool::LButtonDown(platform::Dc& /*dc*/, geom::Point<int> point, unsigned /*keys*/)
{
    // A text is begun on the paper only: from beside it the marker would be
    // pulled onto the page's edge, far from where the user clicked.
    if (!IsOnPaper(point)) return ClickBesidePaper();
    if (auto* page = Page()) {
        page->HideMarker();
        page->MoveMarker(point);
    }
    auto object = BuildNewObject();
    if (!object) return false;
    m_edited = std::move(object);
    Announce("begin");
    m_editing = true;
    return true;
}

std::shared_ptr<LyricImpl> TextTool::BuildNewObject()
{
    if (m_edited) AcceptString();
    const auto song = Song();
    if (!song || !Context()) return nullptr;
    m_text.clear();
    return std::make_shared<Text>(ScoreServices{song, Notifier(), UndoManagerOf(*Context()),
                                                &Context()->Services().GetControlFlagsStore(),
                                                Context()->Services().GetScoreSettings()},
                                  song->GetCurrentTrack(), m_downPos, kCurrentPage, std::string{},
                                  SharedFont(Context()->DialogMemory().GetCurrentFont()), 0);
}

void TextTool::AcceptEdit()
{
    m_editing = false;
    AcceptString();
}

void TextTool::AcceptString()
{
    if (!m_edited) return;
    auto* page = Page();
    const geom::Point<int> marker = page ? page->GetMarkerPoint() : geom::Point<int>{};
    if (page) page->HideMarker();
    const auto text = std::dynamic_pointer_cast<Text>(m_edited);
    // Begun without a current track, the text goes where a placed note goes;
    // in a song without tracks it is not placed, as a save would drop it.
    if (text && !text->GetTrack()) text->SetPlaceBeforeFiling(text->GetTick(), TrackToPlaceOn(), nullptr);
    if (!m_text.empty() && text && text->GetTrack() && text->IsOnEditableTrack() && Context()) {
        text->SetText(m_text);
        placing::AddText(*Context(), *text);
    }
    m_edited.reset();
    m_text.clear();
    ShowFiledInPlaceOfTyped();
    Announce("end");
    if (page) page->PlaceMarker(marker);
}

} // namespace qs
