// The dialog components of the engine's built-in message forms: "Alert"
// (one OK button), "Confirm" (Yes and No) and "UserConfirm" (Yes and No
// with a check box that asks to trust the target from now on). Each holds
// the texts its form is filled with, answers its fit size for the text,
// and when one of its buttons is pressed it stores the answer as the
// dialog frame's return value (1 yes, 0 no) and closes the frame's window,
// which ends the frame's modal loop.
//
// Keys: Enter presses Yes (OK), Escape presses No (for the alert, OK as
// well), Space toggles the check box of UserConfirm. A click on a button's
// rectangle presses it; a click on the check box line toggles it.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <cstdint>

class Cy_FrameBase;

class Cy_MessageDialog : public Cy_Component {
public:
    // Geometry of the layout, in pixels: a title bar, the text lines, an
    // optional check-box line and a row of buttons.
    static constexpr int kTitleHeight = 21;
    static constexpr int kLineHeight = 16;
    static constexpr int kCharWidth = 7;
    static constexpr int kMargin = 12;
    static constexpr int kButtonWidth = 64;
    static constexpr int kButtonHeight = 24;
    static constexpr int kButtonGap = 8;

    // "text", "titletext", "type" and "checkboxtext"; any other name goes
    // to the component.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t LoadPropertyItem(const char* name, const char* value) override;
    // "getCheck": the check box's state as a boolean.
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // The text's lines at the fixed character and line sizes, plus title,
    // check box and buttons; 0.
    int32_t GetCalcComponentFitSize(Cy_Painter* painter, Cy_Rect& rect) override;

    // Its own canvas at its position, inside the form's.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // Presses a button: the frame's return value becomes 1 (yes) or 0 (no)
    // and its window closes. 0, or -1 when the component is in no frame.
    [[nodiscard]] int32_t PressButton(int yes);
    int GetCheck() const { return m_checked; }
    void SetCheck(int checked) { m_checked = checked ? 1 : 0; }

    const Cy_XString& GetText() const { return m_text; }
    const Cy_XString& GetTitleText() const { return m_titleText; }
    const Cy_XString& GetType() const { return m_type; }
    const Cy_XString& GetCheckBoxText() const { return m_checkBoxText; }

protected:
    // How many buttons the row holds: 1 for the alert, 2 otherwise.
    virtual int ButtonCount() const { return 2; }
    virtual int HasCheckBox() const { return 0; }
    // The frame whose return value a button sets: the owner frame of the
    // form the component sits on.
    Cy_FrameBase* DialogFrame();

private:
    Cy_XString m_text;
    Cy_XString m_titleText;
    Cy_XString m_type{"default"};
    Cy_XString m_checkBoxText;
    int m_checked = 0;
};

class Cy_Alert : public Cy_MessageDialog {
public:
    const char* GetTypeName() const override { return "Alert"; }

protected:
    int ButtonCount() const override { return 1; }
};

class Cy_Confirm : public Cy_MessageDialog {
public:
    const char* GetTypeName() const override { return "Confirm"; }
};

class Cy_UserConfirm : public Cy_MessageDialog {
public:
    const char* GetTypeName() const override { return "UserConfirm"; }

protected:
    int HasCheckBox() const override { return 1; }
};
