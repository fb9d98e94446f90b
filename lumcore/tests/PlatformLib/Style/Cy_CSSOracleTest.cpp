// The style-sheet parser against an independent CSS parser (the Python
// tinycss2 package) on generated, well-formed sheets: both must see the same
// rules, selectors, declaration names and trimmed values. The sheets stay
// inside what both read alike: no repeated names in a block, no pseudo
// states and no attribute groups. Skipped when no python3 with tinycss2 is
// found.
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Prints the same line format as Describe: R for a rule, S for a selector, D for a declaration.
// Blanks around ">" and between parts are evened out first, and camel folds dashed names the way
// the parser does. Splitting at every comma works because the generated selectors hold commas only
// between list entries.
const char kScript[] = R"PY(
import re, sys, tinycss2
def camel(name):
    out, up, dash = [], False, False
    for c in name:
        if c == '-':
            up = dash = True
            continue
        out.append(c.upper() if up else c)
        up = False
    s = ''.join(out)
    return s.strip() if dash else s
text = open(sys.argv[1], encoding='utf-8').read()
for rule in tinycss2.parse_stylesheet(text, skip_whitespace=True, skip_comments=True):
    print('R')
    for sel in tinycss2.serialize(rule.prelude).split(','):
        sel = re.sub(r'\s*>\s*', ' > ', sel.strip())
        print('S ' + re.sub(r'\s+', ' ', sel))
    for d in tinycss2.parse_declaration_list(rule.content, skip_whitespace=True, skip_comments=True):
        print('D ' + camel(d.name) + '=' + tinycss2.serialize(d.value).strip())
)PY";

std::string RunCapture(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    // The added line makes a failed script differ from anything Describe returns, so a crash
    // cannot pass as a match.
    if (pclose(pipe) != 0)
        out = "exit failure\n" + out;
    return out;
}

std::string FindPython()
{
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        // Importing the package is the real probe: an interpreter that lacks it is passed over and
        // the next candidate is tried. An empty result means none will do.
        const std::string probe = std::string(candidate) + " -c 'import tinycss2' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0)
            return candidate;
    }
    return {};
}

struct Generator {
    std::mt19937 rng;
    // A fixed seed repeats the same sheets from run to run with the same standard library.
    explicit Generator(unsigned seed) : rng(seed) {}
    // Gives 0 to n - 1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    std::string Blank() { return std::vector<std::string>{"", " ", "  ", "\n", "\t "}[size_t(Pick(5))]; }
    std::string Ident()
    {
        static const char* const words[] = {"Button", "Grid", "head", "big", "x1", "Edit_2", "Static", "a-b"};
        return words[Pick(8)];
    }
    std::string Part()
    {
        std::string part;
        // Shapes 0 and 3 are a bare name or "*", 1 is a class alone, 2 an id alone, 4 and 6 add a
        // class to the name, and 5 adds class and id. No shape leaves the part empty.
        const int shape = Pick(7);
        if (shape != 1 && shape != 2)
            part = Pick(6) == 0 ? "*" : Ident();
        if (shape == 1 || shape >= 4)
            part += "." + Ident();
        if (shape == 2 || shape == 5)
            part += "#" + Ident();
        return part;
    }
    std::string Selector()
    {
        std::string selector = Part();
        for (int n = Pick(3); n > 0; --n)
            selector += (Pick(2) ? " " : std::string(Pick(2) ? " > " : ">")) + Part();
        return selector;
    }
    std::string Value()
    {
        // The double blank in the font value checks that trimming touches only the ends of a
        // value, not its inside.
        static const char* const values[] = {"red", "#fff", "1px solid", "10", "bold 12px  Arial", "url(a.png)",
                                             "0 0 2px", "-3", "rgb(1,2,3)", "x-y"};
        return values[Pick(10)];
    }
    std::string Sheet()
    {
        static const char* const names[] = {"color", "background-color", "font", "border-top-width", "margin",
                                            "-webkit-x", "opacity", "padding-left"};
        std::string text;
        for (int r = 1 + Pick(6); r > 0; --r) {
            if (Pick(4) == 0)
                text += "/* note */" + Blank();
            text += Selector();
            for (int n = Pick(3); n > 0; --n)
                text += Blank() + "," + Blank() + Selector();
            text += Blank() + "{" + Blank();
            // Taking the first count entries of a shuffled list keeps names from repeating within
            // a block, where the parser would keep just the last value.
            std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7};
            std::shuffle(order.begin(), order.end(), rng);
            const int count = Pick(5);
            for (int d = 0; d < count; ++d) {
                text += names[order[size_t(d)]] + Blank() + ":" + Blank() + Value() + Blank();
                // A semicolon is required between declarations but optional after the last one, so
                // both endings get tested.
                if (d + 1 < count || Pick(2))
                    text += ";" + Blank();
            }
            text += "}" + Blank();
            // Only blanks can follow the brace just appended, so rfind hits this rule's own block.
            if (count == 0)  // keep every rule non-empty so both sides list it
                text.insert(text.rfind('}'), "color:red");
        }
        return text;
    }
};

std::string Describe(const Cy_CSSObject& css)
{
    std::string out;
    for (int r = 0; r < css.GetRuleCount(); ++r) {
        const Cy_StyleSheetItem* rule = css.GetRule(r);
        out += "R\n";
        for (const Cy_StyleSelector& selector : rule->selectors) {
            std::string text;
            for (const Cy_StyleSelectorPart& part : selector.parts) {
                // The type name comes out as written, so "*" has to be stored as a name for the
                // lines to match; a part without one adds nothing.
                text += part.typeName.GetString();
                if (!part.className.IsEmpty())
                    text += std::string(".") + part.className.GetString();
                if (!part.id.IsEmpty())
                    text += std::string("#") + part.id.GetString();
                if (part.combinator == 1)
                    text += " ";
                else if (part.combinator == 2)
                    text += " > ";
            }
            out += "S " + text + "\n";
        }
        // The array may be null, in which case the rule is listed without D lines.
        const Cy_NamedStrArrayObject* decls = rule->declarations.Get();
        for (int i = 0; decls && i < decls->GetCount(); ++i)
            out += std::string("D ") + decls->GetAt(i).name.GetString() + "=" + decls->GetAt(i).value.GetString() + "\n";
    }
    return out;
}

TEST(Cy_CSSOracleTest, GeneratedSheetsReadAlike)
{
    const std::string python = FindPython();
    if (python.empty())
        GTEST_SKIP() << "python3 with tinycss2 not found";

    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char dir[] = "/tmp/lumcssoracleXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string scriptPath = std::string(dir) + "/oracle.py";
    const std::string sheetPath = std::string(dir) + "/sheet.css";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Python opens it. The sheet below relies on the same.
    std::ofstream(scriptPath) << kScript;

    // One generator runs through all rounds, so each round continues the random sequence instead
    // of repeating the first sheet.
    Generator gen(20261217);
    for (int round = 0; round < 40; ++round) {
        const std::string sheet = gen.Sheet();
        std::ofstream(sheetPath, std::ios::trunc) << sheet;
        // No owner is set, so type names stay unresolved; Describe prints their text and never
        // their codes.
        Cy_CSSObject css;
        ASSERT_EQ(css.ParseStyleSheet(sheet.c_str()), 0) << sheet;
        EXPECT_EQ(Describe(css), RunCapture(python + " " + scriptPath + " " + sheetPath)) << sheet;
    }
    // Both files have to go first, since rmdir removes only an empty directory.
    std::remove(scriptPath.c_str());
    std::remove(sheetPath.c_str());
    rmdir(dir);
}

}  // namespace
