// Whole sheets: every style sheet of the repository and a few thousand
// generated ones (comments, strings holding braces, odd blanks, CRLF) load
// and save back byte for byte, and their rule, selector and declaration
// counts agree with Python's tinycss2 wherever tinycss2 accepts the sheet.
#include "lumdesignmodel/css/cssLoader.h"
#include "tests/css/CssTestText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

// Loads and saves sheets through cssLoader, then has one Python process count the same sheets and
// compares the numbers. RepositorySheets and SheetMaker supply the texts, Counts turns a loaded
// sheet into a line of three numbers, and RunTinycss2 brings back the lines of the script. Lines
// and sheets are matched by position alone, so sheets, paths and counts have to stay in the same
// order. The saved text is checked before the child starts, and the child reads the sheets from
// temporary files. environ hands the test's own environment to that process.
extern char** environ;

using namespace csstest;

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rules with a block, their selectors and valid declarations.
std::string Counts(const cssLoader& loader)
{
    int rules = 0, selectors = 0, declarations = 0;
    for (int i = 0; i < loader.GetCount(); ++i) {
        const cssObject* rule = loader.GetCssObject(i);
        // A rule read without a block renders as its selectors and trailer.
        int bare = rule->GetTrailer().GetLength() + rule->GetSelectorCount() - 1;
        // bare already holds the trailer and the commas, one fewer than the selectors. For "a, b
        // {}" the selectors add 1 + 3 characters to 1 comma, which makes 5; the rendered rule has
        // 7, and the two more are the braces of its block.
        for (int k = 0; k < rule->GetSelectorCount(); ++k)
            bare += rule->GetSelector(k)->ToString(1).GetLength();
        if (rule->ToString().GetLength() == bare)
            continue;
        ++rules;
        selectors += rule->GetSelectorCount();
        for (int k = 0; k < rule->GetAttributeCount(); ++k)
            declarations += rule->GetAttribute(k)->IsValid();
    }
    return std::to_string(rules) + " " + std::to_string(selectors) + " " + std::to_string(declarations);
}

std::vector<std::string> RunTinycss2(const std::vector<std::string>& paths)
{
    std::string outputPath = "/tmp/ticsscounts-" + std::to_string(::getpid()) + ".txt";
    const std::string script = LUM_DESIGNKIT_FIXTURES "/../oracles/css_counts.py";
    // argv only borrows the characters of script and paths, so both have to outlive the spawn
    // call.
    std::vector<const char*> argv{"/usr/bin/python3", script.c_str()};
    for (const std::string& path : paths)
        argv.push_back(path.c_str());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes straight into a file, so it cannot stall on a full pipe
    // while the parent waits for it to end.
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself. An empty list stands for failure here and
    // below, and the caller notices it by the size.
    if (spawned != 0)
        return {};
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<std::string> lines;
    std::ifstream in(outputPath);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Removed before the exit status is looked at, so a failed script leaves no file behind
    // either.
    std::remove(outputPath.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return lines;
}

// A sheet the model and tinycss2 both read: selectors of words, classes,
// ids, attributes and pseudo-classes with every combinator, declarations
// with numbers, colours, strings holding braces and semicolons, functions,
// comments between the parts and any mix of blanks and line ends.
class SheetMaker {
public:
    explicit SheetMaker(unsigned seed) : m_random(seed) {}

    std::string Sheet()
    {
        // Has to come first, since Blanks and the line end after the opening comment read
        // m_newline. The comment text with lines inside brings plain line feeds into a CRLF sheet
        // as well.
        m_newline = Pick(3) == 0 ? "\r\n" : "\n";
        std::string out;
        if (Pick(4) == 0)
            out += Comment() + m_newline;
        int rules = 1 + Pick(6);
        for (int i = 0; i < rules; ++i)
            out += Rule() + Blanks(true);
        if (Pick(5) == 0)
            out += Comment();
        return out;
    }

private:
    // n must be above zero. The engine's sequence follows from the seed alone, so the same seed
    // draws the same numbers in every run.
    int Pick(int n) { return static_cast<int>(m_random() % n); }
    std::string Word()
    {
        static const char* words[] = {"div", "Button", "p", "MsoNormal", "a-b", "x_1", "Grid", "span", "h1"};
        return words[Pick(9)];
    }
    // Never empty, which Declaration relies on to keep neighbouring values apart. Kinds 4 and 5
    // hold a line end and are drawn only when lines is set.
    std::string Blanks(bool lines)
    {
        static const char* runs[] = {" ", "  ", "\t", " \t "};
        int kind = Pick(lines ? 6 : 4);
        return kind < 4 ? runs[kind] : kind == 4 ? m_newline : m_newline + "\t";
    }
    std::string Comment()
    {
        static const char* texts[] = {"/* c */", "/**/", "/* a { b } ; \" ' */", "/*\n * lines\n */"};
        return texts[Pick(4)];
    }
    std::string Compound()
    {
        std::string out;
        // Draws 3 to 5 fall to the default, so about half the compounds start with a plain word.
        switch (Pick(6)) {
        case 0: out = "." + Word(); break;
        case 1: out = "#" + Word(); break;
        case 2: out = "*"; break;
        default: out = Word();
        }
        int more = Pick(3);
        for (int i = 0; i < more; ++i) {
            switch (Pick(5)) {
            case 0: out += "." + Word(); break;
            case 1: out += "#" + Word(); break;
            case 2: out += ":" + std::string(Pick(2) ? "hover" : "nth-child(2)"); break;
            case 3: out += "[" + Word() + "]"; break;
            default: out += "[" + Word() + (Pick(2) ? "=" : "~=") + (Pick(2) ? "\"v a\"" : "'x'") + "]";
            }
        }
        return out;
    }
    std::string Selector()
    {
        std::string out = Compound();
        int more = Pick(3);
        for (int i = 0; i < more; ++i) {
            switch (Pick(3)) {
            case 0: out += " " + Compound(); break;
            case 1: out += (Pick(2) ? ">" : " > ") + Compound(); break;
            default: out += (Pick(2) ? "+" : " + ") + Compound();
            }
        }
        return out;
    }
    std::string Value()
    {
        static const char* values[] = {"0",      "10px",           "50%",         "#fff",         "red",
                                       "-1.5em", "url(\"a{b};c\")", "rgb(1, 2, 3)", "'it;s }'",   "Dotum,9",
                                       "!important", "\"a\\\"b\"",  "calc(1px + (2px * 3))"};
        // The bound has to match the 13 entries of the array, as 9 does in Word.
        return values[Pick(13)];
    }
    std::string Declaration()
    {
        std::string out = Blanks(true);
        if (Pick(6) == 0)
            out += Comment() + Blanks(false);
        out += Word() + (Pick(3) ? ":" : " : ") + (Pick(2) ? "" : " ") + Value();
        int more = Pick(3);
        for (int i = 0; i < more; ++i)
            out += Blanks(false) + Value();
        return out;
    }
    std::string Rule()
    {
        std::string out = Selector();
        int more = Pick(3);
        for (int i = 0; i < more; ++i)
            out += (Pick(2) ? "," : ", ") + Selector();
        out += Pick(2) ? " {" : "{";
        int count = Pick(5);
        for (int i = 0; i < count; ++i) {
            out += Declaration();
            // Between two declarations the semicolon is a must, or they would read as one; only
            // the last may go without, and only for it is Pick drawn.
            if (i + 1 < count || Pick(2))
                out += ";";
        }
        out += Pick(2) ? Blanks(true) : "";
        return out + "}";
    }

    std::mt19937 m_random;
    std::string m_newline;
};

struct Sheet {
    std::string name;
    std::string text;
};

std::vector<Sheet> RepositorySheets()
{
    namespace fs = std::filesystem;
    std::vector<Sheet> sheets;
    const fs::path root = LUM_ENGINE_SOURCE_DIR;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name == "build" || name == "third_party" || name[0] == '.')) {
            // continue alone would skip just this entry; the iterator would still step into the
            // folder at its next increment.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".css") {
            // The sheet as the CSS view hands it on: a UTF-8 mark read off.
            std::string text = ReadFile(it->path());
            if (text.rfind("\xEF\xBB\xBF", 0) == 0)
                text.erase(0, 3);
            sheets.push_back({it->path().string(), std::move(text)});
        }
    }
    return sheets;
}

TEST(CssRoundTrip, RepositoryAndGeneratedSheetsSaveBackAndCountAsTinycss2)
{
    std::vector<Sheet> sheets = RepositorySheets();
    ASSERT_GE(sheets.size(), 2u);  // the built-in theme and the sample's theme at least
    SheetMaker maker(20270102);
    for (int i = 0; i < 2000; ++i)
        sheets.push_back({"generated " + std::to_string(i), maker.Sheet()});

    const std::string folder = "/tmp/ticssround-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths, ours;
    for (size_t i = 0; i < sheets.size(); ++i) {
        SCOPED_TRACE(sheets[i].name + ":\n" + sheets[i].text);
        cssLoader loader;
        const CString text = C(sheets[i].text);
        // LoadCSS answers the number of characters read, so equality also means that nothing at
        // the end was left over. A failed load gives -1.
        ASSERT_EQ(loader.LoadCSS(text), text.GetLength());
        CString saved;
        loader.SaveCSS(saved);
        ASSERT_EQ(U8(saved), sheets[i].text);
        ours.push_back(Counts(loader));
        paths.push_back(folder + "/" + std::to_string(i) + ".css");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the child opens it.
        std::ofstream(paths.back(), std::ios::binary) << sheets[i].text;
    }
    std::vector<std::string> reference = RunTinycss2(paths);
    // Cleared away before the size is asserted, so the folder goes even when the script failed.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(reference.size(), sheets.size()) << "tinycss2 did not answer for every sheet";
    int compared = 0;
    for (size_t i = 0; i < sheets.size(); ++i) {
        // Sheets the script rejects stay out of the count comparison only; their load and save
        // were checked above.
        if (reference[i] == "reject")
            continue;
        ++compared;
        EXPECT_EQ(ours[i], reference[i]) << sheets[i].name << ":\n" << sheets[i].text;
    }
    // The generator writes only sheets that tinycss2 reads without error.
    EXPECT_GE(compared, 2000);
}

}  // namespace
