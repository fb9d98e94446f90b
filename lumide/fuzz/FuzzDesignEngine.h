// The design-time engine the designer's fuzz targets put their forms on:
// one platform global in design mode holding the widget library's classes,
// kept for the whole process (what it makes is never freed). The canvas
// targets also register the window classes and the IDE's resources and
// make every canvas host over FrameSites, whose engine is that global;
// their host view keeps the two undo lists the canvas records into.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/core/CanvasSites.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/fuzz/FuzzDesignGlobal.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/debug/KeptForever.h"
#include "platform/module/Module.h"

namespace lumide_fuzz {

// The widget library's design engine (FuzzDesignGlobal.h), with what a canvas host needs around it.
inline Cy_PlatformGlobal* StartCanvasEngine()
{
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
    return MakeDesignGlobal();
}

// The frame's sites of a target's canvases: the engine global, and the
// answers of none for the rest (output lines go nowhere). A target that
// needs more answers overrides them.
class FrameSites : public lumide::FrameShellSite, public lumide::DesignEngineSite, public lumide::ProjectItemSite {
public:
    explicit FrameSites(Cy_PlatformGlobal* engine) : global(engine) {}
    lumide::CanvasSites Sites() { return {*this, lumide::NoSite<lumide::ComponentImageSite>(), *this, *this}; }
    Cy_PlatformGlobal* PlatformGlobal(const Cy_XString&) override { return global; }

    Cy_PlatformGlobal* global = nullptr;
};

// A canvas host's view that keeps its design and sub-edit undo lists.
class UndoListsView : public FormCtrlView {
public:
    CTiUndoItemList* GetDesignUndoList() override { return &design; }
    CTiUndoItemList* GetSubEditUndoList() override { return &subEdit; }
    CTiUndoItemList design;
    CTiUndoItemList subEdit;
};

}  // namespace lumide_fuzz
