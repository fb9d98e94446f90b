// The frame's dialogs joined to the libraries that build them.
#include "lumide/assembly/ShellDialogsAssembly.h"

#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/NewItemsAssembly.h"
#include "lumide/assembly/NewProjectAssembly.h"
#include "lumide/frame/CMainFrame.h"

#include "lumide/assembly/ButtonIcons.h"
#include "lumide/assembly/FormCanvasSites.h"
#include "lumide/dialogs/globalobjects/CDlgGlobalObjList.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

namespace lumide {

INT_PTR StudioDialogs::NewProject(bool)
{
    return m_frame ? RunNewProjectWizard(*m_frame) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::NewForm()
{
    return m_frame ? RunNewFormWizard(*m_frame) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::NewFromTemplate(int kind, UINT previewBitmap)
{
    return m_frame ? RunUserObjectDialog(*m_frame, kind, previewBitmap, nullptr) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::Deploy(int kind)
{
    return RunDeployWizard(kind);
}

int RunGlobalObjectList(const std::vector<std::string>& classes)
{
    // The list's icons and the search icon of the IDE's list 13.
    constexpr int kObjectImages = 13;
    constexpr int kSearchImage = 0;
    Cy_PlatformGlobal* global = FrameCanvasSites().engine.PlatformGlobal(Cy_XString(""));
    auto kindOf = [global](const std::string& name) {
        Cy_ClassObjectBase* found = global ? ::GetClassObjectBase(name.c_str(), nullptr, global, 0) : nullptr;
        return found ? ::IsObjectType(found) : 1;
    };
    CDlgGlobalObjList dialog(classes, kindOf, GetMainFrame());
    CQDImageListArray* lists = GetImageListArray();
    dialog.SetImages(lists ? lists->GetImageList(kObjectImages) : nullptr, SharedListIcon(kObjectImages, kSearchImage));
    if (dialog.DoModal() != IDOK)
        return -1;
    return dialogs::GlobalObjList::PositionOf(dialog.GetChoiceCommand());
}

void InstallStudioDialogs(CMainFrame& frame)
{
    static StudioDialogs dialogs;
    dialogs = StudioDialogs(&frame);
    frame.SetDialogsPort(&dialogs);
}

}  // namespace lumide
