// Cy_CoverForm: the form a frame lays over its contents while a modal
// dialog of that frame is open. It holds no components, spans the covered
// frame's client area in the top-most layer of the frame's canvas, so that
// every pointer message over the covered contents reaches it (and it does
// nothing with them), paints nothing visible, and passes the focus on to
// the dialog's frame.
//
// Frames make it by the class name "CoverForm" (Cy_FrameBase::CoverLock)
// with four arguments: the covered frame, a width, a height and the
// dialog's frame. Its class is in the library's table so that they can,
// but marked as no component and kept from the scripts' constructors; a
// cover made any other way than by a frame is refused at creation. Its
// type name is "CoverForm".
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_FrameBase;
class Cy_WinMsgEventInfo;

class Cy_CoverForm : public Cy_FormBase {
    CY_DECLARE_WIDGET_CLASS(Cy_CoverForm, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CoverForm();
    ~Cy_CoverForm() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // The container canvas over parentCanvas at the cover's rectangle, in
    // its top-most layer; null when none was made.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    Cy_Window* CreateFormWindow(uint32_t style, int x, int y, int cx, int cy, Cy_Window* parent) override;
    int32_t OnCreateCanvas(Cy_Object* created, Cy_Object* creator) override;
    int32_t OnDestroyCanvas(Cy_Object* destroyed) override;
    int32_t OnCreateSubCanvas(Cy_Object*, Cy_Object*) override { return 0; }
    int32_t OnDestroySubCanvas(Cy_Object*) override { return 0; }
    // -1 before creation, else 0.
    int32_t OnRecalcLayout() override;
    // A fully transparent fill; -1 before creation or without a painter.
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;
    // The focus goes on to the dialog's frame; no focus event fires here.
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // activateDialog(): the dialog's frame takes the focus and its window
    // becomes the active one. Arguments are ignored; 0.
    int32_t method_activateDialog(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The dialog's frame, or null.
    Cy_FrameBase* GetDialogFrame() const;

    // The cover a lock lays over one of this library's frames. It is no
    // script class (the class table leaves it out, so no definition or
    // constructor makes one): made from its own class object.
    static Cy_Object* CreateFor(Cy_FrameBase& frame);
    // At load: the class object takes the class's script-facing name,
    // which no table row gives it.
    static void NameClassObject();

protected:
    // Needs at least four arguments, the first a frame: else -1.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Takes the covered frame's client size, whatever was asked at creation.
    int32_t OnCreated() override;
    void OnDestroy() override;

private:
    bool IsCreatedCover() const;

    // Counted, so the cover never asks a frame that is gone; let go of
    // when the cover goes.
    Cy_ObjectPtr m_dialogFrame;
};
