// Rests as Auto Layout writes them into played rhythms stand clear of the
// heads of the notes that follow them and of one another, on the screen as
// the window draws the page.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "qscleancore/symbolindex.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/markings/iornamentview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/song/isong.h"
#include "ui/toolfixture.h"

namespace qs {
namespace {

class RestPlacementTest : public test::ToolFixture {
protected:
    static constexpr int kAutoLayout = 356;
    static constexpr int kSelectAll = 210;

    // The ink a part of the stave takes across the page: a rest's sign from
    // its place, a head centred on its place.
    struct Ink {
        int left;
        int right;
        bool rest;
        const Ruler* line;
        std::string what;
    };
    std::vector<Ink> InkOn(const std::shared_ptr<Stave>& on)
    {
        std::vector<Ink> inks;
        const RenderInput* input = RenderInputOf(context);
        const int headWidth = context.PageGeometry().GetHeadWidth();
        for (const auto& part : DisplayListOf(context)->GetObjects()) {
            const auto owner = part ? part->GetMusicObject() : nullptr;
            const auto* view = owner ? dynamic_cast<const IMusicObjectView*>(owner.get()) : nullptr;
            if (view == nullptr || view->GetStave() != on) continue;
            const auto at = part->GetPosition();
            const std::string what = std::to_string(owner->GetTick());
            if (const IOrnamentView* sign = AsOrnament(*owner); sign != nullptr && sign->IsRest()) {
                const auto glyph =
                    devicemeasure::MeasureGlyph(*input, static_cast<SymbolIndex>(sign->GetCharacterCode()));
                inks.push_back({at.x + glyph.offset.cx, at.x + glyph.offset.cx + glyph.size.cx, true,
                                part->GetRuler().get(), "rest " + what});
            } else if (part->GetType() == DisplayObjectType::Note) {
                inks.push_back(
                    {at.x - headWidth / 2, at.x + headWidth / 2, false, part->GetRuler().get(), "head " + what});
            }
        }
        return inks;
    }
};

// Bars of semiquavers, quavers and dotted notes with gaps of every length
// between them, as a player leaves them, laid out with Auto Layout's rests,
// spread as wide as a user spreads them for semiquaver heads to stand apart.
TEST_F(RestPlacementTest, ARestCoversNoHeadAndNoOtherRestWhereNotesOfItsValueStandApart)
{
    context.PageGeometry().SetWidthFactor(150);
    const auto rhythm = AddStave("Rhythm", 1, ClefType::Treble);
    std::mt19937 random(92);
    constexpr Tick kLengths[] = {60, 120, 180, 240, 360};
    constexpr Tick kGaps[] = {60, 120, 180, 60, 240, 300};
    Tick tick = 0;
    while (tick < 7680) {
        const Tick length = kLengths[random() % std::size(kLengths)];
        AddNote({.tick = tick,
                 .pitch = 31 + static_cast<int>(random() % 6),
                 .duration = length,
                 .stave = rhythm,
                 .track = track});
        tick += length;
        if (random() % 3 != 0) tick += kGaps[random() % std::size(kGaps)];
    }
    ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
    interaction.SetDialogHandler([](int, std::any& record) {
        if (auto* layout = dlg::RecordOf<dlg::AutoLayoutArgs>(record)) {
            for (bool* step :
                 {&layout->ConcatenateNotes, &layout->AudioQuantise, &layout->VisualQuantise, &layout->AutoResolution,
                  &layout->AutoSplit, &layout->AutoBeam, &layout->AutoOrient, &layout->AutoFlip, &layout->AutoAccident})
                *step = false;
            layout->AutoRest = true;
        }
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(frame->DispatchCommand(kAutoLayout));
    Settle();
    SaveShown("rests_among_notes");

    const auto inks = InkOn(rhythm);
    int rests = 0;
    for (const Ink& rest : inks) {
        if (!rest.rest) continue;
        ++rests;
        for (const Ink& other : inks) {
            if (&other == &rest || other.line != rest.line) continue;
            EXPECT_TRUE(rest.right <= other.left || other.right <= rest.left)
                << rest.what << " [" << rest.left << ", " << rest.right << ") covers " << other.what << " ["
                << other.left << ", " << other.right << ")";
        }
    }
    EXPECT_GT(rests, 10);
}

} // namespace
} // namespace qs
