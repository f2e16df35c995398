// Starts the real program with empty user folders, talks to its listener,
// ends it with SIGTERM and looks at what it left behind.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/qstitlewindow.h"
#include "testsupport/tempfolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A connection to the program's listener; -1 when it takes none now.
int Connect(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    ::close(fd);
    return -1;
}

bool Listens(int port)
{
    const int fd = Connect(port);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

// Connects (retrying while the program starts), sends the text and returns the echo.
std::string SendAndReadEcho(int port, const std::string& text)
{
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until) {
        const int fd = Connect(port);
        if (fd < 0) {
            std::this_thread::sleep_for(100ms);
            continue;
        }
        ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        std::string echo;
        while (echo.size() < text.size()) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 10000) <= 0) break;
            char buffer[1024];
            const auto n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            echo.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return echo;
    }
    return {};
}

// An X server of the test's own, for a test that must see which windows are
// on screen; Display() is empty where there is no Xvfb.
class XServer {
public:
    XServer()
    {
        int fds[2];
        if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xdotool") || ::pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"/usr/bin/Xvfb", "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x1024x24",  "-nolisten",  "tcp",      nullptr};
        if (::posix_spawn(&m_pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) m_pid = 0;
        ::close(fds[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        while (m_pid != 0 && ::poll(&ready, 1, 30000) > 0) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) m_display = ":" + number;
    }
    ~XServer()
    {
        if (m_pid == 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    [[nodiscard]] const std::string& Display() const { return m_display; }

    // Whether a window of that title is on screen.
    [[nodiscard]] bool Shows(const std::string& title) const
    {
        return !Xdotool("search --onlyvisible --name '^" + title + "$'").empty();
    }
    // Gives the window of that title the keyboard and presses the key in it.
    void PressIn(const std::string& title, const std::string& key) const
    {
        (void)Xdotool("search --onlyvisible --name '^" + title + "$' windowfocus --sync key " + key);
    }

private:
    [[nodiscard]] std::string Xdotool(const std::string& arguments) const
    {
        const std::string command =
            "DISPLAY=" + m_display + " timeout 20 /usr/bin/xdotool " + arguments + " 2>/dev/null";
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
            ::pclose(pipe);
        }
        return out;
    }

    pid_t m_pid{0};
    std::string m_display;
};

class ProgramStartTest : public ::testing::Test {
protected:
    fs::path Program() const
    {
        const char* build = std::getenv("QS_TEST_BUILD_DIR");
        return fs::path(build != nullptr ? build : ".") / "bin" / "quillstave";
    }

    // The program's temporary folder and standard error stream are the test's
    // own. Without a display it draws off screen.
    pid_t Start(int port, bool showSplash = false, const std::string& display = {})
    {
        fs::create_directories(TempDir());
        std::vector<std::string> env = {"TMPDIR=" + TempDir().string(),
                                        "HOME=" + home.Path().string(),
                                        "XDG_DATA_HOME=" + (home / "data").string(),
                                        "XDG_CONFIG_HOME=" + (home / "config").string(),
                                        "XDG_CACHE_HOME=" + (home / "cache").string(),
                                        "ASAN_OPTIONS=detect_leaks=0",
                                        "PATH=/usr/bin:/bin"};
        if (display.empty()) {
            env.emplace_back("QT_QPA_PLATFORM=offscreen");
        } else {
            env.insert(env.end(), {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display});
        }
        std::vector<std::string> args = {Program().string(), "--listenPort", std::to_string(port)};
        if (!showSplash) args.emplace_back("--hidesplash");
        std::vector<char*> envp;
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        ::posix_spawn_file_actions_init(&files);
        ::posix_spawn_file_actions_addopen(&files, STDERR_FILENO, ErrorStream().c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                           0600);
        pid_t pid = 0;
        EXPECT_EQ(::posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()), 0);
        ::posix_spawn_file_actions_destroy(&files);
        return pid;
    }

    // SIGTERM, then the exit code (-1 when it did not end in time).
    static int Terminate(pid_t pid, std::chrono::seconds patience = 60s)
    {
        ::kill(pid, SIGTERM);
        const auto until = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(50ms);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }

    fs::path DataRoot() const { return home / "data" / "Brindlemoor" / "QuillstavePersonal4.0"; }
    // A configuration of this version (no first-run work), its log at the
    // level given and flushed at once, naming the patch lists given.
    void WriteConfiguration(const std::string& logLevel, const std::string& patchLists) const
    {
        fs::create_directories(DataRoot());
        std::ofstream(DataRoot() / "Quillstave.config")
            << "Configure\n{\n    VersionNumberOfLastRun 4.0.184.0\n}\nLogging\n{\n    Level " << logLevel
            << "\n    AutoFlush true\n}\nPatches\n{\n    " << patchLists << "\n}\n";
    }
    fs::path TempDir() const { return home / "tmp"; }
    fs::path ErrorStream() const { return home / "stderr.txt"; }

    // Waits until the file holds the text; false when it never came.
    static bool FileSays(const fs::path& file, const std::string& text)
    {
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < until) {
            if (ReadFile(file).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    bool LogSays(const std::string& text) const { return FileSays(DataRoot() / "Quillstave.log", text); }

    // The splash closes itself two seconds after the first event loop runs,
    // which is the chooser's: it must not take the chooser with it. SIGTERM
    // then cancels the chooser and the program ends as it should.
    void ExpectChooserOutlivesTheSplash(const fs::path& told, const std::string& beforeChooser)
    {
        const int port = FreePort();
        const pid_t pid = Start(port, true);
        EXPECT_TRUE(FileSays(told, beforeChooser)) << ReadFile(ErrorStream());
        std::this_thread::sleep_for(std::chrono::milliseconds(qs::QSTitleWindow::kShowMilliseconds) + 4s);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "ended while the chooser waited: " << ReadFile(ErrorStream());
        // The listener starts once start-up is through: the chooser still waits.
        EXPECT_FALSE(Listens(port));
        EXPECT_EQ(Terminate(pid, 30s), 0) << ReadFile(ErrorStream());
    }

    qs::test::TempFolder home;
};

TEST_F(ProgramStartTest, StartsListensAndSavesItsConfigurationOnSigterm)
{
    ASSERT_TRUE(fs::exists(Program())) << Program();
    const int port = FreePort();
    const pid_t pid = Start(port);
    EXPECT_EQ(SendAndReadEcho(port, "refresh\n"), "refresh\n");
    EXPECT_EQ(SendAndReadEcho(port, R"({"command": "WM_COMMAND", "id": 322})"),
              R"({"command": "WM_COMMAND", "id": 322})");
    EXPECT_EQ(Terminate(pid), 0);

    const std::string config = ReadFile(DataRoot() / "Quillstave.config");
    EXPECT_NE(config.find("VersionNumberOfLastRun 4.0.184.0"), std::string::npos) << config;
    EXPECT_NE(ReadFile(DataRoot() / "Quillstave.log").find("listener started on port " + std::to_string(port)),
              std::string::npos);
    EXPECT_TRUE(fs::exists(home / "Music" / "Quillstave" / "Templates" / "qs.qsw"));
    EXPECT_TRUE(fs::exists(home / "Music" / "Quillstave" / "Examples" / "C major scale.qsw"));
}

TEST_F(ProgramStartTest, NextStartReadsTheConfigurationItLeft)
{
    fs::create_directories(DataRoot());
    std::ofstream(DataRoot() / "Quillstave.config")
        << "Configure\n{\n    VersionNumberOfLastRun 4.0.184.0\n}\nLogging\n{\n    Level info\n    AutoFlush true\n}\n";
    const int port = FreePort();
    const pid_t pid = Start(port);
    EXPECT_EQ(SendAndReadEcho(port, "setplaytick:480"), "setplaytick:480");
    // The echo comes before the text is handed on.
    EXPECT_TRUE(LogSays("listener received setplaytick:480"));
    EXPECT_EQ(Terminate(pid), 0);
    EXPECT_NE(ReadFile(DataRoot() / "Quillstave.log").find("listener stopped"), std::string::npos);
    EXPECT_NE(ReadFile(DataRoot() / "Quillstave.config").find("Level info"), std::string::npos);
}

// A configuration that names a patch list nobody has opens a file chooser at
// start; SIGTERM still ends the program, which answers no more questions and
// keeps the names it was given.
TEST_F(ProgramStartTest, SigtermEndsTheProgramWhileAStartUpFileChooserWaits)
{
    WriteConfiguration("warning", "PatchFile \"no such list\"\n    DrumFile \"nor this\"");
    const pid_t pid = Start(FreePort());
    // The log is open once the signals are caught; the chooser opens then or
    // soon after, and the signal ends it either way.
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (!fs::exists(DataRoot() / "Quillstave.log") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(fs::exists(DataRoot() / "Quillstave.log"));
    EXPECT_EQ(Terminate(pid, 30s), 0);
    const std::string config = ReadFile(DataRoot() / "Quillstave.config");
    EXPECT_NE(config.find("PatchFile \"no such list\""), std::string::npos) << config;
    EXPECT_NE(config.find("DrumFile \"nor this\""), std::string::npos) << config;
}

// The data folder cannot be made: start-up says so, then asks where the
// configuration goes, and without an answer keeps it in a temporary file only
// the user may read, in the folder every user writes to. On a screen the
// chooser waits until the message saying why is read; shown with it, the
// chooser stood over it and the user faced it with no reason.
TEST_F(ProgramStartTest, TheConfigurationChooserOutlivesTheSplash)
{
    fs::create_directories(DataRoot().parent_path());
    fs::create_symlink("/dev/null", DataRoot());
    const XServer screen;
    if (screen.Display().empty()) {
        ExpectChooserOutlivesTheSplash(ErrorStream(), "Unable to write to configuration file");
    } else {
        const char* notice = "Quillstave Vododava";
        const char* chooser = "Select configuration file";
        const pid_t pid = Start(FreePort(), true, screen.Display());
        ASSERT_TRUE(FileSays(ErrorStream(), "Unable to write to configuration file")) << ReadFile(ErrorStream());
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (!screen.Shows(notice) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(screen.Shows(notice));
        // Past the splash's time the message still stands alone.
        const auto splashGone =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(qs::QSTitleWindow::kShowMilliseconds) + 2s;
        bool chooserShown = false;
        while (std::chrono::steady_clock::now() < splashGone) {
            chooserShown = chooserShown || screen.Shows(chooser);
            std::this_thread::sleep_for(200ms);
        }
        EXPECT_FALSE(chooserShown) << "the chooser opened before the message was read";
        EXPECT_TRUE(screen.Shows(notice));
        screen.PressIn(notice, "Return");
        const auto asked = std::chrono::steady_clock::now() + 60s;
        while (!screen.Shows(chooser) && std::chrono::steady_clock::now() < asked) std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(screen.Shows(chooser));
        EXPECT_FALSE(screen.Shows(notice));
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "ended while the chooser waited: " << ReadFile(ErrorStream());
        EXPECT_EQ(Terminate(pid, 30s), 0) << ReadFile(ErrorStream());
    }

    std::vector<fs::path> configs;
    for (const auto& entry : fs::directory_iterator(TempDir())) {
        if (entry.path().extension() == ".qs") configs.push_back(entry.path());
    }
    ASSERT_EQ(configs.size(), 1U);
    EXPECT_NE(ReadFile(configs.front()).find("VersionNumberOfLastRun"), std::string::npos);
    EXPECT_EQ(fs::status(configs.front()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProgramStartTest, TheSupportFileChooserOutlivesTheSplash)
{
    WriteConfiguration("info", "PatchFile \"no such list\"");
    // The lists are read soon after the song is made.
    ExpectChooserOutlivesTheSplash(DataRoot() / "Quillstave.log", "starting - ");
}

// A window thread that is held (a tracer stops it here, as a long piece of
// work or a blocked write would) cannot take the signal's call; the program
// ends all the same, by the signal, after a short grace.
TEST_F(ProgramStartTest, SigtermEndsTheProgramWhileItsWindowThreadIsHeld)
{
    const int port = FreePort();
    const pid_t pid = Start(port);
    ASSERT_EQ(SendAndReadEcho(port, "refresh\n"), "refresh\n");
    // The window thread's id is the process id; the program's other threads run on.
    if (::ptrace(PTRACE_SEIZE, pid, nullptr, nullptr) != 0) {
        const std::string why = std::strerror(errno);
        Terminate(pid);
        GTEST_SKIP() << "no tracing here: " << why;
    }
    ASSERT_EQ(::ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, __WALL), pid);
    ASSERT_TRUE(WIFSTOPPED(status));

    ::kill(pid, SIGTERM);
    bool ended = false;
    const auto until = std::chrono::steady_clock::now() + 90s;
    while (!ended && std::chrono::steady_clock::now() < until) {
        // A stop reported meanwhile is left as it is: the window thread stays held.
        ended = ::waitpid(pid, &status, WNOHANG | __WALL) == pid && (WIFEXITED(status) || WIFSIGNALED(status));
        if (!ended) std::this_thread::sleep_for(50ms);
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, __WALL);
    }
    ASSERT_TRUE(ended) << "SIGTERM did not end a program whose window thread was held";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

} // namespace
