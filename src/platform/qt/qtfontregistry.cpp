#include "platform/qt/qtfontregistry.h"

#include <QFontDatabase>
#include <QStringList>

#include <fmt/format.h>

namespace platform::qt {

std::expected<int, qs::Error> QtFontRegistry::AddPrivateFont(const std::filesystem::path& file)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file.string()));
    if (id < 0) return qs::ErrorResult(fmt::format("Unable to register the font file {}", file.string()));
    m_ids.insert(id);
    return id;
}

bool QtFontRegistry::RemovePrivateFont(int id)
{
    if (m_ids.erase(id) == 0) return false;
    return QFontDatabase::removeApplicationFont(id);
}

bool QtFontRegistry::HasFamily(const std::string& family) const
{
    // Only a family of that very name counts, from the families the program
    // registered and those installed on the system.
    return QFontDatabase::families().contains(QString::fromStdString(family), Qt::CaseInsensitive);
}

} // namespace platform::qt
