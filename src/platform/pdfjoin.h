#pragma once

#include <expected>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A PDF written by Qt's engine holding some of a document's pages, in its own order.
struct PdfPart {
    std::string bytes;
    std::vector<int> pages; // the document's page index (from 0) of each of its pages, in order
};

// One PDF of every part's pages in document order; an error text when a part is not
// a PDF of the shape Qt writes or the page indexes do not run 0..n-1 once each.
//
// The parts are written apart (on several threads), so each holds its own
// copy of the fonts its pages use; the joined file keeps them all, renamed so
// that no two subsets share a name, and the document information of the first.
std::expected<std::string, std::string> JoinPdfParts(std::span<const PdfPart> parts);
// The same written to a file as it goes, for a big document: every part is
// read before anything is written, but a part found damaged later leaves
// the file partly written (the caller writes to a temporary file).
std::expected<void, std::string> JoinPdfParts(std::span<const PdfPart> parts, std::ostream& file);

} // namespace platform
