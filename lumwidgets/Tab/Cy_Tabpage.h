// Cy_Tabpage: the script class "Tabpage", one page of a Tab. A page is a
// Div (inline components, or a sub-form from its "url") with a title on
// its tab button. Its url loads only once the Tab allows it, which the Tab
// does when the page is first shown (or for every page with "preload"):
//
//   made ──url recorded──▶ waiting ──Tab allows──▶ loaded
//                             ▲                      │ url changed
//                             └──── before close ◀───┘ (reload)
//
// The Tab activates the page it shows and deactivates the one it leaves;
// the page tells its own "onactivate" / "ondeactivate" then.
#pragma once

#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_TabComponent;

class Cy_Tabpage : public Cy_Div {
    CY_DECLARE_WIDGET_CLASS(Cy_Tabpage, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Tabpage();
    ~Cy_Tabpage() override;

    // The tab control's status and pseudo-class names, not the Div's.
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle ---------------------------------------------------------------------------
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    // Loads only while the Tab allows it; 0 otherwise.
    int32_t LoadDivContents(int flag) override;

    // The page takes the style sheets of the form its Tab stands on, then
    // those of its own sub-form when it loaded one: -1 outside a form.
    int32_t ApplyCSSObject(Cy_XString* classFilter) override;

    // --- input, focus, activation ---------------------------------------------------------------
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // Only for the page's own canvas: the event, then mouseentereffect (or
    // mouseleaveeffect), then the mouse status.
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnPointerEffect(bool entering) override;
    int32_t OnActivatedForm() override;
    int32_t OnDeActivatedForm() override;
    int GetAccessibleRole(int child) override;
    int IsInvisibleDesignTime() override { return 1; }

    // --- what the Tab uses ------------------------------------------------------------------------
    const Cy_XString& GetTitle() const { return m_title; }
    int32_t IsLoadPermitted() const { return m_loadPermitted; }
    void SetLoadPermitted(int32_t permitted) { m_loadPermitted = permitted ? 1 : 0; }
    int32_t IsActive() const { return m_active; }
    void SetActive(int32_t active) { m_active = active ? 1 : 0; }
    // Fires "onactivate" unless the page is active already; 1. Neither
    // notice fires while the application shows a message box.
    int32_t ActivationNotice();
    // Fires "ondeactivate" and clears the active flag; 1.
    int32_t DeactivationNotice();

    // --- script natives -------------------------------------------------------------------------------
    int32_t get_text(Cy_Variant& out);
    int32_t set_text(const Cy_Variant& value);
    int32_t get_url(Cy_Variant& out);
    // 0, -1 for a url of a form the page sits in, or the before-close
    // answer that kept the old contents.
    int32_t set_url(const Cy_Variant& value);
    int32_t method_getStepCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setStepIndex(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_redraw(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_TabComponent* OwnerTab() const;
    int32_t FireActivation(const char* event, int32_t state);

    Cy_XString m_title;
    int32_t m_loadPermitted = 0;
    int32_t m_active = 0;
};
