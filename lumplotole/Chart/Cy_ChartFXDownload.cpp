// The ChartFX component's codebase split and the script methods over its
// download list: "getclassobjfromurl", "isInstalled", "install", "reload",
// and "createObject", which reports its failure as the chart's own.
//
// As for the ActiveX component, nothing is ever fetched: a download is a
// binding (Cy_AxHost::BindAndWait) that answers classes registered in this
// process and fails every other. The chart differs in three ways:
//   - its split keeps a "./" address as written, so the binding and the
//     form's denied pairs see the address the form gave;
//   - "isInstalled" only asks whether the class can be described (no
//     version check), and "install" keeps the class information it has;
//   - "reload" runs whether or not the component is initialised.
#include "lumplotole/Chart/Cy_ChartFX.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/AppServices/Cy_AxDownloadEvents.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "platform/com/ClassRegistry.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cctype>
#include <string>
#include <string_view>

namespace {

constexpr int32_t kErrorNoCodebase = static_cast<int32_t>(0x87000049u);
constexpr int32_t kErrorNoClassId = static_cast<int32_t>(0x8700004Au);
constexpr int32_t kErrorInstalled = static_cast<int32_t>(0x8700004Bu);
constexpr int32_t kCreateObjectFailed = static_cast<int32_t>(0x87000037u);
// Where a failed "createObject" is reported from.
constexpr const char* kErrorSource = ".\\Cy_ChartFX";
constexpr int kCreateObjectLine = 4166;
// The class contexts tried, widest first; both hold the in-process server,
// the only kind this process makes.
constexpr DWORD kContexts[] = {0x17, 0x15};

Cy_FormBase* BaseFormOf(Cy_Component& component)
{
    return CyObjectAs<Cy_FormBase>(component.GetBaseForm());
}

// 0 when the class and its type information can be read, as an installed
// control's can.
int32_t ReadClassInfo(const Cy_XString& classText)
{
    Cy_ObjectPtrT<Cy_AxClassWrap> wrap(new Cy_AxClassWrap);
    return classText.GetString()[0] == '{' ? wrap->GetClassInfoFromCLSID(classText.GetString())
                                           : wrap->GetClassInfoFromProgID(classText.GetString());
}

CLSID ClassIdOf(const Cy_XString& text)
{
    CLSID clsid {};
    BSTR wide = CyAxAllocBstr(text);
    if (!wide)
        return clsid;
    const HRESULT hr = text.GetString()[0] == '{' ? CLSIDFromString(wide, &clsid) : CLSIDFromProgID(wide, &clsid);
    if (FAILED(hr))
        clsid = CLSID {};
    SysFreeString(wide);
    return clsid;
}

// Before the user waits for a control: the form's window shown again when
// minimised, and the application told (its "ondownloadactivex").
void AnnounceDownload(Cy_Component& component, Cy_FormBase& form, const Cy_XString& codebase)
{
    Cy_Canvas* canvas = form.GetComponentCanvas();
    if (Cy_Window* root = canvas ? canvas->GetRootWindow() : nullptr; root && root->IsIconic()) {
        root->SendSysCommand(SC_RESTORE);
        ShowWindow(root->GetWindowHandle(), SW_RESTORE);
    }
    if (Cy_AxDownloadEvents* events = Cy_AxDownloadEventsOf(form.GetPlatformGlobal()))
        (void)events->FireEventDownLoadActiveX(&component, codebase);
}

}  // namespace

int32_t Cy_ChartFX::SplitChartCodebase(const Cy_XString& codebase, Cy_XString& address, Cy_XString& version)
{
    const std::string_view text(codebase.GetString(), size_t(codebase.GetLength()));
    if (text.empty())
        return -1;
    std::string lower(text);
    for (char& ch : lower)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    const size_t at = lower.find(".cab");
    if (at == std::string::npos)
        return -1;
    const size_t end = at + 4;
    std::string_view rest = std::string_view(lower).substr(end);
    if (const size_t equals = rest.find('='); equals != std::string_view::npos)
        rest.remove_prefix(equals + 1);
    address = Cy_XString(text.data(), int(end));
    version = Cy_XString(rest.data(), int(rest.size()));
    return 0;
}

int32_t Cy_ChartFX::DownloadChartClass()
{
    Cy_XString address, version;
    if (SplitChartCodebase(m_strCodebase, address, version) < 0 || m_strProgId.IsEmpty())
        return -1;
    if (CheckDupInDownloadList() >= 0) {
        (void)AddToDownloadList();
        return 0;
    }
    if (Cy_FormBase* form = BaseFormOf(*this)) {
        if (form->IsDeniedAX(m_strProgId, address))
            return 0;
        AnnounceDownload(*this, *form, m_strCodebase);
    }
    return BindAndWait(address, version, false);
}

int32_t Cy_ChartFX::method_getclassobjfromurl(const Cy_Variant*, int, Cy_Variant&)
{
    (void)DownloadChartClass();
    return 0;
}

int32_t Cy_ChartFX::method_isInstalled(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (m_strCodebase.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoCodebase, nullptr, 0);
    if (m_strProgId.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoClassId, nullptr, 0);
    result.Set(int32_t(ReadClassInfo(m_strProgId) == 0 ? 1 : 0));
    return 0;
}

int32_t Cy_ChartFX::method_install(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (m_strCodebase.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoCodebase, nullptr, 0);
    if (m_strProgId.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoClassId, nullptr, 0);
    Cy_Variant installed;
    (void)method_isInstalled(nullptr, 0, installed);
    if (installed.Deref().ToBoolean())
        return CyReturnErrorInfoArgs(result, kErrorInstalled, nullptr, 0);
    Cy_XString address, version;
    if (SplitChartCodebase(m_strCodebase, address, version) < 0)
        return 0;
    if (Cy_FormBase* form = BaseFormOf(*this))
        AnnounceDownload(*this, *form, m_strCodebase);
    (void)BindAndWait(address, version, true);
    // Not through "reload": a post still queued keeps its reference.
    result.Set(int32_t(ReloadChart() == 0 ? 1 : 0));
    return 0;
}

// The control created, and then every other chart waiting for it; when
// creation fails, all of them leave the list.
int32_t Cy_ChartFX::ReloadChart()
{
    if (LoadAxClass() < 0)
        return -1;
    (void)CreateAxObject();
    if (!m_bCreated) {
        (void)RemoveAllFromDownloadList();
        return -1;
    }
    (void)RemoveFromDownloadList();
    ReloadAllDownloadList(m_strCodebase, m_strProgId);
    return 0;
}

// The reference an end-of-binding post holds on the component goes once
// the work is done (the caller holds the component); it is taken off
// first, so a download this reload starts keeps its own.
int32_t Cy_ChartFX::method_reload(const Cy_Variant*, int, Cy_Variant&)
{
    const bool postHeld = m_nStopBindingHolds > 0;
    if (postHeld)
        --m_nStopBindingHolds;
    const int32_t answer = ReloadChart();
    if (postHeld)
        Release();
    return answer;
}

int32_t Cy_ChartFX::method_createObject(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc != 1)
        return -1;
    const Cy_XString classText = args[0].Deref().ToString();
    if (classText.IsEmpty())
        return 0;
    const CLSID clsid = ClassIdOf(classText);
    IDispatch* object = nullptr;
    HRESULT hr = E_FAIL;
    for (const DWORD context : kContexts) {
        hr = CoCreateInstance(clsid, nullptr, context, IID_IDispatch, reinterpret_cast<void**>(&object));
        if (SUCCEEDED(hr))
            break;
    }
    if (FAILED(hr) || !object) {
        Cy_XString call;
        call.Format("CreateObject(\"%s\")", classText.GetString());
        Cy_XString code;
        code.Format("0x%x", static_cast<unsigned>(FAILED(hr) ? hr : E_FAIL));
        if (Cy_FormBase* form = BaseFormOf(*this))
            form->OnSystemError(1, kCreateObjectFailed, kErrorSource, kCreateObjectLine,
                                {Cy_XString(GetName()), call, code});
        return -1;
    }
    // A plain automation object, not hosted: script drives it through the
    // wrapper, which holds its own reference.
    Cy_ObjectPtrT<Cy_AxDispatchWrap> wrap(new Cy_AxDispatchWrap(nullptr, object, nullptr));
    if (wrap)
        result.SetObjectValue(wrap.Get(), 0);
    object->Release();
    return 0;
}
