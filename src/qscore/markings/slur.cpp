/*
 * Gives the data of a tie the identity of a slur: ends, gaps and offset go to TieImpl unchanged,
 * with the Slur object type. The ends arrive as weak pointers, so these arguments do not keep the
 * notes alive.
 */
#include "qscore/markings/slur.h"

#include "qscore/song/isong.h"

namespace qs {

Slur::Slur(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
           const std::weak_ptr<ITieable>& first, const std::weak_ptr<ITieable>& last, int orientation, int startGap,
           int endGap, int midOffset)
    : TieImpl(services, track, stave, first, last, orientation, startGap, endGap, midOffset, ObjectType::Slur,
              SharpOrFlat::None, MusicObjectFlags{})
{}

int Slur::GetClassNumber() const { return 325; }

std::string Slur::GetTypeName() const { return "Slur"; }

std::shared_ptr<IUndoable> Slur::CloneForUndo() const { return std::make_shared<Slur>(*this); }

void Slur::BuildUndoObject() { SaveUndoCopy(); }

// The setters passed here choose which links of the two ends UnlinkEnds works on.
void Slur::Disconnect() { UnlinkEnds(&ITieable::SetSlurRight, &ITieable::SetSlurLeft); }

} // namespace qs
