// Cy_Edit: the single-line edit. It shows one line of text inside its
// border and padding, lets the user type, select, copy and paste, and holds
// a value that may be bound to a dataset column. All text editing (caret,
// selection, undo, composition, clipboard, filters, painting of the text)
// is done by its edit context (Cy_EditCompCtx, component kind 1), which it
// creates in OnCreated and to which it forwards its input; the edit keeps
// the properties the context reads (Cy_EditOwner), fires the
// component-level events and draws the frame and background.
//
// Live: once the edit context exists. Before that every setter only
// stores and every script native answers 0 with its result untouched.
//
// Where the members live:
//   Cy_TextInputBase   what it shares with the text area: the stored input
//                      properties, the value and its binding, focus, mouse,
//                      pseudo states, the menu
//   Cy_Edit.cpp        class, rows, its own properties and natives
//   Cy_EditInput.cpp   keys, typed text, drags
//   Cy_EditPaint.cpp   drawing, layout, accessibility
//
// Its push state: 70 released ──press──▶ 71 ──pointer leaves──▶ 72, back
// to 71 when it returns, 70 on release or focus loss. Hover: 81 outside,
// 80 inside.
#pragma once

#include "lumwidgets/Edit/Cy_TextInputBase.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>

class Cy_Canvas;
class Cy_EditCompCtx;
class Cy_WinMsgEventInfo;

class Cy_Edit : public Cy_TextInputBase<Cy_Component> {
    CY_DECLARE_WIDGET_CLASS(Cy_Edit, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Edit();
    ~Cy_Edit() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    // Creates and binds the edit context; from here on the edit is live.
    int32_t OnCreated() override;
    void OnDestroy() override;

    // A new font also rebuilds the lines of a created edit.
    int32_t set_font(const Cy_Variant& value) override;

    // --- what the edit context asks of its owner -------------------------------------------
    int GetEditProp(Cy_EditProp which, Cy_Variant& out) const override;
    Cy_StyleProperty* GetEditStyleHolder(const char* name) override;
    Cy_EventObject* GetEditEvent(int eventId) override;

    // --- input (Cy_EditInput.cpp) ------------------------------------------------------------
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnCharChange(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A drag of the selected text; a password edit's selection is never
    // dragged.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- painting, layout, accessibility (Cy_EditPaint.cpp) -----------------------------------
    int32_t OnDrawClient(Cy_Object* painter) override;
    // Opaque only where OnDrawClient fills the box: without one the
    // background is not painted, and the parent must paint under the edit.
    int GetSkipRegion(Cy_Rect& rect) override;
    int32_t OnRecalcClient() override;
    int GetAccessibleRole(int child) override;
    int GetAccessibleState(int child) override;
    Cy_XString GetAccessibleValue(int child) override;
    // What a screen reader announces: after a key, the character the
    // caret or the selection moved over; else the parent's name, the
    // edit's own and its text. A password is "*" a character.
    Cy_XString GetAccessibleName(int child) override;

    // --- the operations this class adds, after the text input base's --------------------
#define CY_EDIT_STYLE_PROPERTIES(X) X(caretcolor) X(selectcolor) X(selectbackground) X(compositecolor) X(tabindentsize)
#define CY_DECLARE_EDIT_STYLE_ACCESSORS(name)     \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_EDIT_STYLE_PROPERTIES(CY_DECLARE_EDIT_STYLE_ACCESSORS)
#undef CY_DECLARE_EDIT_STYLE_ACCESSORS

    // --- property accessors -------------------------------------------------------------
    int32_t get_password(Cy_Variant& out);
    int32_t set_password(const Cy_Variant& value);

    // --- script natives -----------------------------------------------------------------
    int32_t method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getViewText(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- what the grid, the combo and the designer call ------------------------------------
    void GetSelect(int& start, int& end, int& caret);
    void SetSelect(int start, int end, int caret);
    void InsertText(const Cy_XString& text, int pos);
    Cy_XString GetSelectedText(int start, int end);

    // The end of a typed text, which a text area does not tell.
    Cy_ObjectPtrT<Cy_EventObject> oncharend;

    // The masked edit builds on these.
protected:
    void InputPropertyChanged(Cy_TextInputChange which) override;
    // The text as accessibility clients hear it.
    Cy_XString SpokenText();
    Cy_XString KeyAnnouncement();
};
