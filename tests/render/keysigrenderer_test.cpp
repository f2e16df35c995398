/*
 * Places, paints and drags key signatures on a layout with several staves and checks the outcome
 * on a recording device. Painting depends on the type of the part handed in, which decides whether
 * the previous key is cancelled. The vertical reference throughout is the middle line of a stave.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/context/displayini.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/objectparts.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitedits.h"
#include "testsupport/kitviews.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

class KeySigDisplayTest : public MarkingDisplayFixture {
protected:
    std::shared_ptr<IMusicObjectView> KeySigAt(const std::shared_ptr<Stave>& on, Tick tick, KeySigType type)
    {
        return ObjectOf(AddKeySig(on, tick, type));
    }
    // Paints one part at (300, 1160) and returns its signs in drawing order. The recorder is
    // cleared first, so Texts() still holds just this drawing after the call.
    std::vector<std::string> DrawnTexts(const std::shared_ptr<IMusicObjectView>& keySig, DisplayObjectType part,
                                        Tick tick)
    {
        const auto shown = DisplayObjectFactory::Create({300, 1160}, {}, keySig, part, line, tick);
        dc.ClearCalls();
        Paint(*keySig, dc, {300, 1160}, shown, tick);
        std::vector<std::string> texts;
        for (const auto& call : Texts()) {
            texts.push_back(call.text);
            EXPECT_EQ(call.state.font, MusicFont(kLineGap));
        }
        return texts;
    }
};

TEST_F(KeySigDisplayTest, StandsOnItsStavesMiddleLineWhereTheStaveIsShown)
{
    const auto keySig = KeySigAt(lower, 0, KeySigType::DMajor);
    EXPECT_EQ(test::PosOf(*keySig, OutputDeviceType::Screen), MiddleLineOf(*lower));
    // Hiding the stave counts on the screen alone: there the signature loses both its position and
    // its parts, while the printer still gets the middle line.
    EditStave(*lower, {.visible = false});
    EXPECT_FALSE(test::PosOf(*keySig, OutputDeviceType::Screen).has_value());
    EXPECT_TRUE(test::PartsOf(keySig, OutputDeviceType::Screen).empty());
    EXPECT_EQ(test::PosOf(*keySig, OutputDeviceType::Printer), MiddleLineOf(*lower));
}

TEST_F(KeySigDisplayTest, OnlyItsOwnPartCancelsThePreviousKey)
{
    context.ViewSettings().GetDisplayIni()->cancelKeySignatures = 1;
    // This key has three flats and the next two sharps, so cancelling writes three naturals ahead
    // of the two sharps. The cancel setting must be on for that.
    KeySigAt(stave, 0, KeySigType::EFlatMajor);
    const auto keySig = KeySigAt(stave, 960, KeySigType::DMajor);
    const std::string natural = SignText(SymbolIndex::NATURAL);
    const std::string sharp = SignText(SymbolIndex::SHARP);

    EXPECT_EQ(DrawnTexts(keySig, DisplayObjectType::KeySig, -1),
              (std::vector<std::string>{natural, natural, natural, sharp, sharp}));
    EXPECT_EQ(DrawnTexts(keySig, DisplayObjectType::SupRegion, 1920), (std::vector<std::string>{sharp, sharp}))
        << "the copy at the start of a later line";
    const auto texts = Texts();
    // The middle line at 1160, a line gap of 40: the first natural three staff steps up, the next a gap on.
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{300, 1100}));
    // The texts looked at here are the two sharps of the second drawing: x goes from 300 to 340,
    // one gap, and y from 1160 - 3 * 20 = 1100 to 1160.
    EXPECT_EQ(texts[1].points.at(0), (geom::Point<int>{340, 1160}));
}

TEST_F(KeySigDisplayTest, DragOutlinesItsExtentsOnTheCursorsStave)
{
    const auto keySig = KeySigAt(stave, 0, KeySigType::AMajor);
    CursorPos cursor = DropAt(480, middle);
    // The outline takes its x from the mouse but its y from the cursor's stave, so the 0 given
    // here must not show in the box.
    cursor.pt = {900, 0};
    Gestures(*keySig).Drag(context, *keySig, dc, DragMode{}, cursor, DisplayObjectType::KeySig);
    const auto outlines = dc.CallsNamed("Rectangle");
    ASSERT_EQ(outlines.size(), 1u);
    const auto box = test::ExtentsOf(*keySig).Offset(900, MiddleLineOf(*middle));
    EXPECT_EQ(outlines[0].points, (std::vector<geom::Point<int>>{{box.left, box.top}, {box.right, box.bottom}}));
}

TEST_F(KeySigDisplayTest, OnePartAtTheLinesKeySignatureMarkMovedByItsAdjustment)
{
    const auto keySig = KeySigAt(lower, 0, KeySigType::DMajor);
    // The adjustment moves the part's point by 12, and its box along with it, because the box is
    // the extents offset to that point.
    SetObjectXAdjust(*keySig, 12);
    const auto parts = test::PartsOf(keySig, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    const geom::Point<int> at{kKeySigX + 12, MiddleLineOf(*lower)};
    EXPECT_EQ(parts[0]->GetPosition(), at);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::KeySig);
    EXPECT_EQ(parts[0]->GetRect(), test::ExtentsOf(*keySig).Offset(at.x, at.y));
    EXPECT_EQ(parts[0]->GetRuler(), line);
}

} // namespace
} // namespace qs::test
