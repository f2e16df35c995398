#include "qscore/markings/triplet.h"

#include "qscore/base/stemorientation.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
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
    if (!song) return;
    const auto first = std::dynamic_pointer_cast<MusicObjectImpl>(m_tieFrom.lock());
    const auto last = std::dynamic_pointer_cast<MusicObjectImpl>(m_tieTo.lock());
    if (first && last) song->RemoveTuplet(first, last);
    UnlinkEnds(&ITieable::SetTripletRight, &ITieable::SetTripletLeft);
}

int Triplet::GetCurveHeight() const
{
    const int height = GetLineGap() * m_midOffset / 10;
    return GetOrientation() == 1 ? -height : height;
}

std::expected<geom::Point<int>, Error> Triplet::GetBaseStartPos(OutputDeviceType device,
                                                                DoubleDotted doubleDotted) const
{
    return BracketEnd(m_tieFrom, device, doubleDotted);
}

std::expected<geom::Point<int>, Error> Triplet::GetBaseEndPos(OutputDeviceType device, DoubleDotted doubleDotted) const
{
    return BracketEnd(m_tieTo, device, doubleDotted);
}

std::expected<geom::Point<int>, Error> Triplet::BracketEnd(const std::weak_ptr<ITieable>& end, OutputDeviceType device,
                                                           DoubleDotted doubleDotted) const
{
    auto point = HeadPoint(end, device);
    if (!point) return point;
    const auto object = end.lock();
    const bool above = GetOrientation() == 1;
    const bool stemUp = object->GetStemOrientation() == StemOrientation::Up;
    if (above == stemUp) {
        // On the stem side the head's flip plays no part: the bracket meets the stem.
        const auto x = object->FindXPos();
        const auto stemEnd = object->GetTailEnd(device, doubleDotted);
        if (!x) return std::unexpected(x.error());
        if (!stemEnd) return std::unexpected(stemEnd.error());
        const int halfHead = m_context->PageGeometry().GetHeadWidth() / 2;
        point = geom::Point<int>{above ? *x + halfHead : *x - halfHead, *stemEnd};
    } else {
        point->y = HalfGapAway(point->y);
    }
    const int quarterGap = GetLineGap() / 4;
    point->y = above ? point->y - quarterGap : point->y + quarterGap;
    return point;
}

void Triplet::SetNumberToShow(int numberToShow) { EditField(numberToShow, m_numberToShow); }

void Triplet::EditSpan(int span) { EditField(std::optional<int>(span), m_span); }

void Triplet::SetVisible(bool isVisible) { EditField(isVisible, m_isVisible); }

} // namespace qs
