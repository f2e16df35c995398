#include "qscore/context/infotext.h"

#include <boost/property_tree/info_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace qs {

namespace pt = boost::property_tree;

namespace {

// The blanks the INFO reader skips: ASCII white space only.
bool IsInfoSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The reader takes a line whose first non-blank is '#' as a directive and
// opens the file an #include names while it reads; so the lines are looked
// at first, split as the reader splits them.
void RefuseIncludes(std::string_view text)
{
    unsigned long lineNumber = 0;
    while (true) {
        ++lineNumber;
        const auto end = text.find('\n');
        const auto line = text.substr(0, end);
        std::size_t i = 0;
        while (i < line.size() && IsInfoSpace(line[i])) ++i;
        if (i < line.size() && line[i] == '#') {
            ++i;
            while (i < line.size() && IsInfoSpace(line[i])) ++i;
            std::size_t wordEnd = i;
            while (wordEnd < line.size() && !IsInfoSpace(line[wordEnd]) && line[wordEnd] != ';' &&
                   line[wordEnd] != '\0') {
                ++wordEnd;
            }
            if (line.substr(i, wordEnd - i) == "include") {
                throw pt::info_parser_error("#include is not allowed in the configuration", "", lineNumber);
            }
        }
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

bool DeeperThan(const pt::ptree& tree, int levels)
{
    std::vector<std::pair<const pt::ptree*, int>> pending{{&tree, 0}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        for (const auto& child : *node) {
            if (level + 1 > levels) return true;
            pending.emplace_back(&child.second, level + 1);
        }
    }
    return false;
}

// A tree's own destruction recurses once per level; a refused file may nest
// far deeper than the stack allows, so such a tree is taken apart one node at
// a time.
class FlatTeardown {
public:
    explicit FlatTeardown(pt::ptree& tree) : m_tree(tree) {}
    ~FlatTeardown()
    {
        std::vector<std::unique_ptr<pt::ptree>> pending;
        pending.push_back(std::make_unique<pt::ptree>());
        pending.back()->swap(m_tree);
        while (!pending.empty()) {
            const auto node = std::move(pending.back());
            pending.pop_back();
            for (auto& child : *node) {
                pending.push_back(std::make_unique<pt::ptree>());
                pending.back()->swap(child.second);
            }
        }
    }
    FlatTeardown(const FlatTeardown&) = delete;
    FlatTeardown& operator=(const FlatTeardown&) = delete;

private:
    pt::ptree& m_tree;
};

// The escapes the reader expands, for every character that has one.
std::string Escaped(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\0':
            result += "\\0";
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
            result += "\\\"";
            break;
        case '\\':
            result += "\\\\";
            break;
        default:
            result += c;
        }
    }
    return result;
}

// A bare word ends at a blank or ';', a brace or a quote starts something
// else, a '#' that begins a line is a directive, and a backslash right after a
// quoted key continues it on the next line: such a text, and the empty text,
// is written in quotes.
std::string Written(const std::string& text)
{
    auto escaped = Escaped(text);
    if (escaped.empty() || escaped.front() == '#' || escaped.front() == '\\' ||
        escaped.find_first_of(" {};\"") != std::string::npos) {
        return fmt::format("\"{}\"", escaped);
    }
    return escaped;
}

struct Indent {
    char character;
    unsigned count;
};

void WriteIndent(std::ostream& out, int level, Indent indent)
{
    out << std::string(static_cast<std::size_t>(level) * indent.count, indent.character);
}

// The layout of the library's own writer, so that a saved file looks as it did:
// a value after its key, a section's keys in braces on lines of their own.
void WriteNode(std::ostream& out, const pt::ptree& node, int level, Indent indent)
{
    if (level >= 0) {
        if (!node.data().empty()) {
            out << ' ' << Written(node.data()) << '\n';
        } else if (node.empty()) {
            out << " \"\"\n";
        } else {
            out << '\n';
        }
    }
    if (node.empty()) return;
    if (level >= 0) {
        WriteIndent(out, level, indent);
        out << "{\n";
    }
    for (const auto& [key, child] : node) {
        WriteIndent(out, level + 1, indent);
        out << Written(key);
        WriteNode(out, child, level + 1, indent);
    }
    if (level >= 0) {
        WriteIndent(out, level, indent);
        out << "}\n";
    }
}

} // namespace

void ReadInfoText(std::istream& in, pt::ptree& tree)
{
    // A stream that is not good reads as an empty file, as with the library's reader.
    std::string text;
    if (in.good()) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    RefuseIncludes(text);

    pt::ptree fresh;
    const FlatTeardown teardown(fresh);
    std::istringstream stream(text);
    pt::info_parser::read_info_internal(stream, fresh, std::string(), 0);
    if (DeeperThan(fresh, kMaxInfoLevels)) {
        throw pt::info_parser_error(fmt::format("sections nested deeper than {} levels", kMaxInfoLevels), "", 0);
    }
    tree.swap(fresh);
}

void WriteInfoText(std::ostream& out, const pt::ptree& tree, char indentChar, unsigned indentCount)
{
    WriteNode(out, tree, -1, {indentChar, indentCount});
}

} // namespace qs
