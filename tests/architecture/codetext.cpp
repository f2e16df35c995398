/*
 * Overwrites comments and the insides of literals with spaces in a copy of the same length, so a
 * position in the result is the same position in the input. The quotes themselves stay.
 */
#include "codetext.h"

namespace qs::architecture {

std::string WithoutComments(std::string_view text)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            for (++i; i < out.size() && out[i] != quote && out[i] != '\n'; ++i) {
                // Blanks the backslash and steps on to the escaped character, so an escaped quote
                // does not end the literal.
                if (out[i] == '\\' && i + 1 < out.size()) out[i++] = ' ';
                out[i] = ' ';
            }
        } else if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            for (; i < out.size() && out.compare(i, 2, "*/") != 0; ++i) {
                if (out[i] != '\n') out[i] = ' ';
            }
            if (i < out.size()) out[i] = out[i + 1] = ' ';
            ++i;
        }
    }
    return out;
}

} // namespace qs::architecture
