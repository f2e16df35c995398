/*
 * Joins several PDF files into one without interpreting their pages: objects are copied whole, and
 * only the references and font subset tags in their heads change. JoinPdfParts first parses every
 * part through its cross-reference table. A Joiner then copies the parts in turn, gives their
 * objects fresh numbers and notes each offset, and at the end writes a new catalogue, page tree
 * and table. TakeKids must follow each AddPart, so that the pages can be matched to that part, and
 * Finish comes last. The parsed parts are views into the parts' bytes, which must stay alive
 * throughout.
 */
#include "platform/pdfjoin.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <fmt/format.h>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

namespace platform {
namespace {

using Failure = std::unexpected<std::string>;

// The joined file's own objects; every part's others follow them.
constexpr int kInfoObject = 1;
constexpr int kCatalogObject = 2;
constexpr int kPagesObject = 3;
constexpr int kFirstPartObject = 4;

// An object of a part as it lies in the file, from "N 0 obj" to the next
// object. Only the head (the dictionary, up to the stream data) is read
// and renumbered; the stream data is copied as it stands.
struct PartObject {
    int number{};
    std::string_view text;
    // Counted from the start of text, not of the file; equal to the text's length when there is no
    // stream.
    std::size_t headEnd{};
};

// What joining needs to know of one part. The header and the object texts are views into the file
// given to ParsePart; all numbers are the part's own, before renumbering.
struct ParsedPart {
    std::string_view header;         // the version line and the binary comment after it
    std::vector<PartObject> objects; // in file order
    // 0 when the part names no document information.
    int info{};
    int root{};
    int pages{};
    std::vector<int> kids;
    int largestNumber{};
};

// Tells where a PDF token can begin or end, so that the digits in a name such as /F12 are not
// taken for a number.
bool IsDelimiterOrSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0' || c == '/' || c == '[' ||
           c == ']' || c == '<' || c == '>' || c == '(' || c == ')' || c == '{' || c == '}' || c == '%';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips leading blanks and line ends, then reads a number and leaves `at` just past its last
// digit, so calls can follow one another: on "12 0 R" two calls give 12 and 0 and stop before the
// blank in front of R. On failure `at` has moved past the blanks only.
std::optional<long long> ReadNumber(std::string_view text, std::size_t& at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r')) ++at;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc{}) return std::nullopt;
    at = static_cast<std::size_t>(end - text.data());
    return value;
}

// The object number of "N 0 R" right after `key` in a dictionary's text.
std::optional<int> ReferenceAfter(std::string_view text, std::string_view key)
{
    const std::size_t found = text.find(key);
    if (found == std::string_view::npos) return std::nullopt;
    std::size_t at = found + key.size();
    const auto number = ReadNumber(text, at);
    const auto generation = ReadNumber(text, at);
    while (at < text.size() && text[at] == ' ') ++at;
    // Failed reads are judged here together. The generation must be 0, as objects are looked up
    // and rewritten as "N 0 obj".
    if (!number || !generation || *generation != 0 || at >= text.size() || text[at] != 'R') return std::nullopt;
    return static_cast<int>(*number);
}

// Where the stream data of an object begins (just past the "stream" line),
// or the object's end when it has none.
std::size_t HeadEnd(std::string_view object)
{
    std::size_t from = 0;
    // Dictionaries nest, so a closing ">>" ends the head only when "stream" follows it; otherwise
    // the search goes on with the next one.
    while ((from = object.find(">>", from)) != std::string_view::npos) {
        from += 2;
        std::size_t at = from;
        while (at < object.size() && (object[at] == ' ' || object[at] == '\n' || object[at] == '\r')) ++at;
        if (object.substr(at, 6) == "stream") {
            at += 6;
            if (object.substr(at, 2) == "\r\n") return at + 2;
            if (object.substr(at, 1) == "\n") return at + 1;
        }
    }
    return object.size();
}

// The cross-reference table: each object's offset, by number.
std::expected<std::vector<std::pair<int, std::size_t>>, std::string> ReadXref(std::string_view file, std::size_t xref)
{
    std::vector<std::pair<int, std::size_t>> offsets;
    std::size_t at = xref + 4;
    while (true) {
        while (at < file.size() && (file[at] == '\n' || file[at] == '\r' || file[at] == ' ')) ++at;
        if (file.substr(at, 7) == "trailer") return offsets;
        // Each section starts with its first object number and its count: "4 3" announces entries
        // for objects 4, 5 and 6. Several sections may follow one another until the trailer.
        const auto first = ReadNumber(file, at);
        const auto count = ReadNumber(file, at);
        if (!first || !count || *first < 0 || *count < 0) return Failure("its cross-reference table is damaged");
        while (at < file.size() && file[at] != '\n') ++at;
        ++at;
        for (long long i = 0; i < *count; ++i) {
            // Entries are twenty bytes: offset, generation, kind and the line end.
            if (at + 20 > file.size()) return Failure("its cross-reference table is cut short");
            const std::string_view entry = file.substr(at, 20);
            at += 20;
            // Ten digits, a blank, five digits and a blank come before the kind, which puts it at
            // index 17. Free entries are marked f and have no object to copy.
            if (entry[17] != 'n') continue;
            std::size_t digits = 0;
            const auto offset = ReadNumber(entry, digits);
            if (!offset || *offset < 0 || static_cast<std::size_t>(*offset) >= file.size()) {
                return Failure("its cross-reference table points outside the file");
            }
            offsets.emplace_back(static_cast<int>(*first + i), static_cast<std::size_t>(*offset));
        }
    }
}

// Reads the references between the brackets after /Kids, in page order. An empty list is valid
// here; the caller compares the count with the pages it expects.
std::expected<std::vector<int>, std::string> ReadKids(std::string_view pages)
{
    const std::size_t kids = pages.find("/Kids");
    const std::size_t open = kids == std::string_view::npos ? kids : pages.find('[', kids);
    const std::size_t close = open == std::string_view::npos ? open : pages.find(']', open);
    if (close == std::string_view::npos) return Failure("its page tree has no list of pages");
    std::vector<int> numbers;
    std::size_t at = open + 1;
    while (true) {
        while (at < close && (pages[at] == ' ' || pages[at] == '\n' || pages[at] == '\r')) ++at;
        if (at >= close) return numbers;
        const auto number = ReadNumber(pages, at);
        const auto generation = ReadNumber(pages, at);
        while (at < close && pages[at] == ' ') ++at;
        if (!number || !generation || at >= close || pages[at] != 'R') return Failure("its list of pages is damaged");
        ++at;
        numbers.push_back(static_cast<int>(*number));
    }
}

const PartObject* FindObject(const ParsedPart& part, int number)
{
    const auto found = std::ranges::find(part.objects, number, &PartObject::number);
    return found == part.objects.end() ? nullptr : &*found;
}

// Works from the end of the file backwards: startxref leads to the table, the table to the
// objects, and the trailer through the catalogue to the page tree and its kids. An error text is a
// clause that the caller puts after the part's number.
std::expected<ParsedPart, std::string> ParsePart(std::string_view file)
{
    ParsedPart part;
    if (!file.starts_with("%PDF-")) return Failure("it is not a PDF");
    const std::size_t versionEnd = file.find('\n');
    const std::size_t commentEnd = versionEnd == std::string_view::npos ? versionEnd : file.find('\n', versionEnd + 1);
    if (commentEnd == std::string_view::npos) return Failure("it is cut short");
    // The second line belongs to the header only when it is a comment; otherwise it may already be
    // an object.
    part.header = file.substr(0, file[versionEnd + 1] == '%' ? commentEnd + 1 : versionEnd + 1);

    // The last one counts, since the same word could also occur earlier, inside stream data.
    const std::size_t startxref = file.rfind("startxref");
    if (startxref == std::string_view::npos) return Failure("it has no cross-reference table");
    std::size_t at = startxref + 9;
    const auto xref = ReadNumber(file, at);
    if (!xref || *xref < 0 || static_cast<std::size_t>(*xref) >= startxref ||
        file.substr(static_cast<std::size_t>(*xref), 4) != "xref") {
        return Failure("its cross-reference table is not where it says");
    }
    auto offsets = ReadXref(file, static_cast<std::size_t>(*xref));
    if (!offsets) return Failure(offsets.error());
    // The table runs by number, but an object's end is found from the one that follows it in the
    // file. With objects at 15, 300 and 120, sorting gives the ranges 15 to 120, 120 to 300, and
    // 300 to the table.
    std::ranges::sort(*offsets, {}, &std::pair<int, std::size_t>::second);
    for (std::size_t i = 0; i < offsets->size(); ++i) {
        const auto [number, offset] = (*offsets)[i];
        const std::size_t end = i + 1 < offsets->size() ? (*offsets)[i + 1].second : static_cast<std::size_t>(*xref);
        const std::string_view text = file.substr(offset, end - offset);
        // Confirms that table and file agree before the text is trusted as this object; Write
        // relies on this beginning when it skips past "obj".
        if (!text.starts_with(fmt::format("{} 0 obj", number))) {
            return Failure(fmt::format("object {} is not where the table says", number));
        }
        part.objects.push_back({number, text, HeadEnd(text)});
        part.largestNumber = std::max(part.largestNumber, number);
    }

    const std::string_view trailer = file.substr(startxref - std::min<std::size_t>(startxref, 256));
    const auto root = ReferenceAfter(trailer.substr(trailer.rfind("trailer")), "/Root");
    if (!root) return Failure("it names no catalogue");
    part.root = *root;
    part.info = ReferenceAfter(trailer.substr(trailer.rfind("trailer")), "/Info").value_or(0);
    const PartObject* catalog = FindObject(part, part.root);
    const auto pages = catalog ? ReferenceAfter(catalog->text.substr(0, catalog->headEnd), "/Pages") : std::nullopt;
    const PartObject* tree = pages ? FindObject(part, *pages) : nullptr;
    if (!tree) return Failure("it has no page tree");
    part.pages = *pages;
    auto kids = ReadKids(tree->text.substr(0, tree->headEnd));
    if (!kids) return Failure(kids.error());
    part.kids = std::move(*kids);
    return part;
}

// Six capital letters, different for every number below 26 to the sixth.
std::string SubsetTag(int number)
{
    // Counts in base 26 from the right, with A as zero: 0 gives AAAAAA, 1 gives AAAAAB and 27
    // gives AAAABB.
    std::string tag(6, 'A');
    for (auto letter = tag.rbegin(); letter != tag.rend() && number > 0; ++letter, number /= 26) {
        *letter = static_cast<char>('A' + number % 26);
    }
    return tag;
}

// Writes the joined file from front to back. Object numbers and subset tags run on over all parts,
// while the maps from old to new are started afresh for each part. Offsets count from the first
// byte written here, so the stream has to stand at the start of the file.
class Joiner {
public:
    Joiner(std::ostream& file, std::string_view header) : m_file(file)
    {
        m_out.reserve(2 * kFlushAt);
        m_out += header;
    }

    // Works in two passes: all new numbers are settled before any object is copied, because an
    // object may refer to one that lies after it. If a first part holds objects 1 to 5 with page
    // tree 1, information 4 and catalogue 5, its objects 2 and 3 become 4 and 5, and the next part
    // goes on from 6.
    std::expected<void, std::string> AddPart(const ParsedPart& part, std::size_t index)
    {
        // The part's own objects take the next numbers; its catalogue and
        // page tree give way to the joined file's, and only the first part's
        // document information is kept.
        m_numbers.assign(static_cast<std::size_t>(part.largestNumber) + 1, 0);
        m_tags.clear();
        for (const PartObject& object : part.objects) {
            if (object.number == part.root) {
                m_numbers[static_cast<std::size_t>(object.number)] = kCatalogObject;
            } else if (object.number == part.pages) {
                m_numbers[static_cast<std::size_t>(object.number)] = kPagesObject;
            } else if (object.number == part.info) {
                // -1 means dropped, and 0 that the part has no such object; a reference to either
                // makes the copy fail.
                m_numbers[static_cast<std::size_t>(object.number)] = index == 0 ? kInfoObject : -1;
            } else {
                m_numbers[static_cast<std::size_t>(object.number)] = m_next++;
            }
        }
        for (const PartObject& object : part.objects) {
            const int number = m_numbers[static_cast<std::size_t>(object.number)];
            // Finish writes one catalogue and one page tree for the whole file. The old numbers
            // still map to them, so a page's reference to its parent leads to the joined tree.
            if (number == kCatalogObject || number == kPagesObject || number < 0) continue;
            if (auto written = Write(object, number); !written) return written;
        }
        for (const int kid : part.kids) {
            if (kid < 0 || kid > part.largestNumber || m_numbers[static_cast<std::size_t>(kid)] <= 0) {
                return Failure("its list of pages names a missing page");
            }
            m_partKids.push_back(m_numbers[static_cast<std::size_t>(kid)]);
        }
        return {};
    }

    // Takes the pages added so far, in the order the parts listed them.
    std::vector<int> TakeKids() { return std::exchange(m_partKids, {}); }

    // Writes the objects that all parts share, then the table and trailer. kids holds the new page
    // object numbers in their final order. Nothing may be added afterwards, as the table must list
    // every object.
    void Finish(const std::vector<int>& kids)
    {
        // The first part may have had no information to keep, yet the trailer names this object.
        // Offset 0 means not written, since the header always comes before any object.
        if (m_offsets.size() <= kInfoObject || m_offsets[kInfoObject] == 0) {
            Begin(kInfoObject);
            m_out += "<<\n>>\nendobj\n";
        }
        Begin(kCatalogObject);
        m_out += fmt::format("<<\n/Type /Catalog\n/Pages {} 0 R\n>>\nendobj\n", kPagesObject);
        Begin(kPagesObject);
        m_out += "<<\n/Type /Pages\n/Kids \n[\n";
        for (const int kid : kids) m_out += fmt::format("{} 0 R\n", kid);
        m_out += fmt::format("]\n/Count {}\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\nendobj\n", kids.size());

        const std::size_t xref = Position();
        const int size = m_next;
        // Gives the table exactly one slot for each number below m_next, the count that the
        // section line and /Size state.
        m_offsets.resize(static_cast<std::size_t>(size), 0);
        m_out += fmt::format("xref\n0 {}\n0000000000 65535 f \n", size);
        for (int number = 1; number < size; ++number) {
            // Readers find entries by their fixed length of twenty bytes: ten digits and the ten
            // characters after them, trailing blank included.
            m_out += fmt::format("{:010} 00000 n \n", m_offsets[static_cast<std::size_t>(number)]);
        }
        m_out += fmt::format("trailer\n<<\n/Size {}\n/Info {} 0 R\n/Root {} 0 R\n>>\nstartxref\n{}\n%%EOF\n", size,
                             kInfoObject, kCatalogObject, xref);
        Flush();
    }

private:
    // Notes the offset before the object's first byte is added, so it must be called right where
    // the object starts.
    void Begin(int number)
    {
        if (m_offsets.size() <= static_cast<std::size_t>(number))
            m_offsets.resize(static_cast<std::size_t>(number) + 1, 0);
        m_offsets[static_cast<std::size_t>(number)] = Position();
        m_out += fmt::format("{} 0 obj\n", number);
    }

    // Replaces the old "N 0 obj" line with the new number, copies the head with its references
    // changed and then the rest untouched. As the stream data keeps its length, a /Length in the
    // head stays right.
    std::expected<void, std::string> Write(const PartObject& object, int number)
    {
        const std::string_view head = object.text.substr(0, object.headEnd);
        std::size_t at = head.find("obj") + 3;
        while (at < head.size() && (head[at] == '\n' || head[at] == '\r' || head[at] == ' ')) ++at;
        Begin(number);
        if (auto copied = CopyRenumbered(head.substr(at)); !copied) return copied;
        // Page contents and fonts go to the file as they stand, not through the buffer.
        const std::string_view data = object.text.substr(object.headEnd);
        if (data.size() < kFlushAt) {
            m_out += data;
        } else {
            // The buffered bytes belong in front of this data, so they have to go out first.
            // m_written is then raised by hand, or all later offsets would be too small.
            Flush();
            m_file.write(data.data(), static_cast<std::streamsize>(data.size()));
            m_written += data.size();
        }
        if (m_out.size() >= kFlushAt) Flush();
        return {};
    }

    // The head with every reference "N 0 R" given its new number and every
    // font subset its own tag; strings are copied as they stand.
    std::expected<void, std::string> CopyRenumbered(std::string_view head)
    {
        std::size_t at = 0;
        while (at < head.size()) {
            const char c = head[at];
            // Text in parentheses may look like a reference, as in (see 12 0 R), and must not be
            // renumbered.
            if (c == '(') {
                const std::size_t end = StringEnd(head, at);
                m_out += head.substr(at, end - at);
                at = end;
            } else if (IsDigit(c) && (at == 0 || IsDelimiterOrSpace(head[at - 1]))) {
                at = CopyNumberOrReference(head, at);
                if (at == std::string_view::npos) return Failure("an object refers to one that is not in the file");
            } else if (c == '/' && IsSubsetName(head.substr(at))) {
                m_out += '/';
                m_out += TagFor(head.substr(at + 1, 6));
                // Steps over the slash and six letters; the plus sign and the rest of the name are
                // copied by the next rounds.
                at += 7;
            } else {
                // Copies up to the next place that may need a change.
                const std::size_t next = std::min(head.find_first_of("(/0123456789", at + 1), head.size());
                m_out += head.substr(at, next - at);
                at = next;
            }
        }
        return {};
    }

    // Copies the digits at `at`, or the whole reference with its new number, and returns where to
    // go on; npos means that the target is not in the joined file.
    std::size_t CopyNumberOrReference(std::string_view head, std::size_t at)
    {
        std::size_t end = at;
        while (end < head.size() && IsDigit(head[end])) ++end;
        const std::string_view digits = head.substr(at, end - at);
        // The character after R is checked too, so that "12 0 RG" remains a plain number.
        const bool reference =
            head.substr(end, 4) == " 0 R" && (end + 4 == head.size() || IsDelimiterOrSpace(head[end + 4]));
        if (!reference) {
            m_out += digits;
            return end;
        }
        int number = 0;
        // A number too large for an int leaves the 0 in place, which the next test turns away.
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (number <= 0 || static_cast<std::size_t>(number) >= m_numbers.size() ||
            m_numbers[static_cast<std::size_t>(number)] <= 0) {
            return std::string_view::npos;
        }
        m_out += std::to_string(m_numbers[static_cast<std::size_t>(number)]);
        m_out += " 0 R";
        return end + 4;
    }

    // Gives the same new tag for the same old one within a part, and a new one in each other part,
    // so two parts' subsets that share a tag stay distinct. The reference returned holds only
    // until the next tag is added.
    const std::string& TagFor(std::string_view original)
    {
        const auto found = std::ranges::find(m_tags, original, &std::pair<std::string, std::string>::first);
        if (found != m_tags.end()) return found->second;
        return m_tags.emplace_back(std::string(original), SubsetTag(m_subsets++)).second;
    }

    // A font subset's name begins with six capitals and a plus sign.
    static bool IsSubsetName(std::string_view name)
    {
        // The name still has its slash, so the six letters are at 1 to 6 and the plus sign at 7,
        // as in /ABCDEF+Name.
        if (name.size() < 8 || name[7] != '+') return false;
        return std::ranges::all_of(name.substr(1, 6), [](char c) { return c >= 'A' && c <= 'Z'; });
    }

    // Past the closing parenthesis of the string that opens at `at`.
    static std::size_t StringEnd(std::string_view head, std::size_t at)
    {
        int depth = 0;
        for (; at < head.size(); ++at) {
            // An escaped character is skipped, so "\)" does not close the string. Bare parentheses
            // may nest: (a(b)c) ends at the last one. An unclosed string runs to the end of the
            // head.
            if (head[at] == '\\') {
                ++at;
            } else if (head[at] == '(') {
                ++depth;
            } else if (head[at] == ')' && --depth == 0) {
                return at + 1;
            }
        }
        return head.size();
    }

    // Where the next byte goes in the file.
    [[nodiscard]] std::size_t Position() const { return m_written + m_out.size(); }

    void Flush()
    {
        m_file.write(m_out.data(), static_cast<std::streamsize>(m_out.size()));
        m_written += m_out.size();
        m_out.clear();
    }

    // Short pieces (heads, numbers) gather in a buffer that goes out whole.
    static constexpr std::size_t kFlushAt = 64 * 1024;
    std::ostream& m_file;
    // Bytes already handed to the stream; those still in m_out come on top of them in Position.
    std::size_t m_written{0};
    std::string m_out;
    // Indexed by new object number; 0 for one that is not written yet.
    std::vector<std::size_t> m_offsets;
    // Indexed by the current part's old object number, giving the new one.
    std::vector<int> m_numbers;
    std::vector<int> m_partKids;
    int m_next{kFirstPartObject};
    int m_subsets{0};
    // The part's subset tags and the ones they became: a font's descriptor
    // and its dictionaries keep naming it alike.
    std::vector<std::pair<std::string, std::string>> m_tags;
};

} // namespace

// Checks every part before the first byte goes to the stream, but a failure while copying can
// leave an unfinished file there. Each part's pages give the places, counted from 0, that its
// pages take in the joined file.
std::expected<void, std::string> JoinPdfParts(std::span<const PdfPart> parts, std::ostream& file)
{
    if (parts.empty()) return Failure("there are no pages to join");
    std::size_t pageCount = 0;
    std::vector<ParsedPart> parsed;
    parsed.reserve(parts.size());
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const PdfPart& part = parts[index];
        auto read = ParsePart(part.bytes);
        if (!read) return Failure(fmt::format("part {} cannot be joined: {}", index + 1, read.error()));
        // Must match, because the page places are later read with the index of the kid they belong
        // to.
        if (read->kids.size() != part.pages.size()) {
            return Failure(
                fmt::format("part {} holds {} pages, not {}", index + 1, read->kids.size(), part.pages.size()));
        }
        parsed.push_back(std::move(*read));
        pageCount += part.pages.size();
    }
    // 0 marks a free place, as no object has that number. Parts with pages {0, 2} and {1} fill
    // places 0 and 2 first, then 1.
    std::vector<int> kids(pageCount, 0);
    Joiner joiner(file, parsed.front().header);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (auto added = joiner.AddPart(parsed[index], index); !added) {
            return Failure(fmt::format("part {} cannot be joined: {}", index + 1, added.error()));
        }
        const std::vector<int> added = joiner.TakeKids();
        for (std::size_t i = 0; i < added.size(); ++i) {
            const int page = parts[index].pages[i];
            // There are as many pages as places, so refusing numbers out of range and places
            // already taken also ensures that none is left empty.
            if (page < 0 || static_cast<std::size_t>(page) >= pageCount || kids[static_cast<std::size_t>(page)] != 0) {
                return Failure(fmt::format("page {} is missing or given twice", page + 1));
            }
            kids[static_cast<std::size_t>(page)] = added[i];
        }
    }
    joiner.Finish(kids);
    return {};
}

// Joins in memory through the stream version; on failure the unfinished text is dropped and only
// the error is returned.
std::expected<std::string, std::string> JoinPdfParts(std::span<const PdfPart> parts)
{
    std::ostringstream file;
    if (auto joined = JoinPdfParts(parts, file); !joined) return Failure(joined.error());
    return std::move(file).str();
}

} // namespace platform
