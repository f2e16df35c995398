#pragma once

namespace qs {

// Set by the Clear command while it removes a selection too large to redraw
// object by object; the page is rebuilt once when it is done. While it is
// set, objects that lose their beam send no refresh notice of their own.
// Read and written on the user-interface thread only.
inline bool BulkClearInProgress = false;

} // namespace qs
