/*
 * Runs the automatic layout engine over a song as one undoable operation. The run first locks the
 * song and checks the notifier, then sets the edit mode, opens the undo step, builds the engine
 * from a settings snapshot and a rest factory, and executes it. The order matters: the undo step
 * is open before the engine exists, and the edit mode is back to none before the repaint goes out.
 */
#include "qscore/autolayout/autolayoutrun.h"

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/autolayout/autolayoutruninput.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/markings/ornament.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr const char* kUndoCaption = "Auto Layout";
constexpr const char* kStartText = "Initialising...";

// The edit mode goes back to none on every way out.
class ManyObjectsEdit {
public:
    // A null settings pointer is allowed and makes the guard do nothing.
    explicit ManyObjectsEdit(IEditSettings* settings) : m_settings(settings)
    {
        if (m_settings != nullptr) m_settings->SetEditMode(EditMode::Selected);
    }
    ~ManyObjectsEdit()
    {
        if (m_settings != nullptr) m_settings->SetEditMode(EditMode::Null);
    }
    // A copy would reset the mode when it was destroyed, while the run was still going.
    ManyObjectsEdit(const ManyObjectsEdit&) = delete;
    ManyObjectsEdit& operator=(const ManyObjectsEdit&) = delete;

private:
    IEditSettings* m_settings;
};

AutoLayout::Settings SettingsOf(const AutoLayoutRunInput& input, const ISong& song)
{
    AutoLayout::Settings settings;
    settings.crotchet = song.GetCrotchetDuration();
    const auto flags = ControlFlagsOf(input.services);
    settings.defaultNumerator = flags->defaultNumerator;
    settings.defaultDenominator = flags->defaultDenominator;
    settings.doubleDotted = input.doubleDotted;
    return settings;
}

} // namespace

AutoLayout::OrnamentFactory MakeRestFactory(const ScoreServices& services)
{
    // The services are captured by value, so the factory doesn't depend on the caller's reference
    // staying valid. The song is locked afresh on each call, and a null result means that it is
    // gone or that the notifier or undo manager is missing.
    return [services](const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave, Tick tick,
                      NotePitch pitch, SymbolIndex sign) -> std::shared_ptr<Ornament> {
        const auto owner = services.song.lock();
        if (!owner || services.notifier == nullptr || services.undoManager == nullptr) return nullptr;
        auto rest = std::make_shared<Ornament>(services, track, stave, tick, pitch, static_cast<int>(sign));
        owner->AddToList(rest);
        return rest;
    };
}

std::expected<void, Error> RunAutoLayout(const AutoLayoutRunInput& input, const dlg::AutoLayoutArgs& options,
                                         const std::function<void(const std::string&)>& progress,
                                         const AutoLayout::BeamWarningCallback& beamWarning)
{
    const auto song = input.services.song.lock();
    INotifier* notifier = input.services.notifier;
    // Leaves before the edit mode or the undo history has been touched, and without a repaint.
    if (!song || !notifier) return ErrorResult("there is no song to lay out");

    // Declared outside the block below so that it outlives the engine, which is handed this empty
    // set when the input has no names.
    const NoteValueNames noNames;
    const NoteValueNames* names = input.noteNames;
    std::expected<void, Error> result;
    {
        // Declared before the engine, so destroyed after it: the mode still holds while the engine
        // is torn down.
        const ManyObjectsEdit editing(input.editSettings);
        song->StartNewOperation(kUndoCaption, ISong::kOpenOperation);
        // The slot may be empty, and calling an empty std::function throws, hence the test here
        // and before connecting it.
        if (progress) progress(kStartText);
        const auto engine = AutoLayout::Create(song, notifier, SettingsOf(input, *song), names ? *names : noNames,
                                               options, MakeRestFactory(input.services), beamWarning);
        if (progress) engine->ConnectProgress(progress);
        result = engine->Execute();
    }
    // Sent even when the engine returned an error, as the result is only passed on afterwards.
    notifier->Notify(SignalType::Repaint);
    return result;
}

} // namespace qs
