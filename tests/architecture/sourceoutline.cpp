#include "sourceoutline.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace qs::architecture {
namespace {

struct Token {
    std::string text;
    int line{0};
};

using Tokens = std::span<const Token>;

// Where the tokenizer stands in the text.
struct Cursor {
    std::string_view text;
    std::size_t at{0};
    int line{1};
};

// A literal's contents do not matter, only that one stands there.
constexpr const char* kLiteral = "\"\"";

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsIdentifier(const std::string& text) { return !text.empty() && IsIdentifierStart(text.front()); }

// Moves past the next `end`, or to the end of the text.
void SkipPast(Cursor& cursor, std::string_view end)
{
    const auto found = cursor.text.find(end, cursor.at);
    const std::size_t stop = found == std::string_view::npos ? cursor.text.size() : found + end.size();
    cursor.line += static_cast<int>(std::count(cursor.text.begin() + static_cast<std::ptrdiff_t>(cursor.at),
                                               cursor.text.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
    cursor.at = stop;
}

// From an opening quote past its closing one.
void SkipQuoted(Cursor& cursor)
{
    const char quote = cursor.text[cursor.at++];
    while (cursor.at < cursor.text.size() && cursor.text[cursor.at] != quote && cursor.text[cursor.at] != '\n') {
        cursor.at += cursor.text[cursor.at] == '\\' ? 2 : 1;
    }
    ++cursor.at;
}

// From the quote of R"delimiter( past )delimiter".
void SkipRawString(Cursor& cursor)
{
    const auto open = cursor.text.find('(', cursor.at);
    if (open == std::string_view::npos) {
        cursor.at = cursor.text.size();
        return;
    }
    const std::string end = ")" + std::string(cursor.text.substr(cursor.at + 1, open - cursor.at - 1)) + "\"";
    cursor.at = open + 1;
    SkipPast(cursor, end);
}

bool AtLineStart(const Cursor& cursor)
{
    const auto lineStart = cursor.text.rfind('\n', cursor.at == 0 ? 0 : cursor.at - 1);
    const std::size_t from = lineStart == std::string_view::npos || cursor.at == 0 ? 0 : lineStart + 1;
    return cursor.text.substr(from, cursor.at - from).find_first_not_of(" \t") == std::string_view::npos;
}

// A preprocessor line ends at the first newline that no backslash continues.
void SkipPreprocessorLine(Cursor& cursor)
{
    while (cursor.at < cursor.text.size()) {
        SkipPast(cursor, "\n");
        if (cursor.at < 2 || cursor.text[cursor.at - 2] != '\\') return;
    }
}

std::string ReadWhile(Cursor& cursor, bool (*belongs)(char))
{
    const std::size_t from = cursor.at;
    while (cursor.at < cursor.text.size() && belongs(cursor.text[cursor.at])) ++cursor.at;
    return std::string(cursor.text.substr(from, cursor.at - from));
}

bool IsNumberChar(char c) { return IsIdentifierChar(c) || c == '.' || c == '\''; }

// An identifier, or the prefix of the literal that follows it (u8"", L'x', R"(...)").
void ReadWord(Cursor& cursor, std::vector<Token>& tokens)
{
    const int line = cursor.line;
    std::string word = ReadWhile(cursor, IsIdentifierChar);
    const char next = cursor.at < cursor.text.size() ? cursor.text[cursor.at] : '\0';
    const bool prefix = word == "u8" || word == "L" || word == "u" || word == "U";
    const bool rawPrefix = word == "R" || word == "u8R" || word == "LR" || word == "uR" || word == "UR";
    if (next == '"' && rawPrefix) {
        SkipRawString(cursor);
        word = kLiteral;
    } else if ((next == '"' || next == '\'') && prefix) {
        SkipQuoted(cursor);
        word = kLiteral;
    }
    tokens.push_back({std::move(word), line});
}

// The code's tokens: comments, preprocessor lines and the contents of literals left out.
std::vector<Token> TokensOf(std::string_view text)
{
    std::vector<Token> tokens;
    Cursor cursor{text};
    while (cursor.at < text.size()) {
        const char c = text[cursor.at];
        const std::string_view rest = text.substr(cursor.at);
        if (c == '\n') {
            ++cursor.line;
            ++cursor.at;
        } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++cursor.at;
        } else if (rest.starts_with("//")) {
            SkipPast(cursor, "\n");
        } else if (rest.starts_with("/*")) {
            cursor.at += 2;
            SkipPast(cursor, "*/");
        } else if (c == '#' && AtLineStart(cursor)) {
            SkipPreprocessorLine(cursor);
        } else if (c == '"' || c == '\'') {
            tokens.push_back({kLiteral, cursor.line});
            SkipQuoted(cursor);
        } else if (IsIdentifierStart(c)) {
            ReadWord(cursor, tokens);
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            tokens.push_back({"0", cursor.line});
            ReadWhile(cursor, IsNumberChar);
        } else {
            const std::size_t length = rest.starts_with("::") ? 2 : 1;
            tokens.push_back({std::string(rest.substr(0, length)), cursor.line});
            cursor.at += length;
        }
    }
    return tokens;
}

// The index of the token that closes the bracket at `open`.
std::size_t ClosingBracket(Tokens words, std::size_t open)
{
    const std::string& opening = words[open].text;
    const std::string closing = opening == "(" ? ")" : opening == "[" ? "]" : ">";
    int depth = 0;
    for (std::size_t i = open; i < words.size(); ++i) {
        if (words[i].text == opening) ++depth;
        if (words[i].text == closing && --depth == 0) return i;
    }
    return words.size();
}

// "template <typename T> void Fill(T)" -> "void Fill(T)"
Tokens WithoutTemplateHeads(Tokens words)
{
    while (words.size() > 1 && words[0].text == "template" && words[1].text == "<") {
        words = words.subspan(std::min(words.size(), ClosingBracket(words, 1) + 1));
    }
    return words;
}

// The qualifiers written before the name starting at `name`: {"qs", "Stave"} for "qs::Stave::Draw".
std::vector<std::string> QualifiersBefore(Tokens words, std::size_t name)
{
    std::vector<std::string> qualifiers;
    while (name >= 2 && words[name - 1].text == "::" && IsIdentifier(words[name - 2].text)) {
        qualifiers.insert(qualifiers.begin(), words[name - 2].text);
        name -= 2;
    }
    return qualifiers;
}

FunctionName NameAt(Tokens words, std::size_t start, std::string name)
{
    const bool isStatic = std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(start),
                                      [](const Token& word) { return word.text == "static"; });
    return {QualifiersBefore(words, start), std::move(name), words[start].line, isStatic};
}

// "operator==", "operator()", "operator bool".
std::string OperatorNameAt(Tokens words, std::size_t at)
{
    std::string name = "operator";
    std::size_t i = at + 1;
    if (i + 1 < words.size() && words[i].text == "(" && words[i + 1].text == ")") return name + "()";
    for (; i < words.size() && words[i].text != "("; ++i) {
        if (IsIdentifier(words[i].text)) name += ' ';
        name += words[i].text;
    }
    return name;
}

// Words followed by a parenthesis that are not the name of what is declared.
bool TakesParenthesesButNamesNothing(const std::string& word)
{
    static const std::set<std::string> words{"decltype", "alignas",  "__attribute__", "noexcept", "sizeof",
                                             "alignof",  "requires", "throw",         "return",   "__declspec"};
    return words.contains(word);
}

// A function's name and where its parameter list opens.
struct FoundFunction {
    FunctionName name;
    std::size_t parameters{0};
};

// Where the parameter list of the operator named at `at` opens: past the
// brackets of "operator()".
std::size_t OperatorParameters(Tokens words, std::size_t at)
{
    std::size_t i = at + 1;
    if (i + 1 < words.size() && words[i].text == "(" && words[i + 1].text == ")") i += 2;
    while (i < words.size() && words[i].text != "(") ++i;
    return i;
}

// The function a declaration or a definition names: the word before its first
// parameter list. None for a variable with an initialiser.
std::optional<FoundFunction> FunctionIn(Tokens words)
{
    int angles = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i].text;
        if (word == "operator")
            return FoundFunction{NameAt(words, i, OperatorNameAt(words, i)), OperatorParameters(words, i)};
        if (word == "<") ++angles;
        if (word == ">") --angles;
        if (word == "=" && angles == 0) return std::nullopt;
        if (word != "(") continue;
        const std::string& before = i > 0 ? words[i - 1].text : std::string{};
        if (angles == 0 && IsIdentifier(before) && !TakesParenthesesButNamesNothing(before)) {
            const bool destructor = i > 1 && words[i - 2].text == "~";
            return FoundFunction{NameAt(words, destructor ? i - 2 : i - 1, (destructor ? "~" : "") + before), i};
        }
        i = ClosingBracket(words, i);
    }
    return std::nullopt;
}

std::optional<FunctionName> FunctionNameIn(Tokens words)
{
    std::optional<FoundFunction> found = FunctionIn(words);
    if (!found) return std::nullopt;
    return std::move(found->name);
}

// The tokens between the brackets of the parameter list that opens at `open`.
std::vector<std::string> ParametersAt(Tokens words, std::size_t open)
{
    std::vector<std::string> parameters;
    const std::size_t close = std::min(ClosingBracket(words, open), words.size());
    for (std::size_t i = open + 1; i < close; ++i) parameters.push_back(words[i].text);
    return parameters;
}

// "class QS_EXPORT Stave final : public MusicObjectImpl" -> "Stave"; empty for
// what only looks like a class ("struct Foo* Make()").
std::string ClassNameIn(Tokens words)
{
    std::string name;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i].text;
        if (word == ":" || word == "<") break;
        if (word == "(") return {};
        if (word == "[") i = ClosingBracket(words, i);
        if (IsIdentifier(word) && word != "final" && word != "alignas") name = word;
    }
    return name;
}

// "namespace qs::names" opens qs and names; "namespace pt = boost::property_tree" names pt.
void NoteNamespace(Tokens words, SourceOutline& outline)
{
    for (const Token& word : words.subspan(1)) {
        if (word.text == "=") return;
        if (IsIdentifier(word.text)) outline.namespaces.insert(word.text);
    }
}

bool IsClassKey(const std::string& word) { return word == "class" || word == "struct" || word == "union"; }

bool IsAccess(const std::string& word) { return word == "public" || word == "protected" || word == "private"; }

// "class Text final : public LyricImpl, private std::enable_shared_from_this<Text>"
// -> {"LyricImpl", "enable_shared_from_this"}.
std::vector<std::string> BasesIn(Tokens words)
{
    std::vector<std::string> bases;
    std::size_t i = 0;
    while (i < words.size() && words[i].text != ":") i = words[i].text == "<" ? ClosingBracket(words, i) + 1 : i + 1;
    std::string last;
    for (++i; i < words.size(); ++i) {
        const std::string& word = words[i].text;
        if (word == "<") i = ClosingBracket(words, i);
        if (word == ",") bases.push_back(std::exchange(last, {}));
        if (IsIdentifier(word) && !IsAccess(word) && word != "virtual") last = word;
    }
    if (!last.empty()) bases.push_back(last);
    return bases;
}

// Statements at namespace scope that never declare a function.
bool DeclaresNoFunction(const std::string& first)
{
    static const std::set<std::string> words{"using", "typedef", "static_assert", "friend", "enum", "template"};
    return words.contains(first) || !(IsIdentifier(first) || first == "[" || first == "::");
}

// A statement at namespace scope, ended by ';' or by the '{' of its body.
void NoteStatement(Tokens statement, bool withBody, bool inUnnamedNamespace, SourceOutline& outline)
{
    Tokens words = WithoutTemplateHeads(statement);
    if (!words.empty() && words[0].text == "inline") words = words.subspan(1);
    if (words.empty()) return;
    const std::string& first = words[0].text;
    if (first == "namespace") {
        NoteNamespace(words, outline);
    } else if (IsClassKey(first)) {
        const std::string name = withBody ? ClassNameIn(words) : std::string{};
        if (!name.empty()) outline.classes.insert(name);
    } else if (!DeclaresNoFunction(first)) {
        std::optional<FunctionName> function = FunctionNameIn(words);
        if (!function) return;
        function->internal = function->internal || inUnnamedNamespace;
        (withBody ? outline.defined : outline.declared).push_back(std::move(*function));
    }
}

enum class Scope { kNamespace, kUnnamedNamespace, kOther };

bool AtNamespaceScope(const std::vector<Scope>& scopes)
{
    return std::ranges::none_of(scopes, [](Scope scope) { return scope == Scope::kOther; });
}

// What the '{' after the statement opens; only namespaces and linkage blocks
// keep namespace scope.
Scope ScopeOpenedBy(Tokens statement)
{
    Tokens words = statement;
    if (!words.empty() && words[0].text == "inline") words = words.subspan(1);
    if (words.size() == 2 && words[0].text == "extern" && words[1].text == kLiteral) return Scope::kNamespace;
    if (words.empty() || words[0].text != "namespace") return Scope::kOther;
    return words.size() > 1 ? Scope::kNamespace : Scope::kUnnamedNamespace;
}

// The body of a class defined at namespace scope, as its members are read.
struct ClassBody {
    std::size_t index{0}; // in classDefinitions
    bool isPublic{false};
};

// The class whose body the statement opens at namespace scope; none for any other '{'.
std::optional<ClassBody> OpenClassBody(Tokens statement, SourceOutline& outline)
{
    Tokens words = WithoutTemplateHeads(statement);
    if (words.empty() || !IsClassKey(words[0].text)) return std::nullopt;
    std::string name = ClassNameIn(words);
    if (name.empty()) return std::nullopt;
    outline.classDefinitions.push_back({std::move(name), BasesIn(words), {}});
    return ClassBody{outline.classDefinitions.size() - 1, words[0].text != "class"};
}

// A statement in a class's body: the access labels before it, then a public
// member function it declares or defines.
void NoteMember(Tokens statement, ClassBody& body, SourceOutline& outline)
{
    Tokens words = statement;
    while (words.size() >= 2 && IsAccess(words[0].text) && words[1].text == ":") {
        body.isPublic = words[0].text == "public";
        words = words.subspan(2);
    }
    words = WithoutTemplateHeads(words);
    if (!body.isPublic || words.empty() || DeclaresNoFunction(words[0].text)) return;
    std::optional<FoundFunction> found = FunctionIn(words);
    if (!found) return;
    outline.classDefinitions[body.index].publicFunctions.push_back(
        {std::move(found->name.name), ParametersAt(words, found->parameters), found->name.line});
}

} // namespace

SourceOutline OutlineOf(std::string_view text)
{
    SourceOutline outline;
    const std::vector<Token> tokens = TokensOf(text);
    std::vector<Scope> scopes;
    // Beside each scope, the class whose body it is, for a class at namespace scope.
    std::vector<std::optional<ClassBody>> bodies;
    std::size_t statementStart = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& word = tokens[i].text;
        if (word != ";" && word != "{" && word != "}") continue;
        const Tokens statement = Tokens(tokens).subspan(statementStart, i - statementStart);
        const bool atNamespaceScope = AtNamespaceScope(scopes);
        if (atNamespaceScope && word != "}") {
            NoteStatement(statement, word == "{", std::ranges::count(scopes, Scope::kUnnamedNamespace) > 0, outline);
        }
        if (!bodies.empty() && bodies.back() && word != "}") NoteMember(statement, *bodies.back(), outline);
        if (word == "{") {
            scopes.push_back(atNamespaceScope ? ScopeOpenedBy(statement) : Scope::kOther);
            bodies.push_back(atNamespaceScope ? OpenClassBody(statement, outline) : std::nullopt);
        }
        if (word == "}" && !scopes.empty()) {
            scopes.pop_back();
            bodies.pop_back();
        }
        statementStart = i + 1;
    }
    return outline;
}

} // namespace qs::architecture
