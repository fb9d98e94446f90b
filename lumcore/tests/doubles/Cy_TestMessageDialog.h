// Stand-ins for the message-box components of the engine's built-in
// dialog forms, for the application's dialog tests: "Alert" (one OK
// button), "Confirm" (Yes and No) and "UserConfirm" (Yes and No with a
// check box that asks to trust the target from now on). Each holds the
// texts its form is filled with, answers a fit size for the text at fixed
// character and line sizes, and when one of its buttons is pressed it
// stores the answer as the dialog frame's return value (1 yes, 0 no) and
// closes the frame's window, which ends the frame's modal loop. The real
// boxes live in the component library; these only let lumcore's own
// tests walk the road without it.
//
// Keys: Enter presses Yes (OK), Escape presses No (for the alert, OK as
// well), Space toggles the check box of UserConfirm. A click on a button's
// rectangle presses it; a click on the check box line toggles it.
// Alongside them, the child frame and the form that the dialog tests load
// the built-in forms into.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

class Cy_TestMessageDialog : public Cy_Component {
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
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (const Cy_XString* field = const_cast<Cy_TestMessageDialog*>(this)->Field(name)) {
            out = Cy_Variant(*field);
            return 0;
        }
        return Cy_Component::GetProperty(name, out);
    }
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        Cy_XString* target = Field(name);
        if (!target)
            return Cy_Component::SetProperty(name, value);
        *target = value.Deref().ToString();
        return 0;
    }
    int32_t LoadPropertyItem(const char* name, const char* value) override
    {
        if (name && Field(Cy_XString(name)))
            return SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value ? value : "")));
        return Cy_Component::LoadPropertyItem(name, value);
    }
    // "getCheck": the check box's state as a boolean.
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        if (name == "getCheck") {
            result.SetBoolean(m_checked);
            return 0;
        }
        return Cy_Component::CallMethod(name, args, argc, result);
    }

    // The text's lines at the fixed character and line sizes, plus title,
    // check box and buttons; 0.
    int32_t GetCalcComponentFitSize(Cy_Painter*, Cy_Rect& rect) override
    {
        int longest = 0;
        int lines = 0;
        MeasureText(m_text, longest, lines);
        int checkLongest = 0;
        int checkLines = 0;
        if (HasCheckBox())
            MeasureText(m_checkBoxText, checkLongest, checkLines);
        // The check box line starts with the box itself, two characters wide.
        const int textWidth = std::max(longest, HasCheckBox() ? checkLongest + 2 : 0) * kCharWidth;
        const int buttons = ButtonCount() * kButtonWidth + (ButtonCount() - 1) * kButtonGap;
        const int width = std::max(textWidth, buttons) + 2 * kMargin;
        const int height = kTitleHeight + kMargin + lines * kLineHeight +
                           (HasCheckBox() ? kLineHeight + kButtonGap : 0) + kMargin + kButtonHeight + kMargin;
        rect = Cy_Rect(0, 0, width, height);
        return 0;
    }

    // Its own canvas at its position, inside the form's.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner) override
    {
        const Cy_Rect rect = position ? position->GetRect() : Cy_Rect();
        if (CreateCanvas(object, parentCanvas, owner, rect, CY_CANVASPOS_NORMAL, GetCanvasCreateFlag()) != 0)
            return nullptr;
        return canvas.Get();
    }
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override
    {
        const CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
        if (!record || record->size < sizeof(CY_WINMSG_KEY_ARG))
            return Cy_Component::OnKeyDown(canvas, info);
        switch (static_cast<const CY_WINMSG_KEY_ARG*>(record)->virtualKey) {
        case VK_RETURN:
            (void)PressButton(1);
            return 1;
        case VK_ESCAPE:
            // The alert's one button is its escape button as well.
            (void)PressButton(ButtonCount() == 1 ? 1 : 0);
            return 1;
        case VK_SPACE:
            if (!HasCheckBox())
                break;
            m_checked = !m_checked;
            return 1;
        default:
            break;
        }
        return Cy_Component::OnKeyDown(canvas, info);
    }
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override
    {
        const CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
        Cy_Rect own;
        if (!record || record->size < sizeof(CY_WINMSG_MOUSE_ARG) || !GetComponentCanvas())
            return Cy_Component::OnLButtonUp(canvas, info);
        (void)GetClientRect(own, CY_COORD_ROOTWINDOW);
        const auto* mouse = static_cast<const CY_WINMSG_MOUSE_ARG*>(record);
        const int x = mouse->x - own.left;
        const int y = mouse->y - own.top;
        const int width = own.right - own.left;
        const int height = own.bottom - own.top;

        // The buttons sit centred at the bottom, Yes (OK) first.
        const int row = ButtonCount() * kButtonWidth + (ButtonCount() - 1) * kButtonGap;
        const int buttonsTop = height - kMargin - kButtonHeight;
        int left = (width - row) / 2;
        for (int i = 0; i < ButtonCount(); ++i, left += kButtonWidth + kButtonGap)
            if (x >= left && x < left + kButtonWidth && y >= buttonsTop && y < buttonsTop + kButtonHeight) {
                (void)PressButton(i == 0 ? 1 : 0);
                return 1;
            }
        const int checkTop = buttonsTop - kMargin - kLineHeight;
        if (HasCheckBox() && y >= checkTop && y < checkTop + kLineHeight && x >= kMargin && x < width - kMargin) {
            m_checked = !m_checked;
            return 1;
        }
        return Cy_Component::OnLButtonUp(canvas, info);
    }

    // Presses a button: the frame's return value becomes 1 (yes) or 0 (no)
    // and its window closes. 0, or -1 when the component is in no frame.
    [[nodiscard]] int32_t PressButton(int yes)
    {
        Cy_FrameBase* frame = DialogFrame();
        if (!frame)
            return -1;
        const Cy_ObjectPtrT<Cy_FrameBase> keep(frame);
        Cy_Variant answer(int32_t(yes ? 1 : 0));
        (void)frame->SetReturnValue(answer);
        if (Cy_Window* window = frame->GetWindow())
            window->Destroy();
        return 0;
    }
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
    Cy_FrameBase* DialogFrame()
    {
        Cy_Object* form = GetBaseForm();
        if (!form || !form->IsInstanceOf(Cy_FormBase::_TypeCode()))
            return nullptr;
        return static_cast<Cy_FormBase*>(form)->GetOwnerFrame(1);
    }

private:
    Cy_XString* Field(const Cy_XString& name)
    {
        if (name == "text")
            return &m_text;
        if (name == "titletext")
            return &m_titleText;
        if (name == "type")
            return &m_type;
        if (name == "checkboxtext")
            return &m_checkBoxText;
        return nullptr;
    }
    // The longest line in characters (each UTF-8 sequence one character)
    // and the number of lines; an empty text is one empty line.
    static void MeasureText(const Cy_XString& text, int& longest, int& lines)
    {
        longest = 0;
        lines = 1;
        int current = 0;
        const char* s = text.GetString();
        for (int i = 0; s && i < text.GetLength(); ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == '\n') {
                longest = std::max(longest, current);
                current = 0;
                ++lines;
            } else if (c != '\r' && (c & 0xC0) != 0x80) {
                ++current;
            }
        }
        longest = std::max(longest, current);
    }

    Cy_XString m_text;
    Cy_XString m_titleText;
    Cy_XString m_type{"default"};
    Cy_XString m_checkBoxText;
    int m_checked = 0;
};

class Cy_TestAlert : public Cy_TestMessageDialog {
public:
    const char* GetTypeName() const override { return "Alert"; }

protected:
    int ButtonCount() const override { return 1; }
};

class Cy_TestConfirm : public Cy_TestMessageDialog {
public:
    const char* GetTypeName() const override { return "Confirm"; }
};

class Cy_TestUserConfirm : public Cy_TestMessageDialog {
public:
    const char* GetTypeName() const override { return "UserConfirm"; }

protected:
    int HasCheckBox() const override { return 1; }
};

// The child frame the dialogs are made of: it shows its main form, and the
// last one made is what a test's scripted steps look at.
class Cy_TestDialogFrame : public Cy_FrameBase {
public:
    Cy_TestDialogFrame() { last = this; }
    ~Cy_TestDialogFrame() override
    {
        if (last == this)
            last = nullptr;
    }
    // Shows the form in the frame's canvas, as a child frame does.
    int32_t SetMainForm(Cy_FormBase* form) override
    {
        main = form;
        if (form) {
            (void)form->CreateComponentCanvas(form, GetComponentCanvas(), nullptr);
            (void)form->RunOnCreated();
        }
        return 0;
    }
    Cy_FormBase* GetMainForm() override { return main.Get(); }
    void OnDestroy() override
    {
        main.Release();
        Cy_FrameBase::OnDestroy();
    }

    Cy_ObjectPtrT<Cy_FormBase> main;
    static inline Cy_TestDialogFrame* last = nullptr;
};

// The form the dialogs are loaded into: its canvas holds its components'
// and, as a form's does, passes the focus on to them.
class Cy_TestDialogForm : public Cy_FormBase {
public:
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner) override
    {
        const Cy_Rect rect = position ? position->GetRect() : Cy_Rect();
        if (CreateCanvas(object, parentCanvas, owner, rect, CY_CANVASPOS_NORMAL,
                         GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) != 0)
            return nullptr;
        for (int i = 0; i < GetChildCount(); ++i)
            if (auto* child = dynamic_cast<Cy_Component*>(GetChild(i)))
                (void)child->CreateComponentCanvas(child, canvas.Get(), this);
        return canvas.Get();
    }
};
