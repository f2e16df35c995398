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

std::optional<std::vector<std::uint8_t>> QtClipboard::GetData(const std::string& mimeType) const
{
    const QMimeData* data = CurrentData();
    const QString type = QString::fromStdString(mimeType);
    if (data == nullptr || !data->hasFormat(type)) return std::nullopt;
    const QByteArray bytes = data->data(type);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace platform::qt
