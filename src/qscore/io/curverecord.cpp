/*
 * Carries the shape of a tie, slur or tuplet between three forms: the bytes of a record, plain
 * fields, and a live connector. Loading goes through Read, which starts from Defaults and
 * overwrites what the revision stores, then MakeConnector; saving goes through Of, then Write. The
 * words have no tags, so Read and Write must keep the same order of fields for a record to come
 * back whole.
 */
#include "qscore/io/curverecord.h"

#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/bytereader.h"
#include "qscore/io/bytewriter.h"
#include "qscore/io/recordflags.h"
#include "qscore/io/songformat.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/triplet.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs::io {

namespace {

// The revisions from which each group of fields is stored.
constexpr int kGapsFrom = 59;
// Also the revision from which the number word is stored.
constexpr int kOffsetsFrom = 61;
constexpr int kTupletHiddenFlagFrom = 76;

// Tuplets have a threshold of their own. Read and Write both ask here, so that they agree on
// whether the last word is there.
bool KeepsHiddenFlag(ObjectType kind, int revision)
{
    return revision >= (kind == ObjectType::Triplet ? kTupletHiddenFlagFrom : songformat::kHiddenMarksRevision);
}

// The stored curve flag is 0 for a curve above its notes.
int OrientationFromFlag(std::uint16_t flag) { return flag == 0 ? 1 : 0; }

// Undoes OrientationFromFlag: 1 is stored as 0, and any other orientation as 1, which reads back
// as 0.
std::uint16_t FlagFromOrientation(int orientation) { return orientation == 1 ? 0 : 1; }

} // namespace

CurveRecord CurveRecord::Defaults(ObjectType kind)
{
    CurveRecord record;
    const bool tie = kind == ObjectType::Tie;
    record.startGap = tie ? 2 : 15;
    record.endGap = tie ? 2 : 15;
    record.midOffset = tie ? 4 : 20;
    return record;
}

CurveRecord CurveRecord::Read(ByteReader& payload, ObjectType kind, int revision)
{
    // Fields the revision lacks keep these values: a tuplet of revision 58 stores only the first
    // two words, so its gaps stay 15, its middle offset 20, its horizontal offsets 0 and its
    // number 3.
    CurveRecord record = Defaults(kind);
    record.linkIndex = payload.U16();
    record.orientation = OrientationFromFlag(payload.U16());
    if (revision >= kGapsFrom) {
        record.startGap = payload.U16();
        record.endGap = payload.U16();
        record.midOffset = payload.U16();
    }
    if (revision >= kOffsetsFrom) {
        record.startHorizOffset = payload.S16();
        record.endHorizOffset = payload.S16();
    }
    // A tie or slur keeps the tuplet's number word unused, so that the
    // hidden flag stands where a tuplet's does.
    if (revision >= kOffsetsFrom) {
        const std::uint16_t number = payload.U16();
        if (kind == ObjectType::Triplet) record.numberToShow = number;
    }
    // Only the value 1 hides, and a record without the word stays visible. A tuplet of revision 75
    // ends at its number; one of revision 76 has the flag after it.
    if (KeepsHiddenFlag(kind, revision)) record.hidden = payload.U16() == 1;
    return record;
}

CurveRecord CurveRecord::Of(const TieImpl& connector, std::uint16_t linkIndex)
{
    CurveRecord record;
    record.linkIndex = linkIndex;
    record.orientation = connector.GetOrientation();
    record.startGap = connector.GetStartGap();
    record.endGap = connector.GetEndGap();
    record.midOffset = connector.GetMidOffset();
    record.startHorizOffset = connector.GetStartHorizOffset();
    record.endHorizOffset = connector.GetEndHorizOffset();
    // Taken from a connector of whichever kind; Write stores it for tuplets alone and puts 0 in
    // its place for the others.
    record.numberToShow = connector.GetNumberToShow();
    record.hidden = !connector.IsVisible();
    return record;
}

// The revision decides only on the hidden flag here. The gaps, offsets and number word are written
// regardless, so the output has the layout Read expects from revision 61 on.
void CurveRecord::Write(ByteWriter& out, ObjectType kind, int revision) const
{
    out.U16(static_cast<unsigned>(linkIndex));
    out.U16(FlagFromOrientation(orientation));
    out.U16(static_cast<unsigned>(startGap));
    out.U16(static_cast<unsigned>(endGap));
    out.U16(static_cast<unsigned>(midOffset));
    out.S16(startHorizOffset);
    out.S16(endHorizOffset);
    out.U16(kind == ObjectType::Triplet ? static_cast<unsigned>(numberToShow) : 0U);
    if (KeepsHiddenFlag(kind, revision)) out.U16(hidden ? 1 : 0);
}

std::shared_ptr<TieImpl> CurveRecord::MakeConnector(ObjectType kind, IQSContext* context,
                                                    const std::shared_ptr<ISong>& song,
                                                    const std::shared_ptr<Track>& track) const
{
    // The context is dereferenced unchecked, and gsl::not_null does not accept a null notifier or
    // undo manager.
    const gsl::not_null<INotifier*> notifier(context->Services().GetNotifier());
    const gsl::not_null<IUndoManager*> undo(UndoManagerOf(*context));
    std::shared_ptr<TieImpl> connector;
    switch (kind) {
    case ObjectType::Tie:
        connector =
            std::make_shared<Tie>(ScoreServices{song, notifier, undo, &context->Services().GetControlFlagsStore(),
                                                context->Services().GetScoreSettings()},
                                  track, std::weak_ptr<Stave>{}, std::weak_ptr<ITieable>{}, std::weak_ptr<ITieable>{},
                                  orientation, startGap, endGap, midOffset);
        break;
    case ObjectType::Slur:
        connector =
            std::make_shared<Slur>(ScoreServices{song, notifier, undo, &context->Services().GetControlFlagsStore(),
                                                 context->Services().GetScoreSettings()},
                                   track, std::weak_ptr<Stave>{}, std::weak_ptr<ITieable>{}, std::weak_ptr<ITieable>{},
                                   orientation, startGap, endGap, midOffset);
        break;
    case ObjectType::Triplet:
        // Of the three kinds, only the tuplet takes its visibility and its number in the
        // constructor.
        connector = std::make_shared<Triplet>(
            ScoreServices{song, notifier, undo, &context->Services().GetControlFlagsStore(),
                          context->Services().GetScoreSettings()},
            track, std::weak_ptr<Stave>{}, std::weak_ptr<ITieable>{}, std::weak_ptr<ITieable>{}, SharpOrFlat::None,
            MusicObjectFlags{!hidden, true, true}, orientation, startGap, endGap, midOffset, numberToShow);
        break;
    default:
        // Other kinds make no connector, so the caller must be ready for null.
        return nullptr;
    }
    // Tie and Slur are built above without the hidden flag, so this is where it reaches them.
    if (hidden) MarkReadHidden(*connector);
    // Through the setters, which keep the offsets within the settings' limits.
    const CurveLimits limits = CurveLimits::Of(context->Services().GetConfig().get());
    // The constructors above take no horizontal offsets, so without these two calls the stored
    // ones would be lost.
    connector->SetStartHorizOffset(startHorizOffset, limits);
    connector->SetEndHorizOffset(endHorizOffset, limits);
    return connector;
}

} // namespace qs::io
