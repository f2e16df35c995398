#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "qscore/context/iosspecific.h"
#include "qscore/context/iuserinteraction.h"

namespace qs::test {

// Known folders and a program file given by the test; the file choosers
// answer with the paths queued in turn, then with the chosen file (none by
// default).
class FakeOSSpecific : public io::IOSSpecific {
public:
    std::filesystem::path appData;
    std::filesystem::path music;
    std::filesystem::path program;
    std::deque<std::filesystem::path> chosenInTurn;
    std::filesystem::path chosenFile;

    std::filesystem::path GetKnownFolder() const override { return appData; }
    std::filesystem::path GetKnownFolder2() const override { return music; }
    std::filesystem::path GetModulePath() const override { return program; }
    std::filesystem::path ChooseSaveFile(const std::string&, const std::filesystem::path&) override { return Next(); }
    std::filesystem::path ChooseOpenFile(const std::string&, const std::filesystem::path&) override { return Next(); }

private:
    std::filesystem::path Next()
    {
        if (chosenInTurn.empty()) return chosenFile;
        auto next = std::move(chosenInTurn.front());
        chosenInTurn.pop_front();
        return next;
    }
};

// Writes down reports, error boxes and plain messages; choosers go to the OS services.
class RecordingUserInteraction : public IUserInteraction {
public:
    explicit RecordingUserInteraction(io::IOSSpecific& os) : m_os(os) {}

    std::vector<std::string> reports;
    std::vector<std::string> shown;
    std::vector<std::string> messages;

    void ReportError(const std::string& text) override { reports.push_back(text); }
    void ShowError(const std::string& text) override { shown.push_back(text); }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::filesystem::path ChooseSaveFile(const std::string& title, const std::filesystem::path& path) override
    {
        return m_os.ChooseSaveFile(title, path);
    }
    std::filesystem::path ChooseOpenFile(const std::string& title, const std::filesystem::path& path) override
    {
        return m_os.ChooseOpenFile(title, path);
    }

private:
    io::IOSSpecific& m_os;
};

} // namespace qs::test
