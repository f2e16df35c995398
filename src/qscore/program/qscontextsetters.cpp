// The context's setters that announce a change or write it to the
// configuration, and the window caption.
#include <cmath>

#include <fmt/format.h>

#include "qscleancore/inotifier.h"
#include "qscore/base/names/pathutils.h"
#include "qscore/context/iconfig.h"
#include "qscore/io/jsontext.h"
#include "qscore/program/qscontext.h"

namespace qs {

namespace {
// The setters here mostly follow one path: compare the new value with the one held, return if
// nothing changes, store it, and only then tell the notifier or the configuration, so a listener
// that reads the context back sees the new value. Announced values travel as text under a key. The
// two stave title settings go to the configuration instead, and the guitar tab is only stored.
constexpr const char* kEdition = "Not For Resale Beta Version 4.0";
} // namespace

void QSContext::Announce(const std::string& key, const std::string& value) const
{
    // Without a notifier the new value still stands; it just goes untold.
    if (m_notifier) m_notifier->Notify(key, value);
}

void QSContext::SetAnnouncedFlag(bool& field, bool value, const std::string& key)
{
    if (field == value) return;
    field = value;
    Announce(key, TrueFalseText(value));
}

void QSContext::SetSnap(Snap snap)
{
    if (m_snap == snap) return;
    m_snap = snap;
    Announce("Context.Snap", TrueFalseText(snap == Snap::On));
}

void QSContext::SetDivisionsMatchNote(bool value)
{
    SetAnnouncedFlag(m_doDivisionsMatchNote, value, "Context.DivisionsMatchNote");
}

void QSContext::SetAdjustNoteLengths(bool value)
{
    SetAnnouncedFlag(m_adjustNoteLengths, value, "Context.AdjustNoteLengths");
}

void QSContext::SetPlayNoteWhenDragging(bool value)
{
    SetAnnouncedFlag(m_playNoteWhenDragging, value, "Context.PlayNoteWhenDragging");
}

void QSContext::SetShowHandles(bool value) { SetAnnouncedFlag(m_showHandles, value, "Context.ShowHandles"); }

void QSContext::SetUseTriplets(bool value) { SetAnnouncedFlag(m_useTriplets, value, "Context.UseTriplets"); }

void QSContext::SetDivisionFactor(double factor)
{
    // Only a real difference counts: a comparison with not-a-number is no change.
    if (!(factor < m_divisionFactor || factor > m_divisionFactor)) return;
    m_divisionFactor = factor;
    // The text carries six decimals, so 1.5 is announced as "1.500000".
    Announce("Context.DivisionFactor", fmt::format("{:f}", factor));
}

void QSContext::SetZoomScale(std::optional<double> scale, int divisor)
{
    if (!scale) return;
    const double quotient = *scale / divisor;
    // A zero divisor or a damaged scale must not leave the page unzoomable.
    if (!std::isfinite(quotient)) return;
    // The limits are held as percentages and the zoom as a factor.
    const double lo = m_displayIni->minimumZoom / 100.0;
    const double hi = m_displayIni->maximumZoom / 100.0;
    // With limits of 10 and 1000, a scale of 150 over a divisor of 100 gives 1.5, while 2000 over
    // 100 gives 20 and is held at 10.
    const double limited = quotient > hi ? hi : (lo > quotient ? lo : quotient);
    // Compared after limiting, so zooming on against a limit announces nothing.
    if (limited == m_zoomScale) return;
    m_zoomScale = limited;
    Announce("Zoom.Scale", fmt::format("{:f}", m_zoomScale));
}

void QSContext::SetCurrentGuitarTab(const GuitarTabDefinition* tab)
{
    if (m_currentGuitarTab != tab) m_currentGuitarTab = tab;
}

void QSContext::SetRepeatStaveTitlesEachPage(bool value)
{
    if (m_repeatStaveTitlesEachPage == value) return;
    m_repeatStaveTitlesEachPage = value;
    if (IConfig* config = ConfigIfAny()) config->SetBool("Layout.RepeatStaveTitlesEachPage", value);
}

void QSContext::SetShowFirstNCharsStaveTitleAfterPage1(int count)
{
    // Zero means no length and is held as an empty optional. An empty optional never equals a
    // number, so a first count of 5 is seen as a change.
    const bool unchanged = count == 0 ? !m_shortTitleLength.has_value() : m_shortTitleLength == count;
    if (unchanged) return;
    if (count == 0) {
        m_shortTitleLength.reset();
    } else {
        m_shortTitleLength = count;
    }
    // The configuration has no empty value, so zero is written and ReadSettings turns it back into
    // an empty optional.
    if (IConfig* config = ConfigIfAny()) config->SetInt("Layout.LengthShortStaveTitles", count);
}

void QSContext::SetAppName(const std::string& name) { m_appName = name + " - " + kEdition; }

std::string QSContext::GetWindowCaption() const
{
    return GetAppName() + " - " + AbbreviatePath(m_songFileName.string());
}

} // namespace qs
