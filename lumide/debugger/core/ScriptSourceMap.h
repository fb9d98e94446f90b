// Between the IDE's project files and the runtime's generated scripts.
//
// The generator writes every form, application and script file of the
// project as "<name>.js" under the generate folder, its script text inside
// a call that begins "this.registerScript(". The debugger speaks to the
// runtime in file URLs of those scripts and their lines; editors and panes
// use project files and source lines. Source line n of a file is line
// n + offset of its script, the offset being the 1-based line that holds
// "this.registerScript(" (-1 when there is none).
//
// Spellings of a script's URL ("file://" + path):
//   debugger URL   spaces written "%20": the name under which a registered
//                  script body runs, and what breakpoints on source lines
//                  are set by
//   runtime URL    spaces kept: the runtime's own name of the file, under
//                  which the code outside registered bodies runs (the
//                  start-up breakpoint on line 1)
// Both come back to the same local path.
//
// One process-wide cache holds the offsets found in a debug run; each
// script is read at most once until ReleaseLineOffsetCache.
#pragma once

#include <string>
#include <vector>

namespace lumide::debugger {

// What the mapping needs of the open project.
class IScriptMapSite {
public:
    virtual ~IScriptMapSite() = default;
    // The active application definition's local path; "" when none.
    virtual std::string ActiveAdlPath() = 0;
    // The generated script of the active application definition (the
    // launch start path of kind "adl"), a file URL or a path.
    virtual std::string GeneratedAdlScript() = 0;
    // Whether the project tree holds an item of that file kind for path.
    virtual bool HasProjectItem(const std::string& path, int fileKind) = 0;
};

// 1 for a path or URL ending (any case) in ".jfdl.js", ".jadl.js" or
// ".jjs.js"; a text under 8 characters gives 0.
int IsGeneratedScriptPath(const std::string& pathOrUrl);
// Every "%20" a space, the "file://" prefix dropped.
std::string UrlToLocalPath(const std::string& url);
std::string ToGeneratedScriptPath(IScriptMapSite& site, const std::string& projectFile);
// The debugger URL of the file's generated script, or of the path itself
// when the project holds no such file.
std::string ToDebuggerScriptUrl(IScriptMapSite& site, const std::string& projectFile);
// "file://" + path, spaces kept.
std::string ToRuntimeScriptUrl(const std::string& localPath);
// The project file a runtime URL was generated from, or its local path.
std::string ToProjectFilePath(IScriptMapSite& site, const std::string& scriptUrl);

int GetScriptLineOffset(const std::string& generatedLocalPath);
void ReleaseLineOffsetCache();

// "b <url>|<line>|<column>" for a source line, or "" when the line cannot
// be mapped (the generated script is missing or has no registerScript).
std::string FormatBreakpointCommand(IScriptMapSite& site, const std::string& projectFile, int line, int column);

// A stop or acknowledgement line from the runtime as a source line; a
// generated script without an offset keeps the reported line.
int SourceLineOfStop(const std::string& scriptUrl, int reportedLine);
// A call stack frame's 0-based line as a 1-based source line.
int SourceLineOfFrame(const std::string& scriptUrl, int reportedZeroBased);

// A call stack pane's row: the frame's function, its project file, its
// source line (decimal text) and the frame's source text.
struct CallStackRow {
    std::string function;
    std::string file;
    std::string line;
    std::string source;
};
// The rows of a "[call stack]" reply body, in reply order.
std::vector<CallStackRow> MapCallStack(IScriptMapSite& site, const std::string& body);

} // namespace lumide::debugger
