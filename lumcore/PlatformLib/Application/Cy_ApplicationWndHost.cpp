#include "lumcore/PlatformLib/Application/Cy_ApplicationWndHost.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

int Cy_ApplicationWndHost::HasApplicationObject()
{
    return m_application && m_application->IsValidLoaded() ? 1 : 0;
}

Cy_Object* Cy_ApplicationWndHost::GetApplicationObject()
{
    return m_application;
}

std::vector<Cy_Object*> Cy_ApplicationWndHost::GetTrayObjects()
{
    std::vector<Cy_Object*> trays;
    if (!m_application)
        return trays;
    const Cy_ObjectHashArray& list = m_application->GetTrays();
    const int count = list.Get() ? list->GetCount() : 0;
    for (int i = 0; i < count; ++i)
        if (Cy_Object* tray = list.GetAt(i))
            trays.push_back(tray);
    return trays;
}

int Cy_ApplicationWndHost::HasPopupFrame(Cy_FormBase* form)
{
    return m_application ? m_application->IsPopupFrameOpener(form) : 0;
}

void Cy_ApplicationWndHost::UpdateOpenFrameList(Cy_FormBase* form)
{
    if (m_application)
        (void)m_application->UpdateOpenFrameList(form);
}

int Cy_ApplicationWndHost::GetOpenFrameCount()
{
    if (!m_application)
        return 0;
    const Cy_ObjectHashArray& frames = m_application->GetPopupFrames();
    return frames.Get() ? frames->GetCount() : 0;
}

void Cy_ApplicationWndHost::ShowDialog(int kind, const Cy_XString& message, const Cy_XString& title,
                                       Cy_Object* opener, const Cy_XString& type, int32_t extra, Cy_Variant& result)
{
    if (!m_application)
        return;
    const Cy_ObjectPtrT<Cy_ApplicationObject> keep(m_application);
    int answer = 0;
    if (kind == 0)
        answer = m_application->ShowConfirmForm(title, message, opener, type);
    else if (kind == 1)
        answer = m_application->ShowAlertForm(title, message, opener, type);
    else if (kind == 2)
        answer = m_application->ShowUserConfirmForm(message, opener, type, extra);
    else
        return;
    result = Cy_Variant(int32_t(answer));
}

int Cy_ApplicationWndHost::CanAccessNonPrivate(int kind)
{
    return m_application ? m_application->CanAccessNonPrivate(kind) : 0;
}

int Cy_ApplicationWndHost::CallUserConfirm(const Cy_XString& target, int kind)
{
    if (!m_application)
        return 0;
    const Cy_ObjectPtrT<Cy_ApplicationObject> keep(m_application);
    return m_application->CallUserConfirm(target, kind);
}

void Cy_ApplicationWndHost::OnCopyData(Cy_Object* object, const std::u16string& text, int32_t value)
{
    if (m_application)
        m_application->OnCopyData(object, text, value);
}

void Cy_ApplicationWndHost::FireExitEvent()
{
    if (m_application)
        m_application->FireExitEvent();
}

void Cy_ApplicationWndHost::FireDuplicateExecutionEvent()
{
    if (m_application)
        m_application->FireDuplicateExecutionEvent();
}

UINT Cy_ApplicationWndHost::GetRegisterMessage()
{
    return Cy_PlatformApp::GetRegisterMessage();
}

int Cy_ApplicationWndHost::ShowTooltipPopup(Cy_Object* component, int x, int y, int type, const Cy_XString& text)
{
    auto* shown = CyObjectAs<Cy_Component>(component);
    if (!m_application || !shown)
        return 0;
    Cy_Point point(x, y);
    return m_application->ShowTooltipPopup(shown, point, type, text);
}

int Cy_ApplicationWndHost::ShowTooltipPopupInRect(Cy_Object* component, int x, int y, const Cy_Rect& rect, int type,
                                                  const Cy_XString& text)
{
    auto* shown = CyObjectAs<Cy_Component>(component);
    if (!m_application || !shown)
        return 0;
    Cy_Point point(x, y);
    Cy_Rect fitted = rect;
    return m_application->ShowTooltipPopup(shown, point, fitted, type, text);
}

int Cy_ApplicationWndHost::HideTooltipPopup()
{
    return m_application ? m_application->HideTooltipPopup() : 0;
}

int Cy_ApplicationWndHost::IsShowTooltipPopup()
{
    return m_application ? m_application->IsShowTooltipPopup() : 0;
}

int Cy_ApplicationWndHost::GetUseContextmenuValue()
{
    return m_application ? m_application->GetUseContextmenuValue() : 3;
}

void Cy_ApplicationWndHost::OpenContextMenu(Cy_FormBase* form, int x, int y)
{
    if (!m_application)
        return;
    Cy_Point point(x, y);
    m_application->OpenContextMenu(form, point);
}
