// Cy_TabFrame: the script class "TabFrame", a frame whose child frames are
// the pages of a tab strip (Cy_TabBase) that fills its client area. Every
// page is a Cy_TabFramePage holding one form. The frame creates the strip
// and the pages of its definition, passes its tab properties and its
// button and border styles on to the strip, fires the strip's three
// events as its own, and offers scripts page management (removeChild,
// moveChild, getIndex).
//
// The page list is the strip's: the pages under their names in button
// order; the strip's current index is the current page. The frame's own
// child-frame list stays for frames handed to it otherwise; a tab frame is
// never a page of a tab frame.
//
// The code is spread over a file per concern: Cy_TabFrame.cpp (the class,
// its tables, creation, the pages and the script methods),
// Cy_TabFrameStyles.cpp (the tab properties and the style values passed
// to the strip) and Cy_TabFrameInput.cpp (mouse, dragging, the open-status
// handlers, the title and drawing).
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>

class Cy_Border;
class Cy_BorderType;
class Cy_Painter;
class Cy_TabBase;

class Cy_TabFrame : public Cy_FrameBase {
    CY_DECLARE_WIDGET_CLASS(Cy_TabFrame, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TabFrame();
    ~Cy_TabFrame() override;
    // The library's own cover form (Cy_CoverForm::CreateFor).
    Cy_Object* CreateCoverForm() override;

    // --- the object and its maps ---------------------------------------------------------
    // The component's names, then the strip under the frame's own name.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    // The strip under the frame's own name, else the strip's variables (the
    // pages among them).
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    // No variable can be set on a tab frame: -2.
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- canvases, layout and styles ------------------------------------------------------
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object*) override { return 0; }
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnRecalcLayout() override;
    int32_t ApplyCSSObject(Cy_XString* classFilter) override;
    // The strip's background and gradation and its eight button style
    // values refer to the frame: they answer the frame's values as they are
    // when the strip asks, so later changes show.
    using Cy_FrameBase::OnRequestRefStyleValue;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo, int a, int b) override;
    int32_t get_color(Cy_Variant& out) override;
    int32_t set_color(const Cy_Variant& value) override;
    int32_t get_font(Cy_Variant& out) override;
    int32_t set_font(const Cy_Variant& value) override;

    // --- mouse, activation and open status (Cy_TabFrameInput.cpp) -------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The frame's own activation, passed on to the current page.
    int OnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t onminimize(const Cy_Object* sender, Cy_EventInfo* info) override;
    int32_t onmaximize(const Cy_Object* sender, Cy_EventInfo* info) override;
    int32_t onrestore(const Cy_Object* sender, Cy_EventInfo* info) override;
    int32_t onclose(const Cy_Object* sender, Cy_EventInfo* info) override;

    // --- the frame's pages and title --------------------------------------------------------
    int32_t CloseForm(Cy_FormBase*) override { return -1; }
    void ApplyTitleText() override;
    using Cy_FrameBase::GetTitleText;
    // The own title, " - " and the current page's title (with withPage).
    int32_t GetTitleText(Cy_XString& out, int withPage) override;
    // Relays out the frame; the pages hold the forms.
    int32_t SetMainForm(Cy_FormBase* form) override;
    // The current page, or null.
    Cy_FormBase* GetMainForm() override;
    // Files a page under name at index (-1 appends) and makes it current;
    // -1 without a strip.
    int AddFrame(const char* name, const Cy_FrameBase* frame, int index) override;
    int32_t DeleteFrame(const Cy_FrameBase* frame) override;
    int32_t SetVisibleSubForm(int) override { return 0; }
    // A tab frame is never a page of a tab frame.
    int IsAddableChild(const Cy_Object* object) override;
    // The pages' canvases live in the strip's, not in the frame's own.
    int HasNestedFrame() override { return 0; }
    void BeginAxBitmapDrawing() override;
    void EndAxBitmapDrawing() override;
    void RecalcWindowedAx() override;
    void AddHandlerAxOnMove(Cy_Object* target) override;
    void RemoveHandlerAxOnMove(Cy_Object* target) override;
    int32_t OnLayoutSelectTypeChanged() override;

    // --- the operations this class adds, in their fixed order ---------------------------------
    // White at alpha 125 over the client area; -1 without a painter or area.
    virtual int32_t DrawMinimize(Cy_Painter* painter);
#define CY_TABFRAME_STYLE_PROPERTIES(X)                                                                   \
    X(buttonborder) X(buttonbordertype) X(buttonbackground) X(buttongradation) X(buttonpadding)          \
    X(buttonmargin) X(buttonbackgroundimagemode) X(tabindexchangeeffect) X(tabborder) X(tabbordertype)
#define CY_DECLARE_TABFRAME_STYLE_ACCESSORS(name) \
    virtual int32_t get_##name(Cy_Variant& out);  \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_TABFRAME_STYLE_PROPERTIES(CY_DECLARE_TABFRAME_STYLE_ACCESSORS)
#undef CY_DECLARE_TABFRAME_STYLE_ACCESSORS
    // The strip's three events: each fires the frame's own event of the
    // name with the strip's info; 1 before creation ended or without
    // handlers.
    virtual int32_t canchange(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onchanged(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onextrabuttonclick(const Cy_Object* sender, Cy_Object* info);
    // One drag step of the frame inside its owner; 0.
    virtual int32_t DragMoveFrame(Cy_WinMsgEventInfo* info);

    // --- script members -----------------------------------------------------------------------
#define CY_TABFRAME_TAB_PROPERTIES(X) \
    X(tabposition) X(tabindex) X(tabjustify) X(showextrabutton) X(multiline) X(usecontrolkey)
#define CY_DECLARE_TABFRAME_TAB_ACCESSORS(name) \
    int32_t get_##name(Cy_Variant& out);        \
    int32_t set_##name(const Cy_Variant& value);
    CY_TABFRAME_TAB_PROPERTIES(CY_DECLARE_TABFRAME_TAB_ACCESSORS)
#undef CY_DECLARE_TABFRAME_TAB_ACCESSORS
    int32_t get_all(Cy_Variant& out);
    int32_t get_maxbutton(Cy_Variant& out);
    int32_t get_minbutton(Cy_Variant& out);
    int32_t get_canchange(Cy_Variant& out);
    int32_t get_onchanged(Cy_Variant& out);
    int32_t get_onextrabuttonclick(Cy_Variant& out);
    int32_t method_removeChild(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getIndex(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_moveChild(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- for the strip, the pages and tests ---------------------------------------------------
    Cy_TabBase* GetTab() const { return m_tab.Get(); }
    int GetPageCount() const;
    Cy_FrameBase* GetPage(int index) const;
    // The frame's "tabborder" / "tabbordertype" for a pseudo state, or null.
    Cy_Border* TabBorderFor(int pseudo);
    Cy_BorderType* TabBorderTypeFor(int pseudo);

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;

private:
    // The pages of the frame list (the definition's first child).
    void CreatePages(Cy_XmlNode& frameElement);
    // Gives every page without a canvas one inside the strip's.
    void CreatePageCanvases();
    // The detach of removeChild: the object stays alive for the caller.
    void DetachFrame(Cy_FrameBase* frame);
    // Sets the strip's property to the text of a style value, when there is
    // one.
    void PassStyleText(Cy_StyleProperty& holder, const char* name, const char* tabProperty);
    void HookTabEvents();
    void UnhookTabEvents();
    // Points the strip's button style values (and, once created, its
    // background and gradation) at this frame, or at nothing.
    void ReferStripStyles(Cy_VisualObject* to, bool buttons, bool page);
    Cy_EventObject* FrameEvent(Cy_ObjectPtrT<Cy_EventObject>& slot, const char* name);
    int32_t FireFrameEvent(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int cancel);
    // The owner's rectangle from its origin: (0, 0, width, height).
    Cy_Rect OwnerArea() const;
    // Style holders' common bodies.
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int slot);
    int32_t GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out);
    void WriteStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value);

    Cy_ObjectPtrT<Cy_TabBase> m_tab;
    Cy_Point m_lastMousePoint;
    int32_t m_tabposition = 0;
    int32_t m_multiline = 0;
    int32_t m_tabindex = 0;
    int32_t m_tabjustify = 0;
    int32_t m_showextrabutton = 0;
    int32_t m_usecontrolkey = 0;
#define CY_DECLARE_TABFRAME_STYLE_HOLDER(name) Cy_StyleProperty m_##name;
    CY_TABFRAME_STYLE_PROPERTIES(CY_DECLARE_TABFRAME_STYLE_HOLDER)
#undef CY_DECLARE_TABFRAME_STYLE_HOLDER
    Cy_ObjectPtrT<Cy_EventObject> m_canchange;
    Cy_ObjectPtrT<Cy_EventObject> m_onchanged;
    Cy_ObjectPtrT<Cy_EventObject> m_onextrabuttonclick;
};
