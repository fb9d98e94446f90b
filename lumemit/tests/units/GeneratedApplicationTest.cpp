// The program over a small project with its design-mode engine: the
// application serialiser's texts reach the application's files (the page
// language from "locale", the main frame), and the run's files are the
// application's six, its form's script and its script file's; every script
// written begins with the byte-order mark and compiles (Node.js's V8), and
// every start file reads as JSON (Python's json); the same for the orders
// sample, whose run page lists the HTML5 framework scripts, and for a form
// script and a script file holding the dialect's "<>" in function bodies,
// strings and comments.
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace GeneratedApplicationTest {

// Runs the whole generator program over small projects and inspects what it leaves on disk. A test
// lays out a project under proj or points at a sample, runs the program with its output and log
// paths inside m_folder and with PrivateData's environment, and requires exit code 0 before it
// reads a result. Exact text is then looked for in the log, page, start file and scripts, while
// CheckWrittenFiles sweeps the output tree with outside tools, so node and python3 have to be on
// the path.
class EmitGeneratedApplication : public ::testing::Test {
protected:
    std::string Write(const std::string& relative, const std::string& bytes)
    {
        // Files go under proj, where the fixture project is copied too, so a test can add to that
        // project or put its own text in place of a copied file. The returned path can be handed
        // to the program as it is.
        const std::string path = m_folder / ("proj/" + relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EmitTestSupport::WriteWholeFile(path, bytes);
        return path;
    }
    std::string Read(const std::string& relative) { return EmitTestSupport::ReadWholeFile(m_folder / relative); }
    // The checks every written script and start file passes; "" when all do.
    std::string CheckWrittenFiles()
    {
        std::string failures;
        // Walking a folder that does not exist throws, so this is called after a run that ended
        // with exit code 0.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(m_folder / "out"))) {
            const std::string path = entry.path().string();
            const std::string extension = entry.path().extension().string();
            if (extension == ".js") {
                // Searching backwards from position 0 can match at the very start alone, which
                // makes this a prefix test for the three bytes of the UTF-8 mark.
                if (EmitTestSupport::ReadWholeFile(path).rfind("\xEF\xBB\xBF", 0) != 0)
                    failures += "no mark: " + path + "\n";
                // With --check, node parses the script without running it, so framework objects
                // that a script refers to need not exist. A missing node gives a non-zero status
                // as well and is reported in the same way.
                if (std::system(("node --check '" + path + "' >/dev/null 2>&1").c_str()) != 0)
                    failures += "does not compile: " + path + "\n";
            } else if (extension == ".json") {
                // The utf-8-sig codec reads a file with or without the byte-order mark; plain
                // utf-8 would hand the mark to the JSON parser as a stray first character.
                const std::string command =
                    "python3 -c 'import json,sys; json.load(open(sys.argv[1], encoding=\"utf-8-sig\"))' '" + path + "'";
                if (std::system(command.c_str()) != 0)
                    failures += "no JSON: " + path + "\n";
            }
        }
        // Failures are gathered instead of stopping at the first, so one run names all the files
        // that need a look.
        return failures;
    }

    // The tag and src of every start tag of a page (Python's html.parser).
    std::string PageTags(const std::string& relative)
    {
        // A tag without a src gives an empty second part, so the lines look like "title " or
        // "script ./a.js". The newline after each tag is what the caller uses to find where a src
        // ends.
        const std::string command =
            "python3 -c 'import html.parser,sys\n"
            "class P(html.parser.HTMLParser):\n"
            "    def handle_starttag(self, tag, attrs):\n"
            "        sys.stdout.write(tag + \" \" + dict(attrs).get(\"src\", \"\") + \"\\n\")\n"
            "p = P()\np.feed(open(sys.argv[1], encoding=\"utf-8-sig\").read())\np.close()' '" +
            std::string(m_folder / relative) + "'";
        std::string found;
        // If the pipe cannot be opened the result stays empty and the caller's comparison fails.
        // Otherwise blocks of up to 4096 bytes are appended until fread gives 0, and pclose then
        // waits for Python to end.
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                found.append(buffer, read);
            pclose(pipe);
        }
        return found;
    }

    // The generator's data and theme cache in the test's own folder, not
    // the user's (a theme an earlier program left there would change the
    // run), holding the engine's default theme as an installed IDE's does.
    std::map<std::string, std::string> PrivateData() const
    {
        // This path has to agree with the theme folder the program derives from XDG_DATA_HOME,
        // which the returned map points at the same data folder.
        const std::filesystem::path themes = std::filesystem::path(m_folder / "data") / "lumetra/14/Cache/Theme";
        std::filesystem::create_directories(themes);
        // Two steps up from the program file lead to the folder above its own: for /b/bin/tool the
        // theme is taken from /b/lib/default.jtheme.
        const std::filesystem::path engineTheme =
            std::filesystem::path(LUMEMIT_PROGRAM).parent_path().parent_path() / "lib" / "default.jtheme";
        // The overload with an error code keeps a failed copy from throwing, so the expectation
        // below can report the path and the reason.
        std::error_code failed;
        std::filesystem::copy_file(engineTheme, themes / "default.jtheme",
                                   std::filesystem::copy_options::overwrite_existing, failed);
        EXPECT_FALSE(failed) << engineTheme << ": " << failed.message();
        return {{"XDG_DATA_HOME", m_folder / "data"}};
    }

    // The test framework builds a new fixture object for each test, so projects, outputs and logs
    // of different tests do not mix.
    EmitTestSupport::TempFolder m_folder;
};

}  // namespace GeneratedApplicationTest

using GeneratedApplicationTest::EmitGeneratedApplication;

TEST_F(EmitGeneratedApplication, TheApplicationSerialisersTextsReachItsFiles)
{
    std::filesystem::copy(LUMEMIT_FIXTURES "/project", m_folder / "proj", std::filesystem::copy_options::recursive);
    std::filesystem::remove(m_folder / "proj/Base/script1.jjs");
    // One value can reach several files: locale "ko_KR" becomes the page language "ko", and
    // titletext "First" appears both as the page title and in the main frame's script.
    const std::string app =
        Write("app.jadl", R"(<ADL version="1.0"><TypeDefinition url="./typedefinition.xml"/><GlobalVariables url="./globalvars.xml"/>)"
                          R"(<Application id="first" locale="ko_KR" themeid="missing.jtheme"><Layout><MainFrame id="mainframe" )"
                          R"(titletext="First" width="640" height="400"><ChildFrame id="child" )"
                          R"(formurl="Base::main.jfdl"/></MainFrame></Layout></Application></ADL>)");
    Write("Base/main.jfdl", R"(<FDL version="1.0"><Form id="main" width="640" height="400"/></FDL>)");
    Write("Base/util.jjs", R"(<Script><![CDATA[function twice(x) { return x * 2; }]]></Script>)");
    // With -P first the results land under out/first; the next test leaves -P out and finds its
    // files under out/app.
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-A", app, "-O", m_folder / "out", "-P", "first", "-L", m_folder / "run.log"}, PrivateData());
    ASSERT_EQ(run.exitCode, 0);
    const std::string log = Read("run.log");
    // The totals cover the copied fixture project as well as the files written above, so a file
    // added to or removed from that project can change them.
    EXPECT_NE(log.find("====== Generate Project [app] : Success 9, Fail 0, Copy 3 ======"), std::string::npos)
        << log;
    const std::string index = Read("out/first/index.html");
    EXPECT_NE(index.find("<html  lang='ko'>"), std::string::npos) << index;
    EXPECT_NE(index.find("  <title>First</title>"), std::string::npos) << index;
    const std::string script = Read("out/first/app.jadl.js");
    EXPECT_NE(script.find("mainframe.set_titletext(\"First\");"), std::string::npos) << script;
    const std::string start = Read("out/first/start.json");
    EXPECT_NE(start.find("\"launch\" : \"./app.jadl.js\""), std::string::npos) << start;
    EXPECT_NE(start.find("\"Base/main.jfdl.js\""), std::string::npos) << start;
    const std::string util = Read("out/first/Base/util.jjs.js");
    // The first line is cut out together with its newline, so nothing may stand before the mark,
    // or between it and the name line.
    EXPECT_EQ(util.substr(0, util.find('\n') + 1), "\xEF\xBB\xBF//JJS=util.jjs\n");
    EXPECT_NE(util.find("twice"), std::string::npos) << util;
    EXPECT_EQ(CheckWrittenFiles(), "");
}

TEST_F(EmitGeneratedApplication, NotEqualInFunctionBodiesCompilesAndLiteralsKeepTheirText)
{
    std::filesystem::copy(LUMEMIT_FIXTURES "/project", m_folder / "proj", std::filesystem::copy_options::recursive);
    // The line breaks sit in plain literals because a raw literal would keep \n as two characters,
    // and the // comment needs a real line end before the closing brace.
    Write("Base/form1.jfdl", R"(<FDL version="1.0"><Form id="form1" width="320" height="240">)"
                             R"(<Script><![CDATA[function form1_onload(obj, e) {)"
                             "\n  if (e.reason <> 1) { var n = obj.count <> 2; }"
                             "\n  var s = \"a <> b\"; // c <> d"
                             "\n}\n]]></Script></Form></FDL>");
    // The operator shares one expression with a regular expression and a quoted string that hold
    // the same two characters, so a blind text replacement would not pass.
    Write("Base/script1.jjs", "<Script><![CDATA[this.go = function(a) { return a <> 1 ? /<>/ : 'x <> y'; };]]></Script>");
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-A", m_folder / "proj/app.jadl", "-O", m_folder / "out", "-L", m_folder / "run.log"}, PrivateData());
    ASSERT_EQ(run.exitCode, 0);
    const std::string form = Read("out/app/Base/form1.jfdl.js");
    EXPECT_NE(form.find("if (e.reason != 1) { var n = obj.count != 2; }"), std::string::npos) << form;
    EXPECT_NE(form.find("var s = \"a <> b\"; // c <> d"), std::string::npos) << form;
    const std::string script = Read("out/app/Base/script1.jjs.js");
    EXPECT_NE(script.find("return a != 1 ? /<>/ : 'x <> y';"), std::string::npos) << script;
    // An operator left as "<>" in a function body is not valid JavaScript, so the compile check
    // would also catch a spot the searches above do not quote.
    EXPECT_EQ(CheckWrittenFiles(), "");
}

TEST_F(EmitGeneratedApplication, TheOrdersSampleGeneratesScriptsThatCompileAndPagesThatParse)
{
    // The sample is used in place, not copied into proj. canonical resolves the steps up from the
    // fixture folder to an absolute path and throws if the sample is not there.
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-A", std::filesystem::canonical(LUMEMIT_FIXTURES "/../../../samples/orders/app/start.jadl").string(), "-O", m_folder / "out", "-P", "orders",
         "-L", m_folder / "run.log"},
        PrivateData());
    ASSERT_EQ(run.exitCode, 0);
    const std::string log = Read("run.log");
    EXPECT_NE(log.find(" : Success 11, Fail 0, Copy 11 ======"), std::string::npos) << log;
    EXPECT_EQ(CheckWrittenFiles(), "");
    const std::string start = Read("out/orders/start.json");
    EXPECT_NE(start.find("\"version\" : \"14.0.0.1\""), std::string::npos) << start;
    EXPECT_NE(start.find("\"launch\" : \"./start.jadl.js\""), std::string::npos) << start;
    EXPECT_NE(start.find("\"quickview\" : \"./start.jadl.quickview.js\""), std::string::npos) << start;
    EXPECT_NE(start.find("\"forms/entry.jfdl.js\""), std::string::npos) << start;
    const std::string tags = PageTags("out/orders/index.html");
    std::string framework;
    // The searched text is 32 characters long, so the file name starts at + 32 and runs to the
    // line end. For "script ./lumetra14lib/framework/Platform.js" at 0, the newline is at 43 and
    // 43 - 0 - 32 gives the 11 characters of "Platform.js". Changing the text means changing both
    // 32s.
    for (size_t at = tags.find("script ./lumetra14lib/framework/"); at != std::string::npos;
         at = tags.find("script ./lumetra14lib/framework/", at + 1))
        framework += tags.substr(at + 32, tags.find('\n', at) - at - 32) + " ";
    // Names are joined in page order, so a framework script that is missing, added or moved fails
    // the comparison.
    EXPECT_EQ(framework, "SystemBase.js SystemBase_HTML5.js BasicObjs.js Platform_HTML5.js Platform.js CssObjs.js "
                         "ErrorDefine.js ")
        << tags;
}
