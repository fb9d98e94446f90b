// The platform global's modes and settings: how the application was started
// (design mode, plug-in mode, the parsed command line), the settings the
// communication layer reads, the User-Agent, the module folder, and the
// one-shot global-value file through which a host hands variable values to
// an application about to be built.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/App/Cy_AppFolders_p.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/Form/Cy_VariantObject.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "platform/module/Module.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_PlatformGlobal";
// Reported with the refused name as its only argument when a hand-over file name is not a plain
// file name.
constexpr int32_t kInvalidUrl = int32_t(0x00010001u);

// A hand-over file holds a few variables; a larger one is not one.
constexpr size_t kMaxGlobalValueBytes = 16u << 20;

// Splits at sep; a backslash takes the next byte as it is. With
// keepEscapes the backslashes stay in the parts, for a second split.
std::vector<std::string> SplitEscaped(const std::string& text, char sep, bool keepEscapes)
{
    // Starting with one part means the result is never empty, so ParseScopedItem may read parts[0]
    // unchecked. Empty text gives one empty part, and "a,,b" gives "a", "" and "b".
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            if (keepEscapes)
                parts.back() += text[i];
            // The escaped byte is taken here, past the separator test, so an escaped separator
            // never splits. A lone backslash at the end of the text has nothing to escape: it
            // vanishes in the final split and stays when keepEscapes is set.
            if (i + 1 < text.size())
                parts.back() += text[++i];
        } else if (text[i] == sep) {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    return parts;
}

// One "name=value" item, split at its "=" signs: a value only when there
// was exactly one "=". A ":s" after the name makes a variable that travels
// as a cookie (flag 1), ":g" an ordinary one; either suffix is dropped, any
// other stays part of the name.
struct ScopedItem {
    Cy_XString name;
    Cy_XString value;
    int32_t flag = 0;
};

// Needs at least one part, which both splitting loops in this file provide by starting from a
// vector of one.
ScopedItem ParseScopedItem(const std::vector<std::string>& parts)
{
    std::string name = parts[0];
    // "a=b=c" arrives as three parts, so the variable a gets an empty value. In a hand-over file
    // "a=b\=c" arrives as two parts and gives the value "b=c".
    const std::string value = parts.size() == 2 ? parts[1] : std::string();
    int32_t flag = 0;
    // Only the first colon counts and the suffix is everything after it, compared without regard
    // to case. "id:S" becomes "id" with flag 1, while "x:y:s" has the suffix "y:s", matches
    // neither and keeps its whole name.
    const size_t colon = name.find(':');
    if (colon != std::string::npos) {
        const Cy_XString suffix(name.c_str() + colon + 1);
        if (suffix.CompareNoCase("s") == 0) {
            name.resize(colon);
            flag = 1;
        } else if (suffix.CompareNoCase("g") == 0) {
            name.resize(colon);
        }
    }
    return {Cy_XString(name.c_str(), int(name.size())), Cy_XString(value.c_str(), int(value.size())), flag};
}

// Shared by the hand-over file and the command line, so both follow the same suffix and "=" rules.
// GetGlobalVariableFromFileIndirect calls ParseScopedItem itself because it fills a caller's array
// instead of the context.
void AddScopedVariable(Cy_GlobalVariableContext& context, const std::vector<std::string>& parts)
{
    const ScopedItem item = ParseScopedItem(parts);
    context.AddVariable(item.name, item.value, item.flag);
}

// The items of a hand-over file's UTF-8 text: "," between items, "\"
// escaping the next character.
std::vector<std::vector<std::string>> HandOverItems(const std::string& bytes)
{
    Cy_XString text;
    text.ConvertCodePageFrom(bytes.data(), int(bytes.size()), 65001);
    std::vector<std::vector<std::string>> items;
    // The first split keeps the backslashes because the second one still needs them: dropped here,
    // "\=" would become a plain "=" and split the item. The text "a=1\,2,b=3" gives "a=1\,2" and
    // "b=3", then the parts "a", "1,2" and "b", "3". Empty items, such as the one after a trailing
    // comma, are left out.
    for (const std::string& item : SplitEscaped(text.GetString() ? text.GetString() : "", ',', true))
        if (!item.empty())
            items.push_back(SplitEscaped(item, '=', false));
    return items;
}

// The fallback stands in only for a failed read. A value the application does give is converted
// and returned as it is, zero included.
int32_t IntSetting(const Cy_PlatformGlobal& global, const char* property, int32_t fallback)
{
    Cy_Variant value;
    return global.ReadApplicationSetting(property, value) == 0 ? value.ToInt32() : fallback;
}

}  // namespace

// --- modes ---------------------------------------------------------------------------

void Cy_PlatformGlobal::SetDesignMode(int32_t designMode)
{
    // Mode 1 is final: once set, later calls change nothing. Any other value can still be
    // replaced.
    if (m_designMode != 1)
        m_designMode = designMode;
}

int Cy_PlatformGlobal::IsRunTime() const
{
    // Any non-zero design mode overrides the command line. The answer reaches resource loading
    // too, since GetResourceCacheLevel turns every level into the dynamic one when this returns 0.
    // With neither a design mode nor a parsed command, the application counts as running.
    if (m_designMode)
        return 0;
    return m_parsedCmd ? m_parsedCmd->IsRunTime() : 1;
}

int32_t Cy_PlatformGlobal::GetQuickViewMode() const
{
    return m_parsedCmd ? m_parsedCmd->GetQuickViewMode() : 0;
}

int32_t Cy_PlatformGlobal::GetOnlyOne() const
{
    return m_parsedCmd ? m_parsedCmd->GetOnlyOne() : 0;
}

// The value lives in the parsed command only, so a call made before there is one is lost, and
// GetOnlyOne goes on answering 0.
void Cy_PlatformGlobal::SetOnlyOne(int32_t onlyOne)
{
    if (m_parsedCmd)
        m_parsedCmd->SetOnlyOne(onlyOne);
}

int32_t Cy_PlatformGlobal::GetLogviewerHandle() const
{
    return m_parsedCmd ? m_parsedCmd->GetLogviewerHandle() : 0;
}

int32_t Cy_PlatformGlobal::GetCommThreadCount() const
{
    return m_parsedCmd ? m_parsedCmd->GetCommThreadCount() : 0;
}

int32_t Cy_PlatformGlobal::GetCommThreadWaitTime() const
{
    return m_parsedCmd ? m_parsedCmd->GetCommThreadWaitTime() : 0;
}

// Without a parsed command there are no settings to write, which is a failure here, unlike the
// getters above that answer 0.
int32_t Cy_PlatformGlobal::WriteSettingXML(const Cy_XString& path) const
{
    return m_parsedCmd ? m_parsedCmd->WriteSettingXML(path) : -1;
}

int32_t Cy_PlatformGlobal::WriteSettingXMLToBuffer(Cy_XString& out) const
{
    return m_parsedCmd ? m_parsedCmd->WriteSettingXMLToBuffer(out) : -1;
}

int32_t Cy_PlatformGlobal::BuildScreenConfig(Cy_XmlNode*)
{
    return -1;
}

// --- the parsed command's texts ---------------------------------------------------------

#define CY_PARSED_TEXT(Getter, Source) \
    Cy_XString Cy_PlatformGlobal::Getter() const { return m_parsedCmd ? m_parsedCmd->Source() : Cy_XString(); }

// Each line expands to a whole method definition, hence no semicolons. The first name is the
// method of this class, the second the one called on the parsed command; they differ for
// GetGlobalValueFileName. Without a parsed command the text is empty, which LoadGlobalValueFile
// tests for both the file name and the cache folder.
CY_PARSED_TEXT(GetKey, GetKey)
CY_PARSED_TEXT(GetJADL, GetJADL)
CY_PARSED_TEXT(GetComponentPath, GetComponentPath)
CY_PARSED_TEXT(GetSplashImage, GetSplashImage)
CY_PARSED_TEXT(GetCacheDir, GetCacheDir)
CY_PARSED_TEXT(GetErrFile, GetErrFile)
CY_PARSED_TEXT(GetGlobalValueFileName, GetGlobalValue)
CY_PARSED_TEXT(GetLoadingImage, GetLoadingImage)

#undef CY_PARSED_TEXT

// --- the application's settings -------------------------------------------------------------

int32_t Cy_PlatformGlobal::ReadApplicationSetting(const char* property, Cy_Variant& out) const
{
    // Until the definition created the application, its defaults are not
    // the application's word: callers keep their own fallbacks.
    // Transfer threads ask too; a global being torn down answers nothing.
    const Cy_ApplicationObject* application = m_application.Get();
    if (m_destroying.load() || !application || !application->IsCreated() || !property)
        return -1;
    // Any non-zero answer, a positive one included, becomes -1, so callers need only compare with
    // 0.
    return application->GetProperty(Cy_XString(property), out) == 0 ? 0 : -1;
}

int32_t Cy_PlatformGlobal::UseWaitCursor() const
{
    return IntSetting(*this, "usewaitcursor", 1);
}

int32_t Cy_PlatformGlobal::AddCookieToVariable() const
{
    return IntSetting(*this, "addcookietovariable", 1);
}

int32_t Cy_PlatformGlobal::GetAppErrorLevel() const
{
    // ReportCompileFailure compares this with 2 to choose its fire argument, so changing the
    // fallback also changes how script errors are reported before the application is created.
    return IntSetting(*this, "errorlevel", 2);
}

int32_t Cy_PlatformGlobal::GetHttpTimeout() const
{
    return IntSetting(*this, "httptimeout", 10);
}

int32_t Cy_PlatformGlobal::GetProxyTimeout() const
{
    return IntSetting(*this, "proxytimeout", 10);
}

int32_t Cy_PlatformGlobal::GetHttpRetry() const
{
    return IntSetting(*this, "httpretry", 3);
}

int32_t Cy_PlatformGlobal::GetProxyRetry() const
{
    return IntSetting(*this, "proxyretry", 3);
}

int32_t Cy_PlatformGlobal::UseHttpKeepAlive() const
{
    return IntSetting(*this, "usehttpkeepalive", 0);
}

int32_t Cy_PlatformGlobal::GetHttpTransferLimit() const
{
    return IntSetting(*this, "httptransferlimit", 256);
}

int32_t Cy_PlatformGlobal::GetHttpDownloadLimit() const
{
    return IntSetting(*this, "httpdownloadlimit", 256);
}

int32_t Cy_PlatformGlobal::GetHttpTransferTime() const
{
    return IntSetting(*this, "httptransfertime", 600);
}

// On a failed read the text is left untouched, so a caller can put its default there before the
// call.
void Cy_PlatformGlobal::GetLocaleString(Cy_XString& text) const
{
    Cy_Variant value;
    if (ReadApplicationSetting("locale", value) == 0)
        text = value.ToString();
}

// --- name, test callback, protocols ---------------------------------------------------------

const char* Cy_PlatformGlobal::GetName() const
{
    // The pointer refers to the text held by m_name, so it should not be kept across a SetName.
    return m_name.GetString();
}

void Cy_PlatformGlobal::SetName(const char* name)
{
    m_name = name ? name : "";
}

// The user object is handed back as the callback's first argument. Passing a null callback
// switches the test hook off, and CallTestCallback then answers -1.
int32_t Cy_PlatformGlobal::SetTestCallback(Cy_Object* user, Cy_TestCallback callback)
{
    m_testUser = user;
    m_testCallback = callback;
    return 0;
}

int32_t Cy_PlatformGlobal::CallTestCallback(Cy_Component* component)
{
    return m_testCallback ? m_testCallback(m_testUser, component) : -1;
}

int32_t Cy_PlatformGlobal::IsLocalFileProtocol(const Cy_XString& scheme)
{
    return scheme.CompareNoCase("theme") == 0 || scheme.CompareNoCase("chm") == 0 ||
                   scheme.CompareNoCase("file") == 0
               ? 1
               : 0;
}

// --- module folder ----------------------------------------------------------------------------

Cy_XString Cy_PlatformGlobal::GetModulePath() const
{
    if (!m_moduleFolder.IsEmpty())
        return m_moduleFolder;
    return Cy_XString(plat::ModuleFolder().c_str());
}

void Cy_PlatformGlobal::SetModulePath(const Cy_XString& path)
{
    // The converted path is what gets stored, and the existence test, the personal-folder test and
    // the platform layer below all work on that form, not on the caller's text.
    m_moduleFolder = Cy_SystemUtil::ConvertRealPath(path, Cy_XString());
    // A host may name any folder to load from, but the engine makes new
    // folders only among the user's own.
    if (!m_moduleFolder.IsEmpty() && !Cy_Dir::IsExist(m_moduleFolder.GetString()) &&
        Cy_AppFolders::IsPersonalPath(m_moduleFolder))
        Cy_Dir::MakeDir(m_moduleFolder.GetString());
    // Keeps the platform layer in step with m_moduleFolder; null stands for no folder set. The
    // converted path is a temporary, so the pointer is good only until this call returns.
    plat::SetModuleFolder(m_moduleFolder.IsEmpty() ? nullptr : CySystemPath(m_moduleFolder.GetString()).c_str());
}

void Cy_PlatformGlobal::SetModulePath(const Cy_VariableArray& list)
{
    // The new list replaces the old one instead of adding to it, so a null or empty list clears
    // the module paths.
    m_modulePaths = Cy_VariableArray();
    for (int i = 0; list.Get() && i < list->GetCount(); ++i) {
        const Cy_Variable* variable = list.GetAt(i);
        if (variable)
            (void)m_modulePaths.Set(variable->name.GetString(), variable->value);
    }
}

// --- User-Agent ----------------------------------------------------------------------------------

Cy_XString Cy_PlatformGlobal::GetUserAgent() const
{
    // The lock is held through the whole build, so threads asking at the same time get one string
    // built once. The mutex is not recursive: nothing called below may come back to GetUserAgent,
    // or the thread would wait for itself.
    std::lock_guard<std::mutex> lock(m_userAgentLock);
    if (!m_userAgent.IsEmpty())
        return m_userAgent;

    Cy_XString agent("lumetra platform/14 Runtmie (compatible; Mozilla/4.0; MSIE7.0");
    Cy_XString screenSystem, screenOs, screenDevice;
    // The answer can be ignored: without a selected screen the three texts stay empty, and the
    // system and OS then come from Cy_SystemUtil. A string already cached does not follow a later
    // change of screen.
    GetSelectedScreenInfo(screenSystem, screenOs, screenDevice);

    Cy_XString system = screenSystem;
    bool systemAdded = false;
    if (!system.IsEmpty() || Cy_SystemUtil::GetDeviceInfo(system) == 0) {
        agent += "; System=";
        agent += system;
        systemAdded = true;
    }
    // The system-information service knows no device name here.
    if (!screenDevice.IsEmpty() || systemAdded) {
        // Once a system token is written, the device token follows even when its value is empty,
        // so the two come as a pair.
        agent += "; Device=";
        agent += screenDevice;
    }
    Cy_XString os = screenOs;
    if (!os.IsEmpty() || Cy_SystemUtil::GetOSInfo(os) == 0) {
        agent += "; OS=";
        agent += os;
    }
    Cy_XString screen;
    if (Cy_SystemUtil::GetScreenInfo(screen) == 0) {
        agent += "; Screen=";
        agent += screen;
    }
    // UI, CPU, memory, storage and the post-platform tokens are not known
    // on this system.
    agent += ")";
    // With system A, no device, OS B and screen C, the tail reads "; System=A; Device=; OS=B;
    // Screen=C)".
    m_userAgent = agent;
    return m_userAgent;
}

int32_t Cy_PlatformGlobal::GetSelectedScreenInfo(Cy_XString& system, Cy_XString& os, Cy_XString& device) const
{
    const Cy_ScreenDescription* screen = m_layoutManager ? m_layoutManager->GetScreenDescription() : nullptr;
    // The outputs are not touched in this case; the caller keeps what it passed in.
    if (!screen)
        return -1;
    system = screen->systemtype;
    os = screen->os;
    device = screen->device;
    return 0;
}

// --- global-value file --------------------------------------------------------------------------

int32_t Cy_PlatformGlobal::LoadGlobalValueFile()
{
    // The state is 0 until a file is loaded, 1 once its variables are in the context and 2 after
    // DeleteLoadedGlobalValueFile. Only 0 lets a load go on, so the file is applied once; a failed
    // or empty attempt leaves 0 and may be repeated.
    if (m_globalValueState != 0)
        return 0;
    // A name already set wins over the one from the command line.
    if (m_globalValueFile.IsEmpty())
        m_globalValueFile = GetGlobalValueFileName();
    if (m_globalValueFile.IsEmpty())
        return 0;

    const Cy_XString cache = GetCacheDir();
    // The test must see the bare name, before the cache folder is put in front of it.
    if (!Cy_AppFolders::IsPlainFileName(m_globalValueFile)) {
        const Cy_FmtArg args[] = {m_globalValueFile};
        OnSystemError(0, kInvalidUrl, GetApplicationObject(), kUnit, __LINE__, args);
        return -1;
    }
    // Also guards the look at the last character below, which needs a folder text of at least one
    // character.
    if (cache.IsEmpty())
        return -1;
    Cy_XString path = cache;
    if (path.GetAt(path.GetLength() - 1) != '\\')
        path += "\\";
    path += m_globalValueFile;
    // A second test on the joined path, made before anything is read from it.
    if (!Cy_Path::IsInsideFolder(cache.GetString(), path.GetString()))
        return -1;

    Cy_GlobalVariableContext* context = GetGlobalVariableContext();
    // Not an error: the state stays 0, so a later call can load the file once there is a context.
    if (!context)
        return 0;
    std::string bytes;
    const int read = Cy_AppFolders::ReadSmallFile(CySystemPath(path.GetString()), kMaxGlobalValueBytes, bytes);
    if (read <= 0)
        return read;
    context->SetPlatformGlobal(this);
    // An empty file is neither loaded nor deleted.
    if (bytes.empty())
        return 0;

    for (const std::vector<std::string>& parts : HandOverItems(bytes))
        AddScopedVariable(*context, parts);
    // The state and the full path change together, because the deletion later unlinks
    // m_globalValueFile as it stands. Set earlier, the full path would fail the plain-name test on
    // a repeated call.
    m_globalValueState = 1;
    m_globalValueFile = path;
    return 1;
}

int32_t Cy_PlatformGlobal::AddGlobalVariableFromCmdLine(const Cy_XString& text)
{
    // Comes before the context test, so a missing context is a failure only when there is
    // something to add.
    if (text.IsEmpty())
        return 0;
    Cy_GlobalVariableContext* context = GetGlobalVariableContext();
    if (!context)
        return -1;
    context->SetPlatformGlobal(this);
    // Blanks separate the items; quotes group a value with blanks and go.
    Cy_XStrArray items;
    if (items.Parse(text.GetString(), text.GetLength(), " ", 0, 1, 1, 1, 1, 0) < 0)
        return -1;
    for (int i = 0; i < items.GetCount(); ++i) {
        const Cy_XString& item = items.GetAt(i);
        if (item.IsEmpty())
            continue;
        // Split by hand because a backslash is an ordinary character here, unlike in a hand-over
        // file: "dir=C:\temp" keeps its backslash. An "=" can therefore not be escaped, and an
        // item with two of them gets an empty value.
        std::vector<std::string> parts(1);
        for (const char* at = item.GetString(); *at; ++at) {
            if (*at == '=')
                parts.emplace_back();
            else
                parts.back() += *at;
        }
        AddScopedVariable(*context, parts);
    }
    return 0;
}

int32_t Cy_PlatformGlobal::BuildGlobalVariableContext(const Cy_XString& url, Cy_Service* service)
{
    Cy_GlobalVariableContext* context = GetGlobalVariableContext();
    if (url.IsEmpty() || !context)
        return -1;
    // The rules of forms, and their error.
    if (!AdmitDefinition(url, GetApplicationObject(), __LINE__))
        return -1;
    // The name is set before the load and stays set if the load fails.
    context->SetName(url.GetString());
    return context->LoadContextUrl(url, this, service) < 0 ? -1 : 0;
}

// Works apart from LoadGlobalValueFile: the variables are added to the caller's array, and neither
// the context nor the load state changes. Only a refused name gives -1; a missing cache folder, a
// failed read and an empty file all give 0 with nothing added.
int32_t Cy_PlatformGlobal::GetGlobalVariableFromFileIndirect(const Cy_XString& fileName, Cy_ObjectArray& objects)
{
    if (fileName.IsEmpty())
        return 0;
    // The name comes from another process: it may only name a file in the
    // cache folder itself.
    if (!Cy_AppFolders::IsPlainFileName(fileName)) {
        const Cy_FmtArg args[] = {fileName};
        OnSystemError(0, kInvalidUrl, GetApplicationObject(), kUnit, __LINE__, args);
        return -1;
    }
    const Cy_XString cache = GetCacheDir();
    if (cache.IsEmpty())
        return 0;
    Cy_XString path = cache;
    if (path.GetAt(path.GetLength() - 1) != '\\')
        path += "\\";
    path += fileName;
    std::string bytes;
    if (Cy_AppFolders::ReadOwnSmallFile(CySystemPath(path.GetString()), kMaxGlobalValueBytes, bytes) <= 0 ||
        bytes.empty())
        return 0;
    for (const std::vector<std::string>& parts : HandOverItems(bytes)) {
        const ScopedItem item = ParseScopedItem(parts);
        Cy_ObjectPtr variable(new Cy_VariantObject(item.name, Cy_Variant(item.value), item.flag));
        if (variable)
            (void)objects.Add(variable.Get());
    }
    return 0;
}

void Cy_PlatformGlobal::DeleteLoadedGlobalValueFile()
{
    // Only a file that was really loaded is removed, and at most once. Calling this before the
    // load does nothing.
    if (m_globalValueState != 1)
        return;
    unlink(CySystemPath(m_globalValueFile.GetString()).c_str());
    // Set whether or not the unlink worked, so there is no second try, and LoadGlobalValueFile
    // will not read the file again.
    m_globalValueState = 2;
}
