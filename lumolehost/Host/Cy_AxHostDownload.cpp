// The host core's codebase handling: the codebase split into address and
// version, the installed version of a control, the class-wide download list
// and the script methods over them.
//
// No control code is ever fetched or installed. A "download" is a binding
// through CoGetClassObjectFromURL, which answers classes registered in this
// process and fails every other; only registered classes are ever created.
// The road is kept whole so that a form that names a missing control sees
// what it would see of a failed download:
//
//   1. DownloadAxClass checks the codebase (a full URL naming a ".cab"),
//      joins a download of the same control already awaited, or skips a
//      pair the form denied, then binds with the hosting core's callback.
//   2. A binding that goes on in the background posts the end-of-binding
//      message to the platform window when it stops, with the component as
//      wParam. From the call until "reload" has run (or, for a class without
//      "reload", until the wait has seen the message), the component holds a
//      reference on itself for that post, so the message never names a
//      component that is gone. A binding that fails at once posts nothing.
//   3. A binding that goes on in the background puts the component in the
//      class's download list and, outside design mode and only when a window
//      will be told of the end, waits in a modal loop. The loop ends on the
//      component's own end-of-binding message (the form then denies the
//      pair), on WM_QUIT (posted again for the application's loop), when
//      the component or its form is torn down, or when no input can come.
//   4. "reload" creates the control and then every other component waiting
//      for the same control; when creation fails, all of them leave the list.
#include "lumolehost/Host/Cy_AxHost.h"
#include "Host/Cy_AxHostText_p.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AxDownloadEvents.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumwidgets/ActiveX/Cy_AxDownload.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Version.h"
#include "platform/registry/Registry.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr UINT kGetClassObjFromUrlMessage = 0x0B38;
constexpr UINT kStopBindingMessage = Cy_AxDownload::kStopBindingMessage;
constexpr int32_t kErrorNoCodebase = static_cast<int32_t>(0x87000049u);
constexpr int32_t kErrorNoClassId = static_cast<int32_t>(0x8700004Au);
constexpr int32_t kErrorInstalled = static_cast<int32_t>(0x8700004Bu);
// The longest address a browser takes; a longer codebase names no cabinet.
constexpr size_t kMaxCodebaseLength = 2083;
// The browser's record of the controls it installed, one key a class id.
constexpr std::u16string_view kCodeStoreKey = u"SOFTWARE\\Microsoft\\Code Store Database\\Distribution Units\\";
// An in-process server's version block is one fixed record; anything much
// larger is no block of ours.
constexpr DWORD kMaxVersionBlock = 0x10000;

using cy_axhost::EqualNoCase;
using cy_axhost::LowerAscii;
using cy_axhost::StartsWithNoCase;
using cy_axhost::View;

// A full address a binding may be given: http, https or file, with "://".
bool IsFullUrl(std::string_view address)
{
    for (std::string_view scheme : {"http://", "https://", "file://"})
        if (StartsWithNoCase(address, scheme) && address.size() > scheme.size())
            return true;
    return false;
}

// A codebase is an address: relative to the application ("./" first) or
// full. Blanks and control characters belong to no address.
bool IsCodebaseUrl(std::string_view codebase)
{
    if (codebase.size() > kMaxCodebaseLength)
        return false;
    for (char ch : codebase)
        if (static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7F)
            return false;
    return codebase.starts_with("./") || IsFullUrl(codebase);
}

std::u16string Utf16(const Cy_XString& text)
{
    return CyToU16String(text.GetString(), text.GetLength());
}

Cy_WString ClassIdText(const CLSID& clsid)
{
    std::array<char16_t, 64> text {};
    const int written = StringFromGUID2(clsid, text.data(), static_cast<int>(text.size()));
    return Cy_WString(text.data(), written > 0 ? written - 1 : 0);
}

// The default text of a key, at most capacity units; empty when the key or
// the value is missing or is no text.
std::u16string ReadDefaultText(plat::HKEY root, const std::u16string& path, size_t capacity)
{
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(root, path.c_str(), 0, plat::KEY_READ, &key) != 0)
        return {};
    std::vector<char16_t> buffer(capacity + 1, u'\0');
    uint32_t type = 0;
    uint32_t size = static_cast<uint32_t>(capacity * sizeof(char16_t));
    std::u16string text;
    if (plat::RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<uint8_t*>(buffer.data()), &size) ==
            0 &&
        (type == plat::REG_SZ || type == plat::REG_EXPAND_SZ)) {
        // The stored bytes need not end in a terminator.
        const std::u16string_view stored(buffer.data(), size / sizeof(char16_t));
        text = stored.substr(0, stored.find(u'\0'));
    }
    plat::RegCloseKey(key);
    return text;
}

// "a,b,c,d" of a server's fixed version record; empty without one.
Cy_XString FileVersionText(const std::u16string& server)
{
    const DWORD size = GetFileVersionInfoSizeW(server.c_str(), nullptr);
    if (size == 0 || size > kMaxVersionBlock)
        return Cy_XString();
    std::vector<uint8_t> block(size);
    void* record = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoW(server.c_str(), 0, size, block.data()) ||
        !VerQueryValueW(block.data(), u"\\", &record, &length) || length < sizeof(VS_FIXEDFILEINFO))
        return Cy_XString();
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(record);
    const std::string text = std::to_string(fixed->dwFileVersionMS >> 16) + ',' +
                             std::to_string(fixed->dwFileVersionMS & 0xFFFF) + ',' +
                             std::to_string(fixed->dwFileVersionLS >> 16) + ',' +
                             std::to_string(fixed->dwFileVersionLS & 0xFFFF);
    return Cy_XString(text.c_str(), static_cast<int>(text.size()));
}

// The binding's two version words from "a,b,c,d" read as decimal numbers;
// a number the text does not give counts as 0, and each keeps its low 16
// bits.
void VersionWords(const Cy_XString& version, DWORD& high, DWORD& low)
{
    std::array<uint32_t, 4> parts {};
    std::string_view text = View(version);
    for (uint32_t& part : parts) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        const bool negative = !text.empty() && text.front() == '-';
        if (!text.empty() && (text.front() == '-' || text.front() == '+'))
            text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9')
            break;
        uint32_t value = 0;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            value = value * 10 + static_cast<uint32_t>(text.front() - '0');
            text.remove_prefix(1);
        }
        part = negative ? 0u - value : value;
        if (text.empty() || text.front() != ',')
            break;
        text.remove_prefix(1);
    }
    high = (parts[0] & 0xFFFF) << 16 | (parts[1] & 0xFFFF);
    low = (parts[2] & 0xFFFF) << 16 | (parts[3] & 0xFFFF);
}

Cy_FormBase* BaseFormOf(Cy_Component& component)
{
    return CyObjectAs<Cy_FormBase>(component.GetBaseForm());
}

// Lets go of a binding's context and of the callback registered on it.
void ReleaseBinding(IBindCtx*& context, IBindStatusCallback*& callback)
{
    if (context) {
        if (callback)
            (void)RevokeBindStatusCallback(context, callback);
        context->Release();
        context = nullptr;
    }
    if (callback) {
        callback->Release();
        callback = nullptr;
    }
}

bool IsUserInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= 0x020D);
}

// Tells whether a component or form was torn down since the watch began:
// its members let go (OnDestroy) or its owner let go of it.
class TeardownWatch {
public:
    explicit TeardownWatch(Cy_Component* component)
        : m_component(component), m_wasCreated(component && component->createdMarker == 1),
          m_hadParent(component && component->GetParentObject())
    {
    }
    bool TornDown() const
    {
        return m_component && ((m_wasCreated && m_component->createdMarker != 1) ||
                               (m_hadParent && !m_component->GetParentObject()));
    }

private:
    Cy_ObjectPtrT<Cy_Component> m_component;
    bool m_wasCreated;
    bool m_hadParent;
};

// The modal wait for the end of the component's binding (see the opening
// paragraph for what ends it). anyFrame: user input to the form's owner
// frame is dropped whatever the frame, else only for a frame of type 2.
// True when the wait ended because the component or its form was torn
// down.
bool WaitForBindingEnd(Cy_Component& component, int32_t& postHolds, const Cy_XString& progId,
                       const Cy_XString& address, bool anyFrame)
{
    Cy_FormBase* form = BaseFormOf(component);
    const TeardownWatch componentWatch(&component);
    const TeardownWatch formWatch(form);
    const WPARAM self = reinterpret_cast<WPARAM>(static_cast<Cy_Object*>(&component));
    const auto inputDropped = [&] {
        Cy_FrameBase* frame = form && !formWatch.TornDown() ? form->GetOwnerFrame(1) : nullptr;
        return frame && (anyFrame || frame->GetNewFrameType() == 2);
    };
    const auto dispatch = [](MSG& msg) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    };
    for (;;) {
        MSG msg {};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return false;
            }
            if (msg.message == kStopBindingMessage && msg.wParam == self) {
                if (form && !formWatch.TornDown())
                    form->AddDeniedAX(progId, address);
                const int32_t holdsBefore = postHolds;
                dispatch(msg);
                // A class without "reload" leaves the post's reference.
                if (postHolds == holdsBefore && postHolds > 0) {
                    --postHolds;
                    component.Release();
                }
                return false;
            }
            if (!(IsUserInput(msg.message) && inputDropped()))
                dispatch(msg);
            if (componentWatch.TornDown() || formWatch.TornDown())
                return true;
        }
        if (componentWatch.TornDown() || formWatch.TornDown())
            return true;
        if (!WaitMessage())
            return false;
    }
}

}  // namespace

// --- codebase and versions ----------------------------------------------------------------

int32_t Cy_AxHost::get_codebase(Cy_Variant& out) const
{
    out.Set(m_strCodebase);
    return 0;
}

int32_t Cy_AxHost::set_codebase(const Cy_Variant& value)
{
    m_strCodebase = value.Deref().ToString();
    Cy_XString address, version;
    if (SplitCodebase(address, version) < 0 || version.IsEmpty())
        return -1;
    if (CompareCabVersion(address, version) == 0 && ProbeClassInfo(m_strProgId) >= 0)
        return 0;
    if (Owner().IsDesign() || m_strCodebase.IsEmpty())
        return 0;
    // The download runs inside this write.
    RequestClassDownload();
    return 0;
}

void Cy_AxHost::RequestClassDownload()
{
    if (Cy_Window* window = PlatformWindow()) {
        Cy_Variant argument;
        argument.SetObject(&Owner(), 0);
        (void)window->SendWindowMessage(kGetClassObjFromUrlMessage, 1, &argument, nullptr);
    }
}

int32_t Cy_AxHost::SplitCodebase(Cy_XString& address, Cy_XString& version) const
{
    const std::string_view codebase = View(m_strCodebase);
    std::string lower(codebase);
    for (char& ch : lower)
        ch = LowerAscii(ch);
    const size_t at = lower.find(".cab");
    if (at == std::string::npos || !IsCodebaseUrl(codebase))
        return -1;
    const size_t end = at + 4;
    std::string_view rest = std::string_view(lower).substr(end);
    if (const size_t equals = rest.find('='); equals != std::string_view::npos)
        rest.remove_prefix(equals + 1);
    Cy_XString split(codebase.data(), static_cast<int>(end));
    version = Cy_XString(rest.data(), static_cast<int>(rest.size()));

    // A relative codebase lies beside the application's start document; its
    // version part goes along, as the binding takes the whole text.
    const Cy_Component& component = Owner();
    auto* form = CyObjectAs<Cy_FormBase>(component.GetParentObject());
    Cy_AppUrls* urls = form ? Cy_AppUrlsOf(form->GetPlatformGlobal()) : nullptr;
    if (codebase.starts_with("./") && urls) {
        std::string_view application = View(urls->GetADLUrl());
        if (const size_t hash = application.find('#'); hash != std::string_view::npos && hash > 0)
            application = application.substr(0, hash);
        Cy_XString full;
        Cy_Service* service = nullptr;
        const Cy_XString base(application.data(), static_cast<int>(application.size()));
        if (urls->TransUrlIntoFullUrl(base, m_strCodebase, full, service) == 1 && service == nullptr)
            split = full;
    }
    address = split;
    return 0;
}

Cy_XString Cy_AxHost::GetCabVersionFromReg(const Cy_WString& classIdText)
{
    std::u16string path(kCodeStoreKey);
    path.append(classIdText.GetString(), static_cast<size_t>(classIdText.GetLength()));
    path += u"\\InstalledVersion";
    const std::u16string installed = ReadDefaultText(plat::HKEY_LOCAL_MACHINE, path, 260);
    return Cy_XString(installed.c_str(), static_cast<int>(installed.size()));
}

int Cy_AxHost::CompareCabVersion(Cy_XString& /*address*/, Cy_XString& version)
{
    const Cy_XString installed = GetCabVersionFromReg(ClassIdText(ClassIdOf(m_strProgId)));
    return Cy_SystemUtil::VersionCompare(version, installed) > 0 ? 1 : 0;
}

int32_t Cy_AxHost::GetInstalledFileVersion(Cy_XString& version) const
{
    version = Cy_XString();
    const Cy_WString classId = ClassIdText(ClassIdOf(m_strProgId));
    const std::u16string id(classId.GetString(), static_cast<size_t>(classId.GetLength()));
    std::u16string server = ReadDefaultText(plat::HKEY_CLASSES_ROOT, u"CLSID\\" + id + u"\\InprocServer32", 1024);
    if (server.empty())
        server = ReadDefaultText(plat::HKEY_CURRENT_USER, u"SoftWare\\Classes\\CLSID\\" + id + u"\\InprocServer32",
                                 1024);
    if (server.empty())
        return 3;
    version = FileVersionText(server);
    return 0;
}

// --- the download ---------------------------------------------------------------------------

int32_t Cy_AxHost::DownloadAxClass()
{
    Cy_XString address, version;
    if (SplitCodebase(address, version) < 0 || m_strProgId.IsEmpty())
        return -1;
    // A relative codebase no application resolved names nothing to bind.
    if (!IsFullUrl(View(address)))
        return -1;
    return DownloadClassFrom(address, version);
}

int32_t Cy_AxHost::DownloadClassFrom(const Cy_XString& address, const Cy_XString& version)
{
    if (CheckDupInDownloadList() >= 0) {
        (void)AddToDownloadList();
        return 0;
    }
    if (Cy_FormBase* form = BaseFormOf(Owner())) {
        if (form->IsDeniedAX(m_strProgId, address))
            return 0;
        AnnounceDownload(*form);
    }
    return BindAndWait(address, version, false);
}

void Cy_AxHost::AnnounceDownload(Cy_FormBase& form)
{
    Cy_Canvas* canvas = form.GetComponentCanvas();
    if (Cy_Window* root = canvas ? canvas->GetRootWindow() : nullptr; root && root->IsIconic()) {
        root->SendSysCommand(SC_RESTORE);
        ShowWindow(root->GetWindowHandle(), SW_RESTORE);
    }
    if (Cy_AxDownloadEvents* events = Cy_AxDownloadEventsOf(form.GetPlatformGlobal()))
        (void)events->FireEventDownLoadActiveX(&Owner(), m_strCodebase);
}

int32_t Cy_AxHost::BindAndWait(const Cy_XString& address, const Cy_XString& version, bool anyFrame)
{
    Cy_Component& component = Owner();
    const Cy_ObjectPtrT<Cy_Component> hold(&component);
    DWORD versionHigh = 0, versionLow = 0;
    VersionWords(version, versionHigh, versionLow);
    const CLSID clsid = ClassIdOf(m_strProgId);

    // A new binding replaces the context and the callback registered on it.
    ReleaseBinding(m_pBindCtx, m_pBindStatusCallback);
    if (const HRESULT made = CreateBindCtx(0, &m_pBindCtx); FAILED(made))
        return made;
    if (!m_pDownload)
        m_pDownload = new Cy_AxDownload;
    // The platform window runs "reload" when told of the binding's end.
    Cy_Window* platformWindow = PlatformWindow();
    const HWND notify = platformWindow ? platformWindow->GetWindowHandle() : nullptr;
    m_pDownload->notifyParam = reinterpret_cast<WPARAM>(static_cast<Cy_Object*>(&component));
    void* callback = nullptr;
    if (SUCCEEDED(m_pDownload->QueryInterface(IID_IBindStatusCallback, &callback)))
        m_pBindStatusCallback = static_cast<IBindStatusCallback*>(callback);
    (void)RegisterBindStatusCallback(m_pBindCtx, m_pBindStatusCallback, nullptr, 0);

    // Only a binding that goes on in the background tells the window of its
    // end: one that failed at once has nothing to reload, and its callback
    // runs inside the call, before the component could hold itself for the
    // post. The reference for a later post is taken before anything can
    // end the binding.
    m_pDownload->notifyWindow = nullptr;
    const std::u16string url = Utf16(address);
    void* factory = nullptr;
    const HRESULT status =
        CoGetClassObjectFromURL(clsid, url.c_str(), versionHigh, versionLow, nullptr, m_pBindCtx,
                                CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER, nullptr, IID_IClassFactory, &factory);
    if (factory)
        static_cast<IUnknown*>(factory)->Release();
    if (status == MK_S_ASYNCHRONOUS && notify) {
        m_pDownload->notifyWindow = notify;
        component.AddRef();
        ++m_nStopBindingHolds;
    }
    if (status != MK_S_ASYNCHRONOUS)
        return status;

    (void)AddToDownloadList();
    // Without a window to tell, nothing would end the wait; in design mode
    // the platform window's "reload" creates the control later.
    if (!notify || component.IsDesign())
        return status;

    // A component torn down meanwhile waits for nothing any more and must
    // not capture later downloads of the control.
    if (WaitForBindingEnd(component, m_nStopBindingHolds, m_strProgId, address, anyFrame))
        (void)RemoveFromDownloadList();
    return status;
}

// --- the download list ------------------------------------------------------------------------

bool Cy_AxHost::IsSameDownload(const Cy_Object* entry) const
{
    if (!entry || !entry->IsInstanceOf(HostTypeCode()))
        return false;
    const auto* other = dynamic_cast<const Cy_AxHost*>(entry);
    return other && EqualNoCase(View(other->m_strCodebase), View(m_strCodebase)) &&
           EqualNoCase(View(other->m_strProgId), View(m_strProgId));
}

int Cy_AxHost::AddToDownloadList()
{
    Cy_ObjectArray& list = DownloadList();
    Cy_Object* self = &Owner();
    if (list.Get())
        if (const int at = list.Get()->IndexOfObject(self); at >= 0)
            return at;
    return list.Add(self);
}

int Cy_AxHost::RemoveFromDownloadList()
{
    Cy_ObjectArray& list = DownloadList();
    const int at = list.Get() ? list.Get()->IndexOfObject(&Owner()) : -1;
    if (at >= 0)
        (void)list.Get()->RemoveAt(at);
    return at;
}

int Cy_AxHost::CheckDupInDownloadList()
{
    const Cy_ObjectArray& list = DownloadList();
    for (int i = 0; i < list.GetSize(); ++i)
        if (IsSameDownload(list.GetAt(i)))
            return i;
    return -1;
}

int Cy_AxHost::RemoveAllFromDownloadList()
{
    Cy_ObjectArray& list = DownloadList();
    // This component may be among those removed: it stays alive until done.
    const Cy_ObjectPtrT<Cy_Component> hold(&Owner());
    int removed = 0;
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (IsSameDownload(list.GetAt(i))) {
            (void)list.Get()->RemoveAt(i);
            ++removed;
        }
    return removed;
}

void Cy_AxHost::ReloadAllDownloadList(Cy_XString codebase, Cy_XString progId)
{
    Cy_ObjectArray& list = DownloadList();
    // Each "reload" takes entries out of the list: the index is checked
    // against the list as it is now at every step.
    for (int i = list.GetSize() - 1; i >= 0; --i) {
        if (i >= list.GetSize())
            continue;
        Cy_Object* entry = list.GetAt(i);
        if (!entry || !entry->IsInstanceOf(HostTypeCode()))
            continue;
        const auto* other = dynamic_cast<const Cy_AxHost*>(entry);
        if (!other || !EqualNoCase(View(other->m_strCodebase), View(codebase)) ||
            !EqualNoCase(View(other->m_strProgId), View(progId)))
            continue;
        const Cy_ObjectPtr hold(entry);
        Cy_Variant ignored;
        (void)entry->CallMethod(Cy_XString("reload"), nullptr, 0, ignored);
    }
}

void Cy_AxHost::LeaveDownloadList()
{
    (void)RemoveFromDownloadList();
    ReleaseBinding(m_pBindCtx, m_pBindStatusCallback);
    if (m_pDownload) {
        // A binding still pending keeps its reference to the callback and
        // may end later: the object then stays, telling nobody.
        m_pDownload->notifyWindow = nullptr;
        if (m_pDownload->GetRefCount() == 0)
            delete m_pDownload;
        m_pDownload = nullptr;
    }
}

// --- script methods -----------------------------------------------------------------------------

int32_t Cy_AxHost::method_getclassobjfromurl(const Cy_Variant*, int, Cy_Variant&)
{
    (void)DownloadAxClass();
    return 0;
}

int32_t Cy_AxHost::method_reload(const Cy_Variant*, int, Cy_Variant&)
{
    // The reference of the end-of-binding post that brought this call, if
    // any, goes once the work is done (the caller holds the component).
    // The hold is taken off first, so a download the reload starts keeps
    // its own.
    const bool postHeld = m_nStopBindingHolds > 0;
    if (postHeld)
        --m_nStopBindingHolds;
    Cy_Component& component = Owner();
    const int32_t answer = ReloadAfterDownload();
    if (postHeld)
        component.Release();
    return answer;
}

int32_t Cy_AxHost::ReloadAfterDownload()
{
    if (Owner().IsInit())
        return 0;
    if (LoadAxClass() < 0)
        return -1;
    if (CreateAxObject() < 0) {
        (void)RemoveAllFromDownloadList();
        return -1;
    }
    (void)RemoveFromDownloadList();
    ReloadAllDownloadList(m_strCodebase, m_strProgId);
    return 0;
}

void Cy_AxHost::ReleaseStopBindingHold()
{
    if (m_nStopBindingHolds <= 0)
        return;
    --m_nStopBindingHolds;
    Owner().Release();
}

int32_t Cy_AxHost::method_isInstalled(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (m_strCodebase.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoCodebase, nullptr, 0);
    if (m_strProgId.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoClassId, nullptr, 0);
    if (ProbeClassInfo(m_strProgId) < 0)
        return 0;
    if (argc != 1 || !args || !args[0].Deref().ToBoolean()) {
        result.Set(int32_t(1));
        return 0;
    }
    Cy_XString address, version;
    if (SplitCodebase(address, version) < 0 || version.IsEmpty()) {
        result.Set(int32_t(1));
        return 0;
    }
    Cy_XString installed;
    if (GetInstalledFileVersion(installed) != 0)
        return 3;
    // Field by field: 2,1,0,10 is newer than 2,1,0,9.
    result.Set(int32_t(Cy_SystemUtil::VersionCompare(version, installed) > 0 ? 0 : 1));
    return 0;
}

int32_t Cy_AxHost::InstallDownload(const Cy_Variant* args, int argc, Cy_Variant& result, bool& started)
{
    started = false;
    result.Set(int32_t(0));
    if (m_strCodebase.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoCodebase, nullptr, 0);
    if (m_strProgId.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoClassId, nullptr, 0);
    const bool versionCheck = argc == 1 && args && args[0].Deref().ToBoolean();
    Cy_Variant installed;
    (void)method_isInstalled(versionCheck ? args : nullptr, versionCheck ? 1 : 0, installed);
    if (installed.Deref().ToBoolean())
        return CyReturnErrorInfoArgs(result, kErrorInstalled, nullptr, 0);
    m_AxClass->ReleaseClassInfo();
    Cy_XString address, version;
    if (SplitCodebase(address, version) < 0 || !IsFullUrl(View(address)))
        return 0;
    if (Cy_FormBase* form = BaseFormOf(Owner()))
        AnnounceDownload(*form);
    started = true;
    (void)BindAndWait(address, version, true);
    return 0;
}

int32_t Cy_AxHost::method_install(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    bool started = false;
    const int32_t code = InstallDownload(args, argc, result, started);
    if (!started)
        return code;
    // Not through "reload": a post still queued keeps its reference.
    result.Set(int32_t(ReloadAfterDownload() == 0 ? 1 : 0));
    return 0;
}
