/*
 * Takes songs through MIDI files and Auto Layout and counts the signs that result. Export and
 * Import turn the outcome of the writer and reader into an expected value with the failure text.
 * The layout methods share one path: make the song the context's current one, fill its selection,
 * then run the command. They differ only in what they select, and they replace whatever was
 * selected before.
 */
#include "testsupport/midilayoutrun.h"

#include "qscore/context/ieditsettings.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/edit/autolayoutcommand.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/markings/ornament.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/note.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/undorecordingpause.h"

namespace qs::test {

MidiLayoutRun::MidiLayoutRun(IQSContext& context, INotifier& notifier, const IConfig& config)
    : m_context(context),
      m_notifier(notifier),
      m_config(config)
{}

std::expected<void, std::string> MidiLayoutRun::Export(ISong& song, const std::filesystem::path& path)
{
    MidiFileWriter writer(&m_context, path.filename().string());
    if (!writer.SaveFile(&song, path, 0, 0, true, nullptr)) return std::unexpected(writer.GetFailure());
    return {};
}

std::expected<std::shared_ptr<ISong>, std::string> MidiLayoutRun::Import(const std::filesystem::path& path,
                                                                         std::vector<std::string>* damage)
{
    MidiFileReader reader(&m_context, path.filename().string());
    // Held until the function returns, so making the song and filling it both fall within the
    // pause.
    const UndoRecordingPause reading(UndoManagerOf(m_context));
    auto result = reader.LoadFile(
        path,
        [this] {
            return MakeSong(&m_notifier, UndoManagerOf(m_context), m_config,
                            m_context.EditSettings().GetCrotchetDuration());
        },
        0, 0, false, nullptr);
    // A success that brings no song counts as a failure too, so a caller that gets a value need
    // not test the pointer for null.
    if (!result.ok || !result.song) return std::unexpected(path.string() + ": " + reader.GetFailure());
    // What the caller's vector held is replaced, with the remarks placed after the damage. A
    // failed read has returned above and leaves the vector as it was.
    if (damage != nullptr) {
        *damage = reader.GetDamage();
        damage->insert(damage->end(), reader.GetRemarks().begin(), reader.GetRemarks().end());
    }
    return result.song;
}

std::expected<void, Error> MidiLayoutRun::LayOutEveryNote(const std::shared_ptr<ISong>& song,
                                                          const dlg::AutoLayoutArgs& args)
{
    return LayOut(song, args, false);
}

std::expected<void, Error> MidiLayoutRun::LayOutAgain(const std::shared_ptr<ISong>& song,
                                                      const dlg::AutoLayoutArgs& args)
{
    return LayOut(song, args, true);
}

std::expected<void, Error> MidiLayoutRun::LayOutNotesWhere(const std::shared_ptr<ISong>& song,
                                                           const dlg::AutoLayoutArgs& args,
                                                           const std::function<bool(const Note&)>& takes)
{
    // The command is given the context and not the song, so the song must be current and its
    // selection filled before the command runs.
    CurrentSongOf(m_context).SetSong(song);
    auto& selection = song->GetSelectList();
    selection.Clear();
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto* note = dynamic_cast<const Note*>(object.get());
        auto selectable = std::dynamic_pointer_cast<ISelectable>(std::const_pointer_cast<IPersistable>(object));
        // The null test comes first because takes is handed a reference to the note. If no note is
        // taken, the command still runs, over an empty selection.
        if (note != nullptr && selectable && takes(*note)) selection.AddObject(selectable);
    }
    return dlg::RunAutoLayoutCommand(m_context, args, {}, {});
}

std::expected<void, Error> MidiLayoutRun::LayOutSelectAll(const std::shared_ptr<ISong>& song,
                                                          const dlg::AutoLayoutArgs& args)
{
    CurrentSongOf(m_context).SetSong(song);
    // SelectAll decides here what is taken, so there is no filter for notes or rests as in the
    // other layout methods.
    song->SelectAll();
    return dlg::RunAutoLayoutCommand(m_context, args, {}, {});
}

std::expected<void, Error> MidiLayoutRun::LayOut(const std::shared_ptr<ISong>& song, const dlg::AutoLayoutArgs& args,
                                                 bool withRests)
{
    CurrentSongOf(m_context).SetSong(song);
    auto& selection = song->GetSelectList();
    selection.Clear();
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto* note = dynamic_cast<const Note*>(object.get());
        const auto* rest = dynamic_cast<const Ornament*>(object.get());
        // An ornament counts only if it is a rest and rests are wanted; other ornaments are left
        // out on either setting. A note is taken whatever withRests says.
        const bool taken = note != nullptr || (withRests && rest != nullptr && rest->IsRest());
        auto selectable = std::dynamic_pointer_cast<ISelectable>(std::const_pointer_cast<IPersistable>(object));
        if (taken && selectable) selection.AddObject(selectable);
    }
    return dlg::RunAutoLayoutCommand(m_context, args, {}, {});
}

void MidiLayoutRun::WithoutUndo(const std::function<void()>& change)
{
    // The pause is tied to this scope, so it ends after the change has run, also when the change
    // throws.
    const UndoRecordingPause off(UndoManagerOf(m_context));
    change();
}

WrittenCounts MidiLayoutRun::Count(const ISong& song)
{
    WrittenCounts counts;
    for (const auto& [key, object] : song.GetNoteList()) {
        if (const auto* note = dynamic_cast<const Note*>(object.get())) {
            ++counts.notes;
            // The bool adds 1 or 0. A tie is counted at its left note only, so a pair of tied
            // notes gives notes 2 and ties 1, a Total of 3, and not two ties.
            counts.ties += note->GetTieRight() != nullptr;
        } else if (const auto* sign = dynamic_cast<const Ornament*>(object.get()); sign && sign->IsRest()) {
            ++counts.rests;
        }
    }
    return counts;
}

} // namespace qs::test
