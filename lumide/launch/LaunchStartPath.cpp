// MakeLaunchStartPath (LaunchStartPath.h).
#include "lumide/launch/LaunchStartPath.h"

#include <strings.h>

#include <string>

namespace lumide {

namespace {

// Turns a project's folders and a kind word into one path in the generated project.
// MakeLaunchStartPath first builds the base from the generate path and ProjectTitle, then tests
// the kind case by case, and the first match decides what JoinLaunchPath appends. An unknown kind
// falls through to the base with a closing slash, so a caller gets a path and no error.
bool Is(const std::string& kind, const char* a, const char* b = nullptr)
{
    return ::strcasecmp(kind.c_str(), a) == 0 || (b != nullptr && ::strcasecmp(kind.c_str(), b) == 0);
}

std::string WithFileScheme(const std::string& path)
{
    return path.size() >= 7 && ::strncasecmp(path.c_str(), "file://", 7) == 0 ? path : "file://" + path;
}

std::string ProjectTitle(const std::string& fileName)
{
    // The folder is cut off before the last dot is sought, so a dot in a folder name can't shorten
    // the title: "/work.d/Demo.v2.jprj" gives "Demo.v2".
    const size_t slash = fileName.rfind('/');
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

std::string JoinLaunchPath(const std::string& folder, const std::string& name)
{
    // The empty test must come first, since back() on an empty string is undefined. An empty
    // folder therefore gives "/" and the name.
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

void MakeLaunchStartPath(const LaunchProject& project, Cy_XString& out, const Cy_XString& kindText)
{
    const std::string base = JoinLaunchPath(project.generatePath.GetString(), ProjectTitle(project.projectFileName.GetString()));
    const std::string kind = kindText.GetString();
    std::string result;
    if (kind.empty()) {
        result = base;
    } else if (Is(kind, "adl", "jadl") || Is(kind, "quickview")) {
        const std::string adl = project.activeAdlPath.GetString();
        const size_t slash = adl.rfind('/');
        if (slash == std::string::npos)
            result = JoinLaunchPath(base, "");
        else
            result = WithFileScheme(JoinLaunchPath(base, adl.substr(slash + 1)) + (Is(kind, "quickview") ? ".quickview.js" : ".js"));
    } else if (Is(kind, "index", "index.html")) {
        result = JoinLaunchPath(base, "index.html");
    } else if (Is(kind, "QuickView.html")) {
        result = JoinLaunchPath(base, "QuickView.html");
    } else if (Is(kind, "start", "start.json")) {
        result = JoinLaunchPath(base, "start.json");
    } else if (Is(kind, "start_android", "start_android.json")) {
        result = JoinLaunchPath(base, "start_android.json");
    } else if (Is(kind, "start_ios", "start_ios.json")) {
        result = JoinLaunchPath(base, "start_ios.json");
    } else {
        result = JoinLaunchPath(base, "");
    }
    out = Cy_XString(result.c_str(), int(result.size()));
}

}  // namespace lumide
