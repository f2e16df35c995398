#include "qscore/markings/keysigutils.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "common/objecttype.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"

namespace qs::bl {

namespace {

// The objects of one kind that the test accepts, in list order; per stave
// that is tick order.
template <class T>
std::vector<std::shared_ptr<T>> Filter(const ObjectList& list, ObjectType kind, const KeySigUtils::Predicate& accepts)
{
    std::vector<std::shared_ptr<T>> kept;
    for (const auto& [key, entry] : list) {
        const auto* object = dynamic_cast<const MusicObjectImpl*>(entry.get());
        if (object == nullptr || !accepts(object) || object->GetObjectType() != kind) continue;
        if (auto typed = std::dynamic_pointer_cast<T>(entry)) kept.push_back(std::move(typed));
    }
    return kept;
}

KeySigUtils::Predicate OnStave(const Stave* stave)
{
    return [stave](const MusicObjectImpl* object) { return object->GetStave().get() == stave; };
}

// Among several at the tick the last filed wins.
template <class T>
std::shared_ptr<T> LastAtOrBefore(const std::vector<std::shared_ptr<T>>& sorted, Tick tick)
{
    const auto after = std::upper_bound(sorted.begin(), sorted.end(), tick,
                                        [](Tick t, const std::shared_ptr<T>& object) { return t < object->GetTick(); });
    return after == sorted.begin() ? nullptr : *std::prev(after);
}

// Among several at the tick the first filed wins.
template <class T>
std::shared_ptr<T> FirstAtOrAfter(const std::vector<std::shared_ptr<T>>& sorted, Tick tick)
{
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), tick,
                                        [](const std::shared_ptr<T>& object, Tick t) { return object->GetTick() < t; });
    return found == sorted.end() ? nullptr : *found;
}

std::unexpected<Error> ClefError(Tick tick, const char* what)
{
    return ErrorResult(
        fmt::format("Expected to find clef for tick {} in KeySigUtils::ClefForTick, but {}", tick, what));
}

} // namespace

std::shared_ptr<KeySig> KeySigUtils::KeySigForTick(const ObjectList& keySigList, Tick tick,
                                                   gsl::not_null<const Stave*> stave)
{
    return LastAtOrBefore(Filter<KeySig>(keySigList, ObjectType::KeySig, OnStave(stave)), tick);
}

std::expected<std::shared_ptr<Clef>, Error> KeySigUtils::ClefForTick(const ObjectList& keySigList, Tick tick,
                                                                     gsl::not_null<const Stave*> stave)
{
    if (tick == -1) tick = 0;
    const auto clefs = Filter<Clef>(keySigList, ObjectType::Clef, OnStave(stave));
    if (clefs.empty()) return ClefError(tick, "clefs is empty");
    if (clefs.front()->GetTick() != 0) return ClefError(tick, "first clefs is not at tick 0");
    auto clef = LastAtOrBefore(clefs, tick);
    // Only a tick before 0 can fall before the stave's first clef.
    if (!clef) return ClefError(tick, "the tick lies before the first clef");
    return clef;
}

std::expected<TickAndSpace, Error> KeySigUtils::GetSizeOfKeySig(const ObjectList& keySigList, Tick tick, bool cancel,
                                                                const Predicate& predicate, const KeySigFinder& finder)
{
    const auto found = finder(tick);
    if (!found || !*found) {
        return ErrorResult(
            fmt::format("Expected to find keySig for tick {} in KeySigUtils::GetSizeOfKeySig, but found none", tick));
    }
    const Tick at = (*found)->GetTick();
    std::optional<TickAndSpace> widest;
    for (const auto& keySig : Filter<KeySig>(keySigList, ObjectType::KeySig, predicate)) {
        if (keySig->GetTick() != at) continue;
        int space = keySig->GetNumberOfAccidentals();
        const auto stave = keySig->GetStave();
        if (cancel && stave) {
            if (auto previous = KeySigForTick(keySigList, at - 1, stave.get())) {
                space += previous->GetNumberOfAccidentals();
            }
        }
        space = std::max(space, 1);
        if (!widest || space > widest->space) widest = TickAndSpace{at, space};
    }
    if (!widest) return ErrorResult(fmt::format("expected keysig to get size of at tick {}", tick));
    return *widest;
}

std::expected<TickAndSpace, Error> KeySigUtils::GetSizeOfKeySigForTick(const ObjectList& keySigList, Tick tick,
                                                                       bool cancel, const Predicate& predicate)
{
    return GetSizeOfKeySig(
        keySigList, tick, cancel, predicate, [&](Tick t) -> std::expected<std::shared_ptr<KeySig>, Error> {
            auto keySig = LastAtOrBefore(Filter<KeySig>(keySigList, ObjectType::KeySig, predicate), t);
            if (!keySig) return ErrorResult("");
            return keySig;
        });
}

std::optional<TickAndSpace> KeySigUtils::GetSizeOfNextKeySigForTick(const ObjectList& keySigList, Tick tick,
                                                                    bool cancel, const Predicate& predicate)
{
    const auto size = GetSizeOfKeySig(
        keySigList, tick, cancel, predicate, [&](Tick t) -> std::expected<std::shared_ptr<KeySig>, Error> {
            auto keySig = FirstAtOrAfter(Filter<KeySig>(keySigList, ObjectType::KeySig, predicate), t);
            if (!keySig) return ErrorResult("");
            return keySig;
        });
    if (!size) return std::nullopt;
    return *size;
}

std::optional<TickAndSpace> KeySigUtils::GetSizeOfNextClefForTick(const ObjectList& keySigList, Tick tick,
                                                                  const Predicate& predicate)
{
    const auto clef = FirstAtOrAfter(Filter<Clef>(keySigList, ObjectType::Clef, predicate), tick);
    if (!clef) return std::nullopt;
    return TickAndSpace{clef->GetTick(), 1};
}

int KeySigUtils::GetWidthOfClefsAtTick(const ObjectList& keySigList, Tick tick, const Predicate& predicate)
{
    int widest = 0;
    for (const auto& clef : Filter<Clef>(keySigList, ObjectType::Clef, predicate)) {
        if (clef->GetTick() != tick) continue;
        // Drawn at the size the clef's drawing clamps to, rounded up to whole spaces.
        const int scale = std::clamp(clef->GetScalePercent(), Clef::kMinScalePercent, Clef::kMaxScalePercent);
        widest = std::max(widest, (kClefSpaces * scale + 99) / 100);
    }
    return widest;
}

} // namespace qs::bl
