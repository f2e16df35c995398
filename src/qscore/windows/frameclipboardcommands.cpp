// The main window's clipboard commands: Cut, Copy, Paste, Paste Special and
// Replicate carry the selection as the song image itself, with pictures of
// it beside it. Also the commands that edit the filter sets, the
// current font, the help documents and Merge Track.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include <QPointer>

#include "common/barbeattick.h"
#include "common/logger.h"
#include "common/playerstatus.h"
#include "platform/iclipboard.h"
#include "platform/iuserinteraction.h"
#include "platform/qt/qtclipboard.h"
#include "qscore/base/listkey.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/editors/clipboard/currentfontargs.h"
#include "qscore/editors/clipboard/replicateargs.h"
#include "qscore/editors/edit/selectioncommands.h"
#include "qscore/editors/files/pastespecialargs.h"
#include "qscore/editors/framework/editmodescope.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/staves/trackeditor.h"
#include "qscore/io/musicfileimage.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/song.h"
#include "qscore/song/songbars.h"
#include "qscore/song/songmerge.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecordingpause.h"
#include "qscore/windows/busycursor.h"
#include "qscore/windows/pagepicture.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {
namespace {

// A PDF document starts with its signature; a help file that does not is no document to hand to a viewer.
bool IsPdfDocument(const std::filesystem::path& path)
{
    constexpr std::string_view kSignature = "%PDF-";
    std::ifstream in(path, std::ios::binary);
    std::string start(kSignature.size(), '\0');
    return in.read(start.data(), static_cast<std::streamsize>(start.size())) && start == kSignature;
}

constexpr const char* kSongImageType = "application/x-qsw";
constexpr int kClipboardRevision = 78;
constexpr const char* kPasteCaption = "Paste";
constexpr const char* kReplicateCaption = "Replicate";

// The help documents, by command.
struct HelpDocument {
    int id;
    const char* text;
    const char* file;
};
constexpr HelpDocument kHelpDocuments[]{
    {914, "&View Help", "QuillstavePersonal.pdf"},
    {32805, "What's New", "readme.pdf"},
    {32826, "Software Licences", "licence.pdf"},
};

// What the user is told when a copy would reach past the last tick a song can hold.
constexpr const char* kPastTheLastTick = "past the last tick a song can hold";

void ReportPastTheLastTick(platform::IUserInteraction& interaction, const std::string& what)
{
    interaction.MessageBox(ProductCaption, what, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

// A copy is read where it was written from, and its start, not its earliest
// object, lands at the paste's tick: where the merge is to land the earliest
// object for that.
std::int64_t CopyLanding(const ISong& image, Tick tick)
{
    return std::int64_t{tick} + image.GetFirstTick().value_or(0);
}

// The landing, when the copy merged there stays within the last tick a song can hold.
std::optional<Tick> FittingLanding(const ISong& image, std::int64_t landing)
{
    if (landing > kLastKeyedTick || !MergeFitsInSong(image, static_cast<Tick>(landing))) return std::nullopt;
    return static_cast<Tick>(landing);
}

// Where Replicate's next copy starts: bars and beats after the copy at the
// tick, worked out in 64 bits; empty when that lies beyond any bar a song
// can number.
std::optional<Tick> NextCopyTick(const ISong& song, Tick tick, int bars, int beats, const IQSContext& context)
{
    const auto flags = context.Services().GetControlFlags();
    const int numerator = flags ? flags->defaultNumerator : 4;
    const int denominator = flags ? flags->defaultDenominator : 4;
    const Tick crotchet = context.EditSettings().GetCrotchetDuration();
    BarBeatTick next = TickToBarBeatTick(song.GetGlobalList(), tick, crotchet, numerator, denominator);
    const std::int64_t bar = std::int64_t{next.bar} + bars;
    const std::int64_t beat = std::int64_t{next.beat} + beats;
    if (!std::in_range<int>(bar) || !std::in_range<int>(beat)) return std::nullopt;
    next.bar = static_cast<int>(bar);
    next.beat = static_cast<int>(beat);
    return BarBeatTickToTick(song.GetGlobalList(), next, crotchet, numerator, denominator);
}

} // namespace

void QSFrameWindow::AddClipboardCommands()
{
    m_clipboard = std::make_unique<platform::qt::QtClipboard>();
    const auto hasSelection = [this] {
        const auto song = SongOf(m_context);
        return song && !song->GetSelectList().IsEmpty();
    };
    const auto canPaste = [this] { return CanPaste(); };
    m_commands.Add(24322, {"Cu&t", "Ctrl+X", [this] { CMCut(); }, [this] { return HasSelectionToEdit(); }, true});
    m_commands.Add(24323, {"C&opy", "Ctrl+C", [this] { CMCopy(); }, hasSelection});
    m_commands.Add(24324, {"&Paste", "Ctrl+V", [this] { CMPaste(); }, canPaste, true});
    m_commands.Add(213, {"Paste Spe&cial...", "", [this] { CMPasteSpecial(); }, canPaste, true});
    m_commands.Add(313, {"R&eplicate...", "", [this] { CMReplicateDialog(); }, canPaste, true});
    m_commands.Add(
        345, {"MIDI &Filters...", "Ctrl+F", [this] { (void)RunFilterDialog(FilterList::Default, "Set Filters"); }});
    m_commands.Add(
        117, {"Sa&ve as Special...", "", [this] { (void)RunFilterDialog(FilterList::FileOut, "Save As Special"); }});
    m_commands.Add(516, {"Current Fon&t...", "", [this] { CMCurrentFont(); }});
    for (const auto& [id, text, file] : kHelpDocuments) {
        m_commands.Add(id, {text, "", [this, document = std::string(file)] { OpenHelpDocument(document); }});
    }
    m_commands.Add(352, {"Merge Track...", "",
                         [this] {
                             const auto song = SongOf(m_context);
                             if (song) MergeTrack(song->GetCurrentTrack().lock());
                         },
                         [this] { return !IsBusy(); }, true});
}

bool QSFrameWindow::CanPaste() const { return !IsBusy() && m_clipboard && m_clipboard->HasFormat(kSongImageType); }

Tick QSFrameWindow::MarkerTick() const
{
    const auto* state = ViewStateOf(&m_context);
    return state != nullptr ? std::max<Tick>(0, state->marker.tick) : 0;
}

Tick QSFrameWindow::CopyStartTick() const
{
    const auto config = m_context.Services().GetConfig();
    const bool fromSelection = !config || config->GetInt("Modes.CopyUsingLowestSelectedBeat", 1) != 0;
    if (!fromSelection) return MarkerTick();
    const auto song = SongOf(m_context);
    return song ? song->GetSelectionStartTick() : 0;
}

void QSFrameWindow::CMCopy() { (void)CopyToClipboard(CopyStartTick(), true); }

void QSFrameWindow::CMCut()
{
    // The selection goes only once its image is safely on the clipboard.
    // Cut never adds the metafile.
    if (!CopyToClipboard(CopyStartTick(), false)) return;
    const BusyCursor busy;
    (void)dlg::ClearSelection(m_context);
}

bool QSFrameWindow::CopyToClipboard(Tick from, bool metafileAsked)
{
    const auto song = SongOf(m_context);
    if (!song || song->GetSelectList().IsEmpty() || !m_clipboard) return false;
    std::optional<std::vector<std::uint8_t>> image;
    {
        const BusyCursor busy;
        io::QS2FileWriter writer(&m_context, ProductCaption);
        image = writer.SaveImage(song.get(), from, kClipboardRevision, false, FilterSet(FilterList::Default));
    }
    std::vector<platform::ClipboardItem> items;
    if (image) items.push_back({kSongImageType, std::move(*image)});
    if (!items.empty()) {
        for (auto& picture : CopiedPictures(metafileAsked)) items.push_back(std::move(picture));
    }
    if (items.empty() || !m_clipboard->SetData(items)) {
        m_interaction->MessageBox(ProductCaption, "The selection could not be put on the clipboard.",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return false;
    }
    return true;
}

std::vector<platform::ClipboardItem> QSFrameWindow::CopiedPictures(bool metafileAsked)
{
    const auto config = m_context.Services().GetConfig();
    if (metafileAsked && config && config->GetInt("MetaFile.UseCopyOperation", 0) != 0) return CurrentPagePictures();
    auto* list = DisplayListOf(m_context);
    const auto area = list ? SelectionArea(*list, m_context.PageGeometry().GetLineGap()) : std::nullopt;
    if (!area) return {};
    return {{platform::kPictureMimeType, PagePicture(*list, *area)}};
}

std::optional<std::vector<std::uint8_t>> QSFrameWindow::ClipboardImage()
{
    // An image is held to a song file's size, and refused before it is copied.
    auto image =
        m_clipboard ? m_clipboard->ReadData(kSongImageType, kLargestMusicFileBytes) : platform::ClipboardData{};
    if (image.bytes) return std::move(image.bytes);
    if (image.size > kLargestMusicFileBytes) {
        io::LoadResult refused;
        refused.failure = fmt::format("it holds {} bytes, far more than a song has (at most {} are read)", image.size,
                                      kLargestMusicFileBytes);
        ReportUnpastable(refused);
    } else {
        QS_LOG(error) << "could not get data from clipboard";
    }
    return std::nullopt;
}

io::LoadResult QSFrameWindow::ReadClipboardImage(std::span<const std::uint8_t> image, int filterType,
                                                 bool relativeToBar)
{
    io::LoadResult read;
    const auto config = m_context.Services().GetConfig();
    const auto makeSong = [this, config] {
        return MakeSong(&m_notifier, UndoManagerOf(m_context), *config, m_context.EditSettings().GetCrotchetDuration(),
                        &m_context.Services().GetControlFlagsStore(), m_context.Services().GetScoreSettings());
    };
    // The image is read like a song file: a new song nobody can undo, drawn
    // once it is merged. It is read where it was written from; the merge
    // moves it to the paste's tick.
    const UndoRecordingPause off(UndoManagerOf(m_context));
    const auto suppressed = SuppressDisplayChanges();
    try {
        io::QS2FileReader reader(&m_context, ProductCaption);
        reader.SetUserInteraction(m_interaction);
        // The staves the image brings are only where its music goes: a
        // paste adds the clefs and key signatures that were copied, and no
        // others.
        reader.SetKeepsNewStaveSigns(false);
        if (const auto song = SongOf(m_context)) reader.SetCurrentTrack(song->GetCurrentTrack());
        read = reader.LoadImage(image, makeSong, 0, 0, relativeToBar, FilterSet(filterType));
    } catch (const std::exception& error) {
        QS_LOG(error) << "reading the clipboard: " << error.what();
        read = {};
        read.failure = error.what();
    }
    if (!read.song) read.ok = false;
    return read;
}

void QSFrameWindow::ReportUnpastable(const io::LoadResult& read)
{
    const std::string why = read.failure.empty() ? "" : ": " + read.failure;
    m_interaction->MessageBox(ProductCaption,
                              "The clipboard holds no music that can be pasted" + why + ". The song is left as it was.",
                              platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

std::int64_t QSFrameWindow::TimeSigLanding(const ISong& image, std::int64_t landing) const
{
    const auto song = SongOf(m_context);
    if (!song) return landing;
    const auto flags = m_context.Services().GetControlFlags();
    return LandingOnBarLine(image, landing, SongBars(*song, flags ? *flags : ControlFlags{}));
}

void QSFrameWindow::MergePasted(const io::LoadResult& read, Tick tick, int filterType)
{
    const auto song = SongOf(m_context);
    CurrentSongOf(m_context).TakeSongSettings(read.song->GetSettings());
    const int page = m_context.ViewSettings().GetCurrentPage();
    CurrentSongOf(m_context).AddSongDefinitions(read.definitions);
    MergeSong(read.song.get(), song, tick, page, &m_notifier, UndoManagerOf(m_context), MergeAddsFor(filterType));
    m_context.ViewSettings().SetCurrentPage(page);
}

bool QSFrameWindow::Paste(int filterType, Tick tick)
{
    const auto song = SongOf(m_context);
    if (!song || m_context.Services().GetPlayerStatus() == PlayerStatus::Playing) return false;
    const BusyCursor busy;
    const auto image = ClipboardImage();
    if (!image) return false;
    const io::LoadResult read = ReadClipboardImage(*image, filterType, false);
    // A damaged or foreign image pastes nothing, not even the part before the damage.
    if (!read.ok) {
        ReportUnpastable(read);
        return false;
    }
    const auto landing = FittingLanding(*read.song, TimeSigLanding(*read.song, CopyLanding(*read.song, tick)));
    if (!landing) {
        ReportPastTheLastTick(
            *m_interaction,
            fmt::format("The music cannot be pasted here: it would reach {}. The song is left as it was.",
                        kPastTheLastTick));
        return false;
    }
    song->StartNewOperation(kPasteCaption, ISong::kOpenOperation);
    MergePasted(read, *landing, filterType);
    RebuildPage();
    return true;
}

void QSFrameWindow::CMPaste() { (void)Paste(FilterList::Paste, MarkerTick()); }

void QSFrameWindow::CMPasteSpecial()
{
    if (!RunFilterDialog(FilterList::PasteSpecial, "Paste Special")) return;
    (void)Paste(FilterList::PasteSpecial, MarkerTick());
}

bool QSFrameWindow::RunFilterDialog(int type, const std::string& caption)
{
    data::PasteSpecialArgs args{m_context.SupportLists().GetControlList(), m_context.Services().GetFilters(), type,
                                caption};
    if (m_interaction->RunDialog(data::kPasteSpecialDialogId, &args) != platform::Answer::Ok) return false;
    m_context.Services().GetFilters() = std::move(args.filterSets);
    return true;
}

void QSFrameWindow::CMReplicateDialog()
{
    dlg::ReplicateArgs args = m_replicateArgs;
    if (dlg::RunTransferDialog(*m_interaction, dlg::kReplicateDialogId, args) != platform::Answer::Ok) return;
    m_replicateArgs = args;
    (void)CMReplicate(args.bars, args.beats, args.count);
}

bool QSFrameWindow::CMReplicate(int bars, int beats, int count)
{
    const auto song = SongOf(m_context);
    if (!song || m_context.Services().GetPlayerStatus() == PlayerStatus::Playing) return false;
    // The dialog takes no more; a count from elsewhere is held to the same bound.
    if (count > dlg::kMostReplicateCopies) {
        m_interaction->MessageBox(ProductCaption,
                                  fmt::format("Replicate makes at most {} copies.", dlg::kMostReplicateCopies),
                                  platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return false;
    }
    const BusyCursor busy;
    const auto image = ClipboardImage();
    if (!image) return false;
    Tick tick = MarkerTick();
    // Each copy is read afresh (a merge takes the objects it is given); the
    // first read is checked before the song changes at all.
    io::LoadResult read = ReadClipboardImage(*image, FilterList::Merge, true);
    if (!read.ok) {
        ReportUnpastable(read);
        return false;
    }
    if (beats != 0 && FirstTimeSigTick(*read.song)) {
        m_interaction->MessageBox(ProductCaption,
                                  "The music on the clipboard holds a time signature, which stands at the start of a "
                                  "bar: its copies follow one another by whole bars only, with no beats. The song is "
                                  "left as it was.",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return false;
    }
    song->StartNewOperation(kReplicateCaption, ISong::kOpenOperation);
    // Copies are made whole or not at all: the first that would reach past
    // the last tick ends the run, and the ones before it stay.
    int made = 0;
    bool reachedTheEnd = false;
    {
        const dlg::EditModeScope selected(m_context.EditSettings(), EditMode::Selected);
        std::optional<Tick> at = tick;
        for (; made < count; ++made) {
            if (made > 0) read = ReadClipboardImage(*image, FilterList::Merge, true);
            if (!read.ok) break;
            const std::int64_t landed = at ? TimeSigLanding(*read.song, CopyLanding(*read.song, *at)) : 0;
            const std::int64_t start = landed - read.song->GetFirstTick().value_or(0);
            const auto landing = at ? FittingLanding(*read.song, landed) : std::nullopt;
            if (!landing) {
                reachedTheEnd = true;
                break;
            }
            MergePasted(read, *landing, FilterList::Merge);
            // The next copy follows this one where it went, on the bar line its time signature asked for.
            at = NextCopyTick(*song, static_cast<Tick>(start), bars, beats, m_context);
        }
    }
    RebuildPage();
    if (reachedTheEnd) {
        ReportPastTheLastTick(*m_interaction,
                              fmt::format("Replicate stopped after {} of {} copies: the next would reach {}.", made,
                                          count, kPastTheLastTick));
    }
    return made > 0;
}

void QSFrameWindow::CMCurrentFont()
{
    LogFont font = m_context.DialogMemory().GetCurrentFont();
    if (m_interaction->RunDialog(dlg::kCurrentFontDialogId, &font) != platform::Answer::Ok) return;
    m_context.DialogMemory().SetCurrentFont(font);
}

void QSFrameWindow::OpenHelpDocument(const std::string& name)
{
    const auto* folders = m_context.Services().GetFolderManager();
    const std::filesystem::path folder = folders ? folders->GetHelpFolder() : std::filesystem::path{};
    const std::filesystem::path path = folder / name;
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        ShowHelpFailure(": Path not found");
    } else if (!std::filesystem::is_regular_file(path, error)) {
        ShowHelpFailure(": File not found");
    } else if (!IsPdfDocument(path)) {
        // An empty or broken file would only give the viewer's own complaint, or none.
        ShowHelpFailure("");
    } else {
        m_interaction->OpenDocument(path, [frame = QPointer<QSFrameWindow>(this)] {
            if (frame) frame->ShowHelpFailure("");
        });
    }
}

void QSFrameWindow::ShowHelpFailure(const std::string& why)
{
    m_interaction->MessageBox(ProductCaption, "Error starting help" + why, platform::MessageButtons::Ok,
                              platform::MessageIcon::Error);
}

} // namespace qs
