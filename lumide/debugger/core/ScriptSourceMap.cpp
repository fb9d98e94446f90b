// Project files and generated scripts (ScriptSourceMap.h).
#include "lumide/debugger/core/ScriptSourceMap.h"

#include "lumide/debugger/core/DebugReplyParse.h"
#include "lumide/project/model/paths/FileUrls.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>

namespace lumide::debugger {
namespace {

namespace fs = std::filesystem;

// Translates between project files with source lines and the generated scripts whose URLs and
// lines the runtime uses. Outgoing, FormatBreakpointCommand turns a project file into a script URL
// and adds the script's line offset; incoming, MapCallStack and the SourceLine functions turn a
// URL back and subtract that offset. Offsets are looked up by the path UrlToLocalPath gives, so a
// URL with "%20" and one with spaces share one cache entry. The cache is a process-wide map
// guarded by this mutex, created when the first offset is found.
std::mutex g_cacheLock;
std::unordered_map<std::string, int>* g_offsets = nullptr;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // Stepping past the inserted text keeps a replacement that contains the searched text from
    // being replaced again. The searched text must not be empty, as an empty one is found at every
    // position.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string FolderOf(const std::string& localPath)
{
    return fs::path(localPath).parent_path().string();
}

} // namespace

int IsGeneratedScriptPath(const std::string& pathOrUrl)
{
    if (pathOrUrl.size() < 8)
        return 0;
    const char* text = pathOrUrl.c_str();
    return project::EndsWithNoCase(text, ".jfdl.js") || project::EndsWithNoCase(text, ".jadl.js") ||
                   project::EndsWithNoCase(text, ".jjs.js")
               ? 1
               : 0;
}

std::string UrlToLocalPath(const std::string& url)
{
    const std::string spaced = ReplaceAll(url, "%20", " ");
    Cy_XString local;
    if (!project::StripFileUrl(spaced.c_str(), local))
        return std::string();
    return local.GetString();
}

std::string ToGeneratedScriptPath(IScriptMapSite& site, const std::string& projectFile)
{
    const std::string adl = site.ActiveAdlPath();
    const std::string generatedAdl = UrlToLocalPath(site.GeneratedAdlScript());
    // The file keeps its place relative to the application definition. With "/w/prj/app.jadl"
    // active and its script at "/gen/app.jadl.js", "/w/prj/form/main.jfdl" becomes
    // "form/main.jfdl" here and "/gen/form/main.jfdl.js" at the end.
    const fs::path relative = fs::path(projectFile).lexically_normal().lexically_relative(fs::path(FolderOf(adl)));
    const fs::path generated = (fs::path(FolderOf(generatedAdl)) / relative).lexically_normal();
    return generated.string() + ".js";
}

std::string ToDebuggerScriptUrl(IScriptMapSite& site, const std::string& projectFile)
{
    // A kind other than form or application is looked up as a script.
    int kind = project::GetProjectFileKind(projectFile.c_str());
    if (kind != project::kFileKindForm && kind != project::kFileKindApplication)
        kind = project::kFileKindScript;
    const std::string path =
        site.HasProjectItem(projectFile, kind) ? ToGeneratedScriptPath(site, projectFile) : projectFile;
    Cy_XString url;
    project::MakeFileUrl(path.c_str(), url, 1);
    return ReplaceAll(url.GetString(), " ", "%20");
}

std::string ToRuntimeScriptUrl(const std::string& localPath)
{
    Cy_XString url;
    project::MakeFileUrl(localPath.c_str(), url, 1);
    return url.GetString();
}

std::string ToProjectFilePath(IScriptMapSite& site, const std::string& scriptUrl)
{
    const std::string local = UrlToLocalPath(scriptUrl);
    if (!IsGeneratedScriptPath(local))
        return local;
    const std::string generatedAdl = UrlToLocalPath(site.GeneratedAdlScript());
    const fs::path relative = fs::path(local).lexically_normal().lexically_relative(fs::path(FolderOf(generatedAdl)));
    std::string path = (fs::path(FolderOf(site.ActiveAdlPath())) / relative).lexically_normal().string();
    // Cuts just the last suffix: "main.jfdl.js" becomes "main.jfdl".
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos && project::EndsWithNoCase(path.c_str() + dot, ".js"))
        path.resize(dot);
    return path;
}

int GetScriptLineOffset(const std::string& generatedLocalPath)
{
    {
        std::lock_guard<std::mutex> hold(g_cacheLock);
        // The lock covers the lookup but not the file read below, so two threads may read the same
        // script at once; both then store the line they found.
        if (g_offsets) {
            auto found = g_offsets->find(generatedLocalPath);
            if (found != g_offsets->end())
                return found->second;
        }
    }
    std::ifstream in(generatedLocalPath, std::ios::binary);
    if (!in)
        return -1;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find("this.registerScript(") == std::string::npos)
            continue;
        std::lock_guard<std::mutex> hold(g_cacheLock);
        if (!g_offsets)
            g_offsets = new std::unordered_map<std::string, int>;
        (*g_offsets)[generatedLocalPath] = number;
        return number;
    }
    // A failure is not cached, so a script generated later is found by the next call.
    return -1;
}

void ReleaseLineOffsetCache()
{
    std::lock_guard<std::mutex> hold(g_cacheLock);
    delete g_offsets;
    g_offsets = nullptr;
}

std::string FormatBreakpointCommand(IScriptMapSite& site, const std::string& projectFile, int line, int column)
{
    const std::string url = ToDebuggerScriptUrl(site, projectFile);
    if (IsGeneratedScriptPath(url)) {
        const int offset = GetScriptLineOffset(UrlToLocalPath(url));
        if (offset < 0)
            return std::string();
        line += offset;
    }
    return "b " + url + "|" + std::to_string(line) + "|" + std::to_string(column);
}

int SourceLineOfStop(const std::string& scriptUrl, int reportedLine)
{
    if (!IsGeneratedScriptPath(scriptUrl))
        return reportedLine;
    const int offset = GetScriptLineOffset(UrlToLocalPath(scriptUrl));
    // The -1 of a failed lookup must not be subtracted, as it would move the line down by one.
    return offset < 0 ? reportedLine : reportedLine - offset;
}

int SourceLineOfFrame(const std::string& scriptUrl, int reportedZeroBased)
{
    return SourceLineOfStop(scriptUrl, reportedZeroBased + 1);
}

std::vector<CallStackRow> MapCallStack(IScriptMapSite& site, const std::string& body)
{
    std::vector<CallStackRow> rows;
    for (const CallStackFrame& frame : ParseCallStack(body)) {
        rows.push_back({frame.function, ToProjectFilePath(site, frame.url),
                        std::to_string(SourceLineOfFrame(frame.url, frame.line)), frame.source});
    }
    return rows;
}

} // namespace lumide::debugger
