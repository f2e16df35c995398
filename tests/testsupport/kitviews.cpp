/*
 * Hands kit objects to tests as the interfaces they implement, so that tests need only forward
 * declarations of the classes. Conversions up to an interface are implicit, share ownership with
 * the original pointer and turn an empty pointer into an empty one. Conversions the other way are
 * checked at run time: those on shared pointers give an empty result for the wrong kind, those on
 * references throw std::invalid_argument. The edits at the end use the reference form, so a wrong
 * object fails the test at the call.
 */
#include "testsupport/kitviews.h"

#include <stdexcept>
#include <utility>

#include "qscore/base/ieventdata.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/note.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {

namespace {

// A test object at a default place that also answers IEventData. Callers get it as an
// IMusicObjectView, and a dynamic cast from there to IEventData reaches the bytes and the sign.
class TestEvent final : public TestScoreObject, public IEventData {
public:
    TestEvent(const ScoreServices& services, std::vector<std::uint8_t> data, SymbolIndex sign)
        : TestScoreObject(services, Place{}),
          m_data(std::move(data)),
          m_sign(sign)
    {}
    const std::vector<std::uint8_t>& GetData() const override { return m_data; }
    SymbolIndex GetEventSymbol() const override { return m_sign; }
    DisplayObjectType GetEventDisplayType() const override { return DisplayObjectType::MidiEvent; }

private:
    std::vector<std::uint8_t> m_data;
    SymbolIndex m_sign;
};

// Throws rather than returning null, so the one-line setters below can call straight through the
// result.
MusicObjectImpl& ImplOf(IMusicObjectView& object)
{
    auto* impl = dynamic_cast<MusicObjectImpl*>(&object);
    if (impl == nullptr) throw std::invalid_argument("not a score object");
    return *impl;
}

} // namespace

// The reference points into the note itself: the caller must pass a note that is not null and keep
// it alive while reading.
const INoteView& NoteView(const std::shared_ptr<Note>& note) { return *note; }

std::shared_ptr<ISelectable> Selectable(const std::shared_ptr<Note>& note) { return note; }

std::shared_ptr<IMusicObjectView> ObjectView(const std::shared_ptr<MusicObjectImpl>& object) { return object; }

std::shared_ptr<IPersistable> Persistable(const std::shared_ptr<MusicObjectImpl>& object) { return object; }

std::shared_ptr<ISelectable> Selectable(const std::shared_ptr<MusicObjectImpl>& object) { return object; }

std::shared_ptr<MusicObjectImpl> ScoreObject(const std::shared_ptr<IPersistable>& filed)
{
    // Gives an empty pointer both for an empty argument and for a filed object of another kind; a
    // caller that must tell them apart has to test the argument first.
    return std::dynamic_pointer_cast<MusicObjectImpl>(filed);
}

std::shared_ptr<IPersistable> Persistable(const std::shared_ptr<Note>& note) { return note; }

std::shared_ptr<ITieable> Tieable(const std::shared_ptr<Note>& note) { return note; }

std::shared_ptr<MusicObjectImpl> ScoreObject(const std::shared_ptr<Note>& note) { return note; }

std::shared_ptr<IMusicObjectView> ObjectView(const std::shared_ptr<Beam>& beam) { return beam; }

std::shared_ptr<IPersistable> Persistable(const std::shared_ptr<Beam>& beam) { return beam; }

std::shared_ptr<ITieable> Tieable(const std::shared_ptr<Beam>& beam) { return beam; }

// The header only declares this template and the three after it. Their bodies need Kind to be a
// complete type, since the conversion to a base cannot be compiled from a forward declaration.
template <typename Kind>
std::shared_ptr<IMusicObjectView> ObjectOf(const std::shared_ptr<Kind>& object)
{
    return object;
}
template <typename Kind>
std::shared_ptr<IPersistable> PersistableOf(const std::shared_ptr<Kind>& object)
{
    return object;
}
template <typename Kind>
std::shared_ptr<ISelectable> SelectableOf(const std::shared_ptr<Kind>& object)
{
    return object;
}
template <typename Kind>
std::shared_ptr<ITieable> TieableOf(const std::shared_ptr<Kind>& object)
{
    return object;
}

// Emits the four conversions for one kind. A kind left off the list below still compiles in a
// test, against the header's declaration, but fails to link. A kind added to it must be complete
// here and convert to all four interfaces, ITieable included.
#define QS_KIT_OBJECT_KIND(Kind)                                                                                       \
    template std::shared_ptr<IMusicObjectView> ObjectOf<Kind>(const std::shared_ptr<Kind>&);                           \
    template std::shared_ptr<IPersistable> PersistableOf<Kind>(const std::shared_ptr<Kind>&);                          \
    template std::shared_ptr<ISelectable> SelectableOf<Kind>(const std::shared_ptr<Kind>&);                            \
    template std::shared_ptr<ITieable> TieableOf<Kind>(const std::shared_ptr<Kind>&);

QS_KIT_OBJECT_KIND(MusicObjectImpl)
QS_KIT_OBJECT_KIND(Note)
QS_KIT_OBJECT_KIND(Clef)
QS_KIT_OBJECT_KIND(KeySig)
QS_KIT_OBJECT_KIND(TimeSig)
QS_KIT_OBJECT_KIND(Ornament)
QS_KIT_OBJECT_KIND(Beam)
QS_KIT_OBJECT_KIND(Stave)
QS_KIT_OBJECT_KIND(TestScoreObject)

#undef QS_KIT_OBJECT_KIND

std::shared_ptr<IMusicObjectView> ObjectOf(const std::shared_ptr<IPersistable>& object)
{
    // An argument that is exactly a shared_ptr<IPersistable> comes here, because a plain function
    // wins over an equally good template. A shared_ptr<Note> matches the template exactly and goes
    // there, with no run-time cast.
    return std::dynamic_pointer_cast<IMusicObjectView>(object);
}

const ClefSpacing& ClefSpacingOf(const IMusicObjectView& clef)
{
    // The cast asks for Clef, not for ClefSpacing, so another class that only derived from
    // ClefSpacing would be refused. The result is part of the clef and lives no longer than it.
    const auto* spacing = dynamic_cast<const Clef*>(&clef);
    if (spacing == nullptr) throw std::invalid_argument("not a clef");
    return *spacing;
}

std::shared_ptr<IMusicObjectView> MakeTestObject(const ScoreServices& services, const TestObjectPlace& place)
{
    return TestScoreObject::Make(services, place);
}

void SetObjectId(IMusicObjectView& object, int id) { ImplOf(object).SetId(id); }

void SetObjectVisible(IMusicObjectView& object, bool isVisible) { ImplOf(object).EditVisibility(isVisible); }

void SetObjectXAdjust(IMusicObjectView& object, int xAdjust) { ImplOf(object).SetXAdjust(xAdjust); }

void SetStaveAttribute(IMusicObjectView& object, bool isStaveAttribute)
{
    // ImplOf is not enough here, as the setter is called on the test class. What MakeTestEvent
    // makes passes as well, since TestEvent derives from TestScoreObject.
    auto* test = dynamic_cast<TestScoreObject*>(&object);
    if (test == nullptr) throw std::invalid_argument("not a test score object");
    test->SetStaveAttribute(isStaveAttribute);
}

std::shared_ptr<IMusicObjectView> MakeTestEvent(const ScoreServices& services, std::vector<std::uint8_t> data,
                                                SymbolIndex sign)
{
    // The bytes are moved on into the event, so a caller that passes a temporary pays for no copy.
    return std::make_shared<TestEvent>(services, std::move(data), sign);
}

} // namespace qs::test
