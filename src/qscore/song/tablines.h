#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "common/error.h"
#include "qscore/context/guitartabdefinition.h"

// The guitar-tab list, from the lines of its file to chord definitions. A read
// error of the file passes through both steps unchanged.
namespace qs {

using TabLines = std::expected<std::vector<std::string>, Error>;
using TabDefinitions = std::expected<std::vector<std::shared_ptr<GuitarTabDefinition>>, Error>;

// The lines without blank lines and ";" comments, each block (from a line
// starting with "[") shifted left by the column of its grid rows (the last line
// starting with the string line 0xB3; a block without one keeps the column of
// the block before), and trimmed at the end.
TabLines CleanTabLines(const TabLines& lines);

// The chords of the cleaned lines, in file order. A block is a "[name]" line,
// a title line, a string-marker line starting with "*", ".", "o" or "x", the
// grid's top line (starting with the box corner 0xD5) and the grid rows; a
// block whose top line never comes makes no chord.
TabDefinitions ParseTabDefinitions(const TabLines& lines);

} // namespace qs
