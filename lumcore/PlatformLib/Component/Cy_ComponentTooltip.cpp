// A component's tooltip, mouse cursor and drop format. The tooltip popup is
// the application's, one for all components, reached through the
// application layer the platform global knows; the cursor is worked out
// from the style and the part of the component under the pointer, and
// handed to the window by the set-cursor message.
//
// cursorType holds a cursor code, or one of two markers:
//   -9   recompute from the style at the next set-cursor message;
//   -99  an explicit cursor handle, kept in cursorHandle;
//   0    no cursor of its own (the message is left to others).
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

constexpr int32_t kRejectedText = 0x5000003;
constexpr int kInplaceTooltip = 128;
// The tooltip of a pointer shows this far below it.
constexpr int kTooltipOffsetY = 16;
constexpr int kCursorMarkerRecompute = -9;
constexpr int kCursorMarkerHandle = -99;
constexpr int kArrowCursor = 32512;
// A caller whose result variant carries this tag reads a style value that
// was never set as missing, without making one.
constexpr uint8_t kNoCreateTag = 66;

// The application layer while an application object exists.
Cy_PlatformWndHost* ApplicationHost(Cy_Component& component)
{
    Cy_AppWindowHost* application = Cy_AppWindowHostOf(component.GetPlatformGlobal());
    Cy_PlatformWndHost* host = application ? application->GetPlatformWndHost() : nullptr;
    return host && host->HasApplicationObject() ? host : nullptr;
}

// Loads a script value's text into a held value; a text the value rejects
// leaves the previous value as it was.
int32_t LoadOrKeep(Cy_Object* held, const Cy_Variant& value)
{
    if (!held)
        return 0;
    Cy_XString before;
    (void)held->Save(before);
    if (held->Load(value.ToString()) < 0) {
        (void)held->Load(before);
        return kRejectedText;
    }
    return 0;
}

// The sizing cursor of a non-client hit-test code, or 0 for one that has
// none.
int SizingCursor(int hitTest)
{
    switch (hitTest) {
    case 10:
    case 11: return 32644;
    case 12:
    case 15: return 32645;
    case 13:
    case 17: return 32642;
    case 14:
    case 16: return 32643;
    default: return 0;
    }
}

}  // namespace

// --- tooltips ------------------------------------------------------------------------------

int Cy_Component::ShowTooltip(Cy_Point point, int screen)
{
    if (!CheckRegion(canvas.Get(), point.x, point.y, screen))
        return 0;
    const int type = tooltipType ? tooltipType->GetCurValue() : 0;
    Cy_Point at = point;
    if (type == kInplaceTooltip) {
        Cy_Rect rect;
        (void)GetCanvasRect(rect, CY_COORD_SCREEN);
        at = Cy_Point(rect.left, rect.top);
    } else {
        if (!screen && canvas)
            (void)canvas->ConvertRootWindowCoord(point.x, point.y, &at.x, &at.y, CY_CONVERT_TO_SCREEN);
        at.y += kTooltipOffsetY;
    }
    Cy_PlatformWndHost* host = ApplicationHost(*this);
    Cy_XString text;
    if (tooltipText)
        (void)tooltipText->Save(text);
    if (!host || text.IsEmpty())
        return 0;
    return host->ShowTooltipPopup(this, at.x, at.y, type, text);
}

int Cy_Component::HideTooltip()
{
    Cy_PlatformWndHost* host = ApplicationHost(*this);
    return host ? host->HideTooltipPopup() : 0;
}

int Cy_Component::IsShowTooltip()
{
    Cy_PlatformWndHost* host = ApplicationHost(*this);
    return host ? host->IsShowTooltipPopup() : 0;
}

int Cy_Component::GetUseContextMenuValue()
{
    Cy_PlatformWndHost* host = ApplicationHost(*this);
    return host ? host->GetUseContextmenuValue() : 0;
}

int32_t Cy_Component::get_tooltiptype(Cy_Variant& out)
{
    out.SetObject(tooltipType.Get(), 0);
    return 0;
}

int32_t Cy_Component::set_tooltiptype(const Cy_Variant& value)
{
    // The keyword's text is needed only to go back to it.
    Cy_Enum* type = tooltipType.Get();
    if (!type)
        return 0;
    const int before = type->GetCurIdx();
    if (type->Load(value.ToString()) < 0) {
        (void)type->Load(type->GetEnumStrByIndex(before));
        return kRejectedText;
    }
    return 0;
}

int32_t Cy_Component::get_tooltiptext(Cy_Variant& out)
{
    out.SetObject(tooltipText.Get(), 0);
    return 0;
}

// A tooltip showing the old text goes away.
int32_t Cy_Component::set_tooltiptext(const Cy_Variant& value)
{
    const int32_t result = LoadOrKeep(tooltipText.Get(), value);
    if (result != 0)
        return result;
    if (IsShowTooltip())
        (void)HideTooltip();
    return 0;
}

int32_t Cy_Component::get_dropformat(Cy_Variant& out)
{
    out.SetObject(dropFormat.Get(), 0);
    return 0;
}

int32_t Cy_Component::set_dropformat(const Cy_Variant& value)
{
    return LoadOrKeep(dropFormat.Get(), value);
}

// --- cursor ----------------------------------------------------------------------------------

int32_t Cy_Component::get_cursor(Cy_Variant& out)
{
    if (cursor.IsNull()) {
        if (out.GetTag() == kNoCreateTag)
            return 0;
        (void)cursor.InitNewObject(this, new Cy_Enum(this, &g_Enum_CursorType));
    }
    out.SetObject(cursor.GetObject(), 0);
    return 0;
}

int32_t Cy_Component::set_cursor(const Cy_Variant& value)
{
    if (value.IsNull()) {
        cursor.Destroy();
    } else {
        if (cursor.IsNull())
            (void)cursor.InitNewObject(this, new Cy_Enum(this, &g_Enum_CursorType));
        (void)cursor.SetValue(value);
    }
    cursorType = kCursorMarkerRecompute;
    return 0;
}

// A sizing border shows its sizing cursor whatever the style says; the
// client area shows the style's cursor, or the class's default for "auto"
// and for no cursor at all.
int32_t Cy_Component::OnCheckCursor()
{
    if (ncHitTest == 0 || ncHitTest == 1) {
        const Cy_Enum* keyword = CyStyleValueOf<Cy_Enum>(*this, cursor, "cursor");
        if (!CyIsStyleValueSet(keyword))
            keyword = nullptr;
        const int code = keyword ? keyword->GetCurValue() : -1;
        cursorType = code == -1 ? GetDefaultCursor() : code;
        return 0;
    }
    const int sizing = SizingCursor(ncHitTest);
    cursorType = sizing ? sizing : kArrowCursor;
    return 0;
}

void Cy_Component::SetMouseCursor(int code, void* handle)
{
    if (code == kCursorMarkerHandle) {
        cursorHandle = handle;
        cursorType = kCursorMarkerHandle;
        Cy_Object* form = GetBaseForm();
        Cy_Window* window = form && form->IsInstanceOf(Cy_Component::_TypeCode())
                                ? static_cast<Cy_Component*>(form)->GetWindow()
                                : GetWindow();
        if (window)
            (void)Cy_Window::SetCursor(static_cast<HCURSOR>(handle));
        return;
    }
    if (code == kCursorMarkerRecompute)
        (void)OnCheckCursor();
    else
        cursorType = code;
    if (Cy_Window* window = GetWindow())
        (void)window->SetCursor(cursorType);
}
