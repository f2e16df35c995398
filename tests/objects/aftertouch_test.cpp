// An after-touch entry is a persistable value of its note.
#include <gtest/gtest.h>

#include "qscore/io/jsonproperties.h"
#include "qscore/objects/aftertouch.h"

namespace qs {
namespace {

// Identity and value are checked apart here: the id is what makes two entries the same object,
// whatever their tick and pressure.
TEST(AfterTouch, AnswersAsAPersistableOfNoList)
{
    AfterTouch entry(30, 80);
    EXPECT_EQ(entry.GetListType(), 0);
    EXPECT_EQ(entry.GetClassNumber(), 257);
    EXPECT_EQ(entry.GetObjectType(), ObjectType::AfterTouch);
    EXPECT_EQ(entry.GetTypeName(), "aftertouch");
    EXPECT_EQ(entry.GetId(), 0) << "nothing gives a new entry an id";
    entry.SetId(12);
    EXPECT_EQ(entry.GetKey(), 12U);
    AfterTouch other(0, 1);
    EXPECT_FALSE(entry.IsSameObject(other));
    other.SetId(12);
    EXPECT_TRUE(entry.IsSameObject(other));
    EXPECT_TRUE(entry.IsLastOpCount(0));
    const auto json = JsonProperties::Of(entry);
    // The export gives numbers as decimal text.
    EXPECT_EQ(json.at("id"), "12");
    EXPECT_EQ(json.at("m_tick"), "30");
    EXPECT_EQ(json.at("m_pressure"), "80");
}

TEST(AfterTouch, EntriesAreEqualWhenTheyPressTheSameAtTheSameTime)
{
    AfterTouch a(30, 80);
    // The id is set on one side only, and the first comparison still holds, so equality looks at
    // tick and pressure and leaves the id out.
    a.SetId(1);
    EXPECT_EQ(a, AfterTouch(30, 80));
    EXPECT_NE(a, AfterTouch(31, 80));
    EXPECT_NE(a, AfterTouch(30, 81));
}

} // namespace
} // namespace qs
