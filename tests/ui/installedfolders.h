#pragma once

#include <filesystem>

#include "qscore/context/foldermanager.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/program/qscontext.h"
#include "testsupport/fakeosspecific.h"

namespace qs::test {

// The program's folders found from its file, as in an installation (the help
// documents, songs and support files beside bin/), with the user's data and
// music folders under `home`; the context uses them while this lives.
class InstalledFolders {
public:
    InstalledFolders(QSContext& context, const std::filesystem::path& program, const std::filesystem::path& home)
        : m_context(context),
          m_os(MakeOS(program, home))
    {
        m_folders.Setup(*context.Services().GetConfig());
        context.KeepFolderManager(&m_folders);
    }
    ~InstalledFolders() { m_context.KeepFolderManager(nullptr); }
    InstalledFolders(const InstalledFolders&) = delete;
    InstalledFolders& operator=(const InstalledFolders&) = delete;

private:
    static FakeOSSpecific MakeOS(const std::filesystem::path& program, const std::filesystem::path& home)
    {
        FakeOSSpecific os;
        os.program = program;
        os.appData = home / "data";
        os.music = home / "music";
        return os;
    }

    QSContext& m_context;
    FakeOSSpecific m_os;
    RecordingUserInteraction m_reports{m_os};
    io::FolderManager m_folders{m_os, m_reports, m_os.program};
};

} // namespace qs::test
