/*
 * The time signature as an undoable score object without stave or track. Its two numbers and
 * display flag are passed to TimeSigSpacing, while MusicObjectImpl carries the tick and common
 * values. IsFileable is the one test of the numbers: SetTimeSig refuses what fails it and IsValid
 * reports its opposite. The constructor makes no such test, so a signature still to be filled in
 * can exist.
 */
#include "qscore/markings/timesig.h"

#include <fmt/format.h>

#include "common/displayobjecttype.h"
#include "common/logger.h"

namespace qs {

namespace {

constexpr int kTimeSigClassNumber = 340;
constexpr int kTimeSigGroup = 3;

} // namespace

TimeSig::TimeSig(const ScoreServices& services, Tick tick, int numerator, int denominator, bool isAlternateDisplay)
    : MusicObjectImpl(services, {}, {}, tick, -1, ObjectType::TimeSig, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0,
                      0, 0, MusicObjectLinks{}, false),
      TimeSigSpacing(numerator, denominator, isAlternateDisplay)
{}

std::shared_ptr<TimeSig> MakeTimeSig(const ScoreServices& services, Tick tick, int numerator, int denominator,
                                     bool isAlternateDisplay)
{
    return std::make_shared<TimeSig>(services, tick, numerator, denominator, isAlternateDisplay);
}

bool TimeSig::IsFileable(int numerator, int denominator)
{
    // A power of two shares no bit with the number below it: 8 & 7 is 0 and passes, 6 & 5 is 4 and
    // fails. The positive test is needed as well, because 0 & -1 is also 0.
    return numerator > 0 && denominator > 0 && (denominator & (denominator - 1)) == 0;
}

int TimeSig::GetListType() const { return kGlobalList; }

int TimeSig::GetClassNumber() const { return kTimeSigClassNumber; }

std::string TimeSig::GetTypeName() const { return "TimeSig"; }

PitchType TimeSig::GetGroup() const { return static_cast<PitchType>(kTimeSigGroup); }

DisplayObjectType TimeSig::GetDisplayObjectType() const { return DisplayObjectType::TimeSig; }

bool TimeSig::IsStaveAttribute() const { return true; }

// The sense is the reverse of IsFileable: 4/4 gives false, 0/0 gives true.
bool TimeSig::IsValid() const { return !IsFileable(m_numerator, m_denominator); }

// Callers get null here and from GetTrack, and the two setters below discard their argument, so a
// stave or track can never be attached.
std::shared_ptr<Stave> TimeSig::GetStave() const { return {}; }

std::shared_ptr<Track> TimeSig::GetTrack() const { return {}; }

void TimeSig::SetStave(const std::shared_ptr<Stave>&) {}

void TimeSig::SetTrack(const std::shared_ptr<Track>&) {}

std::shared_ptr<IUndoable> TimeSig::CloneForUndo() const { return std::make_shared<TimeSig>(*this); }

void TimeSig::BuildUndoObject() { SaveUndoCopy(); }

void TimeSig::CopyOwnFields(const TimeSig& other)
{
    m_numerator = other.m_numerator;
    m_denominator = other.m_denominator;
    m_isAlternateDisplay = other.m_isAlternateDisplay;
}

void TimeSig::CopyFrom(const IPersistable& other)
{
    // The reference cast throws for any other type. It runs before anything is written, so this
    // object is then left unchanged.
    CopyOwnFields(dynamic_cast<const TimeSig&>(other));
    MusicObjectImpl::CopyFrom(other);
}

bool TimeSig::HoldsSameValues(const MusicObjectImpl& other) const
{
    // The pointer cast gives null for another type, which makes the answer false instead of an
    // exception.
    const auto* twin = dynamic_cast<const TimeSig*>(&other);
    return twin != nullptr && twin->m_numerator == m_numerator && twin->m_denominator == m_denominator &&
           twin->m_isAlternateDisplay == m_isAlternateDisplay && HoldsSameCommonValues(other);
}

void TimeSig::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const TimeSig*>(saved.get()) != nullptr);
}

bool TimeSig::SetTimeSig(int numerator, int denominator, bool isAlternateDisplay)
{
    if (!IsFileable(numerator, denominator)) {
        QS_LOG(warning) << fmt::format("time signature {}/{} refused: the beats and the beat value must be positive, "
                                       "the beat value a power of two",
                                       numerator, denominator);
        return false;
    }
    if (numerator == m_numerator && denominator == m_denominator && isAlternateDisplay == m_isAlternateDisplay) {
        // Setting the present values counts as success but leaves no undo copy and sends no
        // refresh.
        return true;
    }
    // The copy must be saved before the three assignments, since it has to hold the old values.
    BuildUndoObject();
    m_numerator = numerator;
    m_denominator = denominator;
    m_isAlternateDisplay = isAlternateDisplay;
    NotifyRefresh();
    return true;
}

} // namespace qs
