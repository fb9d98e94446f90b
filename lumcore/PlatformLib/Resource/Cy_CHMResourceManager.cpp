// Help-package resources: the manager's load sequence, the item that keeps
// the open package (opened in place for local files, else from the copy it
// writes), and the response through which a requester receives it.
#include "lumcore/PlatformLib/Resource/Cy_CHMResourceManager.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Resource/Cy_PackageAddress.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <string>

CY_IMPLEMENT_TYPE(Cy_CHMResourceItem, Cy_ResourceItem2, "CHMResourceItem")
CY_IMPLEMENT_TYPE(Cy_CHMResourceResponse, Cy_ResourceResponse, "CHMResourceResponse")

namespace {

constexpr int kSchemeLength = 7;  // "file://"

bool IsLocalPackage(const Cy_XString& url)
{
    return url.Left(kSchemeLength).CompareNoCase("file://") == 0;
}

// folder and name joined by one separator.
Cy_XString Join(const Cy_XString& folder, const Cy_XString& name)
{
    Cy_XString path = folder;
    const char last = folder.IsEmpty() ? '\0' : folder.GetAt(folder.GetLength() - 1);
    if (last != '/' && last != '\\')
        path += "\\";
    path += name;
    return path;
}

}  // namespace

// --- Cy_CHMResourceItem ------------------------------------------------------

Cy_CHMResourceItem::Cy_CHMResourceItem() = default;

Cy_CHMResourceItem::~Cy_CHMResourceItem()
{
    m_reader.Close();
}

void Cy_CHMResourceItem::SetPlatformGlobal(Cy_PlatformGlobal* global)
{
    Cy_CriticalSectionLock lock(&m_readerLock);
    m_global = global;
}

Cy_PlatformGlobal* Cy_CHMResourceItem::GetPlatformGlobal() const
{
    Cy_CriticalSectionLock lock(&m_readerLock);
    return m_global;
}

Cy_XString Cy_CHMResourceItem::GetPackagePath() const
{
    Cy_CriticalSectionLock lock(&m_readerLock);
    return m_packagePath;
}

int Cy_CHMResourceItem::LookUpEntry(const char* path, unsigned char** data, int32_t* length)
{
    Cy_CriticalSectionLock lock(&m_readerLock);
    return m_reader.GetThemeInnerFileEx(path, data, length);
}

Cy_XString Cy_CHMResourceItem::DownloadPath(Cy_PlatformGlobal* global) const
{
    const Cy_XString url(GetName());
    const Cy_XString name = CyPackageFileName(url);
    const Cy_XString own = CyPackageFolderName(url);
    const Cy_AppState* state = Cy_AppStateOf(global);
    const Cy_AppSettings* settings = Cy_AppSettingsOf(global);
    if (!state || !settings || name.IsEmpty() || own.IsEmpty())
        return Cy_XString();
    const bool design = state->IsDesignMode() != 0;
    const Cy_XString root = design ? settings->GetBaseFolder() : settings->GetCacheDir();
    const Cy_XString sub = design ? Cy_XString("uxs") : settings->GetKey();
    // Without a folder the copy would land at the file system's root.
    if (root.IsEmpty())
        return Cy_XString();
    const Cy_XString folder = Join(sub.IsEmpty() ? root : Join(root, sub), own);
    const Cy_XString path = Join(folder, name);
    if (!Cy_Path::IsInsideFolder(root.GetString(), path.GetString()))
        return Cy_XString();
    if (!Cy_Dir::IsDir(folder.GetString()) && !Cy_Dir::MakeDir(folder.GetString()))
        return Cy_XString();
    return path;
}

bool Cy_CHMResourceItem::OpenPackage(const Cy_XString& path)
{
    Cy_CriticalSectionLock lock(&m_readerLock);
    m_packagePath = path;
    return m_reader.Open(path.ConvertCodePageTo(CyGetLocaleCP()).GetString()) == 1;
}

int32_t Cy_CHMResourceItem::OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body)
{
    const Cy_XString url(GetName());
    bool opened = false;
    if (IsLocalPackage(url)) {
        opened = OpenPackage(url.Mid(kSchemeLength));
    } else if (const Cy_XString path = DownloadPath(GetPlatformGlobal()); !path.IsEmpty()) {
        // Written beside under a name of its own and renamed into place, so
        // that no reader ever sees half a package, two loads of one URL
        // never write into one file, and a link at the path is replaced.
        if (Cy_SystemUtil::SaveFileFromBuffer(path, body) == 0)
            opened = OpenPackage(path);
    }
    if (!opened) {
        FailParse(manager);
        return -1;
    }
    return Cy_ResourceItem2::OnDataLoaded(manager, body);
}

void Cy_CHMResourceItem::OnDestroy()
{
    Cy_ResourceItem2::OnDestroy();
    Cy_CriticalSectionLock lock(&m_readerLock);
    m_reader.Close();
}

// --- Cy_CHMResourceResponse ----------------------------------------------------

Cy_CHMResourceResponse::Cy_CHMResourceResponse() = default;
Cy_CHMResourceResponse::~Cy_CHMResourceResponse() = default;

int32_t Cy_CHMResourceResponse::AttachItem(Cy_ResourceItem2* item)
{
    return AttachTyped(item, Cy_CHMResourceItem::_TypeName());
}

// --- Cy_CHMResourceManager -----------------------------------------------------

Cy_CHMResourceManager::Cy_CHMResourceManager() = default;

Cy_CHMResourceManager::~Cy_CHMResourceManager()
{
    ResetContent();
}

Cy_ResourceItem2* Cy_CHMResourceManager::CreateItem()
{
    return new Cy_CHMResourceItem();
}

int32_t Cy_CHMResourceManager::LoadPackage(const Cy_XString& url, const Cy_XString& originalUrl, int32_t cacheLevel,
                                           const Cy_XString& version, Cy_Object* requester, int32_t share,
                                           int32_t mode, Cy_CHMResourceResponse* response,
                                           const Cy_XString& referer)
{
    return LoadResource(CY_LOAD_HELP_PACKAGE, url, originalUrl, cacheLevel, version, requester, share, mode, response,
                        referer);
}

bool Cy_CHMResourceManager::IsPrivateLevel(int32_t cacheLevel) const
{
    return cacheLevel == CY_CACHELEVEL_NONE;
}

void Cy_CHMResourceManager::PrepareLoad(Cy_ResourceItem2* item, Cy_ResourceResponse* response)
{
    static_cast<Cy_CHMResourceItem*>(item)->SetPlatformGlobal(response->GetPlatformGlobal());
}
