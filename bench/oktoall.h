#pragma once

// A user who takes every dialog and message as it stands, for the
// benchmarks that drive the main window: a file the import reports on (a
// note left sounding, a damaged part) would otherwise wait for a person.

#include <any>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/iuserinteraction.h"

namespace qs::bench {

class OkToAll : public platform::IUserInteraction {
public:
    platform::Answer MessageBox(const std::string&, const std::string&, platform::MessageButtons,
                                platform::MessageIcon) override
    {
        return platform::Answer::Ok;
    }
    bool Question(const std::string&, const std::string&) override { return true; }
    std::filesystem::path ChooseOpenFile(const platform::FileRequest&) override { return {}; }
    std::filesystem::path ChooseSaveFile(const platform::FileRequest&) override { return {}; }
    platform::Answer RunDialog(int, std::any) override { return platform::Answer::Ok; }
    void OpenDocument(const std::filesystem::path&, std::function<void()>) override {}
};

} // namespace qs::bench
