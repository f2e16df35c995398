#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "common/playerstatus.h"
#include "qscore/context/recordbuffersettings.h"

namespace qs {

class ControlFlags;
class ControlFlagsStore;
class Filter;
class IConfig;
class INotifier;
class IScoreSettings;

namespace io {
class FolderManager;
} // namespace io

// The running program's services: the notifier, the configuration, the
// filters, the control flags, the player's state and the folders.
//
// Owned services are handed out as pointers that stay valid until the context
// is destroyed or the service is replaced; they are null before start-up.
class IProgramServices {
public:
    // Filter sets keyed by operation kind (file in, file out, merge, paste,
    // paste special, play, record, default). An operation copies its set when
    // it starts, so later edits never reach a running player or recorder.
    using FilterMap = std::map<int, Filter>;

    virtual ~IProgramServices() = default;

    // Every setting the context holds, by name, as text.
    virtual std::map<std::string, std::string> Dump() const = 0;

    virtual int GetDisplayObjectCount() const = 0;

    // Reloads the configuration file and rebuilds the control flags from it.
    virtual void SetupControlFlags() = 0;
    // The flags are never changed in place: a changed record replaces the
    // whole one, so a reader on another thread keeps a consistent copy.
    virtual std::shared_ptr<const ControlFlags> GetControlFlags() const = 0;
    // Puts a changed copy of the control flags in place of the current record.
    virtual void SetControlFlags(std::shared_ptr<const ControlFlags> flags) = 0;
    // Where the flags are kept: score services hold it, so that score objects
    // read the flags in force without asking the program.
    virtual const ControlFlagsStore& GetControlFlagsStore() const = 0;
    // The settings score objects read while they are edited, live: score
    // services hold it and every song the program builds shares it.
    virtual const IScoreSettings* GetScoreSettings() const = 0;

    // Raises std::runtime_error before start-up has made the store.
    virtual std::shared_ptr<IConfig> GetConfig() const = 0;
    virtual std::filesystem::path GetConfigFileName() const = 0;

    virtual void LoadFilters() = 0;
    virtual void SaveFilters() = 0;
    virtual const FilterMap& GetFilters() const = 0;
    virtual FilterMap& GetFilters() = 0;

    virtual INotifier* GetNotifier() const = 0;
    // Written by the player's thread through the notifier; safe to read anywhere.
    virtual PlayerStatus GetPlayerStatus() const = 0;
    virtual io::FolderManager* GetFolderManager() const = 0;

    virtual const RecordBufferSettings* GetRecordBuffer() const = 0;
    virtual RecordBufferSettings* GetRecordBuffer() = 0;
    // 0 playing or recording in real time, 1 step recording; read on the MIDI input thread.
    virtual int GetRecordMode() const = 0;
    virtual void SetRecordMode(int mode) = 0;
};

} // namespace qs
