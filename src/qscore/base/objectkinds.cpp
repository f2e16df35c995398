/*
 * Publishes one set of look-up tables over the caller's array of kind records through an atomic
 * pointer. Install fills both tables under a lock and stores the pointer last; look-ups then read
 * it without locking. Those that go through Installed throw until that store.
 */
#include "qscore/base/objectkinds.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/objecttypeutils.h"
#include "qscore/base/classnumbertable.h"

namespace qs {

namespace {

struct Tables {
    // Borrows the records without owning them, so the array given to Install must outlive every
    // later look-up.
    std::span<const ObjectKind> kinds;
    ClassNumberTable<ObjectKind> byClassNumber;
    ClassNumberTable<ObjectKind> byType;
};

std::atomic<const Tables*> g_installed{nullptr};

const Tables& Installed()
{
    const Tables* tables = g_installed.load(std::memory_order_acquire);
    if (tables == nullptr) throw std::logic_error("the kinds of score object are not installed yet");
    return *tables;
}

} // namespace

void ObjectKinds::Install(std::span<const ObjectKind> kinds)
{
    static std::mutex installing;
    const std::lock_guard lock(installing);
    if (const Tables* tables = g_installed.load(std::memory_order_acquire)) {
        // The same list means the same address and length: a copy of the array with equal records
        // throws below.
        if (tables->kinds.data() == kinds.data() && tables->kinds.size() == kinds.size()) return;
        throw std::logic_error("a second list of the kinds of score object");
    }
    // Made once and kept for the program's life, as the list it indexes.
    auto* made = new Tables{kinds, {}, {}};
    for (const ObjectKind& kind : kinds) {
        made->byClassNumber.Add(kind.classNumber, kind);
        made->byType.Add(static_cast<int>(kind.type), kind);
    }
    // Pairs with the acquire loads, so a thread that sees the pointer also sees the filled tables.
    g_installed.store(made, std::memory_order_release);
}

std::span<const ObjectKind> ObjectKinds::All() { return Installed().kinds; }

const ObjectKind* ObjectKinds::ByClassNumber(int classNumber) { return Installed().byClassNumber.Find(classNumber); }

const ObjectKind* ObjectKinds::ByType(ObjectType type) { return Installed().byType.Find(static_cast<int>(type)); }

std::string ObjectKinds::ShownName(ObjectType type)
{
    // Loaded directly because Installed would throw here before installation.
    const Tables* tables = g_installed.load(std::memory_order_acquire);
    const ObjectKind* kind = tables != nullptr ? tables->byType.Find(static_cast<int>(type)) : nullptr;
    return kind != nullptr ? ShownName(*kind) : ObjectTypeUtils::GetDisplayName(type);
}

std::string ObjectKinds::ShownName(const ObjectKind& kind)
{
    return kind.shownName.empty() ? ObjectTypeUtils::GetDisplayName(kind.type) : std::string(kind.shownName);
}

} // namespace qs
