// Project files and generated scripts: names, URLs, lines and the cache.
#include "DebugTestSite.h"

#include "lumide/debugger/core/ScriptSourceMap.h"

#include <gtest/gtest.h>

using namespace lumide::debugger;
using lumide::debugger::test::ScratchProjectSite;

namespace {

// The project's form f.jfdl, its script generated with registerScript on
// line 5.
std::string AddForm(ScratchProjectSite& site)
{
    const std::string form = site.project + "/f.jfdl";
    // Mapping to the generated script depends on the form being a project item; a path the site
    // does not know passes through unchanged.
    site.items.insert(form);
    site.WriteScript(site.project + "/gen/f.jfdl.js", 5);
    return form;
}

} // namespace

TEST(ScriptSourceMap, GeneratedScriptPaths)
{
    // The extension is compared without case and must be double, with a name in front: ".jjs.js"
    // alone does not count, "a.jjs.js" does.
    const std::pair<const char*, int> rows[] = {
        {"/w/gen/f.JFDL.JS", 1}, {"/w/gen/start.jadl.js", 1}, {"file:///w/gen/u.jjs.js", 1},
        {"/w/a.js", 0},          {"/w/a.jjs", 0},             {"/w/f.jfdl", 0},
        {".jjs.js", 0},          {"a.jjs.js", 1},             {"", 0},
    };
    for (const auto& [path, expected] : rows)
        EXPECT_EQ(expected, IsGeneratedScriptPath(path)) << path;
}

TEST(ScriptSourceMap, FormLinesBothWays)
{
    ScratchProjectSite site;
    const std::string form = AddForm(site);
    const std::string url = "file://" + site.project + "/gen/f.jfdl.js";
    EXPECT_EQ(url, ToDebuggerScriptUrl(site, form));
    EXPECT_EQ("b " + url + "|8|1", FormatBreakpointCommand(site, form, 3, 1));
    EXPECT_EQ(3, SourceLineOfStop(url, 8));
    EXPECT_EQ(3, SourceLineOfFrame(url, 7));
    EXPECT_EQ(form, ToProjectFilePath(site, url));
    // The offsets are cached outside the site and would outlive it; releasing them leaves nothing
    // for the next test.
    ReleaseLineOffsetCache();
}

TEST(ScriptSourceMap, BlanksAreWrittenPercentTwentyAndComeBack)
{
    // No script is written here: translating names needs only the project item, while translating
    // lines has to read the script.
    ScratchProjectSite site("my prj");
    const std::string form = site.project + "/f.jfdl";
    site.items.insert(form);
    const std::string url = "file://" + site.root + "/my%20prj/gen/f.jfdl.js";
    EXPECT_EQ(url, ToDebuggerScriptUrl(site, form));
    EXPECT_EQ(form, ToProjectFilePath(site, url));
    // The runtime's own name of the file keeps the blank; it maps the same.
    EXPECT_EQ("file://" + site.project + "/gen/f.jfdl.js", ToRuntimeScriptUrl(site.project + "/gen/f.jfdl.js"));
    EXPECT_EQ(form, ToProjectFilePath(site, ToRuntimeScriptUrl(site.project + "/gen/f.jfdl.js")));
}

TEST(ScriptSourceMap, FilesOutsideTheProjectPassAsTheyAre)
{
    ScratchProjectSite site;
    EXPECT_EQ("file:///elsewhere/lib.js", ToDebuggerScriptUrl(site, "/elsewhere/lib.js"));
    EXPECT_EQ("b file:///elsewhere/lib.js|3|1", FormatBreakpointCommand(site, "/elsewhere/lib.js", 3, 1));
    EXPECT_EQ("/elsewhere/lib.js", ToProjectFilePath(site, "file:///elsewhere/lib.js"));
    // The offset is zero for a file that is not generated. Only the zero-based frame line is moved
    // by one, from 3 to 4; the stop line stays 3.
    EXPECT_EQ(4, SourceLineOfFrame("file:///elsewhere/lib.js", 3));
    EXPECT_EQ(3, SourceLineOfStop("file:///elsewhere/lib.js", 3));
}

TEST(ScriptSourceMap, NoMarkerNoCommandAndNothingCached)
{
    ScratchProjectSite site;
    const std::string form = site.project + "/f.jfdl";
    const std::string script = site.project + "/gen/f.jfdl.js";
    site.items.insert(form);
    site.WriteScript(script, 0);
    // An empty command means that the line cannot be mapped, so there is nothing to send.
    EXPECT_EQ("", FormatBreakpointCommand(site, form, 3, 1));
    // -1 stands for a script without the call. It must not be cached, or a script generated later
    // would stay unmapped for the whole run.
    EXPECT_EQ(-1, GetScriptLineOffset(script));
    // Nothing was kept: the marker written since is found.
    site.WriteScript(script, 6);
    EXPECT_EQ(6, GetScriptLineOffset(script));
    // Missing script: no command either.
    site.items.insert(site.project + "/g.jfdl");
    EXPECT_EQ("", FormatBreakpointCommand(site, site.project + "/g.jfdl", 1, 1));
    ReleaseLineOffsetCache();
}

TEST(ScriptSourceMap, EachScriptIsReadOncePerRun)
{
    ScratchProjectSite site;
    const std::string script = site.project + "/gen/f.jfdl.js";
    site.WriteScript(script, 5);
    EXPECT_EQ(5, GetScriptLineOffset(script));
    // Changed on disk, the run keeps what it read; the next run reads again.
    site.WriteScript(script, 9);
    // Still 5 although the file now says 9: offsets have to stay the same while the runtime holds
    // the script it loaded.
    EXPECT_EQ(5, GetScriptLineOffset(script));
    ReleaseLineOffsetCache();
    EXPECT_EQ(9, GetScriptLineOffset(script));
    ReleaseLineOffsetCache();
}

TEST(ScriptSourceMap, CallStackRowsInProjectTerms)
{
    ScratchProjectSite site;
    const std::string form = AddForm(site);
    const std::string url = "file://" + site.project + "/gen/f.jfdl.js";
    const std::vector<CallStackRow> rows =
        MapCallStack(site, "inner|" + url + "|7|(n) {}[frame end]\nregisterScript.onload|" + url +
                               "|9|\nx[frame end]\n|file:///lib/a.js|0|\ny[frame end]\n");
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ("inner", rows[0].function);
    EXPECT_EQ(form, rows[0].file);
    EXPECT_EQ("3", rows[0].line);
    EXPECT_EQ("onload", rows[1].function);
    EXPECT_EQ("5", rows[1].line);
    EXPECT_EQ("x", rows[1].source);
    EXPECT_EQ("/lib/a.js", rows[2].file);
    EXPECT_EQ("1", rows[2].line);
    ReleaseLineOffsetCache();
}
