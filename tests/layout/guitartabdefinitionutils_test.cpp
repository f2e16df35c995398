#include <gtest/gtest.h>

#include "qscore/layout/guitartabdefinitionutils.h"
#include "testsupport/logcapture.h"

namespace {

namespace utils = qs::GuitarTabDefinitionUtils;

TEST(GuitarTabDefinitionUtils, FindByNameIsExactAndAddIfMissingKeepsTheListed)
{
    utils::Definitions list;
    EXPECT_EQ(utils::FindByName(list, "C"), nullptr);
    EXPECT_TRUE(utils::AddIfMissing(list, qs::GuitarTabDefinition("C", "listed", "\xD5")));
    EXPECT_TRUE(utils::AddIfMissing(list, qs::GuitarTabDefinition("Dm", "", "")));
    EXPECT_FALSE(utils::AddIfMissing(list, qs::GuitarTabDefinition("C", "from song", "")));
    ASSERT_EQ(list.size(), 2u);
    ASSERT_NE(utils::FindByName(list, "C"), nullptr);
    EXPECT_EQ(utils::FindByName(list, "C")->text, "listed");
    EXPECT_EQ(utils::FindByName(list, "c"), nullptr);
    EXPECT_EQ(utils::FindByName(list, "Dm"), list[1]);
}

// Told at the log's default level ("error"), where the user finds it: a
// warning was left out of the log as it is usually set.
TEST(GuitarTabDefinition, CellsPastTheGridAreSkippedWithAnError)
{
    qs::test::LogCapture log;
    qs::GuitarTabDefinition def("Wide", "", "");
    def.AddRowFromText(std::string(16, '\xB3') + "\xB3\xB3"); // string lines only: nothing to lose
    EXPECT_TRUE(log.Records().empty());
    def.AddRowFromText(std::string(17, 'o'));
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records().front().severity, logger::error);
    EXPECT_EQ(def.cells.size(), 16u);
    for (int i = 2; i < 17; ++i) def.AddRowFromText("o");
    EXPECT_EQ(log.Records().size(), 2u);
    EXPECT_EQ(def.rowCount, 17);
    EXPECT_EQ(def.cells.back().place, 0xF0);
}

} // namespace
