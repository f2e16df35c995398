#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/qt/qtclipboard.h"
#include "platform/qt/qtfontregistry.h"
#include "platform/qt/qtmessagequeue.h"
#include "platform/qt/qtuserinteraction.h"
#include "platform/windowmessages.h"
#include "testsupport/tempfolder.h"

namespace platform::qt {
namespace {

template <typename Condition>
bool ProcessEventsUntil(Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

TEST(QtMessageQueue, MessagesPostedFromAnotherThreadArriveInOrderOnTheEventLoop)
{
    QtMessageQueue queue;
    std::vector<std::uintptr_t> received;
    const auto frame = queue.Register([&](const Message& m) { received.push_back(m.wParam); });
    std::thread poster([&] {
        for (std::uintptr_t i = 0; i < 100; ++i) queue.PostMessage(frame, WM_USER + 0x1a, i, 0);
    });
    poster.join();
    EXPECT_TRUE(received.empty()) << "delivery waits for the event loop";
    ASSERT_TRUE(ProcessEventsUntil([&] { return received.size() == 100; }));
    for (std::uintptr_t i = 0; i < 100; ++i) EXPECT_EQ(received[i], i);
}

TEST(QtClipboard, KeepsSeveralFormatsTogether)
{
    QtClipboard clipboard;
    const std::vector<std::uint8_t> song{'q', 's', 'w', 0, 1, 2};
    const std::vector<std::uint8_t> picture{0x89, 'P', 'N', 'G'};
    ASSERT_TRUE(clipboard.SetData({{"application/x-qsw", song}, {"image/png", picture}}));
    EXPECT_EQ(clipboard.GetData("application/x-qsw"), song);
    EXPECT_EQ(clipboard.GetData("image/png"), picture);
    EXPECT_FALSE(clipboard.HasFormat("image/x-emf"));
    EXPECT_FALSE(clipboard.GetData("image/x-emf"));
}

TEST(QtFontRegistry, RegistersFontFilesAndRefusesOthers)
{
    const qs::test::TempFolder folder;
    QtFontRegistry registry;
    EXPECT_FALSE(registry.AddPrivateFont(folder / "missing.ttf"));
    std::ofstream(folder / "notafont.ttf") << "plain text";
    const auto refused = registry.AddPrivateFont(folder / "notafont.ttf");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text.find("notafont.ttf"), std::string::npos);

    const std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no DejaVu Sans on this machine";
    const auto id = registry.AddPrivateFont(font);
    ASSERT_TRUE(id);
    EXPECT_TRUE(registry.RemovePrivateFont(*id));
    EXPECT_FALSE(registry.RemovePrivateFont(*id));
}

// Presses a button of the message box that is about to open.
void PressWhenShown(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            PressWhenShown(button);
            return;
        }
        box->button(button)->click();
    });
}

TEST(QtUserInteraction, MessageBoxAnswersWithTheButtonPressed)
{
    QtUserInteraction ui;
    PressWhenShown(QMessageBox::No);
    EXPECT_EQ(ui.MessageBox("Quillstave", "Save changes?", MessageButtons::YesNoCancel, MessageIcon::Question),
              Answer::No);
    PressWhenShown(QMessageBox::Yes);
    EXPECT_TRUE(ui.Question("Quillstave", "Replace the selection?"));
}

TEST(QtUserInteraction, DialogsRunByIdOverTheirRecord)
{
    struct Args {
        int grid{0};
    };
    QtUserInteraction ui;
    ui.RegisterDialog(42, [](QWidget*, std::any& record) {
        std::any_cast<Args*>(record)->grid = 120;
        return Answer::Ok;
    });
    Args args;
    EXPECT_EQ(ui.RunDialog(42, &args), Answer::Ok);
    EXPECT_EQ(args.grid, 120);
    EXPECT_EQ(ui.RunDialog(43, &args), Answer::Cancel);
}

// The desktop's opener is found on PATH; a stand-in that writes down what it
// was given and ends as told shows what the user would see.
class DocumentOpenerTest : public ::testing::Test {
protected:
    DocumentOpenerTest() : m_path(qgetenv("PATH"))
    {
        std::filesystem::create_directories(temp / "bin");
        qputenv("PATH", QByteArray::fromStdString((temp / "bin").string()));
    }
    ~DocumentOpenerTest() override { qputenv("PATH", m_path); }
    DocumentOpenerTest(const DocumentOpenerTest&) = delete;
    DocumentOpenerTest& operator=(const DocumentOpenerTest&) = delete;

    void InstallOpener(int exitCode)
    {
        const auto opener = temp / "bin" / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > \"" << (temp / "given").string() << "\"\nexit " << exitCode
                              << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    std::string Given() const
    {
        std::ifstream in(temp / "given");
        std::string line;
        std::getline(in, line);
        return line;
    }

    qs::test::TempFolder temp;
    QtUserInteraction ui;

private:
    QByteArray m_path;
};

TEST_F(DocumentOpenerTest, NoOpenerIsAFailureToOpen)
{
    bool failed = false;
    ui.OpenDocument(temp / "help.pdf", [&] { failed = true; });
    EXPECT_TRUE(failed);
}

TEST_F(DocumentOpenerTest, AnOpenerThatEndsWithAFailureIsAFailureToOpen)
{
    InstallOpener(3);
    bool failed = false;
    ui.OpenDocument(temp / "help.pdf", [&] { failed = true; });
    EXPECT_TRUE(ProcessEventsUntil([&] { return failed; }));
    EXPECT_EQ(Given(), (temp / "help.pdf").string());
}

TEST_F(DocumentOpenerTest, TheOpenerIsGivenTheDocument)
{
    InstallOpener(0);
    bool failed = false;
    ui.OpenDocument(temp / "help.pdf", [&] { failed = true; });
    EXPECT_TRUE(ProcessEventsUntil([&] { return Given() == (temp / "help.pdf").string(); }));
    EXPECT_FALSE(failed);
}

TEST(QtUserInteraction, NameFiltersShowDescriptionAndPatterns)
{
    EXPECT_EQ(QtUserInteraction::NameFilters({{"Song files", "*.qsw"}, {"MIDI files", "*.mid;*.midi"}}),
              (QStringList{"Song files (*.qsw)", "MIDI files (*.mid *.midi)"}));
}

TEST(QtUserInteraction, AChoosersLabelsThatNameTheirPatternsShowThemOnce)
{
    const auto shown = [](const std::vector<FileFilter>& filters) {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QtUserInteraction::ShowNameFilters(dialog, filters);
        QStringList texts;
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        for (int i = 0; types != nullptr && i < types->count(); ++i) texts << types->itemText(i);
        return texts;
    };
    EXPECT_EQ(shown({{"QSW (*.QSW)", "*.qsw"}, {"All Files (*.*)", "*.*"}}),
              (QStringList{"QSW (*.QSW)", "All Files (*.*)"}));
    EXPECT_EQ(shown({{"Song files", "*.qsw"}}), QStringList{"Song files (*.qsw)"});
}

// Save As's request, with the four types the main window offers.
FileRequest SaveMusicRequest(const qs::test::TempFolder& folder)
{
    return {"Save Music File",
            folder.Path() / "",
            {{"QSW (*.QSW)", "*.qsw"},
             {"MIDI Files (*.MID)", "*.mid"},
             {"Json Files (*.QSJSON)", "*.qsjson"},
             {"All Files (*.*)", "*.*"}},
            "qsw"};
}

// Qt's own chooser set up as Save As sets it up, open on the folder.
void OpenSaveChooser(QFileDialog& dialog, const FileRequest& request, const std::filesystem::path& folder)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(QString::fromStdString(folder.string()));
    QtUserInteraction::ShowNameFilters(dialog, request.filters);
    QtUserInteraction::FollowChosenType(dialog, request);
}

// A name typed without extension is saved as the type chosen: "mysong" with
// MIDI Files chosen is "mysong.mid", with a type that names no extension (All
// Files) the request's default. The chooser used to add the default whatever
// the type, and a song chosen as MIDI was written as a song file.
TEST(QtUserInteraction, ANameTypedWithoutExtensionTakesTheChosenType)
{
    qs::test::TempFolder folder;
    const FileRequest request = SaveMusicRequest(folder);
    const char* const wanted[] = {"mysong.qsw", "mysong.mid", "mysong.qsjson", "mysong.qsw"};
    // Chosen in turn, and back: each choice replaces the one before.
    for (const int type : {1, 0, 2, 3, 1}) {
        QFileDialog dialog;
        OpenSaveChooser(dialog, request, folder.Path());
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        if (type != 0) {
            types->setCurrentIndex(0);
            emit types->activated(0);
            emit types->textActivated(types->currentText());
        }
        types->setCurrentIndex(type);
        emit types->activated(type);
        emit types->textActivated(types->currentText());
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("mysong");
        static_cast<QDialog&>(dialog).accept();
        ASSERT_FALSE(dialog.selectedFiles().isEmpty());
        EXPECT_EQ(std::filesystem::path(dialog.selectedFiles().front().toStdString()).filename(), wanted[type])
            << types->currentText().toStdString();
    }
    EXPECT_EQ(QtUserInteraction::ExtensionOf({"Songs", "*.qsw;*.qs"}), "qsw");
    EXPECT_EQ(QtUserInteraction::ExtensionOf({"All", "*"}), "");
    EXPECT_EQ(QtUserInteraction::ExtensionOf({"Any", "*.q?w"}), "");
}

// A desktop's own chooser tells the type chosen only as it closes, with no
// word as the choice changes (a type chosen by the program stands for it
// here): the name typed still takes that type's extension, a name typed with
// one keeps it, whatever type was in force before. The suffix that followed
// the choices used to be added as it stood, and "mysong" with MIDI Files
// chosen was written as "mysong.qsw".
TEST(QtUserInteraction, ATypeToldOnlyAsTheChooserClosesStillGivesItsExtension)
{
    qs::test::TempFolder folder;
    const FileRequest request = SaveMusicRequest(folder);
    const char* const extensions[] = {".qsw", ".mid", ".qsjson", ".qsw"};
    const QStringList filters = QtUserInteraction::NameFilters(request.filters);
    for (int before = 0; before < filters.size(); ++before) {
        for (int after = 0; after < filters.size(); ++after) {
            for (const std::string typed : {"mysong", "my.song.mid", "Sonata 1.2.qsw"}) {
                SCOPED_TRACE(before * 10 + after);
                QFileDialog dialog;
                OpenSaveChooser(dialog, request, folder.Path());
                auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
                ASSERT_NE(types, nullptr);
                types->setCurrentIndex(before);
                emit types->activated(before);
                emit types->textActivated(types->currentText());
                dialog.selectNameFilter(filters.at(after));
                auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(name, nullptr);
                name->setText(QString::fromStdString(typed));
                static_cast<QDialog&>(dialog).accept();
                const auto chosen = QtUserInteraction::NameOfChosenType(dialog, request);
                const std::string wanted = typed == "mysong" ? typed + extensions[after] : typed;
                EXPECT_EQ(chosen.filename().string(), wanted);
                EXPECT_EQ(chosen.parent_path(), folder.Path());
            }
        }
    }
}

// The question about replacing a file names the file the extension makes,
// the chooser having taken "mysong" alone: No opens the chooser again, and
// Yes keeps the name.
TEST(QtUserInteraction, SaveAsAsksBeforeReplacingTheFileTheExtensionNames)
{
    qs::test::TempFolder folder;
    std::ofstream(folder.Path() / "mysong.mid") << "MThd";
    const FileRequest request{
        "Save Music File", folder.Path() / "", {{"QSW (*.QSW)", "*.qsw"}, {"MIDI Files (*.MID)", "*.mid"}}, "qsw"};
    int choosers = 0;
    QStringList asked;
    // The user's hand: whatever waits for an answer gets one.
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->text();
            box->button(asked.size() == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            ++choosers;
            dialog->selectNameFilter(QtUserInteraction::NameFilters(request.filters).at(1));
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText("mysong");
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    hand.start(20);
    QtUserInteraction ui;
    const auto chosen = ui.ChooseSaveFile(request);
    EXPECT_EQ(chosen, folder.Path() / "mysong.mid");
    EXPECT_EQ(choosers, 2);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked.front().contains("mysong.mid")) << asked.front().toStdString();
}

// After No to replacing, the chooser opens again on the type the user chose,
// whichever it was: a name then typed bare gets that type's extension, not
// the first type's.
TEST(QtUserInteraction, ARefusedReplaceReopensOnTheTypeChosen)
{
    qs::test::TempFolder folder;
    const FileRequest request{"Save Music File",
                              folder.Path() / "",
                              {{"QSW (*.QSW)", "*.qsw"}, {"MIDI Files (*.MID)", "*.mid"}, {"Json Files", "*.qsjson"}},
                              "qsw"};
    const std::vector<std::string> extensions{".qsw", ".mid", ".qsjson"};
    for (std::size_t type = 0; type < extensions.size(); ++type) {
        SCOPED_TRACE(extensions[type]);
        std::ofstream(folder.Path() / ("mysong" + extensions[type])) << "taken";
        int choosers = 0;
        QString reopenedOn;
        QTimer hand;
        // The hand types only once the chooser has settled on the name it
        // opened with, and accepts once the name typed stands.
        QObject::connect(&hand, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->button(QMessageBox::No)->click();
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            if (!dialog->property("seen").toBool()) {
                dialog->setProperty("seen", true);
                if (++choosers == 1) {
                    dialog->selectNameFilter(QtUserInteraction::NameFilters(request.filters).at(type));
                } else {
                    // The type is left as the chooser opened it.
                    reopenedOn = dialog->selectedNameFilter();
                }
                return;
            }
            const QString wanted = choosers == 1 ? "mysong" : "other";
            if (name->text() != wanted) {
                name->setText(wanted);
                return;
            }
            static_cast<QDialog*>(dialog)->accept();
        });
        hand.start(20);
        QtUserInteraction ui;
        const auto chosen = ui.ChooseSaveFile(request);
        hand.stop();
        EXPECT_EQ(choosers, 2);
        EXPECT_EQ(reopenedOn, QtUserInteraction::NameFilters(request.filters).at(type));
        EXPECT_EQ(chosen, folder.Path() / ("other" + extensions[type]));
    }
}

} // namespace
} // namespace platform::qt
