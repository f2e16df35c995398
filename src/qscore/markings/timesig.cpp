#include "qscore/markings/timesig.h"

#include <fmt/format.h>

namespace qs {

namespace {

constexpr int kGlobalListType = 4;
constexpr int kTimeSigClassNumber = 340;

} // namespace

TimeSig::TimeSig(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
                 gsl::not_null<IUndoManager*> undoManager, Tick tick, int numerator, int denominator,
                 bool isAlternateDisplay)
    : MusicObjectImpl(context, song, notifier, undoManager, {}, {}, tick, -1, ObjectType::TimeSig, SharpOrFlat::None,
                      MusicObjectFlags{}, 0, 0, 0, 0, 0, MusicObjectLinks{}, false),
      m_numerator(numerator),
      m_denominator(denominator),
      m_isAlternateDisplay(isAlternateDisplay)
{
}

std::shared_ptr<TimeSig> MakeTimeSig(IQSContext* context, const std::weak_ptr<ISong>& song,
                                     gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager,
                                     Tick tick, int numerator, int denominator, bool isAlternateDisplay)
{
    return std::make_shared<TimeSig>(context, song, notifier, undoManager, tick, numerator, denominator,
                                     isAlternateDisplay);
}

int TimeSig::GetListType() const
{
    return kGlobalListType;
}

int TimeSig::GetClassNumber() const
{
    return kTimeSigClassNumber;
}

std::string TimeSig::GetTypeName() const
{
    return "TimeSig";
}

bool TimeSig::IsStaveAttribute() const
{
    return true;
}

std::map<std::string, std::string> TimeSig::WriteJson() const
{
    auto json = MusicObjectImpl::WriteJson();
    json["numerator"] = fmt::format("{}", m_numerator);
    json["denominator"] = fmt::format("{}", m_denominator);
    json["isAlternateDisplay"] = fmt::format("{}", m_isAlternateDisplay ? 1 : 0);
    return json;
}

std::shared_ptr<IUndoable> TimeSig::CloneForUndo() const
{
    return std::make_shared<TimeSig>(*this);
}

void TimeSig::BuildUndoObject()
{
    SaveUndoCopy("TimeSig::BuildUndoObject attempting to lock song");
}

void TimeSig::CopyOwnFields(const TimeSig& other)
{
    m_numerator = other.m_numerator;
    m_denominator = other.m_denominator;
    m_isAlternateDisplay = other.m_isAlternateDisplay;
}

void TimeSig::CopyFrom(const IPersistable& other)
{
    CopyOwnFields(dynamic_cast<const TimeSig&>(other));
    MusicObjectImpl::CopyFrom(other);
}

void TimeSig::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const TimeSig*>(saved.get()) != nullptr,
                    "TimeSig::RestoreUndoData attempting to lock song");
}

} // namespace qs
