#pragma once

#include <expected>
#include <functional>

#include "common/error.h"
#include "platform/dc.h"

class QPrinter;

namespace platform::qt {

// Draws a document's pages on the device context given, calling newPage
// between two pages; false when a page could not be drawn or started.
using DrawPages = std::function<bool(Dc& dc, const std::function<bool()>& newPage)>;

// Prints a document on the printer as it is set up. A PDF file is written
// whole or not at all: beside it, then renamed over it. On a machine with
// more than one thread its pages are written on several (ParallelPdf), on
// one they go into the file as they come. A printer takes the pages on its
// own device context as they come.
std::expected<void, qs::Error> PrintPages(QPrinter& printer, const DrawPages& draw);

} // namespace platform::qt
