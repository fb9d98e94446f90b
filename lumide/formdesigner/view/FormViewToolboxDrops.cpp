// Components dragged from the component toolbox onto the design page: the
// item's class placed where it is dropped.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumuikit/docking/CXTPTaskPanel.h"
#include "lummfc/ole/COleDataObject.h"

#include <cstring>
#include <string>
#include <vector>

using lumide::formview::kCmdToolFirst;

UINT CFormDesignView::ToolboxItemOf(COleDataObject* data)
{
    std::string record;
    if (data == nullptr || !data->GetProcessRecord(CXTPTaskPanel::GetItemClipboardFormat(), &record) ||
        record.size() != sizeof(UINT))
        return 0;
    UINT command = 0;
    std::memcpy(&command, record.data(), sizeof(command));
    return command > UINT(kCmdToolFirst) ? command : 0;
}

bool CFormDesignView::TakesToolboxItem(UINT command)
{
    CQDPIDFormBase* form = GetDesignForm();
    if (form == nullptr || m_pCanvas == nullptr || form->GetReadOnly() || !OnDesignPage() ||
        IsNonDefaultLayoutShown() || !Site().componentClasses)
        return false;
    const size_t index = command - UINT(kCmdToolFirst) - 1;
    return index < Site().componentClasses().size();
}

BOOL CFormDesignView::DropToolboxItem(UINT command, CPoint point)
{
    if (!TakesToolboxItem(command))
        return FALSE;
    CQDPIDFormBase* form = GetDesignForm();
    CWnd* window = m_pCanvas->GetDesignFormWnd();
    if (window == nullptr || window->GetSafeHwnd() == nullptr)
        return FALSE;
    POINT at{point.x, point.y};
    (void)::ClientToScreen(GetSafeHwnd(), &at);
    (void)::ScreenToClient(window->GetSafeHwnd(), &at);
    Cy_Point base(at.x, at.y);
    form->ConvertToBasePoint(base, 1, 1);
    const Cy_XString className = Site().componentClasses()[command - UINT(kCmdToolFirst) - 1];
    // Placed on the form (in sub-edit mode inside the container edited);
    // an invisible class places nothing.
    Cy_Object* made = form->CreateComponent(className, base.x, base.y, nullptr);
    if (made == nullptr)
        return FALSE;
    (void)form->ClearTracker();
    (void)form->AddTracker(CYTRCK_COMPONENT, nullptr, made, 0);
    (void)form->OnUpdateSelection();
    (void)form->OnUndoPoint();
    return TRUE;
}
