#include <gtest/gtest.h>

#include <memory>

#include "qscore/context/controlflags.h"
#include "qscore/context/pagefonts.h"
#include "qscore/display/gracenotescope.h"
#include "testsupport/fakepagegeometry.h"
#include "testsupport/fakeprogramservices.h"
#include "testsupport/recordingdc.h"

namespace qs {
namespace {

// The scope works on the page geometry it is handed, so every measure a
// grace note takes while it draws comes out at half size, its glyphs at the
// song's grace font size, and the page's own measures and font are back once it ends.
TEST(GraceNoteScope, HalvesThePagesMeasuresAndSelectsTheGraceFontOnlyWhileAGraceNoteDraws)
{
    test::FakePageGeometry page;
    page.lineGap = 41;
    page.headWidth = 30;
    test::FakeProgramServices services;
    auto flags = std::make_shared<ControlFlags>();
    flags->musicFontName = "Grace Face";
    services.SetControlFlags(flags);
    test::RecordingDc dc;
    const LogFont pageFont = dc.GetFont();
    {
        const GraceNoteScope grace(&dc, page, services, 70, true);
        EXPECT_EQ(page.GetLineGap(), 20);
        EXPECT_EQ(page.GetHeadWidth(), 15);
        // The song's grace font size: 70 percent of the 217 units that fit the line gap.
        EXPECT_EQ(dc.GetFont().height, -152);
        EXPECT_EQ(dc.GetFont(), PageFonts::Grace(*flags, 41, 70));
        EXPECT_EQ(dc.GetFont().FaceName(), "Grace Face");
    }
    EXPECT_EQ(page.GetLineGap(), 41);
    EXPECT_EQ(page.GetHeadWidth(), 30);
    EXPECT_EQ(dc.GetFont(), pageFont);

    {
        const GraceNoteScope plain(&dc, page, services, 70, false);
        EXPECT_EQ(page.GetLineGap(), 41);
        EXPECT_EQ(dc.GetFont(), pageFont);
    }
    // Laying a note out has no device context: only the measures change.
    {
        const GraceNoteScope measuring(nullptr, page, services, 70, true);
        EXPECT_EQ(page.GetLineGap(), 20);
    }
    EXPECT_EQ(page.GetLineGap(), 41);
}

} // namespace
} // namespace qs
