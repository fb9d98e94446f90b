// Cy_ButtonBase: what the push button, the check box and the radio group
// have in common under their script surfaces. All three keep a push and
// a hover state pair whose every write saves the old value and runs the
// pair's change hook, make their canvas alike, judge a pointer record
// against their region, fire onclick over a record (or over one of their
// own when no pointer message carried the click), and hold their style
// values in slots made on first use. The check box and the radio group
// also share the stored "readonly" flag.
//
// What differs is told at construction (Cy_ButtonRules) or by the hooks:
// the pair hooks onchange_push and onchange_mouseover, and the value each
// style slot is made as. The classes keep their names, tables, state codes
// and the rest of their behaviour.
#pragma once

#include "lumwidgets/Common/Cy_WidgetReadonly.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>

class Cy_Align;
class Cy_BackGround;
class Cy_Canvas;
class Cy_Color;
class Cy_Font;
class Cy_Gradations;
class Cy_Padding;
class Cy_PropertyValue_Interface;
class Cy_WinMsgEventInfo;

// The look values every face of the family is painted with; null where
// neither the component nor its styles set one.
struct Cy_ButtonLook {
    Cy_Padding* padding;
    Cy_Color* color;
    Cy_BackGround* background;
    Cy_Align* align;
    Cy_Font* font;
    Cy_Gradations* gradation;
};

// How a button-like component differs where the shared code runs.
struct Cy_ButtonRules {
    // The released and pressed codes of the push pair; it starts released.
    int16_t released = 70;
    int16_t pressed = 71;
    // Entering and leaving do nothing without a message.
    int hoverNeedsMessage = 1;
    // A style value written while initialising repaints too.
    int styleRedrawsWhileInit = 1;
};

class Cy_ButtonBase : public Cy_Component {
public:
    enum : int16_t {
        kPressedOutside = 72,
        kHoverInside = 80,
        kHoverOutside = 81,
    };

    explicit Cy_ButtonBase(const Cy_ButtonRules& rules);

    // A container canvas in the parent's container at the component's
    // rectangle, an inner control's canvas when owner is another object;
    // null when it could not be made.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    // The hover pair follows, then onchange_mouseover runs with the message.
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- the operations the button family adds, in their fixed order -------------------
    virtual int32_t onchange_push(void* info) = 0;
    virtual int32_t onchange_mouseover(void* info) = 0;

    // 1 when the component takes no input (its canvas is disabled, or it
    // has none and its enable switch is off).
    int IsDisabled() const;
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }

    // "readonly" of the check box and the radio group: unset (empty) reads
    // as false; a change moves the readonly pair, runs its hook and
    // repaints outside initialisation.
    int IsReadonlyFlag() const { return CyReadonlyFlag(m_readonly); }
    int32_t get_readonly(Cy_Variant& out);
    int32_t set_readonly(const Cy_Variant& value);

    // The pairs, written through Change, each followed by its hook.
    int16_t pushStatus, previousPushStatus;
    int16_t hoverStatus = kHoverOutside, previousHoverStatus = kHoverOutside;

protected:
    // The pseudo classes the family's looks share.
    static constexpr int kPseudoDisabled = 2;
    static constexpr int kPseudoFocused = 12;
    static constexpr int kPseudoPushed = 15;
    static constexpr int kPseudoMouseOver = 17;

    static void Change(int16_t& current, int16_t& previous, int value);
    // Whether the record's pointer lies over the component.
    int PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    // A press follows the pointer out of the region (pressed outside) and
    // back in (pressed, with the pushed look when showPushed), each step
    // through onchange_push without a message.
    void FollowPressAcross(int inside, int showPushed);
    // 1 when the component's canvas holds its window's capture.
    int HoldsCapture();
    // Fires onclick with a click info over the record; 0 when nothing fired.
    int32_t FireClick(CY_WINDOW_MESSAGE_ARGUMENT* record);
    // onclick over a record of its own (no pointer position) on the
    // message's canvas, the component's without a message. Each click has
    // its own record that lives while it fires: a click a handler performs
    // never overwrites the record an info of an outer click still reads.
    // 0 when nothing fired.
    int32_t FireClickWithoutPointer(Cy_WinMsgEventInfo* info);

    Cy_ButtonLook FaceLook();

    // The value a style slot is made as.
    virtual Cy_PropertyValue_Interface* MakeStyleValue(int slot) = 0;
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int slot);
    int32_t ReadStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out);
    int32_t WriteStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value);

    const Cy_ButtonRules m_rules;
    Cy_Variant m_readonly;
};
