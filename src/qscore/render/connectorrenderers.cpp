// The beams, ties, slurs, tuplets and regions on the page.
#include "qscore/base/classnumbers.h"
#include "qscore/render/beamrenderer.h"
#include "qscore/render/regionrenderer.h"
#include "qscore/render/regionshapes.h"
#include "qscore/render/rendertable.h"
#include "qscore/render/scaleregionrenderer.h"
#include "qscore/render/tierenderer.h"

namespace qs {

void RegisterConnectorRenderers(RenderTable& table)
{
    static const BeamRenderer beam;
    static const TieRenderer tie;
    static const ScaleRegionRenderer scaleRegion;
    static const RegionRenderer crescendo(&regionshapes::Crescendo);
    static const RegionRenderer decrescendo(&regionshapes::Decrescendo);
    static const RegionRenderer highOctave(&regionshapes::HighOctave);
    static const RegionRenderer lowOctave(&regionshapes::LowOctave);
    static const RegionRenderer multiBarRest(&regionshapes::MultiBarRest);
    static const RegionRenderer pedal(&regionshapes::Pedal);
    static const RegionRenderer pedalUp(&regionshapes::PedalUp);
    static const RegionRenderer repeatContinue(&regionshapes::RepeatContinue);
    static const RegionRenderer repeatEnding(&regionshapes::RepeatEnding);
    table.Add(classnumber::kBeam, beam);
    table.Add(classnumber::kTie, tie);
    table.Add(classnumber::kSlur, tie);
    table.Add(classnumber::kTriplet, tie);
    table.Add(classnumber::kScaleRegion, scaleRegion);
    table.Add(classnumber::kCrescendoRegion, crescendo);
    table.Add(classnumber::kDecrescendoRegion, decrescendo);
    table.Add(classnumber::kHighOctaveRegion, highOctave);
    table.Add(classnumber::kLowOctaveRegion, lowOctave);
    table.Add(classnumber::kMultiBarRestRegion, multiBarRest);
    table.Add(classnumber::kPedalRegion, pedal);
    table.Add(classnumber::kPedalUpRegion, pedalUp);
    table.Add(classnumber::kRepeatContinue, repeatContinue);
    table.Add(classnumber::kRepeatRegion, repeatEnding);
}

} // namespace qs
