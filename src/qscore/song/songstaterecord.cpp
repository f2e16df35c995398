/*
 * Saves one part of the song's own state, its settings or its current track, and puts it back on
 * undo. RecordSongState registers a live record together with a clone of it. CloneForUndo fills
 * the clone from the song as it stands, and RestoreUndoData later writes a clone's values into the
 * song, so recording has to come before the change it covers.
 */
#include "qscore/song/songstaterecord.h"

#include <fmt/format.h>

#include "common/propertytype.h"
#include "qscleancore/inotifier.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/track.h"

namespace qs {

SongStateRecord::SongStateRecord(std::weak_ptr<ISong> song, INotifier* notifier, SongStatePart part)
    : m_song(std::move(song)),
      m_notifier(notifier),
      m_part(part)
{}

std::shared_ptr<IUndoable> SongStateRecord::CloneForUndo() const
{
    auto copy = std::make_shared<SongStateRecord>(m_song, m_notifier, m_part);
    // Both parts are copied whatever m_part says; the choice is made on restoring. The clone
    // shares ownership of the track, which keeps it alive after the song lets go of it. With the
    // song gone, the clone keeps default settings and no track.
    if (const auto song = m_song.lock()) {
        copy->m_settings = song->GetSettings();
        copy->m_currentTrack = song->GetCurrentTrack().lock();
    }
    return copy;
}

void SongStateRecord::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    const auto* copy = dynamic_cast<const SongStateRecord*>(saved.get());
    const auto song = m_song.lock();
    if (copy == nullptr || !song) return;
    if (m_part == SongStatePart::CurrentTrack) {
        // A track the song no longer holds cannot be current.
        if (!copy->m_currentTrack || song->IsInSong(copy->m_currentTrack)) song->SetCurrentTrack(copy->m_currentTrack);
        return;
    }
    // Taken by value, since the next line overwrites the song's settings and the announcement
    // needs the old ones to compare with.
    const SongSettings before = song->GetSettings();
    song->GetSettings() = copy->m_settings;
    if (m_notifier != nullptr) {
        AnnounceSettingsChange(*m_notifier, before.lineGap.value_or(0), before.ticksPerDivision.value_or(0),
                               copy->m_settings.lineGap.value_or(0), copy->m_settings.ticksPerDivision.value_or(0));
    }
}

void RecordSongState(const std::shared_ptr<ISong>& song, INotifier* notifier, IUndoManager& undoManager,
                     SongStatePart part)
{
    if (!song || !undoManager.IsEnabled()) return;
    const auto live = std::make_shared<SongStateRecord>(song, notifier, part);
    undoManager.GetUndo().Register(live, live->CloneForUndo(), "");
}

void AnnounceSettingsChange(INotifier& notifier, int lineGapBefore, Tick ticksPerDivisionBefore, int lineGap,
                            Tick ticksPerDivision)
{
    if (lineGap != lineGapBefore) notifier.Notify(PropertyType::ToolPropertiesChanged);
    // An unset value arrives from RestoreUndoData as 0, so going from unset to 0 announces
    // nothing.
    if (ticksPerDivision != ticksPerDivisionBefore) {
        notifier.Notify(std::string("Context.TicksPerDivision"), fmt::format("{}", ticksPerDivision));
    }
}

} // namespace qs
