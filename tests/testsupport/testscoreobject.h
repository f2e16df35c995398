#pragma once

#include <memory>
#include <string>

#include <gsl/gsl>

#include "qscore/base/pitchtype.h"
#include "qscore/base/scoreservices.h"
#include "qscore/objects/musicobjectimpl.h"
#include "testsupport/testobjectplace.h"

namespace qs::test {

// A small score object for tests: the base with a duration, a value of its
// own that changes through the edit protocol, and the undo copy and restore
// every class does. It files in the note list.
class TestScoreObject : public MusicObjectImpl {
public:
    static constexpr int kClassNumber = 9001;

    using Place = TestObjectPlace;

    TestScoreObject(const ScoreServices& services, const Place& place);

    static std::shared_ptr<TestScoreObject> Make(const ScoreServices& services, const Place& place);
    static std::shared_ptr<TestScoreObject> Make(const ScoreServices& services);

    int GetClassNumber() const override { return kClassNumber; }
    std::string GetTypeName() const override { return "Test Object"; }
    Tick GetDuration() const override { return m_duration; }
    bool IsStaveAttribute() const override { return m_isStaveAttribute; }
    PitchType GetGroup() const override { return m_group; }

    std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    void CopyFrom(const IPersistable& other) override;

    int GetValue() const { return m_value; }
    void SetValue(int value) { EditField(value, m_value); }
    void SetDuration(Tick duration) { m_duration = duration; }
    void SetStaveAttribute(bool isStaveAttribute) { m_isStaveAttribute = isStaveAttribute; }
    void SetGroup(PitchType group) { m_group = group; }

private:
    Tick m_duration;
    int m_value{0};
    bool m_isStaveAttribute{false};
    PitchType m_group{PitchType::ByClef};
};

} // namespace qs::test
