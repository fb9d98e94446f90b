// The installed-version check and Install. The runtime installs no
// controls: Install asks the URL-moniker layer for the class, which
// answers only classes registered in this process and stops every other
// binding with INET_E_DOWNLOAD_FAILURE. Nothing is fetched, written or run
// whatever the codebase names, and as no binding is ever asynchronous no
// wait is needed (a quit message during a download cannot arise).
#include "lumengine/embedding/activex/Cy_AxHost.h"

#include "lumengine/platform/Cy_Registry.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lummem/CyMem.h"
#include "platform/com/ClassRegistry.h"

#include <cstdio>

namespace lumrt {

bool SplitCodebase(const Cy_XString& codebase, Cy_XString& url, Cy_XString& version)
{
    const int32_t at = codebase.FindNoCase(u".cab");
    if (at < 0)
        return false;
    url = codebase.Mid(0, at + 4);
    Cy_XString rest = codebase.Mid(at + 4);
    const int32_t equals = rest.Find(u'=');
    version = equals >= 0 ? rest.Mid(equals + 1) : rest;
    return true;
}

void Cy_AxHost::CheckInstalledVersion()
{
    Cy_XString url;
    Cy_XString version;
    Cy_XString text;
    if (!wrapperObject || !SplitCodebase(wrapperObject->codebase, url, version) ||
        !ClsidText(wrapperObject->classId, text)) {
        Install();
        return;
    }
    Cy_Registry key;
    const Cy_XString path =
        Cy_XString(u"SOFTWARE\\Microsoft\\Code Store Database\\Distribution Units\\") + text + u"\\InstalledVersion";
    if (key.OpenKey(plat::HKEY_LOCAL_MACHINE, path.GetString(), plat::KEY_READ)) {
        char16_t installed[260];
        uint32_t length = 260;
        if (key.GetValueString(u"", installed, &length) && installed[0] &&
            Cy_SystemUtil::VersionCompare(version, Cy_XString(installed)) <= 0)
            return;
    }
    Install();
}

void Cy_AxHost::Install()
{
    m_installStage = 0;
    Cy_XString url;
    Cy_XString version;
    if (!wrapperObject || wrapperObject->codebase.IsEmpty() || IsInstalled() == 1 ||
        !SplitCodebase(wrapperObject->codebase, url, version)) {
        m_installStage = 1;
        return;
    }
    int a = 0, b = 0, c = 0, d = 0;
    const std::string versionText = version.ToUtf8String();
    std::sscanf(versionText.c_str(), "%d,%d,%d,%d", &a, &b, &c, &d);
    const DWORD high = static_cast<DWORD>(a) << 16 | (static_cast<DWORD>(b) & 0xFFFF);
    const DWORD low = static_cast<DWORD>(c) << 16 | (static_cast<DWORD>(d) & 0xFFFF);
    CLSID clsid {};
    const Cy_XString& classId = wrapperObject->classId;
    if (FAILED(classId.GetAt(0) == u'{' ? CLSIDFromString(classId.GetString(), &clsid)
                                        : CLSIDFromProgID(classId.GetString(), &clsid))) {
        m_installStage = 1;
        return;
    }
    if (m_bindContext)
        m_bindContext->Release();
    m_bindContext = nullptr;
    if (FAILED(CreateBindCtx(0, &m_bindContext)))
        return;
    if (!m_download)
        m_download = new Cy_AxDownload;
    if (!m_download)
        return;
    m_download->window = wrapperObject->parentWindow;
    RegisterBindStatusCallback(m_bindContext, m_download, nullptr, 0);
    void* factory = nullptr;
    m_installStage = 2;
    const HRESULT hr = CoGetClassObjectFromURL(clsid, url.GetString(), high, low, nullptr, m_bindContext,
                                               CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER, nullptr,
                                               IID_IClassFactory, &factory);
    // The class object is not used: the script creates the control itself.
    if (SUCCEEDED(hr) && factory && hr != MK_S_ASYNCHRONOUS)
        static_cast<IUnknown*>(factory)->Release();
}

}  // namespace lumrt
