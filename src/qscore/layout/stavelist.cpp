/*
 * Keeps a song's staves ordered by number and numbered from 0 without gaps, and finds them by
 * name, number or place on a line. An addition settles the stave's name, gives it an id, appends
 * it, puts the numbers right and only then notifies; with a matching index the sort is skipped for
 * a stave that goes last. A new order is made by writing numbers first and sorting by them
 * afterwards. The list functions hold no state of their own: the vector and its index belong to
 * the caller and are changed in place.
 */
#include "qscore/layout/stavelist.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/actiontype.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/scoreservices.h"
#include "qscore/context/dialogargs/addstaveargs.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveindex.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/layout/staveshown.h"
#include "qscore/song/isong.h"
#include "qscore/song/readertext.h"
#include "qscore/song/undorecords.h"
#include "qscore/song/uniquename.h"

namespace qs {

namespace {

// Only the room above and below is taken from the last record; without one the description's own 4
// and 4 stay.
StaveDescription UntitledStave(const data::AddStaveArgs* last, const StaveList::Staves& staves)
{
    StaveDescription description;
    if (last != nullptr) {
        description.spaceAbove = last->spaceAbove;
        description.spaceBelow = last->spaceBelow;
    }
    description.name = StaveList::MakeUntitledName(staves);
    description.joinToLast = true;
    description.braceToLast = true;
    description.braceType = BraceType::Square;
    return description;
}

// The new stave joins a page that has lines: an empty layout gets page 1
// laid out for the screen first.
void LayOutFirstPageIfEmpty(const Layout* layout, PageDetails* pages)
{
    if (layout != nullptr && pages != nullptr && layout->GetRulerCount() == 0) {
        pages->GotoPage(OutputDeviceType::Screen, 1);
    }
}

void AnnounceAdded(const Stave& stave, gsl::not_null<INotifier*> notifier)
{
    notifier->Notify(SignalType::Repaint);
    notifier->Notify(ActionType::Added, static_cast<const IPersistable*>(&stave));
}

} // namespace

int StaveList::AddStave(Staves& staves, const std::shared_ptr<Stave>& stave, gsl::not_null<INotifier*> notifier)
{
    MakeNameUnique(staves, *stave);
    const int id = GiveObjectId(*stave);
    // Appending before the stable sort decides ties: a stave numbered 0 added to staves 0, 1, 2
    // comes second and ends as number 1, and the old 1 and 2 become 2 and 3.
    staves.push_back(stave);
    // A new stave goes after an old one of the same number.
    SortAndRenumber(staves);
    AnnounceAdded(*stave, notifier);
    return id;
}

int StaveList::AddStave(Staves& staves, StaveIndex& index, const std::shared_ptr<Stave>& stave,
                        gsl::not_null<INotifier*> notifier)
{
    // The list stands numbered 0 ... n-1, so a stave numbered n-1 or more
    // goes last and takes the number n, and no other number changes.
    const bool goesLast = index.Matches(staves) && !index.Holds(staves, *stave) &&
                          (staves.empty() || stave->GetNumber() >= staves.back()->GetNumber());
    // With staves 0, 1, 2 a stave numbered 2 or 9 goes last and becomes 3, while one numbered 1
    // takes this path. The plain AddStave leaves the list sorted and numbered from 0, as Take
    // requires, so the index is rebuilt only after it.
    if (!goesLast) {
        const int id = AddStave(staves, stave, notifier);
        index.Take(staves);
        return id;
    }
    // The name is settled while the stave is still outside the list, so that Appended counts the
    // final name and not the one it came with.
    if (const auto name = index.FreeNameFor(*stave)) stave->SetName(*name);
    const int id = GiveObjectId(*stave);
    staves.push_back(stave);
    // The size is read after the append: a list that held 3 staves gives the new one number 3.
    stave->SetStaveNumber(static_cast<int>(staves.size()) - 1);
    // Has to follow push_back, since the index reads the name and identity of the last stave in
    // the vector.
    index.Appended(staves);
    AnnounceAdded(*stave, notifier);
    return id;
}

void StaveList::MakeNameUnique(const Staves& others, Stave& stave)
{
    if (const auto name = FreeNameFor(others, stave)) stave.SetName(*name);
}

int StaveList::InsertStave(Staves& staves, const std::shared_ptr<Stave>& stave, gsl::not_null<INotifier*> notifier)
{
    NumberAfterLast(staves, *stave);
    return AddStave(staves, stave, notifier);
}

void StaveList::NumberAfterLast(const Staves& staves, Stave& stave)
{
    // Number 0 is read as not yet numbered, and any other number is kept. With staves 0, 1, 2 the
    // stave gets 3; left at 0 it would be sorted in right behind the first stave.
    if (stave.GetNumber() == 0) {
        const auto highest = std::ranges::max_element(staves, {}, [](const auto& s) { return s->GetNumber(); });
        stave.SetStaveNumber(highest != staves.end() ? (*highest)->GetNumber() + 1 : 0);
    }
}

// The place in the vector alone decides the number, whatever the staves held before, so the caller
// must pass them already in the order wanted.
void StaveList::Renumber(const Staves& staves)
{
    for (std::size_t index = 0; index < staves.size(); ++index) {
        staves[index]->SetStaveNumber(static_cast<int>(index));
    }
}

void StaveList::SortByNumber(Staves& staves)
{
    std::ranges::stable_sort(staves, {}, [](const auto& s) { return s->GetNumber(); });
}

// The sort has to come first: renumbering first would fix the vector's present order, and the sort
// would then change nothing.
void StaveList::SortAndRenumber(Staves& staves)
{
    SortByNumber(staves);
    Renumber(staves);
}

// Builds the wanted order in a separate vector. With A, B, C shown at offsets 0, 100, 200 and A
// dropped at 150, B is passed over, A goes before C, and the numbers become B 0, A 1, C 2.
bool StaveList::ReorderByOffset(Staves& staves, const std::shared_ptr<Ruler>& ruler,
                                const std::shared_ptr<Stave>& moved, int newOffset)
{
    // A stave from outside the list would take up one of the new numbers and leave a gap among the
    // list's own.
    if (!moved || std::ranges::find(staves, moved) == staves.end()) {
        return false;
    }
    // Without a ruler both ends are 0, so only a stave numbered 0 can count as shown.
    const int first = ruler ? Stave::NumberOr0(ruler->GetFirstStave()) : 0;
    const int last = ruler ? Stave::NumberOr0(ruler->GetLastStave()) : 0;
    Staves order;
    order.reserve(staves.size());
    bool placed = false;
    for (const auto& stave : staves) {
        if (stave == moved) {
            continue;
        }
        // A stave hidden on the screen keeps the offset it was last drawn at:
        // only the staves the user sees say where the dragged one was dropped,
        // and a hidden one stays with the shown stave above it.
        const bool shown =
            first <= stave->GetNumber() && stave->GetNumber() <= last && IsStaveShown(*stave, OutputDeviceType::Screen);
        // The comparison is strict, so a stave lying exactly at the new offset stays before the
        // moved one.
        if (!placed && shown && stave->GetScreenOffset() > newOffset) {
            order.push_back(moved);
            placed = true;
        }
        order.push_back(stave);
    }
    if (!placed) {
        order.push_back(moved);
    }
    // Both vectors share the same staves, so numbering the temporary order gives the song's own
    // vector the keys it is then sorted by.
    Renumber(order);
    SortByNumber(staves);
    return true;
}

std::shared_ptr<Stave> StaveList::FindByName(const Staves& staves, const std::string& name)
{
    if (name.empty()) {
        return nullptr;
    }
    auto found = std::ranges::find_if(staves, [&](const auto& stave) { return EqualsNoCase(stave->GetName(), name); });
    return found != staves.end() ? *found : nullptr;
}

bool StaveList::HasStaveNamed(const Staves& staves, const std::string& name)
{
    return FindByName(staves, name) != nullptr;
}

// Compares the numbers instead of using them as places, so it also holds while the list is out of
// order.
std::shared_ptr<Stave> StaveList::FindByNumber(const Staves& staves, int number)
{
    auto found = std::ranges::find_if(staves, [number](const auto& stave) { return stave->GetNumber() == number; });
    return found != staves.end() ? *found : nullptr;
}

std::string StaveList::MakeUntitledName(const Staves& staves)
{
    // Each stave can take at most one name, so this many tries always find a free one.
    const std::size_t last = staves.size() + 2;
    // With 3 staves the names 2, 3 and 4 can all be taken, so 5 is free and is returned without a
    // search; an empty list gives 2 at once.
    for (std::size_t n = 2;; ++n) {
        std::string name = fmt::format("Untitled Stave {}", n);
        if (n >= last || !HasStaveNamed(staves, name)) {
            return name;
        }
    }
}

void StaveList::AddNewStave(const ScoreServices& services, const data::AddStaveArgs* lastRecord, ClefType clef,
                            const std::string& caption, const Layout* layout, PageDetails* pages)
{
    const auto song = services.song.lock();
    if (!song) {
        return;
    }
    song->StartNewOperation(caption, ISong::kOpenOperation);
    LayOutFirstPageIfEmpty(layout, pages);
    const StaveOperations operations(services);
    // The untitled name is chosen from the staves as they stand before the new one is filed.
    operations.FileNewStave(operations.CreateStave(clef, UntitledStave(lastRecord, song->GetStaves())));
    if (services.notifier != nullptr) services.notifier->Notify(SignalType::RebuildPage);
}

std::shared_ptr<Stave> SingleShownStave(const StaveList::Staves& staves, OutputDeviceType device)
{
    std::shared_ptr<Stave> shown;
    for (const auto& stave : staves) {
        if (IsStaveShown(*stave, device)) {
            if (shown) {
                return nullptr;
            }
            shown = stave;
        }
    }
    return shown;
}

// The line holds a stave when its number lies between those of the ruler's first and last staves.
// With a gap of 10, 4 spaces above, offset 80 and top 200, the result is 10 * 6 + 80 + 200 = 340.
int StaveMiddleLineY(const std::shared_ptr<Ruler>& ruler, int topY, int lineGap, const std::shared_ptr<Stave>& stave)
{
    if (!ruler || !stave) {
        return 0;
    }
    const int number = stave->GetNumber();
    if (number < Stave::NumberOr0(ruler->GetFirstStave()) || number > Stave::NumberOr0(ruler->GetLastStave())) {
        return 0;
    }
    return lineGap * (stave->GetSpaceAbove() + 2) + stave->GetScreenOffset() + topY;
}

} // namespace qs
