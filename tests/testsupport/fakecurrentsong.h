#pragma once

#include <memory>

#include "qscore/base/songsettings.h"
#include "qscore/song/icurrentsong.h"

namespace qs::test {

// The current song as plain values: the song, its settings and the undo
// manager a test hands it. Making a new song and showing an opened one are
// the real context's work: they raise std::logic_error here.
class FakeCurrentSong : public ICurrentSong {
public:
    std::shared_ptr<ISong> GetSong() const override { return song; }
    void SetSong(const std::shared_ptr<ISong>& value) override { song = value; }
    // Takes the song only: the definitions join no lists here.
    void TakeSong(const std::shared_ptr<ISong>& value, const SongDefinitions&) override { song = value; }
    SongSettings GetSongSettings() const override { return songSettings; }
    void AddSongDefinitions(const SongDefinitions&) override {}
    void TakeSongSettings(SongSettings read) override { songSettings = read.Over(songSettings); }
    void InitNewSong() override;
    void OpenSong(const std::shared_ptr<ISong>& value, const SongDefinitions&, int page) override;
    IUndoManager* GetUndoManager() const override { return undoManager; }

    std::shared_ptr<ISong> song;
    SongSettings songSettings;
    IUndoManager* undoManager{nullptr};
};

} // namespace qs::test
