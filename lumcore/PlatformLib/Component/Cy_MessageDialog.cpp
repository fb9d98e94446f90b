/*
 * Measures, draws input from and answers for the built-in message boxes, with all geometry worked
 * out from the fixed sizes in the header. Texts arrive through the property setters, and the fit
 * size is computed from them. Key presses and mouse releases are then matched against that same
 * arrangement, so the size calculation and the hit test must change together. Both input paths end
 * in PressButton, which stores the answer on the owning frame before destroying its window. The
 * check state is kept apart from that answer and is read by script through getCheck.
 */
#include "lumcore/PlatformLib/Component/Cy_MessageDialog.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <cstring>

namespace {

// The longest line in characters (each UTF-8 sequence one character) and
// the number of lines; an empty text is one empty line.
void MeasureText(const Cy_XString& text, int& longest, int& lines)
{
    longest = 0;
    // Counting starts at one because newlines separate lines: "ab\ncde" gives 2 lines with a
    // longest of 3, and a trailing newline adds an empty line.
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
    // The last line has no newline to close it, so it is compared here.
    longest = std::max(longest, current);
}

}  // namespace

int32_t Cy_MessageDialog::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (name == "text")
        out = Cy_Variant(m_text);
    else if (name == "titletext")
        out = Cy_Variant(m_titleText);
    else if (name == "type")
        out = Cy_Variant(m_type);
    else if (name == "checkboxtext")
        out = Cy_Variant(m_checkBoxText);
    else
        return Cy_Component::GetProperty(name, out);
    return 0;
}

int32_t Cy_MessageDialog::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    Cy_XString* target = nullptr;
    if (name == "text")
        target = &m_text;
    else if (name == "titletext")
        target = &m_titleText;
    else if (name == "type")
        target = &m_type;
    else if (name == "checkboxtext")
        target = &m_checkBoxText;
    // Names not matched above fall through to the component, so its own properties stay settable.
    if (!target)
        return Cy_Component::SetProperty(name, value);
    *target = value.Deref().ToString();
    return 0;
}

int32_t Cy_MessageDialog::LoadPropertyItem(const char* name, const char* value)
{
    // These four names must match those in SetProperty; a null value is stored as an empty text.
    if (name && (!std::strcmp(name, "text") || !std::strcmp(name, "titletext") || !std::strcmp(name, "type") ||
                 !std::strcmp(name, "checkboxtext")))
        return SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value ? value : "")));
    return Cy_Component::LoadPropertyItem(name, value);
}

int32_t Cy_MessageDialog::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (name == "getCheck") {
        result.SetBoolean(m_checked);
        return 0;
    }
    return Cy_Component::CallMethod(name, args, argc, result);
}

int32_t Cy_MessageDialog::GetCalcComponentFitSize(Cy_Painter*, Cy_Rect& rect)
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
    // Gaps lie only between buttons: one button takes 64 pixels, two take 64 + 8 + 64 = 136.
    const int buttons = ButtonCount() * kButtonWidth + (ButtonCount() - 1) * kButtonGap;
    const int width = std::max(textWidth, buttons) + 2 * kMargin;
    // One text line gives 21 + 12 + 16 + 12 + 24 + 12 = 97 pixels; a check box line adds 16 + 8,
    // making 121.
    const int height = kTitleHeight + kMargin + lines * kLineHeight + (HasCheckBox() ? kLineHeight + kButtonGap : 0) +
                       kMargin + kButtonHeight + kMargin;
    rect = Cy_Rect(0, 0, width, height);
    return 0;
}

Cy_Canvas* Cy_MessageDialog::CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner)
{
    const Cy_Rect rect = position ? position->GetRect() : Cy_Rect();
    if (CreateCanvas(object, parentCanvas, owner, rect, CY_CANVASPOS_NORMAL, GetCanvasCreateFlag()) != 0)
        return nullptr;
    return canvas.Get();
}

Cy_FrameBase* Cy_MessageDialog::DialogFrame()
{
    Cy_Object* form = GetBaseForm();
    // The type test makes the downcast below valid; a component on no form yields null, which
    // PressButton turns into -1.
    if (!form || !form->IsInstanceOf(Cy_FormBase::_TypeCode()))
        return nullptr;
    return static_cast<Cy_FormBase*>(form)->GetOwnerFrame(1);
}

int32_t Cy_MessageDialog::PressButton(int yes)
{
    Cy_FrameBase* frame = DialogFrame();
    if (!frame)
        return -1;
    // Held because destroying the window may drop other references to the frame. The answer is
    // stored first, since closing the window ends the modal loop whose caller reads it.
    const Cy_ObjectPtrT<Cy_FrameBase> keep(frame);
    Cy_Variant answer(int32_t(yes ? 1 : 0));
    (void)frame->SetReturnValue(answer);
    if (Cy_Window* window = frame->GetWindow())
        window->Destroy();
    return 0;
}

int Cy_MessageDialog::OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    // The record's size is checked before it is read as the larger key record; anything shorter
    // goes to the component.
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

int Cy_MessageDialog::OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    Cy_Rect own;
    if (!record || record->size < sizeof(CY_WINMSG_MOUSE_ARG) || !GetComponentCanvas())
        return Cy_Component::OnLButtonUp(canvas, info);
    (void)GetClientRect(own, CY_COORD_ROOTWINDOW);
    const auto* mouse = static_cast<const CY_WINMSG_MOUSE_ARG*>(record);
    // The client rectangle was asked for in root window coordinates, so subtracting its corner
    // makes the point relative to the dialog.
    const int x = mouse->x - own.left;
    const int y = mouse->y - own.top;
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;

    // The buttons sit centred at the bottom, Yes (OK) first.
    const int row = ButtonCount() * kButtonWidth + (ButtonCount() - 1) * kButtonGap;
    const int buttonsTop = height - kMargin - kButtonHeight;
    // In a 160 by 97 dialog with two buttons, left is (160 - 136) / 2 = 12: Yes covers x 12 to 75,
    // No 84 to 147, both y 61 to 84.
    int left = (width - row) / 2;
    for (int i = 0; i < ButtonCount(); ++i, left += kButtonWidth + kButtonGap)
        if (x >= left && x < left + kButtonWidth && y >= buttonsTop && y < buttonsTop + kButtonHeight) {
            (void)PressButton(i == 0 ? 1 : 0);
            return 1;
        }
    // Counted up from the buttons: at height 121 they start at 85 and this line at 57, which is 8
    // below a single text line ending at 49.
    const int checkTop = buttonsTop - kMargin - kLineHeight;
    if (HasCheckBox() && y >= checkTop && y < checkTop + kLineHeight && x >= kMargin && x < width - kMargin) {
        m_checked = !m_checked;
        return 1;
    }
    return Cy_Component::OnLButtonUp(canvas, info);
}
