#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace qs {

// Casts down from Base to Target, asking the run-time type question once for
// each class met and remembering the answer: a run over a whole song's
// selection asks it of every object, and each question walks the class tree
// comparing type names, a large share of the run. Objects of one class
// always give the same answer, and the cast down is then a plain one.
//
// Target must have Base as a plain (not virtual) base class.
template <class Target, class Base>
class KindCast {
public:
    Target* operator()(Base* object)
    {
        if (object == nullptr) return nullptr;
        const std::type_info* type = &typeid(*object);
        for (const auto& [known, isTarget] : m_known) {
            if (known == type) return isTarget ? static_cast<Target*>(object) : nullptr;
        }
        Target* target = dynamic_cast<Target*>(object);
        m_known.emplace_back(type, target != nullptr);
        return target;
    }

    // Shares the object's ownership, as a pointer cast would.
    std::shared_ptr<Target> operator()(const std::shared_ptr<Base>& object)
    {
        Target* target = (*this)(object.get());
        return target != nullptr ? std::shared_ptr<Target>(object, target) : nullptr;
    }

private:
    // Few classes meet in a run: a short list is searched faster than a table.
    std::vector<std::pair<const std::type_info*, bool>> m_known;
};

// The object as a Target, through a cast kept for each thread: for the
// copies an undo replay or a whole-song edit makes of every object.
template <class Target, class Base>
[[nodiscard]] Target* CastByKind(Base* object)
{
    thread_local KindCast<Target, Base> cast;
    return cast(object);
}

} // namespace qs
