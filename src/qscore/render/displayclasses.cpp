/*
 * Chooses the class that draws a part from the part's type, and installs that choice in
 * DisplayObjectFactory. RegisterDisplayClasses hands over a pointer to MakeDisplayClass, which
 * passes the same arguments on to whichever constructor it picks.
 */
#include "qscore/render/displayclasses.h"

#include <memory>

#include "qscore/display/displayobjectfactory.h"
#include "qscore/render/displaybeam.h"
#include "qscore/render/displaychannelpressure.h"
#include "qscore/render/displayclef.h"
#include "qscore/render/displayevent.h"
#include "qscore/render/displayguitartab.h"
#include "qscore/render/displaynote.h"
#include "qscore/render/displaypitchwheel.h"
#include "qscore/render/displaysysex.h"
#include "qscore/render/displaytie.h"
#include "qscore/render/displaytriplet.h"

namespace qs {

namespace {

// Slurs share the tie's class only through the tie's types; the slur's own
// types, like every type not named here, make the plain part.
std::shared_ptr<IDisplayable> MakeDisplayClass(geom::Point<int> position, geom::Rect<int> rect,
                                               const std::shared_ptr<IPartOwner>& owner, DisplayObjectType type,
                                               const std::shared_ptr<Ruler>& ruler, Tick tick,
                                               const IPartPainter* painter)
{
    using T = DisplayObjectType;
    // Several types can lead to one class, and the type is passed on so that the object can tell
    // them apart: a DisplayBeam made for BeamLeft returns from Draw at once, while one made for
    // Beam paints.
    switch (type) {
    case T::Note:
    case T::NoteAccident:
    case T::NoteTail:
    case T::NoteStem:
    case T::NoteDot:
    case T::NoteAccent:
    case T::NoteLedgerLines:
        return std::make_shared<DisplayNote>(position, rect, owner, type, ruler, tick, painter);
    case T::Tie:
    case T::TieLeft:
    case T::TieRight:
    case T::TieExtra:
        return std::make_shared<DisplayTie>(position, rect, owner, type, ruler, tick, painter);
    case T::Beam:
    case T::BeamLeft:
    case T::BeamRight:
    case T::BeamExtra:
        return std::make_shared<DisplayBeam>(position, rect, owner, type, ruler, tick, painter);
    case T::Triplet:
    case T::TripletLeft:
    case T::TripletRight:
    case T::TripletExtra:
        return std::make_shared<DisplayTriplet>(position, rect, owner, type, ruler, tick, painter);
    case T::MidiEvent:
        return std::make_shared<DisplayEvent>(position, rect, owner, type, ruler, tick, painter);
    case T::GuitarTab:
    case T::GuitarTabName:
        return std::make_shared<DisplayGuitarTab>(position, rect, owner, type, ruler, tick, painter);
    case T::Clef:
        return std::make_shared<DisplayClef>(position, rect, owner, type, ruler, tick, painter);
    // Needs its own case although the class derives from DisplayEvent: under MidiEvent the label
    // would be the first data byte instead of "CP".
    case T::ChannelPressure:
        return std::make_shared<DisplayChannelPressure>(position, rect, owner, type, ruler, tick, painter);
    case T::PitchWheel:
        return std::make_shared<DisplayPitchWheel>(position, rect, owner, type, ruler, tick, painter);
    case T::SysEx:
        return std::make_shared<DisplaySysEx>(position, rect, owner, type, ruler, tick, painter);
    // Null means that the type has no class of its own. A new class needs a case above, or its
    // parts end up here without any message.
    default:
        return nullptr;
    }
}

} // namespace

// The maker keeps no state, so registering again just hands over the same pointer.
void RegisterDisplayClasses() { DisplayObjectFactory::SetClassMaker(&MakeDisplayClass); }

} // namespace qs
