// Everything the game or the engine keeps between frames lives in one of two owners:
// EngineState (with the Engine whose run it is) and GameState (with the FrameworkState it
// holds for the framework's code). Anywhere else in src/, but for the device backends, a
// mutable static is a fault, as it outlives the run that set it. The rule, on code with comments,
// literals and preprocessor lines blanked:
// - at namespace scope, a variable whose declaration has no const (for a pointer: no const
//   after its last '*') and no constexpr: a global, or the definition of a static member;
// - in a class, a `static` data member that is neither const nor constexpr;
// - in a function, a `static` local that is neither const nor constexpr.
// A declaration with '(' before its '=' or '{' counts as a function, so `static T x(1);` and
// statics inside a lambda's body are not seen; the code here does not use those forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Scope { Namespace, Class, Function };

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Comments, string and character literals and preprocessor lines as spaces, the line breaks
// kept, so what is left is declarations and statements at their own lines.
std::string Blanked(const std::string& code) {
    static const std::regex token(
        R"re(R"(\w*)\([\s\S]*?\)\1"|"(?:[^"\\\n]|\\.)*"|//[^\n]*|/\*[\s\S]*?\*/|'(?:[^'\\\n]|\\.)*'|(?:^|\n)[ \t]*#(?:[^\n]*\\\n)*[^\n]*)re");
    std::string out = code;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), token);
         it != std::sregex_iterator(); ++it) {
        const auto from = static_cast<std::size_t>(it->position(0));
        for (std::size_t i = from; i < from + static_cast<std::size_t>(it->length(0)); ++i) {
            out[i] = out[i] == '\n' ? '\n' : ' ';
        }
    }
    return out;
}

bool Has(const std::string& text, const char* pattern) {
    return std::regex_search(text, std::regex(pattern));
}

// The declaration before its initializer; empty when the statement declares a function.
std::string Declarator(const std::string& statement) {
    const std::string head = statement.substr(0, statement.find_first_of("={"));
    return head.find('(') == std::string::npos ? head : std::string();
}

// Template arguments say nothing of the variable's own constness: they are left out.
std::string WithoutTemplateArguments(const std::string& declarator) {
    std::string out;
    int depth = 0;
    for (char c : declarator) {
        depth += c == '<' ? 1 : 0;
        if (depth == 0) {
            out += c;
        }
        depth -= c == '>' && depth > 0 ? 1 : 0;
    }
    return out;
}

bool IsConstant(const std::string& declarator) {
    const std::string own = WithoutTemplateArguments(declarator);
    if (Has(own, R"(\bconstexpr\b)")) {
        return true;
    }
    const std::size_t star = own.rfind('*');
    return Has(star == std::string::npos ? own : own.substr(star), R"(\bconst\b)");
}

// Whether one statement, ended by ';' in `scope`, declares a mutable static.
bool IsMutableStatic(const std::string& statement, Scope scope) {
    if (!Has(statement, R"(\S)") ||
        Has(statement,
            R"(^\s*(using|typedef|template|friend|static_assert|extern|namespace|class|struct|enum|union|return)\b)")) {
        return false;
    }
    const std::string declarator = Declarator(statement);
    if (declarator.empty() || IsConstant(declarator)) {
        return false;
    }
    const bool isStatic = Has(declarator, R"(^\s*(static|thread_local|inline\s+static)\b)");
    return scope == Scope::Namespace ? Has(declarator, R"(\w\s*$)") : isStatic;
}

// What a '{' opens, from the statement text before it.
Scope Opened(const std::string& before, Scope outer) {
    if (Has(before, R"(^\s*(inline\s+)?namespace\b)")) {
        return Scope::Namespace;
    }
    if (Has(before, R"(\b(class|struct|union|enum)\b)") && before.find('(') == std::string::npos) {
        return Scope::Class;
    }
    return outer == Scope::Class && before.find(')') == std::string::npos ? Scope::Class
                                                                          : Scope::Function;
}

// A brace that belongs to an initializer (after '=', or right after a name) opens no scope.
bool OpensInitializer(const std::string& before) {
    return before.find('=') != std::string::npos ||
           (Has(before, R"([\w>\]]\s*$)") &&
            !Has(before, R"(\b(class|struct|union|enum|namespace|else|do|try)\b|\)|^\s*$)"));
}

class Scanner {
public:
    explicit Scanner(std::string file) : _file(std::move(file)) {}

    std::vector<std::string> Scan(const std::string& code) {
        for (std::size_t i = 0; i < code.size(); ++i) {
            Step(code[i]);
        }
        return _found;
    }

private:
    void Step(char c) {
        if (c == '\n') {
            ++_line;
        }
        if (_initDepth > 0) {
            _initDepth += c == '{' ? 1 : c == '}' ? -1 : 0;
            _statement += c;
            return;
        }
        if (c == '(' || c == ')') {
            _parens += c == '(' ? 1 : -1;
        }
        if (c == '{' && _parens == 0) {
            Open();
        } else if (c == '}' && _parens == 0) {
            _scopes.size() > 1 ? _scopes.pop_back() : void();
            Restart();
        } else if (c == ';' && _parens == 0) {
            End();
        } else {
            Note(c);
        }
    }

    void Note(char c) {
        if (c == ':' && Has(_statement, R"(^\s*(public|protected|private)\s*$)")) {
            Restart();
            return;
        }
        if (_statement.find_first_not_of(" \t\n") == std::string::npos && c > ' ') {
            _startLine = _line;
        }
        _statement += c;
    }

    void Open() {
        if (OpensInitializer(_statement)) {
            _initDepth = 1;
            _statement += '{';
            return;
        }
        _scopes.push_back(Opened(_statement, _scopes.back()));
        Restart();
    }

    void End() {
        if (IsMutableStatic(_statement, _scopes.back())) {
            std::string text = std::regex_replace(_statement, std::regex(R"(\s+)"), " ");
            text = std::regex_replace(text, std::regex(R"(^ | $)"), "");
            _found.push_back(_file + ":" + std::to_string(_startLine) + ": " + text);
        }
        Restart();
    }

    void Restart() {
        _statement.clear();
        _startLine = _line;
    }

    std::string _file;
    std::vector<Scope> _scopes{Scope::Namespace};
    std::string _statement;
    std::vector<std::string> _found;
    int _line = 1;
    int _startLine = 1;
    int _parens = 0;
    int _initDepth = 0;
};

// The files of the two state owners, relative to src/, and the device backends (renderer,
// mixer, window and page), whose handles the graphics, sound and browser libraries hold
// for the whole process and call back into.
bool IsLeftOut(const std::string& file) {
    static const std::regex owners(
        R"(^(engine/core/(EngineState|Engine)|state/GameState|framework/FrameworkState)\.(h|cpp)$|^engine/(render|audio|platform)/)");
    return std::regex_search(file, owners);
}

std::vector<std::string> MutableStaticsUnder(const fs::path& root) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        const std::string file = fs::relative(entry.path(), root).generic_string();
        if ((ext != ".h" && ext != ".cpp") || IsLeftOut(file)) {
            continue;
        }
        for (std::string& hit : Scanner(file).Scan(Blanked(ReadFile(entry.path())))) {
            found.push_back(std::move(hit));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

TEST(MutableStatics, NoneIsLeftOutsideTheTwoStateOwners) {
    const std::vector<std::string> found = MutableStaticsUnder(RUVA_SOURCES);
    EXPECT_TRUE(found.empty()) << found.size() << " mutable static(s):" << Listed(found);
}

// The fixture holds one of each kind of mutable static and the constant and non-static forms
// beside them: each static is named with its line, nothing else.
TEST(MutableStatics, EachKindIsNamedWithItsFileAndLine) {
    const std::vector<std::string> found =
        MutableStaticsUnder(std::string(RUVA_FIXTURES) + "/statics");
    const std::vector<std::string> expected = {
        "Holder.h:12: static inline int _count = 0",
        "Holder.h:13: static std::string Name",
        "Holder.h:25: int gTotal = 3",
        "Holder.h:26: const char* gTitle = nullptr",
        "Holder.h:27: std::vector<int> gList{1, 2}",
        "Holder.h:32: static bool reported = false",
        "Holder.h:37: std::string Holder::Name =",
        "Holder.h:41: static std::vector<int> seen{fine(1)}",
    };
    EXPECT_EQ(found, expected) << Listed(found);
}

}  // namespace
