/*
 * Covers rectangle arithmetic and the fixed-size face name of a font record, mainly at their
 * edges.
 */
#include <gtest/gtest.h>

#include "common/geom/rect.h"
#include "common/logfont.h"

namespace {

TEST(Rect, NormalizesAndJoins)
{
    const geom::Rect<int> r{10, 20, 0, 5};
    EXPECT_EQ(r.Normalized(), (geom::Rect<int>{0, 5, 10, 20}));
    EXPECT_TRUE(r.IsEmpty());
    const geom::Rect<int> a{0, 0, 10, 10};
    const geom::Rect<int> b{5, 5, 20, 15};
    EXPECT_EQ(a.Union(b), (geom::Rect<int>{0, 0, 20, 15}));
    EXPECT_TRUE(a.Intersects(b));
    // The rectangles only touch at x = 10, and a shared edge is no intersection.
    EXPECT_FALSE(a.Intersects(geom::Rect<int>{10, 0, 20, 10}));
    EXPECT_EQ(a.Union(geom::Rect<int>{}), a);
}

TEST(LogFont, FaceNameIsZeroFilledAndCutOnCharacterBoundary)
{
    qs::LogFont f;
    f.SetFaceName("Times New Roman Extra Long Name Here");
    EXPECT_EQ(f.FaceName().size(), 31u);
    // The short name is set after a long one on purpose: bytes left over from the longer name
    // would show up in the loop below.
    f.SetFaceName("Arial");
    EXPECT_EQ(f.FaceName(), "Arial");
    for (std::size_t i = 5; i < qs::LogFont::kFaceSize; ++i) EXPECT_EQ(f.faceName[i], 0);
    // 30 ASCII bytes then a two-byte character: the character does not fit in 31 bytes.
    f.SetFaceName(std::string(30, 'a') + "\xC3\xA9");
    EXPECT_EQ(f.FaceName(), std::string(30, 'a'));
}

} // namespace
