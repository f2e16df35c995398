/*
 * Gives the test object its place in the base class and its part in undo: CloneForUndo makes the
 * copy, while BuildUndoObject and RestoreUndoData leave the saving and restoring to the base, with
 * one shared message for a failed lock.
 */
#include "testsupport/testscoreobject.h"

namespace qs::test {

namespace {
constexpr const char* kLockFailure = "unable to lock song.";
}

TestScoreObject::TestScoreObject(const ScoreServices& services, const Place& place)
    : MusicObjectImpl(services, place.track, place.stave, place.tick, place.pitch, ObjectType::Note, SharpOrFlat::None,
                      MusicObjectFlags{}, 0, 0, 0, 0, 0, MusicObjectLinks{}, false),
      m_duration(place.duration)
{}

std::shared_ptr<TestScoreObject> TestScoreObject::Make(const ScoreServices& services, const Place& place)
{
    return std::make_shared<TestScoreObject>(services, place);
}

std::shared_ptr<TestScoreObject> TestScoreObject::Make(const ScoreServices& services)
{
    return Make(services, Place{});
}

std::shared_ptr<IUndoable> TestScoreObject::CloneForUndo() const { return std::make_shared<TestScoreObject>(*this); }

void TestScoreObject::BuildUndoObject() { SaveUndoCopy(kLockFailure); }

void TestScoreObject::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // The cast tells the base whether the saved copy is of this class; a null or foreign one gives
    // false.
    RestoreFromCopy(saved, dynamic_cast<const TestScoreObject*>(saved.get()) != nullptr, kLockFailure);
}

void TestScoreObject::CopyFrom(const IPersistable& other)
{
    // An object of another class leaves these fields as they were, yet the base part is still
    // copied.
    if (const auto* source = dynamic_cast<const TestScoreObject*>(&other)) {
        m_duration = source->m_duration;
        m_value = source->m_value;
        m_isStaveAttribute = source->m_isStaveAttribute;
    }
    MusicObjectImpl::CopyFrom(other);
}

} // namespace qs::test
