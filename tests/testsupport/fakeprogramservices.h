#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/filter.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/recordbuffersettings.h"

namespace qs::test {

// The program's services as plain values: the notifier and settings store a
// test hands it, the default control flags and no folders. What only
// start-up or the support files would do (reloading the flags or filters) it
// refuses with std::logic_error, so a test that reaches it knows it needs the
// real context.
class FakeProgramServices : public IProgramServices {
public:
    std::map<std::string, std::string> Dump() const override { return {}; }

    int GetDisplayObjectCount() const override { return 0; }

    void SetupControlFlags() override;
    std::shared_ptr<const ControlFlags> GetControlFlags() const override { return controlFlags.Get(); }
    // Null flags are refused, as the program's context refuses them.
    void SetControlFlags(std::shared_ptr<const ControlFlags> flags) override;
    const ControlFlagsStore& GetControlFlagsStore() const override { return controlFlags; }
    const IScoreSettings* GetScoreSettings() const override { return scoreSettings; }

    // Raises std::runtime_error without a store, as before start-up.
    std::shared_ptr<IConfig> GetConfig() const override;
    std::filesystem::path GetConfigFileName() const override { return {}; }

    void LoadFilters() override;
    void SaveFilters() override;
    const FilterMap& GetFilters() const override { return filters; }
    FilterMap& GetFilters() override { return filters; }

    INotifier* GetNotifier() const override { return notifier; }
    PlayerStatus GetPlayerStatus() const override { return playerStatus; }
    io::FolderManager* GetFolderManager() const override { return nullptr; }

    const RecordBufferSettings* GetRecordBuffer() const override { return &recordBuffer; }
    RecordBufferSettings* GetRecordBuffer() override { return &recordBuffer; }
    int GetRecordMode() const override { return recordMode; }
    void SetRecordMode(int mode) override { recordMode = mode; }

    ControlFlagsStore controlFlags;
    const IScoreSettings* scoreSettings{nullptr};
    std::shared_ptr<IConfig> config;
    FilterMap filters;
    INotifier* notifier{nullptr};
    PlayerStatus playerStatus{PlayerStatus::Stopped};
    RecordBufferSettings recordBuffer;
    int recordMode{0};
};

} // namespace qs::test
