#pragma once

#include <cstdint>
#include <memory>

#include "common/objecttype.h"

namespace qs {
class IQSContext;
class ISong;
class TieImpl;
class Track;
} // namespace qs

namespace qs::io {

class ByteReader;
class ByteWriter;

// The fields of a tie, slur or tuplet record, which the three kinds share.
// Fields a revision did not yet store keep the values the program gives a
// new connector of the kind. The curve's ends are not stored: the notes
// name their connectors.
struct CurveRecord {
    int linkIndex{0};
    // 1 when the curve lies above its notes.
    int orientation{0};
    int startGap{0};
    int endGap{0};
    int midOffset{0};
    int startHorizOffset{0};
    int endHorizOffset{0};
    // Tuplets only.
    int numberToShow{3};
    bool hidden{false};

    // The shape a new connector of the kind starts with.
    [[nodiscard]] static CurveRecord Defaults(ObjectType kind);
    // Reads the payload of a record of the revision; reads past the payload
    // give zeros, never bytes outside it.
    [[nodiscard]] static CurveRecord Read(ByteReader& payload, ObjectType kind, int revision);
    [[nodiscard]] static CurveRecord Of(const TieImpl& connector, std::uint16_t linkIndex);
    // The fields after the type code; the caller pads the record.
    void Write(ByteWriter& out, ObjectType kind, int revision) const;
    // A connector of the kind with this shape, on the track, with no stave and
    // no ends yet and not filed in the song.
    [[nodiscard]] std::shared_ptr<TieImpl> MakeConnector(ObjectType kind, IQSContext* context,
                                                         const std::shared_ptr<ISong>& song,
                                                         const std::shared_ptr<Track>& track) const;
};

} // namespace qs::io
