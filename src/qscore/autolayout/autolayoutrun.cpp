#include "qscore/autolayout/autolayoutrun.h"

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/markings/ornament.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr const char* kUndoCaption = "Auto Layout";
constexpr const char* kStartText = "Initialising...";

// The edit mode goes back to none on every way out.
class ManyObjectsEdit {
public:
    explicit ManyObjectsEdit(IQSContext& context) : m_context(context)
    {
        m_context.EditSettings().SetEditMode(EditMode::Selected);
    }
    ~ManyObjectsEdit() { m_context.EditSettings().SetEditMode(EditMode::Null); }
    ManyObjectsEdit(const ManyObjectsEdit&) = delete;
    ManyObjectsEdit& operator=(const ManyObjectsEdit&) = delete;

private:
    IQSContext& m_context;
};

AutoLayout::Settings SettingsOf(const IQSContext& context, const ISong& song)
{
    AutoLayout::Settings settings;
    settings.crotchet = song.GetCrotchetDuration();
    if (const auto flags = context.Services().GetControlFlags()) {
        settings.defaultNumerator = flags->defaultNumerator;
        settings.defaultDenominator = flags->defaultDenominator;
    }
    settings.doubleDotted = DisplaySettings::DoubleDottedOf(&context.ViewSettings());
    return settings;
}

} // namespace

AutoLayout::OrnamentFactory MakeRestFactory(IQSContext& context, const std::shared_ptr<ISong>& song)
{
    return [&context, weakSong = std::weak_ptr<ISong>(song)](
               const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave, Tick tick, NotePitch pitch,
               SymbolIndex sign) -> std::shared_ptr<Ornament> {
        const auto owner = weakSong.lock();
        INotifier* notifier = context.Services().GetNotifier();
        IUndoManager* undoManager = UndoManagerOf(context);
        if (!owner || !notifier || !undoManager) return nullptr;
        auto rest = std::make_shared<Ornament>(
            ScoreServices{&context, weakSong, notifier, undoManager, &context.Services().GetControlFlagsStore()}, track,
            stave, tick, pitch, static_cast<int>(sign));
        owner->AddToList(rest);
        return rest;
    };
}

std::expected<void, Error> RunAutoLayout(IQSContext& context, const dlg::AutoLayoutArgs& options,
                                         const std::function<void(const std::string&)>& progress,
                                         const AutoLayout::BeamWarningCallback& beamWarning)
{
    if (context.Services().GetPlayerStatus() == PlayerStatus::Playing) return {};
    const auto song = SongOf(context);
    INotifier* notifier = context.Services().GetNotifier();
    if (!song || !notifier) return ErrorResult("there is no song to lay out");

    const NoteValueNames noNames;
    const NoteValueNames* names = context.SupportLists().GetNoteNames();
    std::expected<void, Error> result;
    {
        const ManyObjectsEdit editing(context);
        song->StartNewOperation(kUndoCaption, ISong::kOpenOperation);
        if (progress) progress(kStartText);
        const auto engine = AutoLayout::Create(song, notifier, SettingsOf(context, *song), names ? *names : noNames,
                                               options, MakeRestFactory(context, song), beamWarning);
        if (progress) engine->ConnectProgress(progress);
        result = engine->Execute();
    }
    notifier->Notify(SignalType::Repaint);
    return result;
}

} // namespace qs
