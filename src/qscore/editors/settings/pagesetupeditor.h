#pragma once

#include <expected>
#include <optional>
#include <span>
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

// A paper of a standard size, upright, in page units (fiftieths of a millimetre).
struct StandardPaper {
    const char* name;
    geom::Size<int> size;
};

[[nodiscard]] std::span<const StandardPaper> StandardPapers();
// The name of the standard paper of this size, upright or turned; "Custom" when none has it.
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
// paper with no room inside its margins is refused with the reason.
[[nodiscard]] std::expected<PageSetupEdit, std::string>
ConvertPageSetupArgs(const PageSetupArgs& args, const PageSetupArgs& filled, const IPageSize& page);
// Runs Page Setup on the song's paper; true when OK was pressed.
bool RunPageSetup(IPageSize& page, const IPageGeometry& geometry, platform::IUserInteraction& ui);

} // namespace qs::dlg
