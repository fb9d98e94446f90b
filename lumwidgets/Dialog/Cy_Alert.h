// Cy_Alert: the content of the engine's modal message box ("Alert"). The
// platform library loads its built-in alert form into a child frame, sets
// the box's text, title and type by name, asks it for its fitted size and
// shows the frame modally; the box draws a title strip, an optional icon,
// the message and two inner buttons, OK centred at the bottom and a small
// close button at the right of the title strip. Either button, or Escape
// on the OK button, destroys the frame's window, which ends the modal
// loop. Everything holds for any form that holds an Alert element.
//
// The geometry, with h the title height (20 unset), bw × bh the button
// size (60 × 24 unset) and the client rectangle (L, T, R, B):
//
//   T      ┌──────────────────────────── title ─[x]┐  close: 16 × 16 at the
//   T + h  ├───────────────────────────────────────┤  top right of the strip
//          │   [icon]  message (CR LF breaks only)  │  less titlepadding
//          │             [  OK  ]                   │  OK: bw wide, bottom at
//   B      └───────────────────────────────────────┘  B - 4, centred
//
// The confirm boxes derive from it and add a second button and a result.
#pragma once

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Size.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>

class Cy_EnumInfo;
class Cy_FrameBase;
class Cy_Painter;
class Cy_Picture;
class Cy_Text;

// The icon kinds of the alert and the confirm dialog ("type").
extern Cy_EnumInfo g_Enum_AlertIconType;

class Cy_Alert : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_Alert, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Sizes used when the style leaves them unset.
    static constexpr int kDefaultTitleHeight = 20;
    static constexpr int kDefaultButtonWidth = 60;
    static constexpr int kDefaultButtonHeight = 24;

    Cy_Alert();
    ~Cy_Alert() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle ---------------------------------------------------------------------
    void OnDestroy() override;
    // The inner buttons first, then the OK caption from the style, then the
    // component's own.
    int32_t OnCreated() override;
    // A container canvas in the parent's at the box's rectangle; null when
    // none could be made.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    // The inner buttons live from OnCreateSubCanvas to OnDestroySubCanvas,
    // the box's handlers on them from OnCreateCanvas to OnDestroyCanvas.
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;

    // --- input (Cy_AlertInput.cpp) -------------------------------------------------------
    // Tab and Shift+Tab between the inner components GetNextInnerComp names;
    // 1 when it moved the focus.
    int ProcessPreTranslateMsg(void* message) override;
    int32_t onchange_focus(void* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // 2 (caption) in the title strip, 1 (client) below it, 18 (border) on
    // the border.
    int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- accessibility -----------------------------------------------------------------
    int GetAccessibleRole(int child) override;
    Cy_XString GetAccessibleText(int child) override;

    // --- layout, sizes and painting (Cy_AlertLayout.cpp) ----------------------------------
    int32_t OnRecalcLayout() override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    // 0, with the fitted size in rect's right and bottom.
    int32_t GetCalcComponentFitSize(Cy_Painter* painter, Cy_Rect& rect) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    virtual Cy_Picture* GetTypeIcon();
    virtual Cy_Size GetFrameSize();
    virtual Cy_Size GetContentSize(Cy_Painter* painter);
    virtual Cy_Size GetIconSize();
    virtual Cy_Size GetTextSize(Cy_Painter* painter);
    virtual Cy_Size GetTitleSize(Cy_Painter* painter);
    virtual Cy_Size GetButtonAreaSize();
    virtual Cy_Size GetButtonSize();
    // The inner component Tab moves to from `from` (forward when
    // `forward`); none in the alert.
    virtual Cy_Component* GetNextInnerComp(Cy_Component* from, int forward);
#define CY_ALERT_STYLE_PROPERTIES(X)                                                                          \
    X(titleheight) X(titlebackground) X(titlecolor) X(titlefont) X(titlepadding) X(titlegradation) X(titletext) \
    X(closeimage) X(okbuttontext) X(icon) X(iconalign) X(iconpadding) X(erroricon) X(questionicon)             \
    X(warningicon) X(informationicon) X(iconsize) X(buttonwidth) X(buttonheight)
#define CY_DECLARE_ALERT_STYLE_ACCESSORS(name) \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_ALERT_STYLE_PROPERTIES(CY_DECLARE_ALERT_STYLE_ACCESSORS)
#undef CY_DECLARE_ALERT_STYLE_ACCESSORS
    virtual int32_t OnCloseButtonClick(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnOKButtonClick(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnOKButtonKeyDown(const Cy_Object* sender, Cy_Object* info);

    // --- script natives -----------------------------------------------------------------
    // The message text object.
    int32_t get_message(Cy_Variant& out);
    // Line feeds become CR LF (a lone "\n" pair of characters too, when the
    // text has no real line feed), then a redraw.
    int32_t set_message(const Cy_Variant& value);
    int32_t get_type(Cy_Variant& out);
    // Unknown keywords give "default"; 1 while initialising, else 0.
    int32_t set_type(const Cy_Variant& value);
    int32_t get_okbutton(Cy_Variant& out);
    int32_t get_closebutton(Cy_Variant& out);

    // The message as shown.
    const Cy_XString& GetMessage() const;
    int GetType() const { return m_type; }
    Cy_Button* GetOKButton() const { return m_okButton.Get(); }
    Cy_Button* GetCloseButton() const { return m_closeButton.Get(); }

    // The message's line breaks as the box keeps them (see set_message).
    static Cy_XString NormaliseLineBreaks(const Cy_XString& text);

#define CY_DECLARE_ALERT_STYLE_HOLDER(name) Cy_StyleProperty name;
    CY_ALERT_STYLE_PROPERTIES(CY_DECLARE_ALERT_STYLE_HOLDER)
#undef CY_DECLARE_ALERT_STYLE_HOLDER

protected:
    // The frame that owns the box's base form, or null.
    Cy_FrameBase* OwnerFrame();
    // Stores answer (unless null) as the owner frame's return value and
    // destroys the frame's window; nothing without base form or frame.
    void CloseFrame(const int32_t* answer);
    // A new inner control of class classObject named name, made on the box's
    // container canvas with the canvas flags; null when it could not be made.
    Cy_Component* MakeInnerControl(Cy_ClassObjectBase* classObject, const char* name, int flags);
    // Removes, destroys, detaches and releases an inner control.
    void DropInnerControl(Cy_ObjectPtrT<Cy_Button>& slot);
    // Registers (or removes) the box's native handler on one event of an
    // inner control, ahead of the scripts' handlers.
    void Bind(Cy_Component* control, Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot, const char* name,
              int32_t (Cy_Alert::*handler)(const Cy_Object*, Cy_Object*), bool install);
    // The virtual key of a key event info, 0 for anything else.
    static int KeyOf(Cy_Object* info);

    // Style value name of class T, the holder first, then the sheets.
    template <class T>
    T* StyleOf(Cy_StyleProperty& holder, const char* name)
    {
        return CyStyleValueOf<T>(*this, holder, name);
    }
    // An integer style value (a Cy_Scalar), or fallback when absent.
    int StyleNumber(Cy_StyleProperty& holder, const char* name, int fallback);
    // A text style value (a Cy_Text), empty when absent.
    Cy_XString StyleText(Cy_StyleProperty& holder, const char* name);
    // A caption for an inner button from its text style, past initialising
    // the button's caption itself.
    int32_t GetCaptionStyle(Cy_StyleProperty& holder, Cy_Button* button, Cy_Variant& out);
    int32_t SetCaptionStyle(Cy_StyleProperty& holder, Cy_Button* button, const Cy_Variant& value);
    // The common style accessors; a value is made by make on first use.
    int32_t GetStyleSlot(Cy_StyleProperty& holder, int kind, Cy_Variant& out);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, int kind, const Cy_Variant& value);
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int kind);
    // The painter to measure with: the given one, else the canvas's.
    Cy_Painter* MeasurePainter(Cy_Painter* painter);
    // Alert's fitted size with this class's button area; shared by the
    // confirm boxes.
    Cy_Size FittedSize(Cy_Painter* painter);
    // The client rectangle (L, T, R, B) in client coordinates.
    Cy_Rect ClientRect();
    // Places the close button in the title strip, then the OK button, then
    // returns the OK button's rectangle.
    Cy_Rect PlaceTitleAndOK(int okLeft);
    // The message area's bottom inset below the buttons: how far up the
    // painting starts the message (the user confirm lifts it over its
    // check box).
    virtual int MessageBottomInset() { return 0; }

    Cy_ObjectPtrT<Cy_Button> m_closeButton;
    Cy_ObjectPtrT<Cy_Button> m_okButton;

private:
    // The title strip's background and caption (Cy_AlertLayout.cpp).
    void DrawTitleStrip(Cy_Painter& painter, const Cy_Rect& strip, const Cy_Rect& titleText);
    // The type icon in the message area; narrows textRect by the room it
    // takes beside or above the message.
    void DrawTypeIcon(Cy_Painter& painter, const Cy_Rect& area, const Cy_XString& message, const Cy_Size& extent,
                      int textH, int textV, Cy_Rect& textRect);

    Cy_ObjectPtrT<Cy_Text> m_message;
    int32_t m_type = 0;
};
