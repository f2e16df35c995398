#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <iosfwd>

namespace qs {

// The deepest nesting of sections a configuration is read with. The program
// itself writes four levels at most ("Layout.Ruler.BottomRight.x"); a file
// nested far deeper is no configuration of ours, and its save at exit would
// write indentation growing with the square of its depth.
inline constexpr int kMaxInfoLevels = 8;

// Reads INFO text into the tree as Boost.PropertyTree reads it, with two
// refusals, both raised as boost::property_tree::info_parser_error: an
// #include directive (the configuration is one file, and an included name
// could be a pipe or a device that start-up would wait on or read for ever),
// and sections nested deeper than kMaxInfoLevels. On any error the tree is left
// as it was.
void ReadInfoText(std::istream& in, boost::property_tree::ptree& tree);

// Writes the tree as INFO text that ReadInfoText reads back as the same tree:
// a key or value is quoted whenever the reader would not take it whole as a
// bare word, and escaped as the reader expands escapes.
void WriteInfoText(std::ostream& out, const boost::property_tree::ptree& tree, char indentChar, unsigned indentCount);

} // namespace qs
