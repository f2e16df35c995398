#pragma once

#include <QImage>
#include <QRect>

class QWidget;

#include <filesystem>
#include <string>

namespace qs::test {

// The build tree, laid out as an installation (bin/ beside fonts/, documentation/, ...).
[[nodiscard]] std::filesystem::path BuildFolder();
// Where widget tests keep pictures for a person to look at: the build folder's shown/.
[[nodiscard]] std::filesystem::path ShownPicture(const std::string& name);
// The music fonts the build made.
[[nodiscard]] std::filesystem::path FontsFolder();
// Shows the window and makes it the active one, so that the focus moves
// between its fields as when a user moves it; false when it did not become active.
[[nodiscard]] bool ShowActive(QWidget& window);
// Pixels of the area that are not the given colour.
[[nodiscard]] int PixelsOtherThan(const QImage& image, const QRect& area, QRgb colour);
// The smallest rectangle holding every pixel in which two images of one size
// differ; empty when they are the same.
[[nodiscard]] QRect ChangedArea(const QImage& before, const QImage& after);

} // namespace qs::test
