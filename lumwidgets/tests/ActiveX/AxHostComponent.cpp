// The tests' host component: creating its control through the exports,
// its download road, script access by name, and events into the form.
#include "tests/ActiveX/AxHostComponent.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AxEventObject.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "platform/com/ClassRegistry.h"

#include <vector>

namespace ax_test {

namespace {

std::u16string Utf16(const std::string& text)
{
    std::vector<char16_t> units(text.size() + 1);
    const int count = CyToWChars(units.data(), text.c_str(), int(text.size()));
    return std::u16string(units.data(), size_t(count < 0 ? 0 : count));
}

}  // namespace

AxHostComponent::AxHostComponent(std::string text, bool ownWindow)
    : classText(std::move(text)), windowed(ownWindow), m_wrap(new Cy_AxClassWrap)
{
}

AxHostComponent::~AxHostComponent() = default;

Cy_Canvas* AxHostComponent::CreateComponentCanvas(Cy_Object*, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    m_axCanvas = new Cy_AxCanvas;
    canvas = m_axCanvas.Get();
    const int flags = GetCanvasCreateFlag() | (windowed ? int(Cy_AxCanvas::kWindowedBit) : 0);
    if (m_axCanvas->Create(this, parentCanvas ? parentCanvas->ContainerCanvas() : nullptr, nullptr, GetRect(), 0,
                           flags) != 0)
        return nullptr;
    (void)CreateControl();
    return canvas.Get();
}

HRESULT AxHostComponent::CreateControl()
{
    m_wrap->SetParentComponent(this);
    m_wrap->DetachObject();
    m_wrap->ClearTypeInfo();
    const bool byClassId = !classText.empty() && classText[0] == '{';
    (void)(byClassId ? m_wrap->GetClassInfoFromCLSID(classText.c_str()) : m_wrap->GetClassInfoFromProgID(classText.c_str()));
    const std::u16string text = Utf16(classText);
    CLSID clsid {};
    HRESULT hr = byClassId ? CLSIDFromString(text.c_str(), &clsid) : CLSIDFromProgID(text.c_str(), &clsid);
    if (SUCCEEDED(hr)) {
        Cy_Window* root = m_axCanvas->GetRootWindow();
        m_container.windowHandle = root ? root->GetWindowHandle() : nullptr;
        (void)m_container.SetForm(dynamic_cast<Cy_FormBase*>(GetBaseForm()));
        hr = m_axCanvas->CreateAxObject(this, clsid, &m_container);
    }
    creations.push_back(hr);
    if (hr == REGDB_E_CLASSNOTREG && !codeBase.empty() && downloads == 0) {
        // The code is not here: ask for it once; the download's end comes
        // back as "reload".
        ++downloads;
        m_download.notifyWindow = notifyWindow;
        m_download.notifyParam = reinterpret_cast<WPARAM>(static_cast<Cy_Object*>(this));
        IBindCtx* context = nullptr;
        if (SUCCEEDED(CreateBindCtx(0, &context))) {
            (void)RegisterBindStatusCallback(context, &m_download, nullptr, 0);
            void* factory = nullptr;
            const std::u16string url = Utf16(codeBase);
            (void)CoGetClassObjectFromURL(clsid, url.c_str(), 1, 0, nullptr, context, CLSCTX_ALL, nullptr,
                                          IID_IClassFactory, &factory);
            context->Release();
        }
    }
    if (FAILED(hr))
        return hr;
    // The control's rectangle in the container window: the root window.
    Cy_Rect at;
    (void)m_axCanvas->GetClientRect(at, CY_COORD_ROOTWINDOW);
    (void)m_axCanvas->ActivateAx(RECT {at.left, at.top, at.right, at.bottom}, 0, nullptr);
    IDispatch* dispatch = nullptr;
    if (SUCCEEDED(m_axCanvas->QueryObject(IID_IDispatch, reinterpret_cast<void**>(&dispatch)))) {
        (void)m_wrap->AttachObject(this, dispatch, 1);
        dispatch->Release();
    }
    m_axCanvas->SetClassWrap(m_wrap.Get());
    return hr;
}

void AxHostComponent::FollowCanvas()
{
    if (!m_axCanvas || !m_axCanvas->GetControlObject())
        return;
    Cy_Rect at;
    (void)m_axCanvas->GetClientRect(at, CY_COORD_ROOTWINDOW);
    (void)m_axCanvas->SetRect(RECT {at.left, at.top, at.right, at.bottom});
}

void AxHostComponent::OnDestroy()
{
    if (m_axCanvas)
        m_axCanvas->Destroy();
    m_wrap->DetachObject();
    Cy_Component::OnDestroy();
}

int32_t AxHostComponent::ProcessMessageMap(void* message, int& handled)
{
    if (m_axCanvas && !windowed) {
        int routed = 0;
        (void)m_axCanvas->ProcessMessageMap(message, routed);
    }
    return Cy_Component::ProcessMessageMap(message, handled);
}

int32_t AxHostComponent::GetArgumentList(Cy_NamedStrArray& out)
{
    out = Cy_NamedStrArray();
    return out.Create()->ParseStr(arguments.c_str(), int(arguments.size())) >= 0 ? 0 : -1;
}

int32_t AxHostComponent::GetOleControl(void** out)
{
    return m_axCanvas ? m_axCanvas->QueryObject(IID_IUnknown, out) : -1;
}

int AxHostComponent::IsHandledEvent(int32_t, const Cy_XString&)
{
    return 1;
}

int32_t AxHostComponent::FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result)
{
    Cy_Object* form = GetBaseForm();
    if (!form)
        return 0;
    Cy_ObjectPtrT<Cy_AxEventInfoObject> info(new Cy_AxEventInfoObject(name, args));
    Cy_Variant arguments[2];
    arguments[0].SetObject(this, 0);
    arguments[1].SetObject(info.Get(), 0);
    const Cy_XString handler = Cy_XString(GetName()) + "_" + name;
    return form->CallMethod(handler, arguments, 2, result);
}

bool AxHostComponent::IsControlMember(const Cy_XString& name) const
{
    if (!m_wrap->GetDispatch())
        return false;
    Cy_Variant holder;
    _InvokeFuncInfo info;
    info.any = nullptr;
    if (Cy_Component::GetObjectByName(name, &holder, info, 0) != CY_NOT_FOUND)
        return false;
    info.any = nullptr;
    return m_wrap->GetObjectByName(name, &holder, info, 0) > 0;
}

int AxHostComponent::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                     CY_OBJECT_RELATION relation) const
{
    const int own = Cy_Component::GetObjectByName(name, holder, info, relation);
    if (own != CY_NOT_FOUND || !m_wrap->GetDispatch())
        return own;
    const int control = m_wrap->GetObjectByName(name, holder, info, relation);
    return control > 0 ? control : own;
}

int32_t AxHostComponent::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    // The control's drawing keeps the alpha its host recovers.
    if (std::string(name.GetString()) == "adjustalpha") {
        out = Cy_Variant(true);
        return 0;
    }
    return IsControlMember(name) ? m_wrap->GetProperty(name, out) : Cy_Component::GetProperty(name, out);
}

int32_t AxHostComponent::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    return IsControlMember(name) ? m_wrap->SetProperty(name, value) : Cy_Component::SetProperty(name, value);
}

int32_t AxHostComponent::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (std::string(name.GetString()) == "reload") {
        if (m_axCanvas)
            (void)m_axCanvas->DeleteAxObject();
        result = Cy_Variant(int32_t(m_axCanvas ? CreateControl() : E_FAIL));
        return 0;
    }
    return IsControlMember(name) ? m_wrap->CallMethod(name, args, argc, result)
                                 : Cy_Component::CallMethod(name, args, argc, result);
}

}  // namespace ax_test
