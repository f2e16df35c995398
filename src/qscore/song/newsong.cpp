#include "qscore/song/newsong.h"

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/stavetitleposition.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/listutils.h"
#include "qscore/song/song.h"

namespace qs {

namespace {

constexpr int kAllSteps = 0xFFFF;
constexpr int kClearPageStep = 0x10;
constexpr int kAddTimeAndTempoStep = 0x20;
constexpr int kFirstPageStep = 0x40;
constexpr int kNewSongTempo = 120;
constexpr int kNewSongLineGap = 100;
constexpr int kNewSongWidthFactor = 100;

void AddTimeAndTempo(IQSContext& context, const std::shared_ptr<Song>& song)
{
    AddStartingTimeAndTempo(context, song, 4, 4, kNewSongTempo);
}

} // namespace

void AddStartingTimeAndTempo(IQSContext& context, const std::shared_ptr<Song>& song, int numerator, int denominator,
                             int tempo)
{
    INotifier* notifier = context.Services().GetNotifier();
    IUndoManager* undoManager = UndoManagerOf(context);
    auto timeSig = MakeTimeSig(ScoreServices{&context, song, notifier, undoManager}, 0, numerator, denominator, false);
    auto tempoMark = MakeTempo(ScoreServices{&context, song, notifier, undoManager}, 0, tempo);
    bl::ListUtils::Add(song->GetGlobalList(), *notifier, *undoManager, timeSig, ShouldDelete::Yes);
    bl::ListUtils::Add(song->GetGlobalList(), *notifier, *undoManager, tempoMark, ShouldDelete::Yes);
}

void AddFirstSongObjects(IQSContext& context, const std::shared_ptr<Song>& song, int numerator, int denominator,
                         int tempo)
{
    AddStartingTimeAndTempo(context, song, numerator, denominator, tempo);
    INotifier* notifier = context.Services().GetNotifier();
    IUndoManager* undoManager = UndoManagerOf(context);
    auto twoEight = MakeTimeSig(ScoreServices{&context, song, notifier, undoManager}, 0, 2, 8, false);
    bl::ListUtils::Add(song->GetGlobalList(), *notifier, *undoManager, twoEight, ShouldDelete::Yes);
}

void InitNewSong(IQSContext& context, const NewSongView& view)
{
    const auto config = context.Services().GetConfig();
    const int steps = config->GetInt("Debug.FileNewTest", kAllSteps);

    auto song = MakeSong(&context, context.Services().GetNotifier(), UndoManagerOf(context), *config,
                         context.EditSettings().GetCrotchetDuration());
    CurrentSongOf(context).SetSong(song);

    if ((steps & kClearPageStep) != 0) {
        if (INotifier* notifier = context.Services().GetNotifier()) notifier->Notify(SignalType::FlushDisplayList);
        if (Layout* layout = LayoutOf(context)) {
            layout->ClearRulers();
        }
    }
    if (PageDetails* pages = PageDetailsOf(context)) {
        pages->Clear();
    }
    if ((steps & kAddTimeAndTempoStep) != 0) {
        AddTimeAndTempo(context, song);
    }
    if ((steps & kFirstPageStep) != 0) {
        context.ViewSettings().SetCurrentPage(1);
    }

    context.SongTexts().SetSongTitle("Untitled Composition");
    context.SongTexts().SetComposer("");
    context.SongTexts().SetUserString1("");
    context.SongTexts().SetUserString2("");
    context.SongTexts().SetUserString3("");
    context.SongTexts().SetCopyright("");

    view.zoomScale = 1.0;
    SongSettings& settings = song->GetSettings();
    if (config->GetBool("Files.ReadDivisionSetting", true)) {
        settings.lineGap = kNewSongLineGap;
        settings.widthFactor = kNewSongWidthFactor;
        context.EditSettings().SetTicksPerDivision(context.EditSettings().GetCrotchetDuration());
    }
    settings.staveTitlePosition = StaveTitlePositionFromName(config->GetString("Layout.StaveTitlePosition", "Above"));
}

} // namespace qs
