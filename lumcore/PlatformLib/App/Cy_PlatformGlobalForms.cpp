// What forms, frames and components ask of their platform global beyond the
// error road: turning the addresses a definition names into full URLs, the
// user's trusted folders, the application-level datasets and invisible
// objects and the shared type definitions.
//
// Addresses come in four forms, all resolved by TransUrlIntoFullUrl:
//
//   1. full ("http://h/a.xml", "C:\a.xml", "/a.xml"): completed and normalised;
//   2. theme ("theme://x.png" with an application theme): into the theme folder;
//   3. relative ("forms/a.xml"): joined to the folder of the naming document;
//   4. service ("Base::a.xml"): joined to the URL of the type definition's
//      service of that prefix, which is handed back for its cache level.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "PlatformLib/App/Cy_AppFolders_p.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdata/Cy_Dataset.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <libxml/tree.h>

#include <strings.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUnit = "Cy_PlatformGlobal";
constexpr int32_t kBadServiceAddress = int32_t(0x80010016u);
constexpr int32_t kUnknownService = int32_t(0x8001003Au);
constexpr int32_t kNotAnObject = int32_t(0x80010009u);
constexpr int32_t kNoObjectsElement = int32_t(0x80010012u);
constexpr int32_t kUnknownClass = int32_t(0x80010013u);
constexpr int32_t kCreateFailed = int32_t(0x80010021u);
constexpr int32_t kNameInUse = int32_t(0x80010022u);

std::string_view View(const Cy_XString& text)
{
    return text.GetString() ? std::string_view(text.GetString(), size_t(text.GetLength())) : std::string_view();
}

Cy_XString Make(std::string_view text) { return Cy_XString(text.data(), int(text.size())); }

size_t FindNoCase(std::string_view text, std::string_view what)
{
    if (what.size() > text.size())
        return std::string_view::npos;
    for (size_t k = 0; k + what.size() <= text.size(); ++k)
        if (strncasecmp(text.data() + k, what.data(), what.size()) == 0)
            return k;
    return std::string_view::npos;
}

// A path cut into its segments: "\" and "/" alike, empty and "." segments
// dropped, ".." folded (never above the first segment).
std::vector<std::string> PathSegments(std::string_view path)
{
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.emplace_back(segment);
        }
        start = end + 1;
    }
    return segments;
}

bool IsPathUnderOf(std::string_view path, std::string_view folder)
{
    const std::vector<std::string> inner = PathSegments(path);
    const std::vector<std::string> outer = PathSegments(folder);
    if (outer.empty() || inner.size() < outer.size())
        return false;
    // Folders of one letter case are not folders of another here.
    for (size_t k = 0; k < outer.size(); ++k)
        if (inner[k] != outer[k])
            return false;
    return true;
}

// The local path of a full URL ("file://" dropped), or the empty text for
// an address of any other scheme.
std::string LocalPathOf(std::string_view url)
{
    const size_t mark = url.find("://");
    if (mark == std::string_view::npos)
        return std::string(url);
    if (mark == 4 && strncasecmp(url.data(), "file", 4) == 0)
        return std::string(url.substr(mark + 3));
    return std::string();
}

}  // namespace

// --- marks and look-ups --------------------------------------------------------------------

Cy_Object* Cy_PlatformGlobal::GetDatasetObject(const Cy_XString& name)
{
    Cy_GlobalVariableContext* context = GetGlobalVariableContext();
    return context ? static_cast<Cy_Object*>(context->FindDatasetObject(name)) : nullptr;
}

Cy_Object* Cy_PlatformGlobal::GetInvisibleObject(const Cy_XString& name)
{
    Cy_GlobalVariableContext* context = GetGlobalVariableContext();
    return context ? context->FindInvisibleObject(name) : nullptr;
}

// --- invisible objects -------------------------------------------------------------------

int32_t Cy_PlatformGlobal::LoadObjects(Cy_Object* owner, Cy_ObjectHashArray& objects, const Cy_XString& baseUrl,
                                       const Cy_XmlNode* node)
{
    xmlNode* element = node && !node->IsNull() ? node->GetNode() : nullptr;
    if (!owner || !element || element->type != XML_ELEMENT_NODE ||
        strcasecmp(reinterpret_cast<const char*>(element->name), "Objects") != 0) {
        const Cy_FmtArg args[] = {"Objects"};
        OnSystemError(0, kNoObjectsElement, GetApplicationObject(), kUnit, __LINE__, args);
        return -1;
    }
    Cy_FormBase* form = owner->IsInstanceOf(Cy_FormBase::_TypeCode()) ? static_cast<Cy_FormBase*>(owner) : nullptr;
    int budget = Cy_FormBase::kMaxDefinitionElements;
    for (xmlNode* child = element->children; child && --budget >= 0; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        Cy_XmlNode item(child);
        const char* className = reinterpret_cast<const char*>(child->name);
        // A second object under a name already filed would silently take
        // the first one's place in the lists while the first stays parented.
        const char* id = item.GetAttrStr("id");
        if (id && *id && (objects.IndexOf(id) >= 0 || (form && form->GetChildObject(id)))) {
            const Cy_FmtArg args[] = {id};
            OnSystemError(0, kNameInUse, GetApplicationObject(), kUnit, __LINE__, args);
            continue;
        }
        Cy_ClassObjectBase* classObject = GetClassObjectManager().Request(className, baseUrl.GetString(), 0);
        if (!classObject) {
            const Cy_FmtArg args[] = {className};
            OnSystemError(0, kUnknownClass, GetApplicationObject(), kUnit, __LINE__, args);
            continue;
        }
        Cy_ObjectPtr object(classObject->CreateInstanceObject());
        if (!object) {
            OnSystemError(0, kNotAnObject, GetApplicationObject(), kUnit, __LINE__, {});
            continue;
        }
        if (object->IsInstanceOf(Cy_UserInstanceObject::_TypeCode())) {
            // A script class's instance is made bare, runs its class's
            // constructor with the owner as scope, and only then takes the
            // element's properties and contents, which the constructor may
            // have prepared for.
            if (object->RunOnCreate(owner, nullptr, nullptr, 0) < 0) {
                const Cy_FmtArg args[] = {object->GetName()};
                OnSystemError(0, kCreateFailed, GetApplicationObject(), kUnit, __LINE__, args);
            }
            auto* userClass = dynamic_cast<Cy_UserClassObject*>(classObject);
            Cy_Object* ctor = userClass ? userClass->GetUserObject(Cy_UserClassObject::kConstructorSlot) : nullptr;
            if (ctor && ctor->IsInstanceOf(Cy_JFunctionObject::_TypeCode())) {
                const Cy_ObjectPtr holdOwner(owner);
                const Cy_ObjectPtr holdFunction(ctor);
                Cy_Variant result;
                (void)static_cast<Cy_JFunctionObject*>(ctor)->CallMethod(owner, object.Get(), nullptr, nullptr, 0,
                                                                         result);
            }
            (void)object->LoadObject(owner, item);
            (void)object->LoadContents(item);
        } else if (object->RunOnCreate(owner, &item, nullptr, 0) < 0) {
            const Cy_FmtArg args[] = {object->GetName()};
            OnSystemError(0, kCreateFailed, GetApplicationObject(), kUnit, __LINE__, args);
        }
        const char* name = object->GetName();
        if ((!name || !*name) && id)
            name = id;
        if (!name || !*name)
            continue;
        if (form)
            (void)form->AddAllList(Cy_XString(name), object.Get());
        (void)objects.SetAt(name, object.Get());
    }
    return 0;
}

// --- address resolution --------------------------------------------------------------------

Cy_Service* Cy_PlatformGlobal::GetService(const Cy_XString& typeDefinitionUrl, const Cy_XString& prefix) const
{
    Cy_TypeDefinitionContext* context = GetTypeDefinitionContext(typeDefinitionUrl);
    return context ? context->GetService(prefix) : nullptr;
}

int32_t Cy_PlatformGlobal::TransUrlIntoFullUrl(const Cy_XString& base, const Cy_XString& typeDefinitionUrl,
                                               const Cy_XString& address, Cy_XString& result, Cy_Service*& service)
{
    result = address;
    service = nullptr;
    if (Cy_UrlHlp::IsFullUrl(result))
        return Cy_UrlHlp::TransAbsUrl(base, result);

    const std::string_view text = View(address);
    const size_t scheme = FindNoCase(text, "://");
    if (scheme != std::string_view::npos) {
        // The theme id is a folder name inside the theme folder here, and
        // the rest a path below it.
        const Cy_XString theme = GetThemeId();
        if (!theme.IsEmpty() && strncasecmp(text.data(), "theme", 5) == 0 && scheme == 5 &&
            Cy_AppFolders::IsPlainFileName(theme) && !Cy_AppFolders::HasParentSegment(text.substr(scheme + 3))) {
            std::string inTheme(View(GetThemeFolder()));
            inTheme += View(theme);
            inTheme += '/';
            inTheme += text.substr(scheme + 3);
            result = Make(inTheme);
            if (Cy_UrlHlp::IsFullUrl(result))
                return Cy_UrlHlp::TransAbsUrl(base, result);
        }
    }

    const size_t colons = FindNoCase(text, "::");
    if (colons == std::string_view::npos || colons == 0) {
        if (base.IsEmpty())
            return 0;
        std::string joined(View(Cy_UrlHlp::SeparateUrl(base)));
        joined += text;
        result = Make(joined);
        return Cy_UrlHlp::IsFullUrl(result) ? Cy_UrlHlp::TransAbsUrl(base, result) : 0;
    }

    const Cy_XString prefix = Make(text.substr(0, colons));
    const std::string_view file = text.substr(colons + 2);
    std::string folder;
    if (!typeDefinitionUrl.IsEmpty() && Cy_UrlHlp::IsFullUrl(typeDefinitionUrl)) {
        Cy_XString copy = typeDefinitionUrl;
        (void)Cy_UrlHlp::TransAbsUrl(typeDefinitionUrl, copy);
        folder = View(Cy_UrlHlp::SeparateUrl(copy));
    }
    if (prefix.IsEmpty() || file.empty()) {
        const Cy_FmtArg args[] = {address};
        OnSystemError(0, kBadServiceAddress, GetApplicationObject(), kUnit, __LINE__, args);
        return 0;
    }
    Cy_Service* found = GetService(typeDefinitionUrl, prefix);
    if (!found) {
        const Cy_FmtArg args[] = {prefix};
        OnSystemError(1, kUnknownService, GetApplicationObject(), kUnit, __LINE__, args);
        return 0;
    }

    std::string joined(View(found->GetUrl()));
    const int type = found->GetType();
    // Folder-like services take the file as a path; the others (scripts
    // behind a query string, or a script-file service whose URL is the
    // start of its files' names) take it as it is.
    if ((type == 1 || type == 2 || type == 3) && (joined.empty() || (joined.back() != '/' && joined.back() != '\\'))) {
        const int at = Cy_UrlHlp::FindLastUrlIndicator(found->GetUrl());
        joined += at < 0 ? '/' : joined[size_t(at)];
    }
    joined += file;
    result = Make(joined);
    if (!Cy_UrlHlp::IsFullUrl(result))
        result = Make(folder + joined);
    if (Cy_UrlHlp::IsFullUrl(result)) {
        service = found;
        return Cy_UrlHlp::TransAbsUrl(typeDefinitionUrl, result);
    }
    const Cy_FmtArg args[] = {result};
    OnSystemError(0, kBadServiceAddress, GetApplicationObject(), kUnit, __LINE__, args);
    return -1;
}

int32_t Cy_PlatformGlobal::TransUrlIntoFullUrl(const Cy_XString& base, const Cy_XString& address, Cy_XString& result,
                                               Cy_Service*& service)
{
    return TransUrlIntoFullUrl(base, GetTypeDefinitionName(), address, result, service);
}

int32_t Cy_PlatformGlobal::TransUrlIntoFullUrl(const Cy_XString& address, Cy_XString& result, Cy_Service*& service)
{
    return TransUrlIntoFullUrl(Cy_XString(), GetTypeDefinitionName(), address, result, service);
}

int32_t Cy_PlatformGlobal::GetServiceUrl(const Cy_XString& prefix, Cy_XString& url) const
{
    const Cy_Service* service = GetService(m_typeDefinitionName, prefix);
    if (!service)
        return 0;
    url = service->GetUrl();
    return 1;
}

int32_t Cy_PlatformGlobal::GetImageURL(const Cy_XString& name, Cy_XString& url, Cy_XString& contextName)
{
    url = Cy_XString();
    contextName = Cy_XString();
    const std::string_view text = View(name);
    if (text.empty() || text == "\"\"")
        return 0;
    if (FindNoCase(text, "://") != std::string_view::npos || FindNoCase(text, "::") != std::string_view::npos) {
        url = name;
        return 1;
    }
    Cy_GlobalVariableContext* context = GetGlobalVariableContext();
    const Cy_Image* image = context ? context->GetImageUrlItem(name) : nullptr;
    if (!image)
        return 0;
    url = image->GetUrl();
    contextName = Cy_XString(context->GetName());
    return 1;
}

Cy_XString Cy_PlatformGlobal::GetEngineFolder() const
{
    return GetModuleFolder();
}

Cy_XString Cy_PlatformGlobal::GetCHMURL(const Cy_XString& kind, Cy_Service*& service)
{
    service = nullptr;
    if (kind.CompareNoCase("theme") != 0)
        return Cy_XString();

    Cy_XString name = GetThemeId();
    if (name.IsEmpty() || m_defaultTheme == 1)
        name = "default.jtheme";
    // A theme id that would reach outside the folders a package belongs in
    // names no package (BuildThemeStyle reports it).
    if (!IsAcceptableThemeId(name))
        return Cy_XString();
    const std::string_view text = View(name);

    // A negative answer names a service address that stayed partial: no
    // package address either.
    Cy_XString result;
    if (text.find("://") != std::string_view::npos || text.find("::") != std::string_view::npos)
        return TransUrlIntoFullUrl(Cy_XString(), m_typeDefinitionName, name, result, service) > 0 ? result
                                                                                                  : Cy_XString();
    if (text.find(':') != std::string_view::npos)
        return TransUrlIntoFullUrl(m_adlUrl, m_typeDefinitionName, name, result, service) > 0 ? result
                                                                                             : Cy_XString();

    // Only a plain file name is looked for in (and copied into) the theme
    // folder: the name comes from the application definition, and a path
    // in it must not reach files outside the engine's folders.
    const bool plain = text.find_first_of("/\\") == std::string_view::npos && text != "." && text != "..";
    if (plain && !m_themeFolder.IsEmpty()) {
        const std::string folder(View(m_themeFolder));
        const std::string candidate = "file://" + folder + std::string(text);
        if (Cy_Dir::IsExist(candidate.c_str()))
            return Cy_XString(candidate.c_str(), int(candidate.size()));
        const std::string source = std::string(View(GetEngineFolder())) + std::string(text);
        Cy_Buffer bytes;
        if (!GetEngineFolder().IsEmpty() && Cy_File::ReadFile(source.c_str(), bytes) > 0) {
            // Written beside and renamed into place, so that an interrupted
            // copy never leaves a short package that later starts count as
            // present.
            const std::string target = folder + std::string(text);
            const std::string partial = target + ".part";
            const int32_t written = Cy_File::WriteFile(partial.c_str(), bytes.GetData(), bytes.GetLength());
            if (written == bytes.GetLength() && written > 0 && Cy_File::MoveFileW(partial.c_str(), target.c_str()))
                return Cy_XString(candidate.c_str(), int(candidate.size()));
            Cy_File::Delete(partial.c_str());
            return Cy_XString();
        }
    }

    if (TransUrlIntoFullUrl(m_adlUrl, m_typeDefinitionName, name, result, service) <= 0)
        return Cy_XString();
    const std::string_view full = View(result);
    const size_t mark = full.find("://");
    if (mark == std::string_view::npos)
        return Cy_XString();
    const bool local = IsLocalFileProtocol(Make(full.substr(0, mark))) != 0;
    if (local && !Cy_Dir::IsExist(result.GetString()))
        return Cy_XString();
    return local || m_defaultTheme != 1 ? result : Cy_XString();
}

// --- trust ---------------------------------------------------------------------------------

int32_t Cy_PlatformGlobal::IsTrustPath(const Cy_XString& path) const
{
    const std::string_view candidate = View(path);
    for (const Cy_XString& folder : GetSBTrustPathList())
        if (IsPathUnderOf(candidate, View(folder)))
            return 1;
    return 0;
}

int32_t Cy_PlatformGlobal::CanLoadDefinitionUrl(const Cy_XString& fullUrl) const
{
    const std::string_view url = View(fullUrl);
    if (url.empty())
        return 0;
    const size_t mark = url.find("://");
    const bool local = mark == std::string_view::npos || (mark == 4 && strncasecmp(url.data(), "file", 4) == 0);
    if (!local)
        return 1;
    return IsBelowApplicationFolder(fullUrl) || IsTrustPath(Make(LocalPathOf(url)));
}

int32_t Cy_PlatformGlobal::IsBelowApplicationFolder(const Cy_XString& fullUrl) const
{
    const std::string path = LocalPathOf(View(fullUrl));
    if (path.empty())
        return 0;
    for (const Cy_XString* home : {&m_adlUrl, &m_baseUrl}) {
        if (home->IsEmpty())
            continue;
        const std::string folder = LocalPathOf(View(Cy_UrlHlp::SeparateUrl(*home)));
        if (!folder.empty() && IsPathUnderOf(path, folder))
            return 1;
    }
    return 0;
}

