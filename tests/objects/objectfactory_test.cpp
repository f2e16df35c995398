#include <gtest/gtest.h>

#include <stdexcept>

#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/objectfactory.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs::test {
namespace {

// Objects made as a palette makes them: with the current song's services.
class ObjectFactoryTest : public ::testing::Test, public SongKit {};

// The MIDI-event palette names each event by its kind: a wrong kind would
// place another event than the button shows.
TEST_F(ObjectFactoryTest, EventsAreOfTheKindAskedOnNoStave)
{
    const ScoreServices services = Services();
    for (const ObjectType kind :
         {ObjectType::Event, ObjectType::PitchWheel, ObjectType::ChannelPressure, ObjectType::SysEx}) {
        const auto event = ObjectView(objectfactory::MakeEvent(services, kind, 0xB0));
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->GetObjectType(), kind);
        EXPECT_EQ(event->GetStave(), nullptr);
    }
    EXPECT_THROW((void)objectfactory::MakeEvent(services, ObjectType::Note, 0xB0), std::invalid_argument);
}

} // namespace
} // namespace qs::test
