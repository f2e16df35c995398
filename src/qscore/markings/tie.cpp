/*
 * The plain tie between two notes: it supplies its object type, class number and name, passes no
 * accidental and default flags, and leaves the curve, its limits and selection to TieImpl.
 */
#include "qscore/markings/tie.h"

namespace qs {

namespace {

constexpr int kTieClassNumber = 338;

} // namespace

Tie::Tie(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
         const std::weak_ptr<ITieable>& first, const std::weak_ptr<ITieable>& last, int orientation, int startGap,
         int endGap, int midOffset)
    : TieImpl(services, track, stave, first, last, orientation, startGap, endGap, midOffset, ObjectType::Tie,
              SharpOrFlat::None, MusicObjectFlags{})
{}

int Tie::GetClassNumber() const { return kTieClassNumber; }

std::string Tie::GetTypeName() const { return "Tie"; }

std::shared_ptr<IUndoable> Tie::CloneForUndo() const { return std::make_shared<Tie>(*this); }

void Tie::BuildUndoObject() { SaveUndoCopy("attempting to lock song"); }

// The first note holds the tie on its right and the last on its left.
void Tie::Disconnect() { UnlinkEnds(&ITieable::SetTieRight, &ITieable::SetTieLeft); }

} // namespace qs
