// The wrapped components' creation road: the control of the class id is
// created in the component's ActiveX canvas, sited, activated in place
// (the hosting core hands it the argument list as its property bag there)
// and attached to the class wrapper, which connects its events. Then the
// recorded attributes reach the component's own rows, in table order, but
// only when the class's deciding step answered exactly 0: a control that
// answers 1 ("created, but") gets nothing beyond its property bag.
//
// Unlike the ActiveX component's road it reads the class information
// itself, loads no saved state and hooks no navigation handler.
#include "lumolewidgets/Base/Cy_AxWrappedComponent.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComBase.h"
#include "platform/com/OleAuto.h"
#include "platform/window/WinUser.h"

#include <new>
#include <string>

namespace {

// The stock properties an enabled control is given.
constexpr DISPID kDispIdEnabled = -514;
constexpr DISPID kDispIdBackColor = -501;
constexpr int kColorButtonFace = 15;

// The class id of a class text: a class id in braces, else a ProgID; all
// zeros when it names no class (the creation then fails).
CLSID ClassIdOf(const Cy_XString& text)
{
    const Cy_WString wide(text.GetString(), text.GetLength());
    const std::u16string utf16(wide.GetString(), size_t(wide.GetLength()));
    CLSID clsid {};
    const HRESULT converted = text.GetString()[0] == '{' ? CLSIDFromString(utf16.c_str(), &clsid)
                                                         : CLSIDFromProgID(utf16.c_str(), &clsid);
    return SUCCEEDED(converted) ? clsid : CLSID {};
}

// A stock property of the control: through the class wrapper where the
// control's type information describes it, else by dispatch id straight to
// the control, as the ActiveX component gives it (type libraries often
// leave stock properties out). A control that throws keeps its failure.
void PutStockProperty(Cy_AxClassWrap& wrap, IDispatch* dispatch, DISPID id, const Cy_Variant& value, VARIANT raw)
{
    if (!wrap.HasTypeInfo() || wrap.GetTypeDescription().GetProperty(id)) {
        (void)wrap.SetProperty(id, nullptr, 0, value);
        return;
    }
    if (!dispatch)
        return;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params {&raw, &named, 1, 1};
    try {
        (void)dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
    } catch (...) {
    }
}

}  // namespace

int32_t Cy_AxWrappedComponent::CreateWrappedControl()
{
    Cy_AxCanvas* axCanvas = AxCanvas();
    if (!axCanvas)
        return 1;
    if (m_strProgId.IsEmpty())
        return 0;
    const CLSID clsid = ClassIdOf(m_strProgId);
    const bool ownWindow = m_bWindowed && !IsDesign();
    if (ownWindow && CreateAxWindow() == -1)
        return -1;

    // A new site, in the control's own window or the canvas's root window.
    // A control still in the canvas (one whose earlier creation stopped
    // short) goes before its site does.
    if (axCanvas->GetControlObject())
        (void)axCanvas->DeleteAxObject();
    delete m_pContainer;
    m_pContainer = new (std::nothrow) Cy_AXContainerImpl;
    if (!m_pContainer)
        return -1;
    Cy_Window* root = axCanvas->GetRootWindow();
    const HWND site = m_pAxWindow ? m_pAxWindow->GetWindowHandle() : root ? root->GetWindowHandle() : nullptr;
    if (site) {
        m_pContainer->windowHandle = site;
        (void)m_pContainer->SetForm(dynamic_cast<Cy_FormBase*>(GetBaseForm()));
    }

    Cy_Rect client;
    Cy_Rect placed;
    (void)axCanvas->GetClientRect(client, CY_COORD_CLIENT);
    (void)axCanvas->GetCanvasRect(placed, CY_COORD_ABSOLUTE);
    RECT at {client.left + placed.left, client.top + placed.top, client.right + placed.left, client.bottom + placed.top};
    if (ownWindow)
        at = RECT {0, 0, at.right - at.left, at.bottom - at.top};

    const char* text = m_strProgId.GetString();
    const int32_t described =
        text[0] == '{' ? m_AxClass->GetClassInfoFromCLSID(text) : m_AxClass->GetClassInfoFromProgID(text);
    if (described < 0)
        return -1;
    const HRESULT created = axCanvas->CreateAxObject(this, clsid, m_pContainer);
    if (FAILED(created))
        return -1;
    (void)axCanvas->ActivateAx(at, 0, nullptr);

    int32_t attached = -1;
    if (SUCCEEDED(axCanvas->QueryObject(IID_IDispatch, reinterpret_cast<void**>(&m_pAxDispatch)))) {
        attached = m_AxClass->AttachObject(this, m_pAxDispatch, 1);
        axCanvas->SetClassWrap(m_AxClass.Get());
    }
    if (enable) {
        VARIANT on;
        VariantInit(&on);
        on.vt = VT_BOOL;
        on.boolVal = VARIANT_TRUE;
        PutStockProperty(*m_AxClass, m_pAxDispatch, kDispIdEnabled, Cy_Variant(true), on);
        const int32_t face = int32_t(GetSysColor(kColorButtonFace));
        VARIANT colour;
        VariantInit(&colour);
        colour.vt = VT_I4;
        colour.lVal = face;
        PutStockProperty(*m_AxClass, m_pAxDispatch, kDispIdBackColor, Cy_Variant(face), colour);
    }

    m_bCreated = 1;
    (void)RefreshAxPropDefaults();
    const int32_t deciding = WrappedClass().decidingStep == Cy_AxDecidingStep::CreateAxObject ? int32_t(created)
                                                                                              : attached;
    if (deciding == 0)
        (void)ApplyStoredProperties(m_pArgList.Get());
    (void)AfterControlCreated();
    return 0;
}
