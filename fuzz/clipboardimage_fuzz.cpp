// Feeds any bytes to Paste and Replicate as a clipboard image: read as each
// reads it, merged into a song at a later tick and undone again. Whatever the
// clipboard holds, that must never read outside it, loop or crash, and a
// merge it allows must be undone whole.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzzsongs.h"
#include "qscore/context/filtersets.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/undorecordingpause.h"
#include "qscore/song/songmerge.h"

namespace {

// The paste's tick: past the start, so the merge moves what it reads.
constexpr qs::Tick kPasteTick = 960;

void PasteAndUndo(qs::fuzz::FuzzSongs& songs, std::span<const std::uint8_t> image, int filterType, bool relativeToBar)
{
    auto& context = songs.Context();
    qs::io::LoadResult read;
    {
        // As the main window reads it: a song of its own that nobody undoes.
        const qs::UndoRecordingPause off(context.GetUndoManager());
        qs::io::QS2FileReader reader(&context, "fuzz");
        read = reader.LoadImage(
            image, [&songs] { return songs.NewSong(); }, 0, 0, relativeToBar, songs.GetFilter(filterType));
    }
    if (!read.ok || !read.song) return;
    const auto song = songs.PasteTarget();
    song->StartNewOperation("Paste", qs::ISong::kOpenOperation);
    context.AddSongDefinitions(read.definitions);
    qs::MergeSong(read.song.get(), song, kPasteTick, 1, songs.GetNotifier(), context.GetUndoManager());
    song->Undo();
    song->ClearUndo();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static qs::fuzz::FuzzSongs songs;
    const std::span image(data, size);
    PasteAndUndo(songs, image, qs::FilterList::Paste, false);
    PasteAndUndo(songs, image, qs::FilterList::Merge, true);
    return 0;
}
