#pragma once

#include <QImage>
#include <QRect>

#include <filesystem>
#include <string>

namespace qs::test {

// The build tree, laid out as an installation (bin/ beside fonts/, documentation/, ...).
[[nodiscard]] std::filesystem::path BuildFolder();
// Where widget tests keep pictures for a person to look at: the build folder's shown/.
[[nodiscard]] std::filesystem::path ShownPicture(const std::string& name);
// The music fonts the build made.
[[nodiscard]] std::filesystem::path FontsFolder();
// Pixels of the area that are not the given colour.
[[nodiscard]] int PixelsOtherThan(const QImage& image, const QRect& area, QRgb colour);

} // namespace qs::test
