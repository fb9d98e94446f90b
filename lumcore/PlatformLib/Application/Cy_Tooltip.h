// Cy_Tooltip: the popup that shows a component's tooltip text. It is a
// component living inside a Cy_PopupComponent (a top-most popup window of
// its own) and draws its text with its own style values: border, padding,
// margin, font, colour, background, gradation and align. The application
// object owns one, named "tooltip", and drives it through SetTooltipComp,
// SetTooltipText, FitToText or FitToRect, Show and Hide; forms and scripts
// may make their own through the script class "Tooltip" (showTooltip,
// hideTooltip, isShow). A shown tooltip hides itself after its tooltip
// time (5000 ms unless set), on a timer of its own window.
//
// The popup is counted and made in OnCreate; OnDestroy lets it go, so a
// destroyed tooltip answers every call as one that never had a popup
// (Hide and FitToSize -1, Show 0, nothing touched). The tooltip component
// (SetTooltipComp) is never counted.
//
// Threads: the window's thread only, as every component.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_PopupComponent;

class Cy_Tooltip : public Cy_Component {
    CY_DECLARE_CLASS_OBJECT(Cy_Tooltip)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Text layout flags handed to the painter: one line, or wrapped within
    // the width (after FitToRect had to wrap).
    static constexpr uint32_t kSingleLine = 16;
    static constexpr uint32_t kWrapped = 128;
    static constexpr int32_t kDefaultTooltipTime = 5000;

    Cy_Tooltip();
    ~Cy_Tooltip() override;

    // --- overrides of the component ----------------------------------------------
    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    int32_t OnCreated() override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
    // 13, the tooltip role of accessibility clients.
    int GetAccessibleRole(int child) override;
    // Keeps no hover state: the change counts as handled (1); -1 for none.
    int32_t onchange_mouse(void* info) override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    // The component's border; always 0.
    int32_t OnDrawNC(Cy_Object* painter) override;
    // Any timer of the tooltip is the hide timer.
    void OnTimer(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // -1 (transparent): the pointer reaches what lies under the tooltip. 0
    // for no event.
    int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm) override;
    Cy_Canvas* DestroyComponentCanvas(Cy_Object* object) override;
    [[nodiscard]] int32_t CreateCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm,
                                       const Cy_Rect& rect, int position, int type) override;
    int IsUseDecorate() override { return m_useDecorate; }

    // --- the operations the tooltip adds, in their fixed order ---------------------
    // Handlers of the popup's events; 0. Losing the focus hides.
    virtual int32_t OnPopupCloseUp(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnPopupDropDown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnPopupKillFocus(const Cy_Object* sender, Cy_Object* info);
    // 1 while the popup is up, else 0 (also without a popup).
    virtual int IsShow() const;

    // --- driving it ---------------------------------------------------------------
    int32_t SetTooltipComp(Cy_Component* component);
    Cy_Component* GetTooltipComp() const { return m_component; }
    // Replaces the text when it differs; no repaint. 0.
    int32_t SetTooltipText(const Cy_XString& newText);
    const Cy_XString& GetTooltipText() const { return text; }
    void SetTooltipTime(int32_t ms) { m_tooltipTime = ms; }
    int32_t GetTooltipTime() const { return m_tooltipTime; }
    // The form whose style the application's tooltip follows; not counted.
    void SetStyleForm(Cy_Object* form) { m_styleForm = form; }
    Cy_Object* GetStyleForm() const { return m_styleForm; }

    // The size the text needs as (0, 0, width, height): on one line, or
    // wrapped within area. Empty without a painter.
    Cy_Rect GetTooltipRect(const Cy_XString& measured);
    Cy_Rect GetTooltipRect(const Cy_XString& measured, const Cy_Rect& area);
    // Sizes the popup to size's extent plus the margin, the tooltip to the
    // extent itself. 0, -1 without a popup.
    int32_t FitToSize(const Cy_Rect& size);
    // The one-line size; with keepWidth the current width stays.
    int32_t FitToText(int keepWidth);
    // Places the tooltip by flags against target (a grid cell, say), sizes
    // it and writes where it goes into position. Flags 128 alone are the
    // in-place form, 0x185.
    int32_t FitToRect(const Cy_Rect& target, Cy_Point& position, int flags);
    // Pops the window at the point less the margin, or at the rectangle,
    // and restarts the hide timer. 0, also without a popup.
    int32_t Show(int x, int y);
    int32_t Show(int left, int top, int width, int height);
    // Closes an open popup and kills the hide timer: 0, -1 without a popup.
    int32_t Hide();
    uint32_t GetTextLayoutFlags() const { return m_textFlags; }
    Cy_PopupComponent* GetPopupWindow() const { return m_popup.Get(); }
    // The popup window on the screen: its place and the popup's size.
    Cy_Rect GetPopupRect() const;

    // --- script natives -------------------------------------------------------------
    int32_t get_text(Cy_Variant& out) const;
    int32_t set_text(const Cy_Variant& value);
    int32_t get_usedecorate(Cy_Variant& out) const;
    int32_t set_usedecorate(const Cy_Variant& value);
    int32_t get_popupwindow(Cy_Variant& out) const;
    int32_t method_showTooltip(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hideTooltip(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isShow(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    void RestartHideTimer();
    void KillHideTimer();
    // Closes the popup when it is up and kills the hide timer.
    void ClosePopupAndTimer();
    // The margin's four sides as absolute values (top, right, bottom,
    // left); zeros without one.
    void MarginSides(int& top, int& right, int& bottom, int& left);
    void HookPopupEvents(bool on);

    Cy_ClassObjectBasePtr m_classObject;
    Cy_ObjectPtrT<Cy_PopupComponent> m_popup;
    Cy_Component* m_component = nullptr;
    int32_t m_tooltipTime = kDefaultTooltipTime;
    uint32_t m_timerId = 0;
    int32_t m_useDecorate = 0;
    uint32_t m_textFlags = kSingleLine;
    Cy_Object* m_styleForm = nullptr;
};
