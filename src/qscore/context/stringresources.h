#pragma once

namespace qs {

// Handle through which callers reach the program's string table; it carries
// no language or state of its own.
class StringResources {};

} // namespace qs
