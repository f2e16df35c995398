// The page as an enhanced metafile: Copy Page and Ctrl+W to the clipboard or
// a file, the selection's metafile beside Copy, the screen's page after an
// export, and what another program's reader makes of the metafiles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qtclipboard.h"
#include "platform/userfontinstaller.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/dlg/clipboard/printabortdlg.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/track.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitstaves.h"
#include "testsupport/kitwords.h"
#include "testsupport/tempfolder.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

// kWriteMetaFile goes to the clipboard like kCopyPage until the setting MetaFile.WriteToFile is
// on; then it writes the file that MetaFile.FileName names, or asks for one.
constexpr int kWriteMetaFile = 217;
constexpr int kCopyPage = 218;
constexpr int kCutCommand = 24322;
constexpr int kCopyCommand = 24323;
constexpr int kPasteCommand = 24324;
// The song's own clipboard format. Copy and Cut put it there, Copy Page does not, so its presence
// tells a copied selection from a mere picture of the page.
constexpr const char* kSongImageType = "application/x-qsw";

// Copies the bytes as they lie, so the little-endian fields of a metafile read correctly on a
// little-endian machine. memcpy is used because the offset need not be aligned for an int32. A
// field that does not fit in the data reads as 0, which makes the checks in Frame fail instead of
// reading past the end.
std::int32_t I32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::int32_t value = 0;
    if (offset + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

// The picture frame of a metafile's header, in hundredths of a millimetre.
QSize Frame(const std::vector<std::uint8_t>& emf)
{
    EXPECT_EQ(I32(emf, 0), 1) << "a header first";
    EXPECT_EQ(I32(emf, 40), 0x464D4520) << "the metafile's signature";
    // The frame is stored as left, top, right and bottom at offsets 24, 28, 32 and 36, and its
    // edges are inclusive, hence the 1 added to each difference: from 0 to 20999 is a width of
    // 21000, which is 210 mm.
    return {I32(emf, 32) - I32(emf, 24) + 1, I32(emf, 36) - I32(emf, 28) + 1};
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty vector, which then fails the header checks in
    // Frame.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QImage ImageOf(const std::vector<std::uint8_t>& png)
{
    // Data that is no PNG gives a null image of size 0 by 0. The proportion checks then divide 0
    // by 0, and a NaN is never near the expected value, so they fail as they should.
    return QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
}

// Each test sends commands to the frame as its menus would and reads the result back from the
// clipboard or a file. The clipboard belongs to the whole application and outlives a single test,
// so the constructor empties it; otherwise a check that a format is absent could see what an
// earlier test left there.
class FrameMetafileTest : public test::FrameFixture {
protected:
    FrameMetafileTest() { QApplication::clipboard()->clear(); }

    PageWindow& Page() const { return frame->GetWorkWindow().GetPageWindow(); }

    platform::qt::QtClipboard clipboard;
};

TEST_F(FrameMetafileTest, CopyPagePutsThePagesPicturesOnTheClipboardBehindANotice)
{
    context.SongTexts().SetSongFileName("/music/Waltz.qsw");
    bool noticeShown = false;
    bool frameEnabled = true;
    // The notice exists only while the command runs, so it cannot be examined after
    // DispatchCommand returns. The clipboard's change signal arrives in the middle of the copy and
    // serves as the moment to look at the notice and at the frame's enabled state.
    const auto watch = QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, [&] {
        for (auto* window : QApplication::topLevelWidgets()) {
            auto* notice = qobject_cast<dlg::PrintAbortDlg*>(window);
            // Other top-level windows, the frame among them, fail the cast and are passed over.
            // With no visible notice, noticeShown stays false and the test fails below.
            if (notice == nullptr || !notice->isVisible()) continue;
            const auto labels = notice->findChildren<QLabel*>();
            noticeShown = notice->windowTitle() == "Quillstave Vododava" &&
                          notice->TextLabel()->text() == "/music/Waltz.qsw" &&
                          std::any_of(labels.begin(), labels.end(),
                                      [](const QLabel* label) { return label->text() == "Copying to Clipboard"; });
        }
        frameEnabled = frame->isEnabled();
    });
    ASSERT_TRUE(frame->DispatchCommand(kCopyPage));
    // The watcher writes to locals of this test through references, so it must be disconnected
    // before they go out of scope.
    QObject::disconnect(watch);
    EXPECT_TRUE(noticeShown);
    EXPECT_FALSE(frameEnabled) << "the window takes no input while the page is copied";
    EXPECT_TRUE(frame->isEnabled());
    for (auto* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<dlg::PrintAbortDlg*>(window), nullptr) << "the notice is gone";

    const auto emf = clipboard.GetData(platform::kMetafileMimeType);
    ASSERT_TRUE(emf);
    EXPECT_EQ(Frame(*emf), QSize(21000, 29700)) << "the paper, 210 by 297 millimetres";
    const auto png = clipboard.GetData(platform::kPictureMimeType);
    ASSERT_TRUE(png);
    // The picture's height is scaled as if its width were 210 mm. Pixels are whole numbers, so the
    // result may miss 297 by up to a millimetre.
    EXPECT_NEAR(ImageOf(*png).height() * 210.0 / ImageOf(*png).width(), 297.0, 1.0);
    EXPECT_FALSE(clipboard.HasFormat(kSongImageType)) << "only pictures";
    EXPECT_FALSE(frame->DispatchCommand(kPasteCommand)) << "nothing to paste";
}

TEST_F(FrameMetafileTest, ThePictureFrameFollowsThePaperOrTheSizeSettings)
{
    auto config = context.Services().GetConfig();
    struct Case {
        int method;
        QSize frame;
    };
    // The sizes are in millimetres: 100 by 50 becomes a frame of 10000 by 5000 hundredths under
    // method 0. They stay set for methods 2 and 3, which must take the paper's size all the same.
    config->SetInt("MetaFile.XSize", 100);
    config->SetInt("MetaFile.YSize", 50);
    // The order matters: each case expects a different frame from the one before it. A command
    // that wrote nothing would leave the previous metafile on the clipboard, and its frame would
    // not match.
    for (const auto& [method, expected] : {Case{2, {21000, 29700}}, Case{0, {10000, 5000}}, Case{3, {21000, 29700}}}) {
        SCOPED_TRACE(method);
        config->SetInt("MetaFile.SizeMethod", method);
        ASSERT_TRUE(frame->DispatchCommand(kWriteMetaFile));
        const auto emf = clipboard.GetData(platform::kMetafileMimeType);
        ASSERT_TRUE(emf);
        EXPECT_EQ(Frame(*emf), expected);
    }
}

TEST_F(FrameMetafileTest, WritingToAFileAsksForOneWhereTheSettingNamesNoneHereAndKeepsTheChoice)
{
    auto config = context.Services().GetConfig();
    config->SetBool("MetaFile.WriteToFile", true);
    // The default "c:\qs.wmf" names no file of this system; a cancelled choice writes nothing.
    ASSERT_TRUE(frame->DispatchCommand(kWriteMetaFile));
    // An assertion, not an expectation, because front() on an empty list would be undefined.
    ASSERT_EQ(interaction.Prompts().size(), 1U);
    const auto& asked = interaction.Prompts().front();
    EXPECT_EQ(asked.kind, test::Prompt::Kind::SaveFile);
    EXPECT_EQ(asked.request.title, "Write Meta File");
    EXPECT_EQ(asked.request.defaultExtension, "emf");
    EXPECT_EQ(config->GetString("MetaFile.FileName", ""), "") << "nothing chosen, nothing kept";

    const auto file = folder / "page.emf";
    // The queued path answers the next file question; the command above had none queued and so
    // counted as cancelled.
    interaction.QueuePath(file);
    ASSERT_TRUE(frame->DispatchCommand(kWriteMetaFile));
    EXPECT_EQ(Frame(FileBytes(file)), QSize(21000, 29700));
    EXPECT_EQ(config->GetString("MetaFile.FileName", ""), file.string());
    // The fixture emptied the clipboard at the start, so a metafile found here could only come
    // from one of the two commands above.
    EXPECT_FALSE(clipboard.HasFormat(platform::kMetafileMimeType)) << "the clipboard is left alone";

    // The kept name is written again without a question.
    std::filesystem::remove(file);
    // The file was removed just before, so its existence afterwards proves a new write. The prompt
    // count stays at 2: the cancelled question and the answered one.
    ASSERT_TRUE(frame->DispatchCommand(kWriteMetaFile));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(interaction.Prompts().size(), 2U);

    // A file that cannot be written is told, and a folder in its place stays.
    const auto blocked = folder / "blocked.emf";
    // A folder at the file's path makes opening it for writing fail for every user, even one whom
    // file permissions would not stop.
    std::filesystem::create_directory(blocked);
    config->SetString("MetaFile.FileName", blocked.string());
    ASSERT_TRUE(frame->DispatchCommand(kWriteMetaFile));
    // The third prompt is the error message itself; the blocked path came from the setting, so no
    // file question was asked.
    ASSERT_EQ(interaction.Prompts().size(), 3U);
    EXPECT_NE(interaction.Prompts().back().text.find("could not be written"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

// The page is built for the metafile to draw it there; the screen must not
// go on showing those parts (black notes where the track's colour belongs).
TEST_F(FrameMetafileTest, AfterAnExportTheScreenShowsThePageBuiltForTheScreen)
{
    track->SetColour(0x0000FF);
    // The track's colour has just changed, so the display list must be rebuilt before the
    // reference picture is taken; otherwise that picture could still show the old colour.
    DisplayListOf(context)->SetRebuild(true);
    Page().Invalidate(false);
    // copy() gives the reference pixels of its own, so later drawing into the back buffer cannot
    // change both sides of the comparison.
    const QImage before = Page().BackBuffer().copy();
    for (const int command : {kCopyPage, kWriteMetaFile}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(frame->DispatchCommand(command));
        // No rebuild is requested here, unlike before the reference picture: asking for one would
        // hide parts that the export left behind in the display list.
        Page().Invalidate(false);
        EXPECT_TRUE(Page().BackBuffer() == before);
    }
}

TEST_F(FrameMetafileTest, CopyPutsTheCurrentPagesMetafileBesideItsPictureWhenTheSettingAsks)
{
    SelectFirstNotes(4);
    ASSERT_TRUE(frame->DispatchCommand(kCopyCommand));
    EXPECT_TRUE(clipboard.HasFormat(platform::kPictureMimeType));
    EXPECT_FALSE(clipboard.HasFormat(platform::kMetafileMimeType)) << "not asked for";

    // The setting is off in the first half of the test, so the first Copy shows that the metafile
    // is added on request only.
    context.Services().GetConfig()->SetInt("MetaFile.UseCopyOperation", 1);
    ASSERT_TRUE(frame->DispatchCommand(kCopyCommand));
    EXPECT_TRUE(clipboard.HasFormat(kSongImageType));
    const auto emf = clipboard.GetData(platform::kMetafileMimeType);
    const auto png = clipboard.GetData(platform::kPictureMimeType);
    ASSERT_TRUE(emf && png);
    // The metafile is the current page, and the picture beside it shows the same.
    const QSize frameSize = Frame(*emf);
    const QImage picture = ImageOf(*png);
    EXPECT_EQ(frameSize, QSize(21000, 29700));
    // The paper's proportion is 210 / 297, about 0.707, so the picture's may lie between roughly
    // 0.657 and 0.757. That is loose enough for rounding to pixels but rejects a picture cropped
    // to the four notes' line.
    EXPECT_NEAR(static_cast<double>(frameSize.width()) / frameSize.height(),
                static_cast<double>(picture.width()) / picture.height(), 0.05);

    ASSERT_TRUE(frame->DispatchCommand(kCutCommand));
    // MetaFile.UseCopyOperation is still 1 here, and the metafile Copy left on the clipboard must
    // be gone as well.
    EXPECT_TRUE(clipboard.HasFormat(kSongImageType));
    EXPECT_FALSE(clipboard.HasFormat(platform::kMetafileMimeType)) << "Cut never adds the metafile";
}

// Another program's reader: Debian's emf2svg turns the metafile into SVG and
// librsvg draws that, with the music fonts the build made, or with the fonts
// of a user whose home is given, as that user's programs would.
class IndependentReader {
public:
    IndependentReader() = default;
    explicit IndependentReader(std::filesystem::path home) : m_home(std::move(home)) {}

    // Both programs are needed, since Draw runs them one after the other. The tests ask first and
    // skip, because a missing program would otherwise count as a failure in Run.
    [[nodiscard]] static bool Installed()
    {
        return !QStandardPaths::findExecutable("emf2svg-conv").isEmpty() &&
               !QStandardPaths::findExecutable("rsvg-convert").isEmpty();
    }

    // The metafile drawn at the size; a null image when the reader failed.
    QImage Draw(const std::vector<std::uint8_t>& emf, QSize size) const
    {
        const auto emfFile = m_folder / "picture.emf";
        const auto svgFile = m_folder / "picture.svg";
        const auto pngFile = m_folder / "picture.png";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the converter opens it.
        std::ofstream(emfFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(emf.data()), static_cast<std::streamsize>(emf.size()));
        if (!Run("emf2svg-conv", {"-i", Q(emfFile), "-o", Q(svgFile)})) return {};
        // Width and height are both given so that the result has exactly the requested size and
        // can be compared cell by cell with another picture. The white background matters because
        // Ink takes only white as blank.
        if (!Run("rsvg-convert", {"-w", QString::number(size.width()), "-h", QString::number(size.height()), "-b",
                                  "white", "-o", Q(pngFile), Q(svgFile)}))
            return {};
        return QImage(Q(pngFile));
    }

private:
    static QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

    // Reports a failure with the program's error output but does not end the test; Draw turns it
    // into a null image, and the tests assert on that.
    bool Run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(program, arguments);
        // waitForFinished is false both when the program never started and when it takes longer
        // than 60 seconds. The exit code means something only after a normal exit, so the exit
        // status is checked before it.
        const bool ran =
            process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        EXPECT_TRUE(ran) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
        return ran;
    }

    QProcessEnvironment Environment() const
    {
        // Starting from the current environment keeps PATH and the like, so the programs found by
        // Installed can also be run.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (m_home) {
            // The system's own font configuration, which looks in the user's fonts folder.
            environment.remove("FONTCONFIG_FILE");
            environment.remove("FONTCONFIG_PATH");
            environment.insert("HOME", Q(*m_home));
            // All the XDG folders move along with HOME, since any of them set in the current
            // environment would take precedence and let the real user's fonts or cache in.
            // Fontconfig looks for user fonts in "fonts" below XDG_DATA_HOME, here data/fonts,
            // which is where the test of the pasted page installs them.
            environment.insert("XDG_DATA_HOME", Q(*m_home / "data"));
            environment.insert("XDG_CONFIG_HOME", Q(*m_home / "config"));
            environment.insert("XDG_CACHE_HOME", Q(*m_home / "cache"));
            return environment;
        }
        // The system's fonts and the build's music fonts, with a cache of the reader's own.
        const auto config = m_folder / "fonts.conf";
        // The fonts folder is made absolute so that the configuration does not depend on the
        // directory the reader runs in.
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                              << "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                              << "<dir>" << std::filesystem::absolute(test::FontsFolder()).string() << "</dir>\n"
                              << "<cachedir>" << (m_folder / "cache").string() << "</cachedir>\n</fontconfig>\n";
        environment.insert("FONTCONFIG_FILE", Q(config));
        return environment;
    }

    // Without a value, Environment writes a font configuration that names the build's fonts; with
    // one, the reader must find the music fonts through that home alone.
    std::optional<std::filesystem::path> m_home;
    test::TempFolder m_folder;
};

// How dark each cell of a grid over the picture is, from 0 (white) to 1.
std::vector<double> Ink(const QImage& picture, int cells)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    std::vector<double> ink(static_cast<std::size_t>(cells * cells), 0.0);
    for (int y = 0; y < grey.height(); ++y) {
        // Rows of a QImage can be padded to a multiple of four bytes, so each row is fetched by
        // its own pointer.
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // The order of the integer operations matters: y * cells / height gives the row first,
            // and only then is it multiplied by cells. With 100 cells and a picture of 850 by
            // 1200, the pixel at x 425, y 599 falls in row 49 and column 50, which is cell 4950.
            // The last row and column give at most cells - 1, so the index stays in range.
            const auto cell = static_cast<std::size_t>(y * cells / grey.height() * cells + x * cells / grey.width());
            ink[cell] += (255 - line[x]) / 255.0;
        }
    }
    // The average number of pixels in a cell: 850 by 1200 over 100 by 100 cells is 102. Where the
    // size does not divide evenly, cells hold slightly more or fewer pixels, so a wholly black
    // cell can come out a little above 1.
    const double perCell = static_cast<double>(grey.width()) * grey.height() / (cells * cells);
    for (auto& value : ink) value /= perCell;
    return ink;
}

// The cells that have ink in one picture and (next to) none in the other.
int CellsInkedInOnlyOne(const std::vector<double>& a, const std::vector<double>& b)
{
    // Between the two limits lies a band that counts as neither inked nor blank. A line whose
    // smoothed edge just touches a neighbouring cell in one picture therefore does not count as a
    // difference; only clear ink against nearly clear paper does.
    constexpr double kInked = 0.02;
    constexpr double kBlank = 0.002;
    int differing = 0;
    // Both lists must come from grids of the same number of cells, as b is indexed by the length
    // of a.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if ((a[i] > kInked && b[i] < kBlank) || (b[i] > kInked && a[i] < kBlank)) ++differing;
    }
    return differing;
}

// The picture another program drew has its ink where the screen's has, and as much.
void ExpectInkAsOnScreen(const QImage& read, const QImage& drawn)
{
    constexpr int kCells = 100;
    const auto readInk = Ink(read, kCells);
    const auto drawnInk = Ink(drawn, kCells);
    const auto inked = std::count_if(drawnInk.begin(), drawnInk.end(), [](double ink) { return ink > 0.02; });
    // Keeps two blank pages from passing as equal, and ensures that inked / 50 below is at least 1
    // and that the later division is not by zero. The assertion leaves only this function, not the
    // calling test.
    ASSERT_GT(inked, 50) << "the page has music on it";
    // At most about two percent may differ: with 1000 inked cells, fewer than 20 may have ink in
    // one picture alone.
    EXPECT_LT(CellsInkedInOnlyOne(readInk, drawnInk), inked / 50)
        << "ink in the same places: " << inked << " cells inked";
    double difference = 0;
    for (std::size_t i = 0; i < readInk.size(); ++i) difference += std::fabs(readInk[i] - drawnInk[i]);
    // The differences of all cells, blank ones included, are spread over the inked cells only, so
    // a page's empty paper cannot dilute them. With 1000 inked cells the sum must stay below 100.
    EXPECT_LT(difference / inked, 0.1) << "as dark in each place";
}

TEST_F(FrameMetafileTest, AnotherProgramsReaderShowsTheExportedPageAsTheScreenDrawsIt)
{
    if (!IndependentReader::Installed())
        GTEST_SKIP() << "the independent metafile reader (emf2svg-conv and rsvg-convert) is not installed";
    // A page with a title in a text font, bar numbers, a time signature, a
    // brace joining two staves and staff lines of a pen of no width.
    const auto lower = AddStave("Bass", 1, ClefType::Bass);
    test::SetBraceToLast(lower, true);
    song->AddToList(test::MakeTimeSigAt(Services(), 0, 3, 4));
    song->AddToList(test::MakeTextAt(Services(), track, {2500, 1500}, 1, "Metafile Waltz",
                                     SharedFont(context.DialogMemory().GetDefaultFont()), 0));
    for (int i = 0; i < 6; ++i)
        AddNote({.tick = i * 480, .pitch = 20 - i, .duration = 480, .stave = lower, .track = track});
    ASSERT_TRUE(frame->DispatchCommand(kCopyPage));
    const auto emf = clipboard.GetData(platform::kMetafileMimeType);
    const auto png = clipboard.GetData(platform::kPictureMimeType);
    ASSERT_TRUE(emf && png);
    const QImage drawn = ImageOf(*png);
    const IndependentReader reader;
    // Drawn at the size of the screen's picture, so that each grid cell covers the same part of
    // the page in both.
    const QImage read = reader.Draw(*emf, drawn.size());
    ASSERT_FALSE(read.isNull());
    // Both pictures are saved before the comparison, so they are there to look at when it fails.
    EXPECT_TRUE(
        read.save(QString::fromStdString(test::ShownPicture("metafile_page_read_by_another_program").string())));
    EXPECT_TRUE(drawn.save(QString::fromStdString(test::ShownPicture("metafile_page_drawn").string())));

    ExpectInkAsOnScreen(read, drawn);

    // Copy's metafile, as another program shows it.
    SelectFirstNotes(6);
    context.Services().GetConfig()->SetInt("MetaFile.UseCopyOperation", 1);
    ASSERT_TRUE(frame->DispatchCommand(kCopyCommand));
    const auto selection = clipboard.GetData(platform::kMetafileMimeType);
    ASSERT_TRUE(selection);
    const QSize frameSize = Frame(*selection);
    // The frame counts hundredths of a millimetre, so a tenth of it gives one pixel per tenth of a
    // millimetre: 2100 by 2970 for a frame of 21000 by 29700.
    const QImage selected = reader.Draw(*selection, frameSize / 10);
    ASSERT_FALSE(selected.isNull());
    EXPECT_TRUE(selected.save(
        QString::fromStdString(test::ShownPicture("metafile_selection_read_by_another_program").string())));
    // Only asks that a fair amount was drawn; the ink comparison above has already covered where
    // things stand on the page.
    EXPECT_GT(test::PixelsOtherThan(selected, selected.rect(), qRgb(255, 255, 255)), 500);
}

// Pasted into another program, a copied page shows its clefs and notes: the
// fonts it names are in the user's fonts folder, where start-up puts them.
TEST_F(FrameMetafileTest, APastedPageShowsItsMusicWithTheFontsStartUpGivesTheUser)
{
    if (!IndependentReader::Installed())
        GTEST_SKIP() << "the independent metafile reader (emf2svg-conv and rsvg-convert) is not installed";
    const test::TempFolder home;
    // The target must match the data folder that IndependentReader derives from its home; fonts
    // put elsewhere would not be found, and the page would be drawn with substitutes.
    const auto fonts = platform::UserFontInstaller::Install(test::FontsFolder(), home / "data" / "fonts");
    EXPECT_EQ(fonts.installed.size(), 3U);
    song->AddToList(test::MakeTimeSigAt(Services(), 0, 3, 4));
    ASSERT_TRUE(frame->DispatchCommand(kCopyPage));
    const auto emf = clipboard.GetData(platform::kMetafileMimeType);
    const auto png = clipboard.GetData(platform::kPictureMimeType);
    ASSERT_TRUE(emf && png);
    const QImage drawn = ImageOf(*png);
    // The reader is given the home and not the build's fonts folder, so the clefs and notes can
    // match the screen's only if the installed copies are found.
    const QImage read = IndependentReader(home.Path()).Draw(*emf, drawn.size());
    ASSERT_FALSE(read.isNull());
    EXPECT_TRUE(read.save(QString::fromStdString(test::ShownPicture("metafile_page_pasted_for_the_user").string())));
    ExpectInkAsOnScreen(read, drawn);
}

} // namespace
} // namespace qs
