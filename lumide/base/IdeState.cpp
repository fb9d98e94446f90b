// The IDE's folders and output lines (IdeState.h).
#include "lumide/base/IdeState.h"

#include "lumbase/io/Cy_Folder.h"
#include "platform/codepage/Country.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace lumide {
namespace {

// Works out the IDE's folders from environment variables and the running executable's path, then
// builds file paths from them and words the lines for refused edits and failed saves. The first
// call of IdeState::Get fills the one shared state, which the path lookups and reports read
// afterwards. DataFilePath and FindShippedFile answer an empty path for an empty folder. Reports
// are dropped while the state has no output.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string ProgramFolder()
{
    char buffer[4096];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return "";
    std::string path(buffer, static_cast<size_t>(length));
    size_t cut = path.rfind('/');
    return cut == std::string::npos ? "" : path.substr(0, cut);
}

Cy_XString Joined(const Cy_XString& folder, const char* name)
{
    if (folder.IsEmpty())
        return Cy_XString();
    Cy_XString path = folder;
    path += "/";
    path += name;
    return path;
}

} // namespace

IdeState& IdeState::Get()
{
    // The initialiser runs once, even when threads race to the first call. The object is never
    // deleted, so code running at exit can still use it.
    static IdeState* state = [] {
        auto* made = new IdeState;
        made->FillFromEnvironment();
        return made;
    }();
    return *state;
}

void IdeState::FillFromEnvironment()
{
    std::string config = Environment("XDG_CONFIG_HOME");
    std::string home = Environment("HOME");
    if (config.empty() && !home.empty())
        config = home + "/.config";
    dataFolder = config.empty() ? "" : (config + "/lumetra/14").c_str();
    programFolder = ProgramFolder().c_str();
    // The user's locale: Korea and Japan by their codes, any other
    // country as the English one.
    if (countryCode.IsEmpty()) {
        // Reached only while the code is empty, so a value set earlier survives another fill.
        const int country = plat::UserCountryCode();
        countryCode = country == 0 ? "1" : std::to_string(country).c_str();
    }
    std::string documents = Environment("XDG_DOCUMENTS_DIR");
    if (documents.empty() && !home.empty())
        documents = home + "/Documents";
    // Falls back to dataFolder, which must therefore be set before this step.
    std::string base = documents.empty() ? std::string(dataFolder.GetString()) : documents;
    defaultProjectFolder = (base + "/lumetra/projects").c_str();
    defaultOutputFolder = (base + "/lumetra/outputs").c_str();
}

Cy_XString DataFilePath(const char* name)
{
    return Joined(IdeState::Get().dataFolder, name);
}

Cy_XString FindShippedFile(const char* name)
{
    for (const Cy_XString* folder : {&IdeState::Get().programFolder, &IdeState::Get().dataFolder}) {
        Cy_XString path = Joined(*folder, name);
        if (!path.IsEmpty() && Cy_Dir::IsExist(path))
            return path;
    }
    return Cy_XString();
}

Cy_XString EngineLibraryFolder()
{
    std::string folder = IdeState::Get().programFolder.GetString() ? IdeState::Get().programFolder.GetString() : "";
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::string beside = folder + "/lumetra14lib";
    const size_t cut = folder.rfind('/');
    // The shared folder is taken only if it exists and the one beside the program does not:
    // /opt/x/bin leads to /opt/x/share/lumetra/lumetra14lib.
    if (!Cy_Dir::IsExist(beside.c_str()) && cut != std::string::npos) {
        const std::string shared = folder.substr(0, cut) + "/share/lumetra/lumetra14lib";
        if (Cy_Dir::IsExist(shared.c_str()))
            return Cy_XString(shared.c_str());
    }
    return Cy_XString(beside.c_str());
}

bool IsReadOnlyProject(const char* projectPath)
{
    if (!projectPath || !*projectPath)
        return false;
    const std::string path(projectPath);
    const size_t slash = path.find_last_of('/');
    // "/p/a" gives "/p" and a bare "a" gives "."; for "/a" the slash is at 0, so one character is
    // kept to give "/" and not an empty path.
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash ? slash : 1);
    // Failure for whatever reason counts as read-only, a missing folder included.
    return ::access(folder.c_str(), W_OK) != 0;
}

void ReportReadOnlyEdit(const char* projectPath)
{
    Cy_XString text;
    text.Format(kReadOnlyProjectEditText, projectPath ? projectPath : "");
    if (IdeOutputLines* output = IdeState::Get().output)
        output->AddMessage(0, 0, text);
}

void ReportSaveFailure(const Cy_XString& path)
{
    // Error 0 leaves the system's reason off the line.
    ReportSaveFailure(path, 0);
}

Cy_XString WithSystemReason(const Cy_XString& text, int error)
{
    Cy_XString line = text;
    if (error != 0) {
        char buffer[256];
        line += " : ";
        // This form of strerror_r returns the text and may leave buffer unused, so the return
        // value is what must be appended.
        line += strerror_r(error, buffer, sizeof buffer);
    }
    return line;
}

Cy_XString SaveFailureText(const Cy_XString& path, int error)
{
    Cy_XString text;
    text.Format(kFailToSaveFileText, path.GetString());
    return WithSystemReason(text, error);
}

void ReportSaveFailure(const Cy_XString& path, int error)
{
    if (IdeOutputLines* output = IdeState::Get().output)
        output->AddMessage(0, kIdsFailToSaveFile, SaveFailureText(path, error));
}

} // namespace lumide
