/*
 * A tuplet's bracket built on TieImpl, adding the number shown and an optional span. Edits pass
 * through the inherited EditField helper, and undo clones the whole object. Disconnect involves
 * the song as well as the two ends, because the notes' timing has to be put back.
 */
#include "qscore/markings/triplet.h"

#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kTripletClassNumber = 343;

} // namespace

Triplet::Triplet(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                 const std::weak_ptr<ITieable>& first, const std::weak_ptr<ITieable>& last, SharpOrFlat accidental,
                 MusicObjectFlags flags, int orientation, int startGap, int endGap, int midOffset, int numberToShow)
    : TieImpl(services, track, stave, first, last, orientation, startGap, endGap, midOffset, ObjectType::Triplet,
              accidental, flags),
      m_numberToShow(numberToShow)
{}

int Triplet::GetClassNumber() const { return kTripletClassNumber; }

std::string Triplet::GetTypeName() const { return "Triplet"; }

std::shared_ptr<IUndoable> Triplet::CloneForUndo() const { return std::make_shared<Triplet>(*this); }

void Triplet::BuildUndoObject() { SaveUndoCopy("attempting to lock song"); }

void Triplet::CopyFrom(const IPersistable& other)
{
    TieImpl::CopyFrom(other);
    // A source that is a plain connector still gives its curve, but the number and span here stay
    // as they were.
    if (const auto* tuplet = dynamic_cast<const Triplet*>(&other)) {
        m_numberToShow = tuplet->m_numberToShow;
        m_span = tuplet->m_span;
    }
}

void Triplet::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Triplet*>(saved.get()) != nullptr, "unable to lock song.");
}

void Triplet::Disconnect()
{
    const auto song = LockSong();
    // Without a song nothing is undone, and the ends keep their links.
    if (!song) return;
    const auto first = std::dynamic_pointer_cast<MusicObjectImpl>(m_tieFrom.lock());
    const auto last = std::dynamic_pointer_cast<MusicObjectImpl>(m_tieTo.lock());
    // Restoring the timing needs both ends, and it comes before they let go of the bracket. If one
    // is gone this step is skipped, but the remaining end is still unlinked.
    if (first && last) song->RemoveTuplet(first, last);
    UnlinkEnds(&ITieable::SetTripletRight, &ITieable::SetTripletLeft);
}

void Triplet::SetNumberToShow(int numberToShow) { EditField(numberToShow, m_numberToShow); }

// An absent span differs from every number, so the first edit counts as a change.
void Triplet::EditSpan(int span) { EditField(std::optional<int>(span), m_span); }

void Triplet::SetVisible(bool isVisible) { EditField(isVisible, m_isVisible); }

} // namespace qs
