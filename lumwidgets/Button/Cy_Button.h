// Cy_Button: the push button. It shows a text and an optional image over a
// background that follows its state, fires onclick when a press ends over
// it (or Space or Enter is released while it has the focus), can be a
// toggle through its select status, and can be its form's default (Enter)
// or escape (Escape) button. Forms create it from their definitions, the
// grid constructs it for its cell buttons, and composite components (the
// scroll bar's arrows and thumb, the dialogs' buttons) make it as an inner
// control through its class object.
//
// Its interaction states are pairs (current, previous); every write keeps
// the old value as the previous one and then calls the pair's change hook:
//
//   push      70 released ──press──▶ 71 pressed ──pointer found outside──▶ 72
//             ▲                        ◀────────── pointer back inside ──────┘
//             └── release, focus loss or capture loss from 71 or 72 (a click
//                 when a release lands inside an enabled button)
//   key push  70 ─Space/Enter down─▶ 71 ─up─▶ 70 (a click)
//   hover     81 outside ◀──▶ 80 inside
//   select    0 ◀──▶ 1 (scripts only; selects the "selected" look)
#pragma once

#include "lumwidgets/Button/Cy_ButtonBase.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Canvas;
class Cy_EnumInfo;
class Cy_FormBase;
class Cy_Picture;
class Cy_Variant;
class Cy_WinMsgEventInfo;

// Which double-clicks reach a button ("firedblclicktype", default "default").
extern Cy_EnumInfo g_Enum_DblClkType;

class Cy_Button : public Cy_ButtonBase {
    CY_DECLARE_WIDGET_CLASS(Cy_Button, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The state codes of the pairs.
    enum : int16_t {
        kReleased = 70,
        kPressed = 71,
        kPressedOutside = 72,
    };

    Cy_Button();
    ~Cy_Button() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    // A button that leaves its form leaves the form's slots too.
    void SetParentObject(const Cy_Object* parent) override;
    // Leaves the default and escape slots of every form that holds the
    // button, then drops the button's own style values.
    void OnDestroy() override;
    // Applies firedblclicktype to the canvas (not for an inner control) and
    // registers the button with its form when a flag asks for it.
    int32_t OnCreated() override;

    // --- accessibility -----------------------------------------------------------------
    int GetAccessibleRole(int child) override;
    int GetAccessibleState(int child) override;
    int AccessibleDoDefaultAction(int child) override;

    // --- change hooks and input (Cy_ButtonInput.cpp) ------------------------------------
    int32_t onchange_focus(void* info) override;
    int32_t onchange_capture(void* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- painting (Cy_ButtonPaint.cpp) ---------------------------------------------------
    // 0 when it painted, -1 without a canvas, a painter or a client area.
    int32_t OnDrawClient(Cy_Object* painter) override;

    // --- select status -----------------------------------------------------------------
    int GetSelectCode() override { return 1; }
    int GetSelectStatus() override { return selectStatus == 1 ? 1 : 0; }
    // Stores the status (as a 16-bit value), updates the look and repaints;
    // the stored status.
    int SetSelectStatus(int status) override;

    // --- the family's pair hooks, then the operations this class adds ------------------
    int32_t onchange_push(void* info) override;
    int32_t onchange_mouseover(void* info) override;
    virtual int32_t onchange_keypush(void* info);
    virtual int32_t onchange_click(void* info);
    virtual int32_t onchange_select(void* info);
#define CY_BUTTON_STYLE_PROPERTIES(X) X(image) X(imagealign) X(imagepadding) X(pusheddrawoffset) X(backgroundimagemode)
#define CY_DECLARE_BUTTON_STYLE_ACCESSORS(name) \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_BUTTON_STYLE_PROPERTIES(CY_DECLARE_BUTTON_STYLE_ACCESSORS)
#undef CY_DECLARE_BUTTON_STYLE_ACCESSORS

    // --- script natives -----------------------------------------------------------------
    // The text, then the accessibility name-change notice.
    int32_t set_text(const Cy_Variant& value);
    int32_t get_defaultbutton(Cy_Variant& out);
    int32_t set_defaultbutton(const Cy_Variant& value);
    int32_t get_escapebutton(Cy_Variant& out);
    int32_t set_escapebutton(const Cy_Variant& value);
    int32_t get_firedblclicktype(Cy_Variant& out);
    int32_t set_firedblclicktype(const Cy_Variant& value);
    int32_t get_wordwrap(Cy_Variant& out);
    int32_t set_wordwrap(const Cy_Variant& value);
    int32_t get_imgoutsize(Cy_Variant& out);
    int32_t set_imgoutsize(const Cy_Variant& value);
    // click() performs a click; any argument is refused (0x8500012b).
    int32_t method_click(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelectStatus(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toggleSelectStatus(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelectStatus(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Performs a click: onclick with a click record of its own on the
    // message's canvas (the button's canvas without a message), then the
    // click effect, which runs whether or not onclick fired.
    void PerformClick(Cy_WinMsgEventInfo* info);

    // The draw state the painter picks cells and offsets by: 0 normal,
    // 1 pressed, 2 focused (or pressed with the pointer outside), 3
    // disabled.
    int GetDrawState();
    // The image the button draws: its own or its style's (none for a
    // title bar's button whose text takes the style's image's place).
    Cy_Picture* ShownImage();
    // The pairs of its own, written through Change, each followed by its
    // hook.
    int16_t keyPushStatus = kReleased, previousKeyPushStatus = kReleased;
    int16_t selectStatus = 0, previousSelectStatus = 0;

    Cy_StyleProperty image;
    Cy_StyleProperty imagealign;
    Cy_StyleProperty imagepadding;
    Cy_StyleProperty pusheddrawoffset;
    Cy_StyleProperty backgroundimagemode;

    // Set on a title bar's own buttons, whose image comes from the theme as
    // a stand-in for a text: a text the application gives takes the place
    // of an image found in a style; one set on the button still shows.
    bool textReplacesStyleImage = false;

    int32_t imgOutSize = -1;
    int32_t wordWrap = 16;
    int32_t defaultButton = 0;
    int32_t escapeButton = 0;
    int32_t fireDblClickType = 0;

private:
    // The base look when nothing else applies: 14 selected, 12 focused, 0.
    int BasePseudo() const;
    void RunClickEffect();
    // The form whose default and escape slots the button takes: the main
    // form of the base form's owner frame when there is one, else the base
    // form; null without one.
    Cy_FormBase* SlotForm();
    void TakeSlot(int escape, int on);
    // Frees the default and escape slots this button holds.
    void LeaveSlots();
    void ApplyDblClickType();
    Cy_PropertyValue_Interface* MakeStyleValue(int slot) override;
    // The last change of the push or key push state was a release of a
    // press: the accessible "pressed" state.
    int WasReleasedFromPress() const;
};
