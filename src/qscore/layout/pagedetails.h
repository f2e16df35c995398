#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/layout/laidoutsong.h"
#include "qscore/layout/layoutpass.h"
#include "qscore/layout/layoutsources.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/layout/titlemeasure.h"

namespace platform {
class Dc;
} // namespace platform

namespace qs {

// The tick range of every page laid out so far. Pages count from 1; entry 0
// is never laid out. A page's range is [start, end); start >= end is empty.
// The ranges belong to the song they were laid out for: once another song is
// current they read as cleared, and are cleared before any page is laid out.
class PageDetails {
public:
    struct Page {
        Tick startTick{};
        Tick endTick{};
        bool isDirty{};

        friend bool operator==(const Page&, const Page&) = default;
    };

    // Entries for pages 0 to pageLimit; pages are laid out with what the
    // sources give.
    PageDetails(const LayoutSources& sources, int pageLimit);

    [[nodiscard]] int GetPageLimit() const { return static_cast<int>(m_pages.size()) - 1; }
    // {0, 0} for a page outside the table.
    [[nodiscard]] Page GetPage(int page) const;
    // Pages outside the table are laid out but not recorded.
    void SetPageRange(int page, Tick startTick, Tick endTick);

    // Forgets the ranges of every page.
    void Clear();

    // How stave titles are measured when pages are laid out here; without
    // one, titles take no room.
    void SetTitleMeasure(TitleMeasure measure) { m_measure = std::move(measure); }
    // The pass a page is laid out with now: the current song, the layout and
    // the settings as they stand; none without a song or a layout.
    [[nodiscard]] std::optional<LayoutPass> Pass() const;
    // Lays out the lines of the page from where its recorded range starts,
    // into the layout, and records where the page ends. The layout's first
    // `keep` lines stay where they still hold (RulerConstructor::ConstructRulers).
    void LayOutLines(OutputDeviceType device, int page, const TitleMeasure& measure, std::size_t keep = 0);
    // Lays out the page's lines as LayOutLines does, for a build of the
    // page's parts: an end mark one tick short of the end of the line it
    // closes is then filed on the line's closing bar, where the song ends,
    // so that making the parts reads the song and never changes it. While the
    // scope handed back lives, the clef lookups on the song's signs answer
    // from one walk, as the parts ask for the clef of every note. Null, with
    // nothing laid out, without a song or a layout.
    [[nodiscard]] std::unique_ptr<bl::StaveSignLookups::ClefScope>
    LayOutLinesForParts(OutputDeviceType device, int page, const TitleMeasure& measure, std::size_t keep = 0);
    // Lays out pages 1 to page where their stored ranges no longer follow on
    // from the page before. Returns page + 1 (limited to the table), or 0
    // when no stave can be shown.
    int GotoPage(OutputDeviceType device, int page);
    // The page that holds the tick, or -1 when no page can; past the song's
    // end, the last page that holds music, and past the last page the table
    // holds, that page. The current page is left as it was.
    int FindPageForTick(const platform::Dc& dc, Tick tick);
    int FindPageForTick(OutputDeviceType device, Tick tick);
    // The pages the song needs to show the tick: up to the page that holds
    // it and, where the staves do not fit one page, on to the last page of
    // that page's stave groups, which show the same bars (limited to the
    // table); -1 as FindPageForTick. The current page is left as it was.
    int PagesNeeded(OutputDeviceType device, Tick tick);
    // Each entry as FormatPageDetails writes it, joined with ", ".
    [[nodiscard]] std::string ToString() const;

private:
    [[nodiscard]] bool InTable(int page) const { return page >= 0 && page <= GetPageLimit(); }
    void ForgetAnotherSongsPages();
    [[nodiscard]] int GroupCount(OutputDeviceType device) const;
    void SetCurrentPage(int page);
    void LayOutLines(const LayoutPass& pass, OutputDeviceType device, int page, Tick start, const TitleMeasure& measure,
                     std::size_t keep = 0);
    [[nodiscard]] int PageHolding(OutputDeviceType device, Tick tick);

    std::vector<Page> m_pages;
    LayoutSources m_sources;
    TitleMeasure m_measure;
    LaidOutSong m_laidOutFor;
};

// "startTick <n> endTick <n> isDirty <false|true>"
[[nodiscard]] std::string FormatPageDetails(const PageDetails::Page& page);

} // namespace qs
