// The mouse on beams, ties, slurs, tuplets and regions.
#include <string>

#include "common/stringtable.h"
#include "qscore/base/classnumbers.h"
#include "qscore/tools/beamgestures.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/regiongestures.h"
#include "qscore/tools/scaleregiongestures.h"
#include "qscore/tools/tiegestures.h"

namespace qs {

namespace {

constexpr int kFlipTieString = 375;
constexpr int kEditTieString = 36;
constexpr int kEditSlurString = 37;
constexpr int kEditTupletString = 38;

} // namespace

void RegisterConnectorGestures(GestureTable& table)
{
    static const BeamGestures beam;
    static const TieGestures tie([] { return LoadProgramString(kFlipTieString); },
                                 [] { return LoadProgramString(kEditTieString); });
    static const TieGestures slur([] { return std::string("Flip Slur"); },
                                  [] { return LoadProgramString(kEditSlurString); });
    static const TieGestures tuplet([] { return std::string("Flip Triplet"); },
                                    [] { return LoadProgramString(kEditTupletString); });
    static const ScaleRegionGestures scaleRegion;
    static const RegionGestures region(false);
    static const RegionGestures numberedRegion(true);
    table.Add(classnumber::kBeam, beam);
    table.Add(classnumber::kTie, tie);
    table.Add(classnumber::kSlur, slur);
    table.Add(classnumber::kTriplet, tuplet);
    table.Add(classnumber::kScaleRegion, scaleRegion);
    for (const int kind :
         {classnumber::kCrescendoRegion, classnumber::kDecrescendoRegion, classnumber::kHighOctaveRegion,
          classnumber::kLowOctaveRegion, classnumber::kPedalRegion, classnumber::kPedalUpRegion})
        table.Add(kind, region);
    for (const int kind : {classnumber::kMultiBarRestRegion, classnumber::kRepeatContinue, classnumber::kRepeatRegion})
        table.Add(kind, numberedRegion);
}

} // namespace qs
