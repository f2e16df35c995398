/*
 * Checks that the factory picks a display class from the part's type number, falling back to the
 * plain DisplayObject, and that a dragging image starts from neutral values. ClassMade creates a
 * part and reports its class, which is then compared with a table row by row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "qscore/display/displayobject.h"
#include "qscore/render/displaybeam.h"
#include "qscore/render/displaychannelpressure.h"
#include "qscore/render/displayclef.h"
#include "qscore/render/displayevent.h"
#include "qscore/render/displayguitartab.h"
#include "qscore/render/displaynote.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/displaypitchwheel.h"
#include "qscore/render/displaysysex.h"
#include "qscore/render/displaytie.h"
#include "qscore/render/displaytriplet.h"

namespace qs {
namespace {

// The object passed is null, so the choice of class cannot depend on one. Dereferencing the
// pointer makes typeid report the class actually created, not the pointer's declared one.
std::type_index ClassMade(int type)
{
    const auto part =
        DisplayObjectFactory::Create({1, 2}, {0, 0, 3, 4}, nullptr, static_cast<DisplayObjectType>(type), nullptr, 960);
    EXPECT_EQ(static_cast<int>(part->GetType()), type);
    EXPECT_EQ(part->GetTick(), 960);
    return typeid(*part);
}

TEST(DisplayObjectFactory, ThePartsTypeChoosesItsClass)
{
    const struct {
        std::type_index made;
        std::initializer_list<int> types;
    } table[] = {
        {typeid(DisplayNote), {10, 1100, 2030, 2031, 2033, 2034, 2035}},
        {typeid(DisplayTie), {20, 1010, 1011, 2050}},
        {typeid(DisplayBeam), {30, 1020, 1021, 2080}},
        {typeid(DisplayTriplet), {45, 1140, 1141, 2070}},
        {typeid(DisplayEvent), {70}},
        {typeid(DisplayGuitarTab), {80, 2090}},
        {typeid(DisplayClef), {131}},
        {typeid(DisplayChannelPressure), {132}},
        {typeid(DisplayPitchWheel), {133}},
        {typeid(DisplaySysEx), {134}},
        // The slur's own types, staves, texts, bar marks and any other value.
        {typeid(DisplayObject), {0, 5, 40, 1030, 1031, 2032, 2060, 51, 61, 100, 110, 2023}},
    };
    // The comparison is exact: a derived class would not pass for DisplayObject in the last row,
    // as it would with a dynamic cast.
    for (const auto& row : table) {
        for (const int type : row.types) EXPECT_EQ(ClassMade(type), row.made) << type;
    }
}

TEST(DisplayObjectFactory, TheDraggingImageOfAClefIsAClefPartAtTheOrigin)
{
    // No object is needed for this either; tick -1 and a null ruler mean the image belongs to no
    // place in the music.
    const auto part = DisplayObjectFactory::CreateForDragging(DisplayObjectType::Clef, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DisplayClef>(part), nullptr);
    EXPECT_EQ(part->GetPosition(), (geom::Point<int>{0, 0}));
    EXPECT_EQ(part->GetTick(), -1);
    EXPECT_EQ(part->GetRuler(), nullptr);
}

} // namespace
} // namespace qs
