// The design-time engine the designer's fuzz targets put their forms on:
// one platform global in design mode holding the widget library's classes,
// kept for the whole process (what it makes is never freed). The canvas
// targets also register the window classes and the IDE's resources and
// hand that global to every canvas host; their host view keeps the two
// undo lists the canvas records into.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/debug/KeptForever.h"
#include "platform/module/Module.h"

namespace lumide_fuzz {

inline Cy_PlatformGlobal* MakeDesignGlobal()
{
    Cy_PlatformApp::SetDesignMode(1);
    Cy_PlatformGlobal* global = plat::KeptForever(new Cy_PlatformGlobal());
    global->AddRef();
    global->SetDesignMode(1);
    (void)global->InitClassRegistry();
    if (plat::ModuleHandle module = plat::LoadModule("lumwidgets"))
        (void)global->RegisterModuleClasses(module);
    return global;
}

// The global above, with what a canvas host needs around it.
inline Cy_PlatformGlobal* StartCanvasEngine()
{
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
    Cy_PlatformGlobal* global = MakeDesignGlobal();
    CQDFormCtrl::Site().platformGlobal = [global](const Cy_XString&) { return global; };
    return global;
}

// A canvas host's view that keeps its design and sub-edit undo lists.
class UndoListsView : public FormCtrlView {
public:
    CTiUndoItemList* GetDesignUndoList() override { return &design; }
    CTiUndoItemList* GetSubEditUndoList() override { return &subEdit; }
    CTiUndoItemList design;
    CTiUndoItemList subEdit;
};

}  // namespace lumide_fuzz
