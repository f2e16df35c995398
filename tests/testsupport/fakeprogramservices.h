#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "qscore/base/songsettings.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filter.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/recordbuffersettings.h"

namespace qs::test {

// The program's services as plain values: the song, notifier, undo manager
// and settings store a test hands it, the default control flags and no
// folders. What only start-up, the support files or a new song
// would do (starting, reloading the flags or filters, making a song) it
// refuses with std::logic_error, so a test that reaches it knows it needs the
// real context.
class FakeProgramServices : public IProgramServices {
public:
    std::map<std::string, std::string> Dump() const override { return {}; }

    std::shared_ptr<ISong> GetSong() const override { return song; }
    void SetSong(const std::shared_ptr<ISong>& value) override { song = value; }
    // Takes the song only: the definitions join no lists here.
    void TakeSong(const std::shared_ptr<ISong>& value, const SongDefinitions&) override { song = value; }
    SongSettings GetSongSettings() const override { return songSettings; }
    void AddSongDefinitions(const SongDefinitions&) override {}
    void InitNewSong() override;

    int GetDisplayObjectCount() const override { return 0; }

    void SetupControlFlags() override;
    std::shared_ptr<const ControlFlags> GetControlFlags() const override { return controlFlags; }
    // Null flags are refused, as the program's context refuses them.
    void SetControlFlags(std::shared_ptr<const ControlFlags> flags) override;

    // Raises std::runtime_error without a store, as before start-up.
    std::shared_ptr<IConfig> GetConfig() const override;
    std::filesystem::path GetConfigFileName() const override { return {}; }

    void LoadFilters() override;
    void SaveFilters() override;
    const FilterMap& GetFilters() const override { return filters; }
    FilterMap& GetFilters() override { return filters; }

    INotifier* GetNotifier() const override { return notifier; }
    IUndoManager* GetUndoManager() const override { return undoManager; }
    PlayerStatus GetPlayerStatus() const override { return playerStatus; }
    io::FolderManager* GetFolderManager() const override { return nullptr; }

    const RecordBufferSettings* GetRecordBuffer() const override { return &recordBuffer; }
    RecordBufferSettings* GetRecordBuffer() override { return &recordBuffer; }
    int GetRecordMode() const override { return recordMode; }
    void SetRecordMode(int mode) override { recordMode = mode; }

    std::shared_ptr<ISong> song;
    SongSettings songSettings;
    std::shared_ptr<const ControlFlags> controlFlags{std::make_shared<const ControlFlags>()};
    std::shared_ptr<IConfig> config;
    FilterMap filters;
    INotifier* notifier{nullptr};
    IUndoManager* undoManager{nullptr};
    PlayerStatus playerStatus{PlayerStatus::Stopped};
    RecordBufferSettings recordBuffer;
    int recordMode{0};
};

} // namespace qs::test
