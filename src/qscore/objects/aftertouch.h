#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/musictypes.h"
#include "qscore/base/ipersistable.h"

namespace qs {

// What separates the "tick:pressure" pairs of a note's after-touch list as text.
inline constexpr std::string_view kAfterTouchSeparators = " \t,;-";

// One polyphonic after-touch (key pressure) message that plays with a note:
// a value the note keeps in its list, not a member of any song list. Two
// entries are equal when they press the same at the same time.
class AfterTouch final : public IPersistable {
public:
    AfterTouch() = default;
    // tick counts from the start of the note.
    AfterTouch(Tick tick, int pressure) : m_tick(tick), m_pressure(pressure) {}

    [[nodiscard]] int GetListType() const override { return 0; }
    [[nodiscard]] int GetClassNumber() const override { return 257; }
    [[nodiscard]] ObjectType GetObjectType() const override { return ObjectType::AfterTouch; }
    [[nodiscard]] std::string GetTypeName() const override { return "aftertouch"; }
    [[nodiscard]] unsigned GetKey() const override { return static_cast<unsigned>(m_id); }
    [[nodiscard]] bool IsSameObject(const IPersistable& other) const override { return other.GetId() == m_id; }
    [[nodiscard]] int GetId() const override { return m_id; }
    void SetId(int id) override { m_id = id; }
    [[nodiscard]] int GetLastOpCount() const override { return m_lastOpCount; }
    void NotifyRemoved() const override {}
    [[nodiscard]] bool IsLastOpCount(int opCount) const override { return m_lastOpCount == opCount; }

    [[nodiscard]] Tick GetTick() const { return m_tick; }
    [[nodiscard]] int GetPressure() const { return m_pressure; }

    friend bool operator==(const AfterTouch& a, const AfterTouch& b)
    {
        return a.m_tick == b.m_tick && a.m_pressure == b.m_pressure;
    }

private:
    int m_id{0};
    int m_lastOpCount{0};
    Tick m_tick{0};
    int m_pressure{0};
};

} // namespace qs
