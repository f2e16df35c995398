#pragma once

#include <memory>

namespace qs {

// A field that nearly every object leaves at its default (a note's connector
// links, its after-touch list). The value lives on the heap only once it is
// set to something else, so the many objects without one pay a pointer for
// it. Copies are deep: a copy never shares the value with its original.
//
// Once made, the heap copy stays until the holder goes, so a reference taken
// from Get() on an object that has a value stays good while the value changes.
template <class T>
class SparseValue {
public:
    SparseValue() = default;
    explicit SparseValue(const T& value) { Set(value); }
    SparseValue(const SparseValue& other) { Set(other.Get()); }
    SparseValue& operator=(const SparseValue& other)
    {
        Set(other.Get());
        return *this;
    }
    SparseValue(SparseValue&&) noexcept = default;
    SparseValue& operator=(SparseValue&&) noexcept = default;
    ~SparseValue() = default;

    // The value, or the default when it was never set.
    [[nodiscard]] const T& Get() const { return m_value ? *m_value : Default(); }
    // The value to change in place; it is made when it is missing.
    [[nodiscard]] T& Edit()
    {
        if (!m_value) m_value = std::make_unique<T>();
        return *m_value;
    }
    // Setting the default on a holder without a value makes none.
    void Set(const T& value)
    {
        if (m_value) {
            *m_value = value;
        } else if (!(value == Default())) {
            m_value = std::make_unique<T>(value);
        }
    }

private:
    static const T& Default()
    {
        static const T none{};
        return none;
    }

    std::unique_ptr<T> m_value;
};

} // namespace qs
