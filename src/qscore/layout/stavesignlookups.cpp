#include "qscore/layout/stavesignlookups.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "common/objecttype.h"
#include "qscore/base/clefscale.h"
#include "qscore/layout/clefspacing.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/keysigspacing.h"
#include "qscore/layout/spacingsign.h"
#include "qscore/layout/staveshown.h"
#include "qscore/objects/scoreobjectptr.h"

namespace qs::bl {

// Named, not anonymous: a clef scope's memo keeps these.
namespace signlookup {

// A sign a lookup kept, with the list entry that holds it.
template <class S>
struct Kept {
    const std::shared_ptr<IPersistable>* entry{nullptr};
    SpacingSign<S> sign;

    [[nodiscard]] Tick GetTick() const { return sign.object->GetTick(); }
    [[nodiscard]] std::shared_ptr<MusicObjectImpl> Object() const { return AsScoreObject(*entry); }
};

using Clefs = std::vector<Kept<ClefSpacing>>;
using KeySigs = std::vector<Kept<KeySigSpacing>>;

} // namespace signlookup

namespace {

using signlookup::Clefs;
using signlookup::Kept;
using signlookup::KeySigs;

// The signs of one kind that the test accepts, in list order; per stave that
// is tick order.
template <class S>
std::vector<Kept<S>> Filter(const ObjectList& list, ObjectType kind, const StaveSignLookups::Predicate& accepts)
{
    std::vector<Kept<S>> kept;
    for (const auto& [key, entry] : list) {
        // The kind is asked first: it needs no cast, and most entries are of the other kind.
        if (!entry || entry->GetObjectType() != kind) continue;
        const auto* object = dynamic_cast<const IMusicObjectView*>(entry.get());
        if (object == nullptr || !accepts(object)) continue;
        if (const auto* spacing = dynamic_cast<const S*>(entry.get())) kept.push_back({&entry, {object, spacing}});
    }
    return kept;
}

StaveSignLookups::Predicate OnStave(const Stave* stave)
{
    return [stave](const IMusicObjectView* object) { return object->GetStave().get() == stave; };
}

// Among several at the tick the last filed wins.
template <class S>
std::optional<Kept<S>> LastAtOrBefore(const std::vector<Kept<S>>& sorted, Tick tick)
{
    const auto after = std::upper_bound(sorted.begin(), sorted.end(), tick,
                                        [](Tick t, const Kept<S>& kept) { return t < kept.GetTick(); });
    if (after == sorted.begin()) return std::nullopt;
    return *std::prev(after);
}

// Among several at the tick the first filed wins.
template <class S>
std::optional<Kept<S>> FirstAtOrAfter(const std::vector<Kept<S>>& sorted, Tick tick)
{
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), tick,
                                        [](const Kept<S>& kept, Tick t) { return kept.GetTick() < t; });
    if (found == sorted.end()) return std::nullopt;
    return *found;
}

std::unexpected<Error> ClefError(Tick tick, const char* what)
{
    return ErrorResult(
        fmt::format("Expected to find clef for tick {} in KeySigUtils::ClefForTick, but {}", tick, what));
}

} // namespace

struct StaveSignLookups::ClefScope::Memo {
    const ObjectList* list{nullptr};
    std::size_t length{0};
    // Each stave's clefs and key signatures in list order, dealt out in one
    // walk over every sign of the kind when a stave's are first asked: a
    // page of many staves asks for each of them.
    std::optional<std::unordered_map<const Stave*, Clefs>> clefs;
    std::optional<std::unordered_map<const Stave*, KeySigs>> keySigs;
    // Every clef and every key signature of the list in list order, each
    // gathered when first asked.
    std::optional<Clefs> everyClef;
    std::optional<KeySigs> everyKeySig;
    // The answers of the lookups of the signs on the staves a device shows,
    // by lookup, tick, cancel and device.
    using Answer = std::variant<std::expected<TickAndSpace, Error>, std::optional<TickAndSpace>, int>;
    std::map<std::tuple<int, Tick, bool, OutputDeviceType>, Answer> shownAnswers;

    template <class S>
    std::optional<std::vector<Kept<S>>>& Every()
    {
        if constexpr (std::is_same_v<S, ClefSpacing>) {
            return everyClef;
        } else {
            return everyKeySig;
        }
    }

    template <class S>
    std::optional<std::unordered_map<const Stave*, std::vector<Kept<S>>>>& ByStave()
    {
        if constexpr (std::is_same_v<S, ClefSpacing>) {
            return clefs;
        } else {
            return keySigs;
        }
    }
};

namespace {

thread_local StaveSignLookups::ClefScope::Memo* t_clefMemo = nullptr;

void ForgetIfChanged(StaveSignLookups::ClefScope::Memo& memo, const ObjectList& keySigList)
{
    if (memo.length == keySigList.size()) return;
    memo.clefs.reset();
    memo.keySigs.reset();
    memo.everyClef.reset();
    memo.everyKeySig.reset();
    memo.shownAnswers.clear();
    memo.length = keySigList.size();
}

// The signs of one kind in the list, kept by the live scope of the list, or
// null when none holds: then the searches filter the list as they go.
template <class S>
const std::vector<Kept<S>>* ScopedSigns(const ObjectList& keySigList, ObjectType kind)
{
    auto* memo = t_clefMemo;
    if (memo == nullptr || memo->list != &keySigList) return nullptr;
    ForgetIfChanged(*memo, keySigList);
    auto& kept = memo->Every<S>();
    if (!kept) kept = Filter<S>(keySigList, kind, [](const IMusicObjectView*) { return true; });
    return &*kept;
}

// The stave's signs of one kind in list order, kept by the live scope of the
// list, or null when none holds.
template <class S>
const std::vector<Kept<S>>* ScopedSignsOnStave(const ObjectList& keySigList, ObjectType kind, const Stave* stave)
{
    const auto* every = ScopedSigns<S>(keySigList, kind);
    if (every == nullptr) return nullptr;
    auto& byStave = t_clefMemo->ByStave<S>();
    if (!byStave) {
        byStave.emplace();
        for (const auto& sign : *every) (*byStave)[sign.sign.object->GetStave().get()].push_back(sign);
    }
    static const std::vector<Kept<S>> kNone;
    const auto found = byStave->find(stave);
    return found != byStave->end() ? &found->second : &kNone;
}

// The stave's clefs in list order: kept by the live scope of the list, else
// gathered into own.
const Clefs& ClefsOnStave(const ObjectList& keySigList, const Stave* stave, Clefs& own)
{
    if (const auto* kept = ScopedSignsOnStave<ClefSpacing>(keySigList, ObjectType::Clef, stave)) return *kept;
    own = Filter<ClefSpacing>(keySigList, ObjectType::Clef, OnStave(stave));
    return own;
}

template <class S>
auto FirstFrom(const std::vector<Kept<S>>& sorted, Tick tick)
{
    return std::lower_bound(sorted.begin(), sorted.end(), tick,
                            [](const Kept<S>& kept, Tick t) { return kept.GetTick() < t; });
}

// The searches below give what filtering the list and searching the result
// gives; with a scope they start at the tick and step over the signs the
// predicate refuses, so a line looks only at the signs near it.

template <class S>
std::optional<Kept<S>> LastSignAtOrBefore(const ObjectList& keySigList, ObjectType kind, Tick tick,
                                          const StaveSignLookups::Predicate& accepts)
{
    const auto* all = ScopedSigns<S>(keySigList, kind);
    if (all == nullptr) return LastAtOrBefore(Filter<S>(keySigList, kind, accepts), tick);
    auto it = std::upper_bound(all->begin(), all->end(), tick,
                               [](Tick t, const Kept<S>& kept) { return t < kept.GetTick(); });
    while (it != all->begin()) {
        --it;
        if (accepts(it->sign.object)) return *it;
    }
    return std::nullopt;
}

template <class S>
std::optional<Kept<S>> FirstSignAtOrAfter(const ObjectList& keySigList, ObjectType kind, Tick tick,
                                          const StaveSignLookups::Predicate& accepts)
{
    const auto* all = ScopedSigns<S>(keySigList, kind);
    if (all == nullptr) return FirstAtOrAfter(Filter<S>(keySigList, kind, accepts), tick);
    for (auto it = FirstFrom(*all, tick); it != all->end(); ++it) {
        if (accepts(it->sign.object)) return *it;
    }
    return std::nullopt;
}

// The signs at the tick that the predicate accepts, in list order.
template <class S>
std::vector<Kept<S>> SignsAt(const ObjectList& keySigList, ObjectType kind, Tick tick,
                             const StaveSignLookups::Predicate& accepts)
{
    std::vector<Kept<S>> found;
    const auto* all = ScopedSigns<S>(keySigList, kind);
    if (all == nullptr) {
        found = Filter<S>(keySigList, kind, accepts);
        std::erase_if(found, [tick](const Kept<S>& kept) { return kept.GetTick() != tick; });
        return found;
    }
    for (auto it = FirstFrom(*all, tick); it != all->end() && it->GetTick() == tick; ++it) {
        if (accepts(it->sign.object)) found.push_back(*it);
    }
    return found;
}

StaveSignLookups::Predicate ShownOn(OutputDeviceType device)
{
    return [device](const IMusicObjectView* object) {
        const auto stave = object != nullptr ? object->GetStave() : nullptr;
        return stave && IsStaveShown(ViewOf(*stave), device);
    };
}

// What the lookup numbered `lookup` answers, kept by the live scope of the
// list, or asked afresh without one.
template <class A, class Ask>
A Remembered(const ObjectList& keySigList, int lookup, Tick tick, bool cancel, OutputDeviceType device, Ask&& ask)
{
    auto* memo = t_clefMemo;
    if (memo == nullptr || memo->list != &keySigList) return ask();
    ForgetIfChanged(*memo, keySigList);
    const auto key = std::tuple{lookup, tick, cancel, device};
    auto found = memo->shownAnswers.find(key);
    if (found == memo->shownAnswers.end()) found = memo->shownAnswers.emplace(key, ask()).first;
    return std::get<A>(found->second);
}

std::optional<Kept<KeySigSpacing>> KeySigOnStave(const ObjectList& keySigList, Tick tick, const Stave* stave)
{
    if (const auto* kept = ScopedSignsOnStave<KeySigSpacing>(keySigList, ObjectType::KeySig, stave)) {
        return LastAtOrBefore(*kept, tick);
    }
    return LastSignAtOrBefore<KeySigSpacing>(keySigList, ObjectType::KeySig, tick, OnStave(stave));
}

std::expected<Kept<ClefSpacing>, Error> ClefOnStave(const ObjectList& keySigList, Tick tick, const Stave* stave)
{
    if (tick == -1) tick = 0;
    Clefs own;
    const Clefs& clefs = ClefsOnStave(keySigList, stave, own);
    if (clefs.empty()) return ClefError(tick, "clefs is empty");
    if (clefs.front().GetTick() != 0) return ClefError(tick, "first clefs is not at tick 0");
    auto clef = LastAtOrBefore(clefs, tick);
    // Only a tick before 0 can fall before the stave's first clef.
    if (!clef) return ClefError(tick, "the tick lies before the first clef");
    return *clef;
}

} // namespace

std::shared_ptr<MusicObjectImpl> StaveSignLookups::KeySigInForce(const ObjectList& keySigList, Tick tick,
                                                                 gsl::not_null<const Stave*> stave)
{
    const auto keySig = KeySigOnStave(keySigList, tick, stave);
    return keySig ? keySig->Object() : nullptr;
}

std::expected<std::shared_ptr<MusicObjectImpl>, Error>
StaveSignLookups::ClefInForce(const ObjectList& keySigList, Tick tick, gsl::not_null<const Stave*> stave)
{
    const auto clef = ClefOnStave(keySigList, tick, stave);
    if (!clef) return std::unexpected(clef.error());
    return clef->Object();
}

std::expected<ClefType, Error> StaveSignLookups::ClefTypeInForce(const ObjectList& keySigList, Tick tick,
                                                                 gsl::not_null<const Stave*> stave)
{
    const auto clef = ClefOnStave(keySigList, tick, stave);
    if (!clef) return std::unexpected(clef.error());
    return clef->sign.spacing->GetClefType();
}

std::expected<TickAndSpace, Error> StaveSignLookups::GetSizeOfKeySig(const ObjectList& keySigList, Tick tick,
                                                                     bool cancel, const Predicate& predicate,
                                                                     const KeySigFinder& finder)
{
    const auto found = finder(tick);
    if (!found) {
        return ErrorResult(
            fmt::format("Expected to find keySig for tick {} in KeySigUtils::GetSizeOfKeySig, but found none", tick));
    }
    const Tick at = *found;
    std::optional<TickAndSpace> widest;
    for (const auto& keySig : SignsAt<KeySigSpacing>(keySigList, ObjectType::KeySig, at, predicate)) {
        int space = keySig.sign.spacing->GetNumberOfAccidentals();
        const auto stave = keySig.sign.object->GetStave();
        if (cancel && stave) {
            if (const auto previous = KeySigOnStave(keySigList, at - 1, stave.get())) {
                space += previous->sign.spacing->GetNumberOfAccidentals();
            }
        }
        space = std::max(space, 1);
        if (!widest || space > widest->space) widest = TickAndSpace{at, space};
    }
    if (!widest) return ErrorResult(fmt::format("expected keysig to get size of at tick {}", tick));
    return *widest;
}

std::expected<TickAndSpace, Error> StaveSignLookups::GetSizeOfKeySigForTick(const ObjectList& keySigList, Tick tick,
                                                                            bool cancel, const Predicate& predicate)
{
    return GetSizeOfKeySig(keySigList, tick, cancel, predicate, [&](Tick t) -> std::optional<Tick> {
        const auto keySig = LastSignAtOrBefore<KeySigSpacing>(keySigList, ObjectType::KeySig, t, predicate);
        if (!keySig) return std::nullopt;
        return keySig->GetTick();
    });
}

std::optional<TickAndSpace> StaveSignLookups::GetSizeOfNextKeySigForTick(const ObjectList& keySigList, Tick tick,
                                                                         bool cancel, const Predicate& predicate)
{
    const auto size = GetSizeOfKeySig(keySigList, tick, cancel, predicate, [&](Tick t) -> std::optional<Tick> {
        const auto keySig = FirstSignAtOrAfter<KeySigSpacing>(keySigList, ObjectType::KeySig, t, predicate);
        if (!keySig) return std::nullopt;
        return keySig->GetTick();
    });
    if (!size) return std::nullopt;
    return *size;
}

std::optional<TickAndSpace> StaveSignLookups::GetSizeOfNextClefForTick(const ObjectList& keySigList, Tick tick,
                                                                       const Predicate& predicate)
{
    const auto clef = FirstSignAtOrAfter<ClefSpacing>(keySigList, ObjectType::Clef, tick, predicate);
    if (!clef) return std::nullopt;
    return TickAndSpace{clef->GetTick(), 1};
}

int StaveSignLookups::GetWidthOfClefsAtTick(const ObjectList& keySigList, Tick tick, const Predicate& predicate)
{
    int widest = 0;
    for (const auto& clef : SignsAt<ClefSpacing>(keySigList, ObjectType::Clef, tick, predicate)) {
        // Drawn at the size the clef's drawing clamps to, rounded up to whole spaces.
        const int scale = LimitClefScalePercent(clef.sign.spacing->GetScalePercent());
        widest = std::max(widest, (kClefSpaces * scale + 99) / 100);
    }
    return widest;
}

std::expected<TickAndSpace, Error> StaveSignLookups::GetSizeOfKeySigForTick(const ObjectList& keySigList, Tick tick,
                                                                            bool cancel, OutputDeviceType shownOn)
{
    return Remembered<std::expected<TickAndSpace, Error>>(keySigList, 0, tick, cancel, shownOn, [&] {
        return GetSizeOfKeySigForTick(keySigList, tick, cancel, ShownOn(shownOn));
    });
}

std::optional<TickAndSpace> StaveSignLookups::GetSizeOfNextKeySigForTick(const ObjectList& keySigList, Tick tick,
                                                                         bool cancel, OutputDeviceType shownOn)
{
    return Remembered<std::optional<TickAndSpace>>(keySigList, 1, tick, cancel, shownOn, [&] {
        return GetSizeOfNextKeySigForTick(keySigList, tick, cancel, ShownOn(shownOn));
    });
}

std::optional<TickAndSpace> StaveSignLookups::GetSizeOfNextClefForTick(const ObjectList& keySigList, Tick tick,
                                                                       OutputDeviceType shownOn)
{
    return Remembered<std::optional<TickAndSpace>>(keySigList, 2, tick, false, shownOn, [&] {
        return GetSizeOfNextClefForTick(keySigList, tick, ShownOn(shownOn));
    });
}

int StaveSignLookups::GetWidthOfClefsAtTick(const ObjectList& keySigList, Tick tick, OutputDeviceType shownOn)
{
    return Remembered<int>(keySigList, 3, tick, false, shownOn,
                           [&] { return GetWidthOfClefsAtTick(keySigList, tick, ShownOn(shownOn)); });
}

StaveSignLookups::ClefScope::ClefScope(const ObjectList& keySigList) : m_outer(t_clefMemo)
{
    // Within a scope of the same list, as a page within a printout, the outer memo serves.
    if (m_outer != nullptr && m_outer->list == &keySigList) return;
    m_memo = std::make_unique<Memo>(Memo{&keySigList, keySigList.size(), {}, {}, {}, {}, {}});
    t_clefMemo = m_memo.get();
}

StaveSignLookups::ClefScope::~ClefScope() { t_clefMemo = m_outer; }

} // namespace qs::bl
