// Writes the help documents as PDF files from their Markdown sources, at
// build time, so that the help folder holds what View Help, What's New and
// Software Licences open.
//
// usage: qs_makedocs SOURCE.md=OUTPUT.pdf ...
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

// The title is the document's first heading, so that a PDF reader shows it.
QString TitleOf(const QString& markdown)
{
    for (const QString& line : markdown.split('\n')) {
        if (line.startsWith("# ")) return line.mid(2).trimmed();
    }
    return {};
}

bool WriteDocument(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qs_makedocs: %s cannot be read\n", qPrintable(source));
        return false;
    }
    const QString markdown = QString::fromUtf8(in.readAll());

    QTextDocument document;
    document.setDefaultFont(QFont("DejaVu Sans", 10));
    document.setDefaultStyleSheet("table { border-collapse: collapse; } th, td { padding: 3px; }");
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);

    // Written beside the target and renamed, so that a failed run never
    // leaves a cut document in the help folder.
    const QString partial = target + ".part";
    {
        QPdfWriter writer(partial);
        writer.setTitle(TitleOf(markdown));
        writer.setCreator("Quillstave");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        document.print(&writer);
    }
    if (QFileInfo(partial).size() == 0) {
        std::fprintf(stderr, "qs_makedocs: %s could not be written\n", qPrintable(target));
        QFile::remove(partial);
        return false;
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        std::fprintf(stderr, "qs_makedocs: %s could not be put in place\n", qPrintable(target));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // The documents are drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool ok = argc > 1;
    for (int i = 1; i < argc; ++i) {
        const QString pair = QString::fromLocal8Bit(argv[i]);
        const auto parts = pair.split('=');
        if (parts.size() != 2) {
            std::fprintf(stderr, "qs_makedocs: %s is not SOURCE=OUTPUT\n", argv[i]);
            ok = false;
            continue;
        }
        ok = WriteDocument(parts[0], parts[1]) && ok;
    }
    return ok ? 0 : 1;
}
