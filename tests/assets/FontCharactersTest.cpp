// The font the build packs draws every character of every text: the quoted strings of the
// sources (both languages' texts live there) and the level content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/assets/Font.h"
#include "engine/assets/Utf8.h"

namespace {

using engine::Font;
using engine::TextAlign;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, and the stream-buffer iterators keep whitespace. A file
// that can't be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Turns one decoded character back into UTF-8 so it can be laid out alone. U+0416 takes the
// two-byte branch: 0x416 >> 6 is 0x10, giving 0xD0, and the low six bits 0x16 give 0x96.
std::string Utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));  // the texts stay in the first plane
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The text inside the quoted strings of C++ source, comments left out. Raw strings are read
// up to their closing delimiter.
std::string QuotedText(const std::string& code) {
    std::string text;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            // Stops on the newline, which the loop's own increment then steps over. A comment that
            // ends the file gives npos, caught at the bottom of the loop.
            i = code.find('\n', i);
        } else if (code.compare(i, 2, "/*") == 0) {
            // The search starts after the opening mark so that its star can't also serve as the
            // closing one. Adding 1 leaves i on the final slash.
            i = code.find("*/", i + 2) + 1;
        } else if (code.compare(i, 2, "R\"") == 0) {
            const std::size_t open = code.find('(', i);
            // The delimiter is whatever stands between the quote and the parenthesis. For R"x(
            // that is one character, x, so the text ends at )x" and quotes inside it are kept.
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = code.find(close, open);
            text += code.substr(open + 1, end - open - 1);
            i = end + close.size() - 1;
        } else if (code[i] == '\'') {
            // Character literals are skipped so that a quote mark inside one doesn't open a
            // string. After a backslash the search starts one further on, past the escaped
            // character, which may itself be an apostrophe.
            i = code.find('\'', i + (code[i + 1] == '\\' ? 3 : 2));
        } else if (code[i] == '"') {
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                // Drops the backslash and keeps the character after it as it stands: \" adds a
                // quote mark and \n adds the letter n.
                i += code[i] == '\\' ? 1 : 0;
                text += code[i];
            }
        }
        // Must come before the loop's increment, which would wrap npos round to 0 and start the
        // scan again.
        if (i == std::string::npos) {
            break;
        }
    }
    return text;
}

// Every character the texts hold, each with a file that holds it.
std::map<char32_t, fs::path> TextCharacters() {
    std::map<char32_t, fs::path> chars;
    const auto note = [&](const std::string& text, const fs::path& file) {
        for (char32_t c : engine::Utf8::Decode(text)) {
            if (c >= 0x20) {
                // Keeps the first file found for a character, since emplace leaves an existing
                // entry alone.
                chars.emplace(c, file);
            }
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(RUVA_SOURCES)) {
        const fs::path ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h") {
            note(QuotedText(ReadFile(entry.path())), entry.path());
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(RUVA_CONTENT)) {
        if (entry.path().extension() == ".json") {
            // JSON is noted whole, keys and punctuation included, whereas sources give only their
            // quoted text.
            note(ReadFile(entry.path()), entry.path());
        }
    }
    return chars;
}

TEST(FontCharacters, QuotedTextSkipsCommentsAndReadsEscapesAndRawStrings) {
    const std::string code = "// \"не\"\nf(\"да\\\"\", 'x', '\\'', R\"x(\"ё\")x\"); /* \"no\" */";
    EXPECT_EQ(QuotedText(code), "да\"\"ё\"");
}

TEST(FontCharacters, EveryTextCharacterHasAGlyphOfItsOwn) {
    Font font;
    ASSERT_TRUE(font.Load(Font::DefaultPath()));
    // A character without a glyph is drawn as '?', so this quad's atlas place is what a missing
    // glyph would show.
    const auto question = font.Arrange("?", 32, {500, 100}, TextAlign::UpperLeft, false);
    ASSERT_EQ(question.size(), 1u);
    const auto chars = TextCharacters();
    ASSERT_GT(chars.size(), 150u);  // both alphabets were found
    for (const auto& [c, file] : chars) {
        const std::string utf8 = Utf8Of(c);
        const auto quads = font.Arrange(utf8, 32, {500, 100}, TextAlign::UpperLeft, false);
        // Spaces draw no quad and '?' would match itself, so these are only checked for having a
        // width.
        if (c == U' ' || c == 0xA0 || c == U'?') {
            EXPECT_GT(font.Measure(utf8, 32), 0.0f);
            continue;
        }
        ASSERT_EQ(quads.size(), 1u) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_NE(quads[0].uv, question[0].uv)
            << "no glyph for U+" << std::hex << static_cast<unsigned>(c) << " of " << file.string();
    }
}

}  // namespace
