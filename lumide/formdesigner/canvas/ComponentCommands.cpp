// CQDFormCtrl (CQDFormCtrl.h): the commands a component class offers at
// design time (a Tab adds and deletes its pages), listed in the canvas's
// context menu for the main selected component as 56000 + the command's
// id; the form view runs the one chosen through the component.
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/canvas/CanvasContextMenu.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinMenu.h"

#include <string>
#include <vector>

int CQDFormCtrl::AppendComponentCommands(HMENU menu)
{
    namespace fm = lumide::formmenus;
    if (!menu || !m_pDesignForm)
        return 0;
    Cy_Object* main = nullptr;
    for (int i = 0; i < m_pDesignForm->GetSelectedCompCount() && !main; ++i)
        if (Cy_Object* object = m_pDesignForm->GetSelectedComp(i); object && m_pDesignForm->IsMainSelectedComp(object))
            main = object;
    auto* component = dynamic_cast<Cy_Component*>(main);
    std::vector<Cy_CodeStr> commands;
    if (!component || component->GetCommandList(commands) < 0 || commands.empty())
        return 0;
    // A Tab's pages belong to the default layout: a named one shows them
    // but cannot add or remove them.
    const bool named = IsNamedLayoutShown();
    (void)::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    int added = 0;
    for (const Cy_CodeStr& command : commands) {
        if (command.text.IsEmpty() || command.code < 0 || command.code >= fm::kMostComponentCommands)
            continue;
        const std::string text = command.text.GetString();
        const bool pageCommand = text == "Add Tabpage" || text == "Delete Tabpage";
        UINT flags = MF_STRING;
        if (!component->IsValidCommand(command.code) || (pageCommand && named))
            flags |= MF_DISABLED;
        const CString wide(text.c_str());
        (void)::AppendMenuW(menu, flags, fm::kCmdComponentCommandFirst + UINT(command.code), wide.GetString());
        ++added;
    }
    return added;
}
