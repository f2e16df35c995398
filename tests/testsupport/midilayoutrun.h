#pragma once

// What the rendition test and its benchmark do with a song: write it as a
// MIDI file through the program's writer, read a MIDI file into a new song
// through its reader, lay out every note with the entry the Auto Layout
// command runs, and count what is then written.

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/error.h"
#include "qscore/context/dialogargs/autolayoutargs.h"

namespace qs {
class IConfig;
class INotifier;
class IQSContext;
class ISong;
class Note;
} // namespace qs

namespace qs::test {

// Signs on the page Auto Layout writes: note heads, rests and ties.
struct WrittenCounts {
    int notes{0};
    int rests{0};
    int ties{0};

    [[nodiscard]] int Total() const { return notes + rests + ties; }
};

class MidiLayoutRun {
public:
    // The songs are made with the context's crotchet, notifier and undo manager.
    MidiLayoutRun(IQSContext& context, INotifier& notifier, const IConfig& config);

    [[nodiscard]] std::expected<void, std::string> Export(ISong& song, const std::filesystem::path& path);
    // What the reader had to leave out, and what it remarks on, goes to damage when it is given.
    [[nodiscard]] std::expected<std::shared_ptr<ISong>, std::string> Import(const std::filesystem::path& path,
                                                                            std::vector<std::string>* damage = nullptr);
    // The song becomes the context's, every note of it is selected, and Auto
    // Layout runs over the selection.
    std::expected<void, Error> LayOutEveryNote(const std::shared_ptr<ISong>& song, const dlg::AutoLayoutArgs& args);
    // The same over every note and rest, as after Select All on a page laid out before.
    std::expected<void, Error> LayOutAgain(const std::shared_ptr<ISong>& song, const dlg::AutoLayoutArgs& args);
    // The same over the notes the test takes, as a band or a click with Shift selects some.
    std::expected<void, Error> LayOutNotesWhere(const std::shared_ptr<ISong>& song, const dlg::AutoLayoutArgs& args,
                                                const std::function<bool(const Note&)>& takes);
    // The same over everything Select All selects: the clefs, key signatures and other signs too.
    std::expected<void, Error> LayOutSelectAll(const std::shared_ptr<ISong>& song, const dlg::AutoLayoutArgs& args);
    // Runs the change with undo recording off: the songs are scratch copies.
    void WithoutUndo(const std::function<void()>& change);

    [[nodiscard]] static WrittenCounts Count(const ISong& song);

private:
    std::expected<void, Error> LayOut(const std::shared_ptr<ISong>& song, const dlg::AutoLayoutArgs& args,
                                      bool withRests);

    IQSContext& m_context;
    INotifier& m_notifier;
    const IConfig& m_config;
};

} // namespace qs::test
