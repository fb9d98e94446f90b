// The applet control's stub stage: the archives the library carries are
// written out where the virtual machine can read them, and the code base
// URL, class name, class path and the applets' class loader are made
// (Cy_AppletCtrl.h).
//
// An archive on disk is replaced only when its bytes differ from the
// library's, through a temporary file renamed over it, so a reader never
// sees half an archive and a same-size stale or altered archive does not
// survive. The archives live beside the library when its folder is
// writable, else in the user's cache ($XDG_CACHE_HOME/lumetra/java, 0700).
#include "lumjavahost/Control/Cy_AppletCtrl.h"

#include "lumjavahost/Control/Cy_AppletArchives.h"
#include "lumjavahost/Diag/Cy_AppletDiag.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <span>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kStub15 = 11009;
constexpr int kStub16 = 11011;
constexpr int kNetscape = 11014;

const char* ArchiveName(int id)
{
    switch (id) {
    case kStub15: return "CyAppletStub_1.5.jar";
    case kStub16: return "CyAppletStub_1.6.jar";
    case kNetscape: return "netscape.jar";
    default: return nullptr;
    }
}

// Makes each missing folder of the path with the mode; 1 when the path is
// a folder at the end.
int MakeFolders(const std::string& path, mode_t mode)
{
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST)
            return 0;
    }
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) ? 1 : 0;
}

}  // namespace

Cy_XString Cy_AppletCtrl::ArchiveFolderOf(const Cy_XString& library)
{
    if (!library.IsEmpty() && access(library.GetString(), W_OK) == 0)
        return library;
    std::string cache;
    const char* named = std::getenv("XDG_CACHE_HOME");
    if (named && named[0] == '/') {
        cache = named;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/')
            return Cy_XString("");
        cache = std::string(home) + "/.cache";
    }
    cache += "/lumetra/java";
    if (!MakeFolders(cache, 0700))
        return Cy_XString("");
    return Cy_XString(cache.c_str(), static_cast<int>(cache.size()));
}

namespace {

Cy_XString ArchiveFolder()
{
    return Cy_AppletCtrl::ArchiveFolderOf(Cy_AppletCtrl::LibraryFolder());
}

// Whether the file holds exactly the bytes.
bool HoldsBytes(const char* path, std::span<const unsigned char> bytes)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    unsigned char block[4096];
    size_t at = 0;
    bool same = true;
    while (same) {
        const size_t got = std::fread(block, 1, sizeof block, file);
        if (got == 0)
            break;
        same = at + got <= bytes.size() && std::equal(block, block + got, bytes.begin() + at);
        at += got;
    }
    std::fclose(file);
    return same && at == bytes.size();
}

bool WriteAll(int descriptor, std::span<const unsigned char> bytes)
{
    size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t wrote = write(descriptor, bytes.data() + at, bytes.size() - at);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        at += static_cast<size_t>(wrote);
    }
    return fsync(descriptor) == 0;
}

// The old file's new name: the target and the local time's 14 digits.
std::string BackupName(const std::string& target)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "_%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return target + stamp;
}

// Brings the file at target to the bytes: 1 when it holds them after (kept
// or replaced), 0 when it could not be written. With keepOld an old file
// of other bytes is renamed aside first.
int BringUpToDate(const Cy_XString& targetText, std::span<const unsigned char> bytes, bool keepOld)
{
    if (targetText.IsEmpty() || bytes.empty())
        return 0;
    const std::string target = targetText.GetString();
    struct stat status {};
    const bool exists = lstat(target.c_str(), &status) == 0;
    if (exists && S_ISREG(status.st_mode) && HoldsBytes(target.c_str(), bytes))
        return 1;
    std::string temporary = target + "_imsiXXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return 0;
    const bool written = WriteAll(descriptor, bytes) && fchmod(descriptor, 0644) == 0;
    close(descriptor);
    if (!written) {
        unlink(temporary.c_str());
        return 0;
    }
    if (exists && keepOld)
        std::rename(target.c_str(), BackupName(target).c_str());
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return 0;
    }
    return 1;
}

// The path part of a file URL with a drive's leading "/" dropped
// ("file:///C:/a" -> "C:/a", "file:///tmp/a" -> "/tmp/a"); empty for any
// other URL.
Cy_XString FilePathOf(const Cy_XString& url)
{
    if (Cy_XString(url).Left(7).CompareNoCase("file://") != 0)
        return Cy_XString("");
    Cy_XString path = url.Mid(7);
    const char* text = path.GetString();
    if (text[0] == '/' && ((text[1] >= 'A' && text[1] <= 'Z') || (text[1] >= 'a' && text[1] <= 'z')) &&
        text[2] == ':')
        path = path.Mid(1);
    return path;
}

int ArchiveAnchor() { return 0; }

}  // namespace

Cy_XString Cy_AppletCtrl::LibraryFolder()
{
    Dl_info info {};
    if (!dladdr(reinterpret_cast<const void*>(&ArchiveAnchor), &info) || !info.dli_fname)
        return Cy_XString("");
    std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return Cy_XString("");
    path.resize(slash);
    return Cy_XString(path.c_str(), static_cast<int>(path.size()));
}

int Cy_AppletCtrl::StubResourceOf(const Cy_XString& version)
{
    if (version.CompareNoCase("1.5") == 0)
        return kStub15;
    // "1.6", "1.7", ... and the versions that dropped the "1." ("11",
    // "17.0.15") are all of the 1.6 generation.
    const char* text = version.GetString();
    char* end = nullptr;
    const long major = std::strtol(text, &end, 10);
    if (end == text)
        return -1;
    if (major == 1 && *end == '.') {
        const char* minorText = end + 1;
        const long minor = std::strtol(minorText, &end, 10);
        return end != minorText && minor >= 6 ? kStub16 : -1;
    }
    return major >= 9 ? kStub16 : -1;
}

Cy_XString Cy_AppletCtrl::StubJarPath(int resourceId)
{
    const char* name = ArchiveName(resourceId);
    if (!name)
        return Cy_XString("");
    Cy_XString folder = ArchiveFolder();
    if (folder.IsEmpty())
        return folder;
    folder += "/";
    folder += name;
    return folder;
}

int Cy_AppletCtrl::WriteJarResource(int resourceId)
{
    return BringUpToDate(StubJarPath(resourceId), CyAppletArchive(resourceId), false);
}

int Cy_AppletCtrl::AppletStub()
{
    Cy_XString version;
    if (!GetJavaVersion(version))
        return -1;
    const int resource = StubResourceOf(version);
    if (resource < 0) {
        TraceStep(0, "strjavaver.CompareNoCase(...)");
        return -1;
    }
    const std::span<const unsigned char> bytes = CyAppletArchive(resource);
    if (bytes.empty()) {
        TraceStep(0, "SizeofResource(...)");
        return -1;
    }
    // An archive that cannot be written leaves the start to fail later,
    // when the stub class is not found.
    if (!BringUpToDate(StubJarPath(resource), bytes, true))
        TraceStep(0, "WriteFile(...)");
    WriteJarResource(kNetscape);
    return 0;
}

Cy_XString Cy_AppletCtrl::MakeCodeBaseUrl(const Cy_XString& codeBase, const Cy_XString& formFolderUrl)
{
    Cy_XString url;
    if (!codeBase.IsEmpty()) {
        if (codeBase.Find("file:///") < 0 && codeBase.Find("http://") < 0) {
            const Cy_XString path = Cy_SystemUtil::ConvertRealPath(codeBase, Cy_XString(""));
            url = "file:///";
            url += path.GetString()[0] == '/' ? path.Mid(1) : path;
        } else {
            url = codeBase;
        }
        url.Replace(u'\\', u'/');
        return url;
    }
    url = formFolderUrl;
    // "file://C:/app/" lacks the third slash of a local file URL.
    if (url.Find("file://") == 0 && url.Find("file:///") != 0 && url.ReverseFind("file://") == 0)
        url.Replace("file://", "file:///");
    return url;
}

Cy_XString Cy_AppletCtrl::MakeClassName(const Cy_XString& code)
{
    if (code.Find(".class") < 0)
        return code;
    return code.Left(code.ReverseFind(u'.'));
}

int Cy_AppletCtrl::IsInsideFolders(const Cy_XString& url, const Cy_XString& componentFolder,
                                   const Cy_XString& formFolderUrl)
{
    const Cy_XString path = FilePathOf(url);
    // Escapes would be decoded by the virtual machine after this check.
    if (path.IsEmpty() || path.Find(u'%') >= 0)
        return 0;
    if (!componentFolder.IsEmpty() && Cy_SystemUtil::IsPathUnderOf(path, componentFolder))
        return 1;
    Cy_XString formFolder = FilePathOf(formFolderUrl);
    if (formFolder.IsEmpty() && formFolderUrl.Find("://") < 0)
        formFolder = formFolderUrl;
    return !formFolder.IsEmpty() && Cy_SystemUtil::IsPathUnderOf(path, formFolder) ? 1 : 0;
}

jobject& Cy_AppletCtrl::ClassLoader()
{
    static jobject loader = nullptr;
    return loader;
}

jobject Cy_AppletCtrl::ObtainClassLoader(JNIEnv* env, jobject url)
{
    if (!env || !url)
        return nullptr;
    if (ClassLoader())
        return env->NewLocalRef(ClassLoader());
    jclass urlClass = env->FindClass("java/net/URL");
    jclass loaderClass = env->FindClass("java/net/URLClassLoader");
    jobject loader = nullptr;
    if (urlClass && loaderClass) {
        jobjectArray urls = env->NewObjectArray(1, urlClass, url);
        jmethodID make = env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V");
        if (urls && make)
            loader = env->NewObject(loaderClass, make, urls);
        if (urls)
            env->DeleteLocalRef(urls);
    }
    if (urlClass)
        env->DeleteLocalRef(urlClass);
    if (loaderClass)
        env->DeleteLocalRef(loaderClass);
    if (JavaExceptionOccurred(env) || !loader)
        return nullptr;
    ClassLoader() = env->NewGlobalRef(loader);
    return loader;
}

void Cy_AppletCtrl::ReleaseClassLoader()
{
    JNIEnv* env = Cy_AppletJni::Env();
    if (ClassLoader() && env)
        env->DeleteGlobalRef(ClassLoader());
    ClassLoader() = nullptr;
}
