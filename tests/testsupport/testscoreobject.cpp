#include "testsupport/testscoreobject.h"

namespace qs::test {

namespace {
constexpr const char* kLockFailure = "unable to lock song.";
}

TestScoreObject::TestScoreObject(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song,
                                 gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager,
                                 const Place& place)
    : MusicObjectImpl(context, song, notifier, undoManager, place.track, place.stave, place.tick, place.pitch,
                      ObjectType::Note, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0, 0, 0, MusicObjectLinks{},
                      false),
      m_duration(place.duration)
{}

std::shared_ptr<TestScoreObject> TestScoreObject::Make(gsl::not_null<IQSContext*> context,
                                                       const std::weak_ptr<ISong>& song,
                                                       gsl::not_null<INotifier*> notifier,
                                                       gsl::not_null<IUndoManager*> undoManager, const Place& place)
{
    return std::make_shared<TestScoreObject>(context, song, notifier, undoManager, place);
}

std::shared_ptr<TestScoreObject> TestScoreObject::Make(gsl::not_null<IQSContext*> context,
                                                       const std::weak_ptr<ISong>& song,
                                                       gsl::not_null<INotifier*> notifier,
                                                       gsl::not_null<IUndoManager*> undoManager)
{
    return Make(context, song, notifier, undoManager, Place{});
}

std::shared_ptr<IUndoable> TestScoreObject::CloneForUndo() const { return std::make_shared<TestScoreObject>(*this); }

void TestScoreObject::BuildUndoObject() { SaveUndoCopy(kLockFailure); }

void TestScoreObject::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const TestScoreObject*>(saved.get()) != nullptr, kLockFailure);
}

void TestScoreObject::CopyFrom(const IPersistable& other)
{
    if (const auto* source = dynamic_cast<const TestScoreObject*>(&other)) {
        m_duration = source->m_duration;
        m_value = source->m_value;
        m_isStaveAttribute = source->m_isStaveAttribute;
    }
    MusicObjectImpl::CopyFrom(other);
}

} // namespace qs::test
