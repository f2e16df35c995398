// Custom space as the song keeps it.
#include <gtest/gtest.h>

#include <memory>

#include "qscore/io/jsonproperties.h"
#include "qscore/objects/pad.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {
namespace {

class PadTest : public MarkingsFixture {
protected:
    // The pad is made at tick 0 with a space of 2.
    PadTest() : pad(Add<Pad>(Tick{0}, 2)) {}

    std::shared_ptr<Pad> pad;
};

TEST_F(PadTest, WritesItsSpaceBesideTheCommonKeys)
{
    // The exported values are compared as text, so the numbers 2 and 0 appear as "2" and "0".
    const auto json = JsonProperties::Of(*pad);
    EXPECT_EQ(json.at("padSpace"), "2");
    EXPECT_EQ(json.at("objectType"), "Pad");
    EXPECT_EQ(json.at("tick"), "0");
}

} // namespace
} // namespace qs::test
