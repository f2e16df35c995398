/*
 * Keeps a table of page tick ranges and lays pages out on demand. GotoPage walks up from page 1
 * and lays out those whose stored range is empty or no longer follows from the page before; the
 * tick searches call it page by page and read the ends it recorded. A layout works from a
 * LayoutPass read from the sources, and the end tick RulerConstructor returns goes into the table
 * through SetPageRange. The ranges belong to one song, so ForgetAnotherSongsPages has to run
 * before stored ranges are used or written.
 */
#include "qscore/layout/pagedetails.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/dc.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/base/entriesforticks.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/endofsongspacing.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagemarkscopes.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/rulerconstructor.h"
#include "qscore/layout/spacingsign.h"
#include "qscore/layout/stavepacking.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

int GroupCountOf(const LayoutPass& pass, OutputDeviceType device)
{
    const IPageSize* pageSize = pass.settings.pageSize;
    if (pageSize == nullptr) return 0;
    return ComputePageDetails(pass.song->GetStaves(), *pageSize, pass.settings.lineGap, device).groupCount;
}

// The marks are found by their spacing view, so the layout names no marking.
void FileEndMarksOnClosingBars(const Layout& layout, const ObjectList& globalList)
{
    // Marks are collected first and moved after the walk, so changing a tick cannot disturb the
    // range being read or bring a mark up again for another line.
    std::vector<std::shared_ptr<MusicObjectImpl>> moving;
    for (const auto& line : layout.GetRulers()) {
        if (!line) continue;
        // For a line ending at 1920 the search is at 1919, and a mark there moves to 1920 if tick
        // 1918 is on the same line.
        const Tick tick = line->GetEndTick() - 1;
        const auto [first, last] = EntriesForTicks(globalList, tick, tick);
        for (auto entry = first; entry != last; ++entry) {
            if (!AsSpacingSign<EndOfSongSpacing>(entry->second.get())) continue;
            auto mark = std::dynamic_pointer_cast<MusicObjectImpl>(entry->second);
            if (mark && mark->GetTick() == tick && layout.GetRulerForTick(tick - 1) == line) moving.push_back(mark);
        }
    }
    for (const auto& mark : moving) mark->SetTick(mark->GetTick() + 1);
}

} // namespace

// Entry 0 comes on top of the limit, so a limit of 10 makes 11 entries and a negative one leaves
// entry 0 alone.
PageDetails::PageDetails(const LayoutSources& sources, int pageLimit)
    : m_pages(static_cast<std::size_t>(std::max(pageLimit, 0)) + 1),
      m_sources(sources),
      m_laidOutFor(sources.songsShown)
{}

PageDetails::Page PageDetails::GetPage(int page) const
{
    if (!InTable(page)) return {};
    // A const reader cannot clear the table, so a copy is blanked instead; isDirty keeps its
    // stored value.
    Page entry = m_pages[static_cast<std::size_t>(page)];
    // Another song's ranges read as Clear leaves them.
    if (page > 0 && !m_laidOutFor.IsCurrent()) entry.startTick = entry.endTick = 0;
    return entry;
}

// Take marks the table as the current song's, so it comes after Clear; without the clearing, the
// old song's ranges would pass for the new one's.
void PageDetails::ForgetAnotherSongsPages()
{
    if (m_laidOutFor.IsCurrent()) return;
    Clear();
    m_laidOutFor.Take();
}

void PageDetails::SetPageRange(int page, Tick startTick, Tick endTick)
{
    if (!InTable(page)) {
        return;
    }
    ForgetAnotherSongsPages();
    auto& entry = m_pages[static_cast<std::size_t>(page)];
    entry.startTick = startTick;
    entry.endTick = endTick;
}

void PageDetails::Clear()
{
    for (std::size_t page = 1; page < m_pages.size(); ++page) {
        m_pages[page].startTick = 0;
        m_pages[page].endTick = 0;
    }
}

std::optional<LayoutPass> PageDetails::Pass() const
{
    if (m_sources.song == nullptr || m_sources.layout == nullptr) return std::nullopt;
    std::shared_ptr<const ISong> song = m_sources.song->GetSong();
    if (!song) return std::nullopt;
    return LayoutPass{std::move(song), *m_sources.layout, m_sources.ReadSettings()};
}

int PageDetails::GroupCount(OutputDeviceType device) const
{
    const auto pass = Pass();
    return pass ? GroupCountOf(*pass, device) : 0;
}

void PageDetails::SetCurrentPage(int page)
{
    if (m_sources.viewSettings != nullptr) m_sources.viewSettings->SetCurrentPage(page);
}

void PageDetails::LayOutLines(const LayoutPass& pass, OutputDeviceType device, int page, Tick start,
                              const TitleMeasure& measure, std::size_t keep)
{
    // Without an end tick nothing is recorded, and the page keeps the range it had.
    if (const auto end = RulerConstructor::ConstructRulers(pass, device, page, start, measure, keep)) {
        SetPageRange(page, start, *end);
    }
}

void PageDetails::LayOutLines(OutputDeviceType device, int page, const TitleMeasure& measure, std::size_t keep)
{
    ForgetAnotherSongsPages();
    if (const auto pass = Pass()) LayOutLines(*pass, device, page, GetPage(page).startTick, measure, keep);
}

std::unique_ptr<bl::StaveSignLookups::ClefScope>
PageDetails::LayOutLinesForParts(OutputDeviceType device, int page, const TitleMeasure& measure, std::size_t keep)
{
    ForgetAnotherSongsPages();
    const auto pass = Pass();
    if (!pass) return nullptr;
    // Laying out files no sign, so the lines read the signs the parts will.
    auto signs = std::make_unique<bl::StaveSignLookups::ClefScope>(pass->song->GetKeySigList());
    LayOutLines(*pass, device, page, GetPage(page).startTick, measure, keep);
    FileEndMarksOnClosingBars(pass->layout, pass->song->GetGlobalList());
    return signs;
}

int PageDetails::GotoPage(OutputDeviceType device, int page)
{
    ForgetAnotherSongsPages();
    const int target = std::clamp(page, 0, GetPageLimit());
    const auto pass = Pass();
    const int groups = pass ? GroupCountOf(*pass, device) : 0;
    if (groups == 0) return 0;
    // Laying out a page files nothing in the song's list.
    const PageMarkScopes marks(*pass->song);
    // The walk makes a page current only to lay it out and where it stops:
    // a search over every page walks this loop once per page.
    for (int i = 1;; ++i) {
        if (i > GetPageLimit()) {
            if (i > 1) SetCurrentPage(i - 1);
            return i;
        }
        // Pages within one cycle of stave groups show the same music.
        const Page& previous = m_pages[static_cast<std::size_t>(i - 1)];
        // With 3 groups, pages 1, 4 and 7 begin where the page before ended, while pages 2 and 3
        // repeat the start of page 1. With one group the remainder is always 0, hence the separate
        // test.
        const Tick expected = groups == 1 || i % groups == 1 ? previous.endTick : previous.startTick;
        const Page& stored = m_pages[static_cast<std::size_t>(i)];
        // An empty range counts as not laid out; otherwise a cleared page 1, whose start of 0 is
        // the expected one, would be skipped. When a page's end moves, the start of the next cycle
        // stops matching, so the change carries on to later pages.
        if (stored.startTick != expected || stored.startTick >= stored.endTick) {
            SetCurrentPage(i);
            LayOutLines(*pass, device, i, expected, m_measure);
        }
        if (i >= target) {
            SetCurrentPage(i);
            return i + 1;
        }
    }
}

int PageDetails::FindPageForTick(const platform::Dc& dc, Tick tick)
{
    return FindPageForTick(platform::OutputDeviceTypeOf(dc), tick);
}

int PageDetails::FindPageForTick(OutputDeviceType device, Tick tick)
{
    if (m_sources.viewSettings == nullptr) return -1;
    // GotoPage changes the current page as it walks, so the page is remembered here and put back
    // after the search.
    const int current = m_sources.viewSettings->GetCurrentPage();
    const int answer = PageHolding(device, tick);
    SetCurrentPage(current);
    return answer;
}

int PageDetails::PagesNeeded(OutputDeviceType device, Tick tick)
{
    const int page = FindPageForTick(device, tick);
    const int groups = GroupCount(device);
    if (page < 1 || groups < 2) return page;
    // With 3 groups, page 5 lies in the cycle of pages 4 to 6: (5 - 1) / 3 + 1 = 2, times 3 gives
    // 6.
    const int lastOfCycle = ((page - 1) / groups + 1) * groups;
    return std::min(lastOfCycle, GetPageLimit());
}

// Looks for the first page whose end lies past the tick; its start needs no test, as the pages
// before ended at or before the tick. Ends that stop growing mean the music has run out: with one
// group and ends 1920, 3840, 3840, tick 5000 is settled on page 3 with the answer 2.
int PageDetails::PageHolding(OutputDeviceType device, Tick tick)
{
    const int groups = GroupCount(device);
    // One gathering of the song's marks serves every page the search lays out.
    const auto song = m_sources.song != nullptr ? m_sources.song->GetSong() : nullptr;
    // Declared after the song pointer, so the scopes are destroyed first, while the song they
    // refer to is still held.
    std::optional<PageMarkScopes> marks;
    if (song) marks.emplace(*song);
    Tick previousEnd = -1;
    for (int i = 1; i <= GetPageLimit(); ++i) {
        GotoPage(device, i);
        const Tick end = GetPage(i).endTick;
        const int fallback = std::max(i - 1, 1);
        if (end == previousEnd) {
            // The song ended on an earlier page; only another stave group of
            // the same music can still hold the tick.
            if (groups < 2 || i % groups == 1) return fallback;
            if (tick < end) return i;
        } else if (end < previousEnd) {
            return fallback;
        } else {
            if (tick < end) return i;
            previousEnd = end;
        }
    }
    // The song goes on past the last page the table holds: that page is as
    // far as it can be shown or printed.
    return GetPageLimit() >= 1 ? GetPageLimit() : -1;
}

std::string PageDetails::ToString() const
{
    // Reads through GetPage, so another song's ranges show as zeros; entry 0 is listed too.
    std::string text;
    for (int page = 0; page <= GetPageLimit(); ++page) {
        if (!text.empty()) text += ", ";
        text += FormatPageDetails(GetPage(page));
    }
    return text;
}

std::string FormatPageDetails(const PageDetails::Page& page)
{
    return fmt::format("startTick {} endTick {} isDirty {}", page.startTick, page.endTick, page.isDirty);
}

} // namespace qs
