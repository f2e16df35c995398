#pragma once

#include <expected>
#include <memory>

#include "common/error.h"
#include "common/geom/rect.h"
#include "common/outputdevicetype.h"
#include "qscore/base/doubledotted.h"

namespace qs {

class IBeamView;
class IMusicObjectView;
class INoteView;
class ITieable;
class Layout;
class RenderInput;

// Where a note stands on the page and where its stem ends, by the clef in
// force on its stave and the line gap of the page drawn; a grace note's scope
// halves the gap while its parts are measured.
class NotePlacement {
public:
    // The score object an object under a beam or at a connector's end is;
    // null for anything else.
    [[nodiscard]] static const IMusicObjectView* PlacedOf(const ITieable& object);
    // An object under a beam or at a connector's end, placed by its kind's
    // renderer; anything that is no score object has no place.
    [[nodiscard]] static std::expected<int, Error> XOf(const ITieable& object, const RenderInput& input);
    [[nodiscard]] static std::expected<int, Error> YOf(const ITieable& object, const RenderInput& input,
                                                       OutputDeviceType device);
    // The y of the head's centre; an error when no line holds the tick or the
    // note has no stave.
    [[nodiscard]] static std::expected<int, Error> Pos(const INoteView& note, const RenderInput& input);
    // Signed, positive for a stem going up.
    [[nodiscard]] static int StemLength(const INoteView& note, const RenderInput& input, DoubleDotted doubleDotted);
    // The y of a stem's free end: a beamed note's ends at its beam; an object
    // that is no note ends its box's height below its place.
    [[nodiscard]] static std::expected<int, Error> TailEnd(const IMusicObjectView& object, const RenderInput& input,
                                                           OutputDeviceType device, DoubleDotted doubleDotted);
    // Relative to the note's place: head, stem and accidental.
    [[nodiscard]] static geom::Rect<int> Extents(const INoteView& note, const RenderInput& input);
    // The note's beam when it is drawn: a note of a beam that a line break
    // splits, or of a hidden beam, is drawn as a note of its own, with its
    // stem and flag, and the beam keeps its notes.
    [[nodiscard]] static std::shared_ptr<const IBeamView> ShownBeam(const INoteView& note, const Layout* layout);
};

} // namespace qs
