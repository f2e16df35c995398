/*
 * Turns a part's type into an object of the matching class and returns it as a shared
 * IDisplayable. Create is the single place where type and class are paired, and CreateForDragging
 * goes through it too, so a dragged image has the same class as the placed part. The arguments are
 * passed on unchecked: an empty owner, ruler or painter still yields a part.
 */
#include "qscore/render/displayobjectfactory.h"

#include "qscore/display/displayobject.h"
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

// Works for a class whose constructor takes these seven arguments in this order, which the part
// classes get by inheriting their base's constructors. A class with a constructor of its own has
// to keep that order to be made here.
template <class Part>
std::shared_ptr<IDisplayable> MakeOfClass(geom::Point<int> position, geom::Rect<int> rect,
                                          const std::shared_ptr<IPartOwner>& owner, DisplayObjectType type,
                                          const std::shared_ptr<Ruler>& ruler, Tick tick, const IPartPainter* painter)
{
    return std::make_shared<Part>(position, rect, owner, type, ruler, tick, painter);
}

} // namespace

// Slurs share the tie's class only through the tie's types; the slur's own
// types, like every type not named here, make the plain part.
std::shared_ptr<IDisplayable> DisplayObjectFactory::Create(geom::Point<int> position, geom::Rect<int> rect,
                                                           const std::shared_ptr<IPartOwner>& musicObject,
                                                           DisplayObjectType type, const std::shared_ptr<Ruler>& ruler,
                                                           Tick tick, const IPartPainter* painter)
{
    using T = DisplayObjectType;
    // A new type with a class of its own needs a case here; without one it compiles but silently
    // becomes the plain part.
    switch (type) {
    case T::Note:
    case T::NoteAccident:
    case T::NoteTail:
    case T::NoteStem:
    case T::NoteDot:
    case T::NoteAccent:
    case T::NoteLedgerLines:
        return MakeOfClass<DisplayNote>(position, rect, musicObject, type, ruler, tick, painter);
    // The handles and the decoration need the tie's class although they paint nothing, because its
    // Drag shows the reshaped curve.
    case T::Tie:
    case T::TieLeft:
    case T::TieRight:
    case T::TieExtra:
        return MakeOfClass<DisplayTie>(position, rect, musicObject, type, ruler, tick, painter);
    case T::Beam:
    case T::BeamLeft:
    case T::BeamRight:
    case T::BeamExtra:
        return MakeOfClass<DisplayBeam>(position, rect, musicObject, type, ruler, tick, painter);
    // DisplayTriplet derives from DisplayTie, so these parts share its dragging but have their own
    // Draw.
    case T::Triplet:
    case T::TripletLeft:
    case T::TripletRight:
    case T::TripletExtra:
        return MakeOfClass<DisplayTriplet>(position, rect, musicObject, type, ruler, tick, painter);
    case T::MidiEvent:
        return MakeOfClass<DisplayEvent>(position, rect, musicObject, type, ruler, tick, painter);
    case T::GuitarTab:
    case T::GuitarTabName:
        return MakeOfClass<DisplayGuitarTab>(position, rect, musicObject, type, ruler, tick, painter);
    case T::Clef:
        return MakeOfClass<DisplayClef>(position, rect, musicObject, type, ruler, tick, painter);
    case T::ChannelPressure:
        return MakeOfClass<DisplayChannelPressure>(position, rect, musicObject, type, ruler, tick, painter);
    case T::PitchWheel:
        return MakeOfClass<DisplayPitchWheel>(position, rect, musicObject, type, ruler, tick, painter);
    case T::SysEx:
        return MakeOfClass<DisplaySysEx>(position, rect, musicObject, type, ruler, tick, painter);
    default:
        return MakeOfClass<DisplayObject>(position, rect, musicObject, type, ruler, tick, painter);
    }
}

std::shared_ptr<IDisplayable> DisplayObjectFactory::CreateForDragging(DisplayObjectType type,
                                                                      const std::shared_ptr<IPartOwner>& musicObject,
                                                                      const IPartPainter* painter)
{
    // The zeros are real values to whoever reads them: a class such as DisplayNote, which paints
    // at its own position and ignores the point passed to Draw, starts out at the origin.
    return Create({0, 0}, {0, 0, 0, 0}, musicObject, type, nullptr, -1, painter);
}

} // namespace qs
