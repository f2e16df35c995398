#include "platform/qt/qtuserinteraction.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include "platform/qt/messageboxicon.h"

namespace platform::qt {
namespace {

QMessageBox::StandardButtons ToQButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

Answer FromQButton(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Abort:
        return Answer::Abort;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Ignore:
        return Answer::Ignore;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QtUserInteraction::QtUserInteraction(OwnerFinder owner) : m_owner(std::move(owner)) {}

QWidget* QtUserInteraction::Owner() const
{
    // While a dialog runs, what it shows belongs over it: every other window,
    // the main window too, waits for the dialog.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return m_owner ? m_owner() : QApplication::activeWindow();
}

void QtUserInteraction::RegisterDialog(int dialogId, DialogRunner runner) { m_dialogs[dialogId] = std::move(runner); }

Answer QtUserInteraction::MessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                                     MessageIcon icon)
{
    QMessageBox box(MessageBoxIcon(icon), ToQString(caption), ToQString(text), ToQButtons(buttons), Owner());
    const int chosen = box.exec();
    // A box closed without a choice: Ok when that is its only button, else Cancel.
    if (chosen == QMessageBox::NoButton || chosen == QMessageBox::Escape)
        return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    return FromQButton(chosen);
}

bool QtUserInteraction::Question(const std::string& caption, const std::string& text)
{
    return MessageBox(caption, text, MessageButtons::YesNo, MessageIcon::Question) == Answer::Yes;
}

QStringList QtUserInteraction::NameFilters(const std::vector<FileFilter>& filters)
{
    QStringList result;
    for (const auto& filter : filters) {
        QString patterns = ToQString(filter.pattern);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(ToQString(filter.description), patterns);
    }
    return result;
}

void QtUserInteraction::ShowNameFilters(QFileDialog& dialog, const std::vector<FileFilter>& filters)
{
    if (filters.empty()) return;
    // The chooser still filters by the patterns given beside the labels.
    const bool labelsNamePatterns =
        std::ranges::all_of(filters, [](const FileFilter& filter) { return filter.description.ends_with(')'); });
    dialog.setOption(QFileDialog::HideNameFilterDetails, labelsNamePatterns);
    dialog.setNameFilters(NameFilters(filters));
}

std::string QtUserInteraction::ExtensionOf(const FileFilter& filter)
{
    const std::string first = filter.pattern.substr(0, filter.pattern.find(';'));
    if (!first.starts_with("*.")) return {};
    const std::string extension = first.substr(2);
    if (extension.empty() || extension.find_first_of("*?[") != std::string::npos) return {};
    return extension;
}

std::optional<std::size_t> QtUserInteraction::ChosenType(const QFileDialog& dialog, const FileRequest& request)
{
    // The chooser names the type chosen by its whole filter or, where it
    // hides the patterns, by its label alone.
    const QString chosen = dialog.selectedNameFilter();
    const QStringList whole = NameFilters(request.filters);
    for (std::size_t i = 0; i < request.filters.size(); ++i) {
        if (chosen == whole.at(static_cast<qsizetype>(i)) || chosen == ToQString(request.filters[i].description))
            return i;
    }
    return std::nullopt;
}

std::string QtUserInteraction::ChosenExtension(const QFileDialog& dialog, const FileRequest& request)
{
    const auto type = ChosenType(dialog, request);
    if (!type) return request.defaultExtension;
    const std::string extension = ExtensionOf(request.filters[*type]);
    return extension.empty() ? request.defaultExtension : extension;
}

void QtUserInteraction::FollowChosenType(QFileDialog& dialog, const FileRequest& request)
{
    const auto follow = [&request, &dialog] { dialog.setDefaultSuffix(ToQString(ChosenExtension(dialog, request))); };
    follow();
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
}

std::filesystem::path QtUserInteraction::NameOfChosenType(QFileDialog& dialog, const FileRequest& request)
{
    // A desktop's own chooser may tell the type chosen only as it closes,
    // after the suffix that followed the choice was last set: the name is
    // taken as typed and the extension added here, whichever chooser ran.
    dialog.setDefaultSuffix({});
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return {};
    std::filesystem::path path(chosen.front().toStdString());
    const std::string extension = ChosenExtension(dialog, request);
    if (!path.has_extension() && path.has_filename() && !extension.empty()) path += "." + extension;
    return path;
}

std::filesystem::path QtUserInteraction::ChooseFile(const FileRequest& request, bool save, std::size_t& type)
{
    QFileDialog dialog(Owner(), ToQString(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The question about replacing a file is asked here, about the name the
    // extension makes: a desktop's chooser asks about the name as typed.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
    ShowNameFilters(dialog, request.filters);
    if (type < request.filters.size())
        dialog.selectNameFilter(NameFilters(request.filters).at(static_cast<qsizetype>(type)));
    FollowChosenType(dialog, request);
    if (!request.defaultPath.empty()) {
        const auto folder =
            request.defaultPath.has_parent_path() ? request.defaultPath.parent_path() : std::filesystem::path(".");
        dialog.setDirectory(ToQString(folder.string()));
        dialog.selectFile(ToQString(request.defaultPath.filename().string()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    type = ChosenType(dialog, request).value_or(type);
    if (!save) return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    return NameOfChosenType(dialog, request);
}

bool QtUserInteraction::MayReplace(const std::filesystem::path& path, const std::string& caption)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    return MessageBox(caption, path.string() + " already exists.\nDo you want to replace it?", MessageButtons::YesNo,
                      MessageIcon::Warning) == Answer::Yes;
}

std::filesystem::path QtUserInteraction::ChooseOpenFile(const FileRequest& request)
{
    std::size_t first = 0;
    return ChooseFile(request, false, first);
}

std::filesystem::path QtUserInteraction::ChooseSaveFile(const FileRequest& request)
{
    FileRequest asked = request;
    std::size_t type = 0;
    for (;;) {
        auto chosen = ChooseFile(asked, true, type);
        if (chosen.empty() || MayReplace(chosen, request.title)) return chosen;
        // Refused: the chooser opens again on the name and on the type
        // chosen, so that another name typed bare gets that type's extension.
        asked.defaultPath = std::move(chosen);
    }
}

Answer QtUserInteraction::RunDialog(int dialogId, std::any record)
{
    const auto it = m_dialogs.find(dialogId);
    if (it == m_dialogs.end()) return Answer::Cancel;
    return it->second(Owner(), record);
}

void QtUserInteraction::OpenDocument(const std::filesystem::path& path, std::function<void()> failed)
{
    // The desktop's opener is waited for, not only started: an opener that
    // finds no viewer ends with a failure, and the user must hear of it.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        failed();
        return;
    }
    // Owned by the application, so that an opener still running at exit is ended with it.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0) failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        failed();
        process->deleteLater();
    });
    process->start(opener, {QString::fromStdString(path.string())});
}

} // namespace platform::qt
