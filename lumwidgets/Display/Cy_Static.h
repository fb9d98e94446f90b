// Cy_Static: the label, script class "Static". It paints its background and
// a text, plain or decorated markup ("usedecorate"), or the current value
// of its expression ("expr") in place of the text; it never edits and never
// takes the focus by tabbing, and it tells script of presses, releases,
// moves and clicks. The file-download component derives from it and the
// spreadsheet export builds one in its own storage.
//
// The text is measured, wrapped and painted by a text component context
// the label owns and binds to itself once created; the context reads the
// label's font, colour, align, padding, "linespace", "wordwrap" and
// "usedecorate" back from it (Cy_TextOwner).
//
// Its three state pairs, each keeping the value before the last change:
//
//   push        70 released ──press──▶ 71 ──pointer found outside──▶ 72
//               71 and 72 go back to 70 on release (onclick when the
//               release lands over the label), 72 back to 71 when the
//               pointer returns;
//   mouse-over  81 outside, 80 inside;
//   auxiliary   90, only ever changed by derived classes.
#pragma once

#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/TextEdit/Cy_TextCompCtx.h"
#include "lumwidgets/TextEdit/Cy_TextContext.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>

class Cy_Canvas;
class Cy_WinMsgEventInfo;

class Cy_Static : public Cy_Component, public Cy_TextOwner {
    CY_DECLARE_WIDGET_CLASS(Cy_Static, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int16_t {
        kReleased = 70,
        kPressed = 71,
        kPressedOutside = 72,
        kHoverInside = 80,
        kHoverOutside = 81,
        kAuxNormal = 90,
    };

    Cy_Static();
    ~Cy_Static() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    // Makes the text context (when there is none) before the attributes
    // load; while loading the setters only store.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Finishes creation, then binds the text context to the label.
    int32_t OnCreated() override;
    void OnDestroy() override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    // A container canvas over the label's rectangle that never stops Tab.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;

    // --- text context ---------------------------------------------------------------------
    uint32_t GetTextWordWrap() const override { return static_cast<uint32_t>(m_wordWrap); }
    Cy_StyleProperty* GetTextStyleHolder(const char* name) override;
    int IsUseDecorate() override { return m_useDecorate ? 1 : 0; }
    // "font" lays the text out again (never while being created); other
    // names are ignored. 0.
    int32_t AmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value) override;
    // The base move; a new width lays the text out again.
    int32_t OnMovePosition(const Cy_Rect& rect) override;
    Cy_TextCompCtx* GetTextContext() const { return m_textContext.Get(); }
    // 1 while the context shows the expression's value rather than the text.
    int IsExprShown() const { return m_exprShown; }

    // --- accessibility -----------------------------------------------------------------
    // Static text, for every child.
    int GetAccessibleRole(int child) override;

    // --- input and change hooks (Cy_StaticInput.cpp) ---------------------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // onclick at (-1, -1) on the label's canvas; 1 (handled) for any info.
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- painting (Cy_StaticPaint.cpp) ---------------------------------------------------
    // 0 once the background was painted; -1 before creation, without a
    // painter or with an empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;

    // --- style accessors over the component's font entry ----------------------------------
    int32_t get_font(Cy_Variant& out) override;
    // The entry, then the new font laid out and the layout recalculated.
    int32_t set_font(const Cy_Variant& value) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    // After a change of the push state, with the mouse message's info or
    // null; decides about the pseudo class and onclick.
    virtual int32_t OnPushStateChange(void* info);
    // After a change of the mouse-over state, with the message's info.
    virtual int32_t OnMouseOverStateChange(void* info);
    // The auxiliary state's hook; nothing here. 0.
    virtual int32_t OnAuxStateChange(void* info);
    virtual int32_t get_linespace(Cy_Variant& out);
    virtual int32_t set_linespace(const Cy_Variant& value);

    // --- script natives -----------------------------------------------------------------
    template <auto Getter>
    int32_t ScriptGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_Static*>(this)->*Getter)(out);
    }
    int32_t get_text(Cy_Variant& out);
    int32_t set_text(const Cy_Variant& value);
    int32_t get_usedecorate(Cy_Variant& out);
    int32_t set_usedecorate(const Cy_Variant& value);
    int32_t get_wordwrap(Cy_Variant& out);
    int32_t set_wordwrap(const Cy_Variant& value);

    int IsDisabled() const;
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }

    int16_t pushStatus = kReleased, previousPushStatus = kReleased;
    int16_t hoverStatus = kHoverOutside, previousHoverStatus = kHoverOutside;
    int16_t auxStatus = kAuxNormal, previousAuxStatus = kAuxNormal;

protected:
    static void Change(int16_t& current, int16_t& previous, int value);

private:
    // The context lays its lines out again from the label's rectangle;
    // nothing while the label is being created.
    void RebuildText();
    int PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    int HoldsCapture();
    int32_t FireClick(CY_WINDOW_MESSAGE_ARGUMENT* record);

    int32_t m_useDecorate = 0;
    int32_t m_wordWrap = 16;
    Cy_StyleProperty m_lineSpace;
    int32_t m_exprShown = 0;
    Cy_ObjectPtrT<Cy_TextCompCtx> m_textContext;
};
