#pragma once

namespace qs::dlg {

// Where a confirmed Go To leads: a page, or a bar counted from 1.
struct GotoTarget {
    bool isPage{true};
    int number{1};

    friend bool operator==(const GotoTarget&, const GotoTarget&) = default;
};

} // namespace qs::dlg
