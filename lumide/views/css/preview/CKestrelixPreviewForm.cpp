// The CSS view's preview form and window: making, showing and removing the
// two instances of the previewed type, and the window's left click.
#include "lumide/views/css/preview/CKestrelixPreviewForm.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumide/views/css/preview/PreviewExtent.h"
#include "platform/window/WinUser.h"

#include <cstdio>
#include <cstring>

CY_IMPLEMENT_TYPE(CKestrelixFormWindow, Cy_Window, "CKestrelixFormWindow")
CY_IMPLEMENT_TYPE(CKestrelixPreviewForm, Cy_FormBase, "PreviewFormBase")

namespace {

constexpr DWORD kPreviewWindowStyle = 0x50000000;  // WS_CHILD | WS_VISIBLE
constexpr int kRootCanvasFlags = 4;
constexpr int kRedrawAll = 4;

int32_t DispatchLButtonDown(Cy_Window* window, Cy_Canvas* canvas, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const Cy_WinMsgEventInfoLease info(record);
    if (!info)
        return 0;
    return static_cast<CKestrelixFormWindow*>(window)->OnLButtonDown(canvas, info.Get());
}

const CY_WINDOW_MSGMAP_ENTRY kMessageMap[] = {
    {CYWM_LBUTTONDOWN, &DispatchLButtonDown},
    {0, nullptr},
};

template <class T>
Cy_ObjectPtrT<T> Made(T* object)
{
    return Cy_ObjectPtrT<T>::Fresh(object);
}

}  // namespace

void* CKestrelixFormWindow::_GetMessageMap() const { return nullptr; }

void* CKestrelixFormWindow::_GetMessageMap2() const { return const_cast<CY_WINDOW_MSGMAP_ENTRY*>(kMessageMap); }

int CKestrelixFormWindow::OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    return m_form ? m_form->OnPreviewLButtonDown(canvas, info) : 0;
}

CKestrelixPreviewForm::~CKestrelixPreviewForm() = default;

void CKestrelixPreviewForm::OnDestroy()
{
    ClearComponents();
    if (Cy_PlatformGlobal* global = GetPlatformGlobal())
        (void)global->DelBaseForm(this);
    Cy_FormBase::OnDestroy();
    if (Cy_Window* window = GetFormWindow()) {
        const Cy_ObjectPtrT<Cy_Window> kept(window);
        (void)window->DetachCanvas();
        if (const HWND handle = window->GetWindowHandle())
            (void)DestroyWindow(handle);
        SetFormWindow(nullptr);
    }
    if (GetComponentCanvas())
        (void)DestroyCanvas();
}

int CKestrelixPreviewForm::CreatePreviewWindow(HWND parent, const Cy_Rect& rect)
{
    if (!parent || rect.left < 0 || rect.top < 0)
        return 0;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    SetName("Preview");
    auto window = Made(new CKestrelixFormWindow(this));
    SetFormWindow(window.Get());
    if (Cy_Component::CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, width, height), 0, kRootCanvasFlags) != 0)
        return 0;
    (void)window->Create(kPreviewWindowStyle, 0, 0, width, height, parent);
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!global || !window->GetWindowHandle()) {
        (void)DestroyCanvas();
        SetFormWindow(nullptr);
        return 0;
    }
    (void)global->AddBaseForm(this, nullptr, parent, window->GetWindowHandle());
    (void)window->AttachCanvas(GetComponentCanvas(), 1);
    char position[64];
    std::snprintf(position, sizeof position, "absolute 0 0 %d %d", width, height);
    (void)SetProperty(Cy_XString("position"), Cy_Variant(Cy_XString(position)));
    return 1;
}

Cy_Object* CKestrelixPreviewForm::AddPreCreateObject(const Cy_XString& className, const Cy_XString& name,
                                                     Cy_XmlNode element)
{
    Cy_Object* object = CreateInvisibleObject(name, className);
    if (!object)
        return nullptr;
    (void)object->RunOnCreate(this, element.IsNull() ? nullptr : &element, nullptr, 0);
    (void)object->RunOnCreated();
    return object;
}

void CKestrelixPreviewForm::ShowComponent(const Cy_XString& typeName, int disabled, Cy_XmlNode entry)
{
    if (m_display && m_property) {
        Cy_XString tag = m_tagNameOf ? m_tagNameOf(m_display.Get()) : Cy_XString(m_display->GetTypeName());
        if (tag == "QdMainFrameObject")
            tag = "MainFrame";
        else if (tag == "QdChildFrameObject")
            tag = "ChildFrame";
        if (!(tag == typeName))
            ClearComponents();
    }
    const Cy_Rect form = GetRect();
    const int formWidth = static_cast<int>(form.Width());
    const int formHeight = static_cast<int>(form.Height());
    Cy_Rect rect(kDefaultInset, kDefaultInset, formWidth - kDefaultInset, formHeight - kDefaultInset);
    Cy_XmlNode definition;
    bool run = false;
    if (!entry.IsNull()) {
        if (const char* width = entry.GetAttrStr("width"))
            lumide::css::ApplyPreviewExtent(CString(width), formWidth, rect.left, rect.right);
        if (const char* height = entry.GetAttrStr("height"))
            lumide::css::ApplyPreviewExtent(CString(height), formHeight, rect.top, rect.bottom);
        if (_xmlNode* first = entry.GetFirstChild())
            definition = Cy_XmlNode(first);
        const char* rc = entry.GetAttrStr("rc");
        run = rc && std::strcmp(rc, "true") == 0;
    }
    m_instanceRect = rect;
    const Cy_XString displayName = typeName + "D";
    const Cy_XString propertyName = typeName + "P";
    Cy_PlatformGlobal* designGlobal = run ? m_designModeGlobal : nullptr;
    const int32_t keptMode = designGlobal ? designGlobal->IsDesignMode() : 0;
    if (designGlobal)
        designGlobal->SetDesignMode(0);
    if (!m_display) {
        m_display = CreateInstance(typeName, displayName, rect, definition);
        m_property = CreateInstance(typeName, propertyName, rect, definition);
    }
    if (auto* form = CyObjectAs<Cy_FormBase>(m_display.Get()))
        form->SetPlatformGlobal(GetPlatformGlobal());
    else if (auto* component = CyObjectAs<Cy_Component>(m_display.Get())) {
        (void)component->SetEnable(disabled ? 0 : 1);
        component->Redraw(kRedrawAll);
    }
    if (auto* form = CyObjectAs<Cy_FormBase>(m_property.Get()))
        form->SetPlatformGlobal(GetPlatformGlobal());
    else if (auto* component = CyObjectAs<Cy_Component>(m_property.Get())) {
        // Design mode draws components whose "visible" is false; the
        // canvas is hidden too so that only the display instance shows.
        (void)component->SetProperty(Cy_XString("visible"), Cy_Variant(false));
        (void)component->SetVisible(0);
        component->Redraw(kRedrawAll);
    }
    if (designGlobal)
        designGlobal->SetDesignMode(keptMode);
    Redraw(kRedrawAll);
}

Cy_ObjectPtr CKestrelixPreviewForm::CreateInstance(const Cy_XString& typeName, const Cy_XString& name,
                                                   const Cy_Rect& rect, Cy_XmlNode definition)
{
    if (!definition.IsNull())
        (void)definition.SetAttrStr("id", name.GetString());
    Cy_ObjectPtr object;
    if ((typeName.CompareNoCase("MainFrame") == 0 || typeName.CompareNoCase("ChildFrame") == 0)) {
        if (m_makeFrame)
            object = Made(m_makeFrame(typeName));
    } else {
        object = Cy_ObjectPtr(CreateComponentObject(typeName));
    }
    if (!object)
        return object;
    (void)object->RunOnCreate(this, definition.IsNull() ? nullptr : &definition, nullptr, 0);
    object->SetName(name.GetString());
    Cy_Rect placed = rect;
    Cy_PIDFormBase::MakeRightWayRect(placed);
    Cy_PIDFormBase::MovePosition(object.Get(), placed);
    (void)Cy_PIDFormBase::STSetParentComp(object.Get(), this);
    (void)Cy_PIDFormBase::STApplyCSSObject(object.Get(), nullptr);
    (void)AddChild(name.GetString(), object.Get());
    (void)Cy_PIDFormBase::STCreateComponentCanvas(object.Get(), GetComponentCanvas(), this);
    if (auto* form = CyObjectAs<Cy_FormBase>(object.Get()))
        form->SetPlatformGlobal(GetPlatformGlobal());
    (void)object->RunOnCreated();
    // The definition's texts again: OnCreated may have put its defaults.
    for (int i = 0; !definition.IsNull() && i < definition.GetAttrCount(); ++i) {
        const char* attr = definition.GetAttrID(i);
        if (attr && (std::strcmp(attr, "text") == 0 || std::strcmp(attr, "value") == 0))
            (void)object->SetProperty(Cy_XString(attr), Cy_Variant(Cy_XString(definition.GetAttrStr(i))));
    }
    return object;
}

void CKestrelixPreviewForm::ClearComponents()
{
    if (!m_display || !m_property)
        return;
    for (Cy_ObjectPtr* instance : {&m_display, &m_property}) {
        Cy_Object* object = instance->Get();
        if (auto* component = CyObjectAs<Cy_Component>(object))
            (void)component->DestroyComponentCanvas(object);
        object->Destroy();
        object->SetParentObject(nullptr);
        (void)DeleteChild(object);
    }
    m_display = nullptr;
    m_property = nullptr;
}

void CKestrelixPreviewForm::ResizeTo(int width, int height)
{
    Cy_Rect rect(0, 0, width, height);
    Cy_PIDFormBase::MakeRightWayRect(rect);
    Cy_PIDFormBase::MovePosition(this, rect);
    Redraw(kRedrawAll);
}

void CKestrelixPreviewForm::SetDisplayDisabled(int disabled)
{
    if (auto* component = CyObjectAs<Cy_Component>(m_display.Get())) {
        (void)component->SetEnable(disabled ? 0 : 1);
        component->Redraw(kRedrawAll);
    }
}

int CKestrelixPreviewForm::OnPreviewLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    auto* component = CyObjectAs<Cy_Component>(m_display.Get());
    if (!component)
        return 1;
    const auto* mouse = static_cast<CY_WINMSG_MOUSE_ARG*>(info->GetMessageArgument());
    const Cy_Rect rect = component->GetRect();
    const bool inside = mouse && mouse->x >= rect.left && mouse->x < rect.right && mouse->y >= rect.top &&
                        mouse->y < rect.bottom;
    if (component->IsEnabled() && inside) {
        (void)component->OnLButtonDown(canvas, info);
        return 1;
    }
    (void)component->SetRedraw(0);
    const int enabled = component->IsEnabled();
    (void)component->SetEnable(enabled ? 0 : 1);
    (void)component->SetEnable(enabled);
    (void)component->SetRedraw(1);
    if (Cy_Window* window = GetFormWindow())
        (void)window->SetFocus(1);
    return 1;
}
