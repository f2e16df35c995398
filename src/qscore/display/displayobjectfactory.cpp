#include "qscore/display/displayobjectfactory.h"

#include "qscore/display/displaybeam.h"
#include "qscore/display/displayclef.h"
#include "qscore/display/displayguitartab.h"
#include "qscore/display/displayobject.h"
#include "qscore/display/displaytie.h"
#include "qscore/display/displaytriplet.h"

namespace qs {

namespace {

struct PartArgs {
    geom::Point<int> position;
    geom::Rect<int> rect;
    const std::shared_ptr<IDisplayOwner>& musicObject;
    DisplayObjectType type;
    const std::shared_ptr<Ruler>& ruler;
    Tick tick;
    const IPartPainter* painter;
};

template <class Part>
std::shared_ptr<IDisplayable> Make(const PartArgs& a)
{
    return std::make_shared<Part>(a.position, a.rect, a.musicObject, a.type, a.ruler, a.tick, a.painter);
}

using Maker = std::shared_ptr<IDisplayable> (*)(const PartArgs&);

// A class not listed here draws through the common base until it is added;
// the classes of notes and MIDI events are made by their kinds' renderers.
Maker MakerFor(DisplayClass displayClass)
{
    switch (displayClass) {
    case DisplayClass::Beam:
        return &Make<DisplayBeam>;
    case DisplayClass::Clef:
        return &Make<DisplayClef>;
    case DisplayClass::Tie:
        return &Make<DisplayTie>;
    case DisplayClass::Triplet:
        return &Make<DisplayTriplet>;
    case DisplayClass::GuitarTab:
        return &Make<DisplayGuitarTab>;
    default:
        return &Make<DisplayObject>;
    }
}

} // namespace

DisplayClass DisplayObjectFactory::ClassFor(DisplayObjectType type)
{
    using T = DisplayObjectType;
    switch (type) {
    case T::Note:
    case T::NoteAccident:
    case T::NoteTail:
    case T::NoteStem:
    case T::NoteDot:
    case T::NoteAccent:
    case T::NoteLedgerLines:
        return DisplayClass::Note;
    // Slurs share the tie's parts; the slur's own values stay plain.
    case T::Tie:
    case T::TieLeft:
    case T::TieRight:
    case T::TieExtra:
        return DisplayClass::Tie;
    case T::Beam:
    case T::BeamLeft:
    case T::BeamRight:
    case T::BeamExtra:
        return DisplayClass::Beam;
    case T::Triplet:
    case T::TripletLeft:
    case T::TripletRight:
    case T::TripletExtra:
        return DisplayClass::Triplet;
    case T::MidiEvent:
        return DisplayClass::Event;
    case T::GuitarTab:
    case T::GuitarTabName:
        return DisplayClass::GuitarTab;
    case T::Clef:
        return DisplayClass::Clef;
    case T::ChannelPressure:
        return DisplayClass::ChannelPressure;
    case T::PitchWheel:
        return DisplayClass::PitchWheel;
    case T::SysEx:
        return DisplayClass::SysEx;
    default:
        return DisplayClass::Plain;
    }
}

std::shared_ptr<IDisplayable> DisplayObjectFactory::Create(geom::Point<int> position, geom::Rect<int> rect,
                                                           const std::shared_ptr<IDisplayOwner>& musicObject,
                                                           DisplayObjectType type, const std::shared_ptr<Ruler>& ruler,
                                                           Tick tick, const IPartPainter* painter)
{
    return MakerFor(ClassFor(type))({position, rect, musicObject, type, ruler, tick, painter});
}

std::shared_ptr<IDisplayable> DisplayObjectFactory::CreateForDragging(DisplayObjectType type,
                                                                      const std::shared_ptr<IDisplayOwner>& musicObject,
                                                                      const IPartPainter* painter)
{
    return Create({0, 0}, {0, 0, 0, 0}, musicObject, type, nullptr, -1, painter);
}

} // namespace qs
