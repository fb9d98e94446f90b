// Cy_TabFramePage: the script class "TabFramePage", one page of a tab
// frame: a frame without window, title bar or status bar that holds one
// form, its main form, loaded from "formurl" and laid over its client
// area. The tab frame's strip shows it as one tab whose title is the
// page's "text". Most frame behaviour is off: its minimise, maximise,
// restore and close handlers do nothing and it is never dragged.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_TabBase;

class Cy_TabFramePage : public Cy_FrameBase {
    CY_DECLARE_WIDGET_CLASS(Cy_TabFramePage, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Where a second init reports the object as already created.
    static constexpr const char* kOwnSourceFile = ".\\Cy_TabFramePage";
    static constexpr int kInitWarningLine = 380;

    Cy_TabFramePage();
    ~Cy_TabFramePage() override;
    // The library's own cover form (Cy_CoverForm::CreateFor).
    Cy_Object* CreateCoverForm() override;

    int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnMovePosition(const Cy_Rect& rect) override;
    int32_t OnRecalcLayout() override;
    void OnSetFocus(Cy_Canvas*, Cy_WinMsgEventInfo*) override {}
    void OnKillFocus(Cy_Canvas*, Cy_WinMsgEventInfo*) override {}
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 0; }
    int OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 0; }
    void BeginAxBitmapDrawing() override;
    void EndAxBitmapDrawing() override;
    void RecalcWindowedAx() override;
    void AddHandlerAxOnMove(Cy_Object* target) override;
    void RemoveHandlerAxOnMove(Cy_Object* target) override;
    int32_t OnLayoutSelectTypeChanged() override;
    // Installs form as the main form in place of the one before (which is
    // destroyed); 0.
    int32_t SetMainForm(Cy_FormBase* form) override;
    Cy_FormBase* GetMainForm() override { return m_mainForm.Get(); }
    int HasNestedFrame() override { return 0; }
    int32_t onminimize(const Cy_Object*, Cy_EventInfo*) override { return 0; }
    int32_t onmaximize(const Cy_Object*, Cy_EventInfo*) override { return 0; }
    int32_t onrestore(const Cy_Object*, Cy_EventInfo*) override { return 0; }
    int32_t onclose(const Cy_Object*, Cy_EventInfo*) override { return 0; }

    // --- script members -------------------------------------------------------------
    int32_t get_text(Cy_Variant& out);
    int32_t set_text(const Cy_Variant& value);
    int32_t get_formurl(Cy_Variant& out) const;
    int32_t set_formurl(const Cy_Variant& value);
    int32_t get_form(Cy_Variant& out) const;
    // The frame's show, unless the owner is no tab frame: 0x87000039.
    int32_t method_show(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Removed through the owner tab frame's removeChild, then destroyed:
    // result 1, or 0 when the owner had no such page.
    int32_t method_destroy(const Cy_Variant* args, int argc, Cy_Variant& result);

    const Cy_XString& GetFormUrlText() const { return m_formUrl; }
    Cy_TabBase* GetTab() const { return m_tab.Get(); }

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    // The main form goes with the page even when its canvas never went:
    // the form holds the page as its parent.
    void OnDestroy() override;

private:
    // Destroys and lets go of the main form, its canvas and its filing.
    void ReleaseMainForm();
    int InDesignMode();

    Cy_XString m_formUrl;
    Cy_ObjectPtrT<Cy_FormBase> m_mainForm;
    Cy_ObjectPtrT<Cy_TabBase> m_tab;
};
