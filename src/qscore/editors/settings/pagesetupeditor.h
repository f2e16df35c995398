#pragma once

#include <expected>
#include <optional>
#include <string>

#include "common/geom/size.h"
#include "qscore/context/ipagesize.h"
#include "qscore/editors/settings/pagesetupargs.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IPageGeometry;
} // namespace qs

namespace qs::dlg {

inline constexpr const char* kCustomPaper = "Custom";
inline constexpr int kLandscape = 1;

// The name of the standard paper of this size, upright or turned, or within a
// millimetre of it as a song file gives it back; "Custom" when none is.
[[nodiscard]] std::string PaperNameOf(geom::Size<int> size);
// The standard paper's size in the orientation; none for "Custom" or an unknown name.
[[nodiscard]] std::optional<geom::Size<int>> PaperSizeOf(const std::string& name, int orientation);

// The paper and margins the song takes.
struct PageSetupEdit {
    geom::Size<int> paper;
    IPageSize::Margins margins;
};

[[nodiscard]] PageSetupArgs FillPageSetupArgs(const IPageSize& page, const IPageGeometry& geometry);
// Each length the user left as it was shown keeps the page's own value; a
// paper with no room inside its margins is refused with the reason. The
// lengths are taken as the song file keeps them, in whole millimetres, and a
// paper within a millimetre of a standard one as that paper.
[[nodiscard]] std::expected<PageSetupEdit, std::string>
ConvertPageSetupArgs(const PageSetupArgs& args, const PageSetupArgs& filled, const IPageSize& page);
// Runs Page Setup on the song's paper; true when OK was pressed.
bool RunPageSetup(IPageSize& page, const IPageGeometry& geometry, platform::IUserInteraction& ui);

} // namespace qs::dlg
