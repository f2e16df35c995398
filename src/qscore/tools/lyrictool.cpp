/*
 * Turns clicks and typed text into lyric objects. A click moves the page's marker and builds an
 * unfiled object there; OnChar then replaces the whole text and draws it over saved pixels.
 * Accepting files the object, ends the undo step and takes the live drawing off; cancelling drops
 * the object. m_edited, m_text and m_editing carry the typing, while m_drawn and m_drawnBox
 * remember what must come off the page. m_downPos has to be set before an object is built, since
 * its pitch is read from there.
 */
#include "qscore/tools/lyrictool.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <gsl/gsl>

#include "common/logger.h"
#include "platform/dc.h"
#include "platform/outputdevicetypeof.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/rendertable.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/tools/placing.h"

namespace qs {

LyricTool::LyricTool(IQSContext* context, INotifier* notifier, WarningFunction warning)
    : MusicToolBase(context, notifier, std::move(warning))
{}

// A virtual call in a destructor runs this class's CancelEdit, even for a derived tool, whose own
// part is already gone.
LyricTool::~LyricTool()
{
    // Whatever is being typed is dropped with the tool.
    if (m_editing) CancelEdit();
}

int LyricTool::GetToolType() const { return static_cast<int>(MusicToolType::Lyric); }

IPageWindow* LyricTool::Page() const { return Context() ? Context()->Ports().GetPageWindow() : nullptr; }

void LyricTool::Announce(const char* what) const
{
    if (Notifier()) Notifier()->Notify(std::string("LyricTool.EditText"), std::string(what));
}

bool LyricTool::LButtonDown(platform::Dc& /*dc*/, geom::Point<int> point, unsigned /*keys*/)
{
    // Beside the paper the marker would still take the start of the nearest
    // line, and the syllable would be drawn in the margin.
    if (!IsOnPaper(point)) return ClickBesidePaper();
    auto* page = Page();
    auto* state = ViewState();
    // The marker is set first because BuildNewObject reads its stave and tick. Text still being
    // typed is not shifted by this: it is filed at the tick and stave its own object holds.
    if (page) {
        page->HideMarker();
        page->SetMarkerAtPoint(point, state ? state->current.stave.lock() : nullptr);
    }
    auto object = BuildNewObject();
    if (!object) return false;
    m_edited = std::move(object);
    Announce("begin");
    m_editing = true;
    return true;
}

// The click took the keys to the page: what is being typed gets them back.
bool LyricTool::ClickBesidePaper() const
{
    if (m_editing) Announce("resume");
    return false;
}

bool LyricTool::LButtonUpAt(platform::Dc& dc, geom::Point<int> point, unsigned keys)
{
    return LButtonUp(dc, point, keys);
}

bool LyricTool::LButtonUp(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return true; }

bool LyricTool::RButtonDown(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/)
{
    if (m_edited) AcceptEdit();
    return true;
}

std::shared_ptr<LyricImpl> LyricTool::BuildNewObject()
{
    // A click in the middle of typing files the old syllable before the new one replaces it.
    if (m_edited && !m_text.empty()) AcceptString();
    auto* state = ViewState();
    const auto song = Song();
    const auto stave = state ? state->marker.stave.lock() : nullptr;
    auto* layout = LayoutOf(Context());
    if (!stave || !song || !layout) return nullptr;
    // The height comes from m_downPos and the marker gives only stave and tick, so syllables
    // started with Tab keep the height of the click until m_downPos changes.
    const auto [found, position] = layout->YToDisplayPitch(OutputDeviceType::Screen, stave, m_downPos.y);
    QS_LOG(debug) << fmt::format("BuildNewObject stave {} staveAndPitch {}", ViewOf(*stave).GetName(),
                                 found ? ViewOf(*found).GetName() : "<null stave>");
    m_text.clear();
    m_drawn = false;
    return std::make_shared<Lyric>(
        ScoreServices{song, Notifier(), UndoManagerOf(*Context()), &Context()->Services().GetControlFlagsStore(),
                      Context()->Services().GetScoreSettings()},
        song->GetCurrentTrack(), stave, state->marker.tick,
        PitchUtils::DisplayPitchToNotePitch(ClefType::Treble, PitchType::StavePosition, position), 0, std::string{},
        SharedFont(Context()->DialogMemory().GetCurrentFont()), 0);
}

geom::Rect<int> LyricTool::TextBox() const
{
    const RenderInput* input = Context() ? RenderInputOf(*Context()) : nullptr;
    geom::Rect<int> box = m_edited && input ? placement::ExtentsOf(*m_edited, *input) : geom::Rect<int>{};
    auto* page = Page();
    if (const auto measured = page && Context()
                                  ? page->MeasureTextBox(Context()->DialogMemory().GetCurrentFont(), m_text)
                                  : std::nullopt) {
        // The union of both boxes, so that the saved pixels cover either: extents from -2 to 30
        // and a measured 0 to 42 give -2 to 42.
        box = geom::Rect<int>{std::min(box.left, measured->left), std::min(box.top, measured->top),
                              std::max(box.right, measured->right), std::max(box.bottom, measured->bottom)};
    }
    // A quarter of the height more above, for accents.
    box.top -= (box.bottom - box.top) / 4;
    // With a top of -20 and a bottom of 4, the height of 24 has added 6, and the top returned is
    // -26.
    return box;
}

void LyricTool::OnChar(const std::string& text)
{
    if (!m_editing || !m_edited) return;
    auto* page = Page();
    if (page) page->HideMarker();
    // The old text must come off before the new is drawn, or it would be saved as part of the
    // background.
    EraseDrawnText();
    m_text = text;
    // An emptied edit box leaves m_edited in place with its last text. AcceptString tests m_text,
    // so that leftover is not filed.
    if (m_text.empty()) return;
    m_edited->SetText(m_text);
    DrawText();
}

void LyricTool::DrawText()
{
    auto* page = Page();
    if (!page) return;
    const geom::Point<int> at = page->GetMarkerPoint();
    const geom::Rect<int> box = TextBox();
    page->DrawOnPage([&](platform::Dc& dc) {
        // The background is saved in device pixels, while the text is drawn and m_drawnBox kept in
        // page units, so the corners are converted here.
        const auto topLeft = dc.LPtoDP({at.x + box.left, at.y + box.top});
        const auto bottomRight = dc.LPtoDP({at.x + box.right, at.y + box.bottom});
        if (!topLeft || !bottomRight) {
            QS_LOG(error) << fmt::format("converting ({}, {}) in LPtoDP", at.x, at.y);
            return;
        }
        // The conversion may flip an axis: corners at y 300 and 280 are sorted into 280 to 300,
        // which keeps the height below positive.
        const geom::Rect<int> area{std::min(topLeft->x, bottomRight->x), std::min(topLeft->y, bottomRight->y),
                                   std::max(topLeft->x, bottomRight->x), std::max(topLeft->y, bottomRight->y)};
        m_textBackground.Prepare({0, 0, area.right - area.left, area.bottom - area.top}, 0);
        m_textBackground.Save(dc, {area.left, area.top});
        // The text as typed so far, drawn as its kind draws on the page.
        const KindRenderer* renderer = RenderTable::Get().Find(*m_edited);
        if (const RenderInput* input = RenderInputOf(*Context()); renderer != nullptr && input != nullptr)
            renderer->Draw(*m_edited, *input, dc, at, nullptr, -1);
        // Set only once the pixels are saved; after a failed conversion EraseDrawnText has nothing
        // to put back.
        m_drawn = true;
        m_drawnBox = {at.x + box.left, at.y + box.top, at.x + box.right, at.y + box.bottom};
    });
}

void LyricTool::EraseDrawnText()
{
    if (!m_drawn) return;
    if (auto* page = Page()) {
        page->HideMarker();
        page->DrawOnPage([this](platform::Dc& dc) { m_textBackground.Restore(dc); });
    }
    // m_drawnBox is kept, because InvalidateDrawnText still needs to know where the text stood.
    m_drawn = false;
}

void LyricTool::InvalidateDrawnText()
{
    auto* page = Page();
    if (!page || m_drawnBox.IsEmpty()) return;
    page->HideMarker();
    page->InvalidateLogicalRect(m_drawnBox);
    // Emptied so that a second call does not repaint the same place.
    m_drawnBox = {};
}

void LyricTool::ShowFiledInPlaceOfTyped()
{
    // The key that stored the object is the whole edit: its step ends with
    // it, so that the object's parts are on the page before the typed text
    // comes off and the place it stood is painted again.
    if (auto* undo = UndoManagerOf(Context())) undo->GetUndo().EndStep();
    EraseDrawnText();
    InvalidateDrawnText();
    if (auto* page = Page()) page->UpdateWindow();
}

void LyricTool::AcceptString()
{
    auto* page = Page();
    if (!page) return;
    page->HideMarker();
    // Runs at each return below, so the typed text leaves the page whether or not the object was
    // filed.
    const auto shown = gsl::finally([this] { ShowFiledInPlaceOfTyped(); });
    // An object built without a track gets one now, keeping its tick; the test below refuses it if
    // there is still none.
    if (m_edited && !m_edited->GetTrack())
        m_edited->SetPlaceBeforeFiling(m_edited->GetTick(), TrackToPlaceOn(), nullptr);
    if (m_text.empty() || !m_edited || !m_edited->GetStave() || !m_edited->GetTrack()) return;
    // A locked track takes no new syllable.
    if (!m_edited->IsOnEditableTrack()) return;
    m_edited->SetText(m_text);
    placing::AddAt(*Context(), *m_edited, m_edited->GetStave(), m_edited->GetTick(), m_edited->GetPitch());
    // Dropped after filing, or the AcceptString inside BuildNewObject could file the same syllable
    // again.
    m_edited.reset();
    m_text.clear();
}

void LyricTool::AcceptEdit()
{
    // Cleared first, so that OnChar ignores any text arriving from here on.
    m_editing = false;
    AcceptString();
    Announce("end");
}

void LyricTool::CancelEdit()
{
    // Cleared ahead of the page test, so typing stops even when no page is left.
    m_editing = false;
    if (!Page()) return;
    EraseDrawnText();
    InvalidateDrawnText();
    m_edited.reset();
    m_text.clear();
    Announce("end");
}

void LyricTool::NextSyllable(bool forwards)
{
    AcceptString();
    if (auto* page = Page()) {
        if (forwards) {
            page->MarkerNext();
        } else {
            page->MarkerPrevious();
        }
    }
    // This may be null when the marker has no stave; m_editing stays set, but OnChar also tests
    // m_edited and ignores the keys.
    m_edited = BuildNewObject();
}

void LyricTool::EditNext() { NextSyllable(true); }

void LyricTool::EditPrevious() { NextSyllable(false); }

} // namespace qs
