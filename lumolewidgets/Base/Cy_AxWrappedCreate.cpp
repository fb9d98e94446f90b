// The wrapped components' creation road: the control of the class id is
// created in the component's ActiveX canvas, sited, activated in place
// (the hosting core hands it the argument list as its property bag there)
// and attached to the class wrapper, which connects its events. Then the
// recorded attributes reach the component's own rows, in table order, but
// only when the class's deciding step answered exactly 0: a control that
// answers 1 ("created, but") gets nothing beyond its property bag.
//
// It takes the host core's steps for the in-place rectangle and for
// attaching the control (with the stock values an enabled component
// gives); unlike the ActiveX component's road it reads the class
// information itself, loads no saved state and hooks no navigation
// handler.
#include "lumolewidgets/Base/Cy_AxWrappedComponent.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/ComBase.h"

#include <new>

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

    const Cy_Rect at = InPlaceRect(*axCanvas, ownWindow);

    if (ReadClassInfo(*m_AxClass, m_strProgId) < 0)
        return -1;
    const HRESULT created = axCanvas->CreateAxObject(this, clsid, m_pContainer);
    if (FAILED(created))
        return -1;
    (void)axCanvas->ActivateAx(RECT {at.left, at.top, at.right, at.bottom}, 0, nullptr);
    const int32_t attached = AttachCreatedControl(*axCanvas);

    m_bCreated = 1;
    ControlCreated();
    (void)RefreshAxPropDefaults();
    const int32_t deciding = WrappedClass().decidingStep == Cy_AxDecidingStep::CreateAxObject ? int32_t(created)
                                                                                              : attached;
    if (deciding == 0)
        (void)ApplyStoredProperties(m_pArgList.Get());
    (void)AfterControlCreated();
    return 0;
}
