#include "platform/qt/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform::qt {
namespace {

const QMimeData* CurrentData()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->mimeData() : nullptr;
}

} // namespace

bool QtClipboard::SetData(const std::vector<ClipboardItem>& items)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return false;
    auto* data = new QMimeData; // the clipboard takes it over
    for (const auto& item : items)
        data->setData(QString::fromStdString(item.mimeType), QByteArray(reinterpret_cast<const char*>(item.data.data()),
                                                                        static_cast<qsizetype>(item.data.size())));
    clipboard->setMimeData(data);
    return true;
}

bool QtClipboard::HasFormat(const std::string& mimeType) const
{
    const QMimeData* data = CurrentData();
    return data != nullptr && data->hasFormat(QString::fromStdString(mimeType));
}

ClipboardData QtClipboard::ReadData(const std::string& mimeType, std::size_t largest) const
{
    const QMimeData* data = CurrentData();
    const QString type = QString::fromStdString(mimeType);
    if (data == nullptr || !data->hasFormat(type)) return {};
    // The program's own data is shared here, not copied; Qt gives another
    // program's only whole, and this scope lets go of it when it is too long.
    const QByteArray bytes = data->data(type);
    ClipboardData read{std::nullopt, static_cast<std::size_t>(bytes.size())};
    if (read.size <= largest) read.bytes.emplace(bytes.begin(), bytes.end());
    return read;
}

} // namespace platform::qt
