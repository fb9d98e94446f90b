// The desktop widget (see Cy_WidgetObject.h): its class object, creation
// from script and from the application definition, its own window, the
// background image, dragging by the body, the wait cursor and the script
// surface.
#include "lumcore/PlatformLib/Form/Cy_WidgetObject.h"

#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppImages.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CloseEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/debug/DebugOutput.h"
#include "platform/window/WinUser.h"

#include <array>
#include <strings.h>

const Cy_StyleEnumInfo g_Enum_WidgetOpenStatus{{"normal", CY_OPENSTATUS_NORMAL, 0},
                                               {"minimize", CY_OPENSTATUS_MINIMIZE, 0}};

// --- the class object --------------------------------------------------------------
// Written out rather than taken from the class-object macro: the class is
// known to scripts and the registry as "Widget", not by its C++ name.

Cy_WidgetObject::Cy_WidgetObjectClassObject::Cy_WidgetObjectClassObject() : Cy_ClassObjectBase("Widget") {}

CY_IMPLEMENT_TYPE(Cy_WidgetObject::Cy_WidgetObjectClassObject, Cy_ClassObjectBase, "Cy_WidgetObjectClassObject")

const char* Cy_WidgetObject::Cy_WidgetObjectClassObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_WidgetObject::Cy_WidgetObjectClassObject::GetCloneObj()
{
    auto* clone = new Cy_WidgetObjectClassObject;
    if (clone)
        clone->FromObject(this);
    return clone;
}

Cy_Object* Cy_WidgetObject::Cy_WidgetObjectClassObject::CreateInstanceObject() const
{
    auto* instance = new Cy_WidgetObject;
    if (instance)
        instance->SetClassObjectBase(this);
    return instance;
}

const Cy_ObjectMapPtr& Cy_WidgetObject::Cy_WidgetObjectClassObject::GetInstanceObjPropertyMap() const
{
    return Cy_WidgetObject::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_WidgetObject::Cy_WidgetObjectClassObject::GetInstanceObjMethodMap() const
{
    return Cy_WidgetObject::GetMethodMapList();
}

Cy_WidgetObject::Cy_WidgetObjectClassObject* Cy_WidgetObject::GetClassObject()
{
    static Cy_ClassObjectHolder holder(new Cy_WidgetObjectClassObject);
    return static_cast<Cy_WidgetObjectClassObject*>(holder.Get());
}

namespace {
[[maybe_unused]] const Cy_ClassObjectBase* const g_loadWidgetClassObject = Cy_WidgetObject::GetClassObject();
}  // namespace

CY_IMPLEMENT_TYPE(Cy_WidgetObject, Cy_FrameBase, "Widget")

// --- construction ------------------------------------------------------------------

Cy_WidgetObject::Cy_WidgetObject()
{
    // A widget is placed by its position (init's place, the background's
    // size), never by the edges of a parent it does not have.
    layoutPositionType = 0;
    if (positionType)
        positionType->SetEnum(0);
    openstatus = new Cy_Enum(this, &g_Enum_WidgetOpenStatus);
    if (openstatus)
        openstatus->Init(&g_Enum_WidgetOpenStatus, Cy_XString("normal"));
}

Cy_WidgetObject::~Cy_WidgetObject()
{
    // Reverse order of the fields; the frame's destructor runs after.
    openstatus = nullptr;
    backgroundImageObject = nullptr;
    ownerApplication = nullptr;
    mainForm = nullptr;
}

const char* Cy_WidgetObject::GetTypeName() const
{
    return _TypeName();
}

namespace {

int InDesign(Cy_PlatformGlobal* global)
{
    const Cy_AppState* state = Cy_AppStateOf(global);
    return Cy_DesignMode::IsOn() || (state && state->IsDesignMode()) ? 1 : 0;
}

// The platform global of a script's run base: the application's, or the
// form's.
Cy_PlatformGlobal* GlobalOfRunBase(Cy_Object* base)
{
    if (!base)
        return nullptr;
    if (base->IsInstanceOf("Application"))
        return static_cast<Cy_ApplicationObject*>(base)->GetPlatformGlobal();
    if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(base))
        return form->GetPlatformGlobal();
    return nullptr;
}

}  // namespace

// --- the object tree ---------------------------------------------------------------

Cy_Object* Cy_WidgetObject::GetParentObject() const
{
    return ownerApplication.Get();
}

void Cy_WidgetObject::SetParentObject(const Cy_Object* parent)
{
    if (!parent || !parent->IsInstanceOf("Application"))
        return;
    auto* application = static_cast<Cy_ApplicationObject*>(const_cast<Cy_Object*>(parent));
    ownerApplication = application;
    SetPlatformGlobal(application->GetPlatformGlobal());
}

// --- creation ----------------------------------------------------------------------

int32_t Cy_WidgetObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (Cy_FrameBase::OnCreate(parent, node, args, argc) != 0)
        return -1;
    SetParentObject(parent);
    // Unlike a frame's, the widget's element is read as a form's is.
    return Cy_FormBase::OnCreate(parent, node, args, argc);
}

int32_t Cy_WidgetObject::SetInit(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1 || !args)
        return -1;
    const Cy_XString name = args[0].ToString();
    if (!name.IsEmpty())
        SetName(name.GetString());
    // The place, the form and the background come only as a set.
    if (argc >= 5) {
        initLeft = args[1].ToInt32();
        initTop = args[2].ToInt32();
        formurl = args[3].ToString();
        backgroundimage = args[4].ToString();
    }
    if (statusFlags == 0) {
        Cy_Variant list[1];
        if (Cy_PlatformGlobal* global = GlobalOfRunBase(GetRunBaseObject()))
            list[0].SetObject(Cy_PlatformGlobalCast::AsObject(global), 0);
        (void)OnCreate(nullptr, nullptr, list, 1);
        (void)LoadBackgroundImage();
        if (position) {
            const Cy_Rect rect = position->GetRect();
            (void)OnMovePosition(Cy_Rect(initLeft, initTop, initLeft + rect.Width(), initTop + rect.Height()));
        }
    }
    statusFlags |= CY_COMPONENT_CREATING;
    return 0;
}

int32_t Cy_WidgetObject::OnCreateSubCanvas(Cy_Object* canvasObject, Cy_Object* parent)
{
    // No title or status bar.
    return Cy_Component::OnCreateSubCanvas(canvasObject, parent);
}

void Cy_WidgetObject::DropMainForm()
{
    const Cy_ObjectPtrT<Cy_FormBase> form = mainForm;
    if (!form)
        return;
    form->Destroy();
    form->SetParentObject(nullptr);
    if (canvas && form->GetComponentCanvas())
        canvas->DelChildCanvas(form->GetComponentCanvas());
    if (Cy_FrameState* frames = Cy_FrameStateOf(GetPlatformGlobal()))
        (void)frames->DelBaseForm(form.Get());
    mainForm = nullptr;
}

int32_t Cy_WidgetObject::OnDestroySubCanvas(Cy_Object* canvasObject)
{
    DropMainForm();
    return Cy_Component::OnDestroySubCanvas(canvasObject);
}

Cy_Canvas* Cy_WidgetObject::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* third)
{
    (void)Cy_FrameBase::CreateComponentCanvas(owner, parentCanvas, third);
    return canvas.Get();
}

int32_t Cy_WidgetObject::OnCreated()
{
    const Cy_ObjectPtrT<Cy_WidgetObject> keep(this);
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    const int design = InDesign(global);
    if (!design && !formurl.IsEmpty())
        (void)LoadMainForm(formurl);

    if (!GetFormWindow() && global && !design) {
        const uint32_t flags = kStylePopup | (layered == 1 ? kStyleLayered : 0u);
        (void)LoadBackgroundImage();
        Cy_Rect rect = position ? position->GetRect() : Cy_Rect();
        if (!position || position->ChkDefault()) {
            rect.right = rect.left + backgroundimagewidth;
            rect.bottom = rect.top + backgroundimageheight;
        }
        // Off the task bar the platform's hidden window owns it.
        const Cy_AppWindowHost* host = Cy_AppWindowHostOf(global);
        Cy_Window* owner = showontaskbar == 1 || !host ? nullptr : host->GetEngineWindow();
        if (Cy_Window* window = CreateFormWindow(flags, rect.left, rect.top, rect.Width(), rect.Height(), owner)) {
            window->SetKeepFullWindowDrag(1);
            ApplyTitleText();
            (void)ApplyIcon();
            if (showontaskbar == 1) {
                (void)window->ModifyStyle(0, 0xa0000, 0);
                if (HMENU menu = window->GetSystemMenu(0))
                    (void)window->RemoveMenu(menu, SC_SIZE, MF_BYCOMMAND);
            }
        }
    }
    return Cy_FrameBase::OnCreated();
}

Cy_Window* Cy_WidgetObject::CreateFormWindow(uint32_t style, int x, int y, int cx, int cy, Cy_Window* parent)
{
    if (canvas) {
        (void)canvas->DetachCanvas();
        SetBaseFormObject(this);
    } else if (!CreateComponentCanvas(this, nullptr, nullptr)) {
        return nullptr;
    }
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
    if (!window)
        return nullptr;
    SetFormWindow(window.Get());
    if (window->Create(style, x, y, cx, cy, parent ? parent->GetWindowHandle() : nullptr) != 1) {
        SetFormWindow(nullptr);
        return nullptr;
    }
    // The root canvas fills the window; attaching it must not run the
    // widget's OnCreated again, which is what is running now.
    (void)window->AttachCanvas(canvas.Get(), 0);
    (void)MoveCanvasPosition(Cy_Rect(0, 0, cx, cy));
    if (visible == 1)
        (void)window->SetVisible(1);
    return window.Get();
}

// --- the background image ------------------------------------------------------------

int Cy_WidgetObject::IsTrustedUrl(const Cy_XString& url)
{
    Cy_AppUrls* urls = Cy_AppUrlsOf(GetPlatformGlobal());
    if (!urls)
        return 0;
    Cy_XString full;
    Cy_Service* service = nullptr;
    if (urls->TransUrlIntoFullUrl(urls->GetBaseUrl(), url, full, service) == 0 || full.IsEmpty())
        full = url;
    // A local file only inside the application's folder or a folder the
    // user trusted; other addresses go through the loaders' own checks.
    return urls->CanLoadDefinitionUrl(full) ? 1 : 0;
}

int32_t Cy_WidgetObject::LoadBackgroundImage()
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    Cy_AppImages* images = Cy_AppImagesOf(global);
    if (!urls || !images)
        return -1;
    Cy_XString base = urls->GetBaseUrl();
    if (base.IsEmpty() && InDesign(global) && ownerApplication)
        base = urls->GetADLUrl();
    if (backgroundimage.IsEmpty())
        return 0;
    if (backgroundImageObject) {
        (void)images->DelImage(backgroundimage, base);
        backgroundImageObject = nullptr;
        backgroundBitmap = nullptr;
    }
    if (!IsTrustedUrl(backgroundimage))
        return -1;
    Cy_ObjectPtrT<Cy_Image> image(new Cy_Image);
    if (!image)
        return -1;
    backgroundImageObject = image;
    if (images->GetImage(backgroundimage, base, this, image.Get(), 0, 1) != 0 || !image->GetValue()) {
        backgroundImageObject = nullptr;
        return -1;
    }
    backgroundBitmap = image->GetValue();
    int width = 0, height = 0;
    (void)Cy_Painter::GetImageSize(backgroundBitmap, &width, &height, 0);
    backgroundimagewidth = width;
    backgroundimageheight = height;
    // A widget without a place of its own takes the image's size.
    if (position && position->ChkDefault()) {
        const Cy_Rect rect = position->GetRect();
        position->SetValueRect(Cy_Rect(rect.left, rect.top, rect.left + width, rect.top + height));
    }
    return 0;
}

int32_t Cy_WidgetObject::_OnDraw(Cy_Canvas* target, Cy_Painter* painter)
{
    if (target && painter)
        (void)DrawBackgroundImage(painter);
    return 0;
}

int32_t Cy_WidgetObject::DrawBackgroundImage(Cy_Painter* painter)
{
    if (!painter || !backgroundBitmap)
        return 0;
    Cy_Size size;
    (void)GetCanvasSize(size);
    painter->DrawImage(Cy_Rect(0, 0, size.cx, size.cy), backgroundBitmap, 0, 0, 0);
    return 0;
}

// --- the main form and the window ----------------------------------------------------

int32_t Cy_WidgetObject::LoadMainForm(const Cy_XString& url)
{
    if (!url.IsEmpty() && !IsTrustedUrl(url))
        return -1;
    return Cy_FrameBase::LoadMainForm(url);
}

int32_t Cy_WidgetObject::SetMainForm(Cy_FormBase* form)
{
    DropMainForm();
    mainForm = form;
    if (form) {
        // Inside the widget's canvas, but as a form of its own: handing the
        // widget over as the canvas's owner would make the form a part of
        // the widget, whose input and focus the widget would take.
        (void)form->CreateComponentCanvas(form, canvas.Get(), nullptr);
        (void)SetArgumentList();
        (void)RecalcLayout(4);
        Cy_Variant enabled;
        enabled.SetBoolean(enable ? 1 : 0);
        (void)form->SetProperty(Cy_XString("enable"), enabled);
        (void)form->RunOnCreated();
        if (visible && canvas && canvas->IsVisibleState())
            (void)form->SetFocus();
        ApplyTitleText();
        if (canvas && form->GetComponentCanvas())
            if (Cy_Window* root = canvas->GetRootWindow())
                form->GetComponentCanvas()->SetRootWindow(root);
    }
    Cy_Variant topmost;
    (void)get_topmost(topmost);
    if (Cy_Window* window = GetFormWindow(); window && topmost.ToBoolean())
        (void)::SetWindowPos(window->GetWindowHandle(), HWND_TOPMOST, 0, 0, 0, 0,
                             SWP_NOOWNERZORDER | SWP_NOMOVE | SWP_NOSIZE |
                                 (visible == 1 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    return 0;
}

Cy_Window* Cy_WidgetObject::GetFrameWindow()
{
    if (Cy_Window* window = GetFormWindow())
        return window;
    if (mainForm)
        return mainForm->GetFormWindow();
    Cy_FrameBase* owner = GetOwnerFrameField();
    return owner && owner != this ? owner->GetFrameWindow() : nullptr;
}

int32_t Cy_WidgetObject::CloseForm(Cy_FormBase* form)
{
    if (!form || form != mainForm.Get())
        return -1;
    if (Cy_FrameBase* owner = GetOwnerFrameField(); owner && owner != this)
        return CallDeleteFrame(owner, this);
    if (Cy_FrameState* frames = Cy_FrameStateOf(GetPlatformGlobal()))
        (void)frames->DelBaseForm(form);
    OnDestroy();
    return -1;
}

void Cy_WidgetObject::GetTitleText(Cy_XString& out)
{
    Cy_FormBase::GetTitleText(out);
    if (!mainForm)
        return;
    Cy_XString title;
    mainForm->GetTitleText(title);
    if (title.IsEmpty())
        return;
    if (!out.IsEmpty())
        out += " - ";
    out += title;
}

void Cy_WidgetObject::ApplyTitleText()
{
    Cy_Window* window = GetFormWindow();
    if (showontaskbar != 1 || !window)
        return;
    Cy_XString title;
    GetTitleText(title);
    (void)window->SetText(title);
}

int32_t Cy_WidgetObject::ApplyIcon()
{
    // The window layer makes no icon from image data: the icon's bytes are
    // not fetched for a handle that could not be made from them.
    return 0;
}

int32_t Cy_WidgetObject::SetActivate(Cy_FrameBase*)
{
    Cy_Window* window = GetFormWindow();
    if (!window)
        return 0;
    if (window->IsIconic()) {
        window->SendSysCommand(SC_RESTORE);
        (void)window->ShowWindow(SW_RESTORE);
    } else {
        (void)window->BringWindowToTop();
    }
    return 0;
}

int32_t Cy_WidgetObject::OnMovePosition(const Cy_Rect& rect)
{
    Cy_Window* window = GetFormWindow();
    if (!window)
        return Cy_FormBase::OnMovePosition(rect);
    window->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
    if (position)
        position->SetValueRect(rect);
    if (!canvas)
        return -1;
    const Cy_Rect before = canvas->GetCanvasRect();
    (void)MoveCanvasPosition(Cy_Rect(0, 0, rect.Width(), rect.Height()));
    canvas->InvalidateRect(&before);
    Redraw(4);
    return 0;
}

void Cy_WidgetObject::OnSize(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    plat::OutputDebugStringA("Cy_WidgetFormWnd::OnSize.. Called..\n");
    if (Cy_Window* window = GetFormWindow()) {
        Cy_Rect rect;
        (void)window->GetWindowRect(rect);
    }
}

int Cy_WidgetObject::OnNcHittest(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr)
        record->result = 1;
    return 1;
}

int Cy_WidgetObject::OnDeActivate(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (mainForm && mainForm->GetComponentCanvas() && GetCapture() == mainForm->GetComponentCanvas())
        (void)mainForm->ReleaseCapture();
    return Cy_FrameBase::OnDeActivate(target, info);
}

int Cy_WidgetObject::OnClose(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    const int asked = record && record->wParam == 1;
    if (asked && !CanClose(this))
        return 1;
    const Cy_ObjectPtrT<Cy_WidgetObject> keep(this);
    (void)Cy_FrameBase::OnClose(target, info);
    if (asked && mainForm) {
        const Cy_ObjectPtrT<Cy_FormBase> form = mainForm;
        Cy_EventObject* event = form->GetFormEvent("onclose", 0);
        if (form->enableEvent && event && event->GetHandlerCount() > 0) {
            Cy_ObjectPtrT<Cy_CloseEventInfo> closeInfo(new Cy_CloseEventInfo());
            closeInfo->SetOwner(form.Get());
            (void)event->FireEvent(form.Get(), closeInfo.Get(), 0);
        }
        (void)form->CloseForm(form.Get());
    }
    return 0;
}

void Cy_WidgetObject::FireCloseEvent2()
{
    const Cy_ObjectPtrT<Cy_WidgetObject> keep(this);
    if (const Cy_ObjectPtrT<Cy_FormBase> form = mainForm) {
        Cy_EventObject* event = form->GetFormEvent("onclose", 0);
        if (form->enableEvent && event && event->GetHandlerCount() > 0) {
            Cy_ObjectPtrT<Cy_CloseEventInfo> closeInfo(new Cy_CloseEventInfo());
            closeInfo->SetOwner(this);
            (void)event->FireEvent(form.Get(), closeInfo.Get(), 0);
        }
    }
    Cy_FrameBase::FireCloseEvent2();
}

// --- dragging by the body ------------------------------------------------------------

int Cy_WidgetObject::CapturedByForm() const
{
    Cy_Canvas* captured = const_cast<Cy_WidgetObject*>(this)->GetCapture();
    if (!captured)
        return 0;
    Cy_Component* owner = captured->GetComponent();
    return (mainForm && captured == mainForm->GetComponentCanvas()) || CyObjectAs<Cy_FormBase>(owner) ? 1 : 0;
}

int Cy_WidgetObject::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!mainForm || !target)
        return 0;
    Cy_Component* pressed = target->GetComponent();
    if (target != mainForm->GetComponentCanvas() && !CyObjectAs<Cy_FormBase>(pressed))
        return 0;
    Cy_Component* holder = pressed ? pressed : mainForm.Get();
    (void)holder->SetCapture();
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (record && record->size >= sizeof(CY_WINMSG_MOUSE_ARG)) {
        const auto* mouse = static_cast<const CY_WINMSG_MOUSE_ARG*>(record);
        Cy_Point point{mouse->x, mouse->y};
        if (Cy_Window* window = GetFormWindow())
            (void)window->ClientToScreen(point);
        m_dragPoint = point;
    }
    return 0;
}

int Cy_WidgetObject::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!CapturedByForm() || !record || record->size < sizeof(CY_WINMSG_MOUSE_ARG))
        return 0;
    const auto* mouse = static_cast<const CY_WINMSG_MOUSE_ARG*>(record);
    const int dx = mouse->screenX - m_dragPoint.x;
    const int dy = mouse->screenY - m_dragPoint.y;
    if (Cy_Window* window = GetFormWindow(); window && (dx || dy)) {
        Cy_Rect rect;
        (void)window->GetWindowRect(rect);
        (void)MovePosition(Cy_Rect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy));
    }
    m_dragPoint = Cy_Point{mouse->screenX, mouse->screenY};
    return 0;
}

int Cy_WidgetObject::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!CapturedByForm())
        return 0;
    if (Cy_Canvas* captured = GetCapture())
        (void)captured->ReleaseCapture();
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (record && record->size >= sizeof(CY_WINMSG_MOUSE_ARG)) {
        const auto* mouse = static_cast<const CY_WINMSG_MOUSE_ARG*>(record);
        SetGrabBorder(0);
        Cy_Point point{mouse->x, mouse->y};
        (void)SetGrabCursor(point);
    }
    return 0;
}

// --- the wait cursor ---------------------------------------------------------------

void Cy_WidgetObject::BeginWaitCursor(Cy_FormBase*, Cy_FrameBase*)
{
    if (GetWaitCursorCount() == 0) {
        if (Cy_SystemUtil::IsMobileDevice()) {
            if (Cy_Window* window = GetFormWindow())
                (void)window->SetEnable(0);
        } else if (auto* wait = static_cast<Cy_WaitWnd*>(GetAuxWindow())) {
            m_waitState = 1;
            (void)wait->SetVisible(1);
        } else {
            Cy_ObjectPtrT<Cy_WaitWnd> made(new Cy_WaitWnd());
            if (made) {
                (void)made->OnCreate(this, nullptr, nullptr, 0);
                made->SetImage(GetWaitingImage());
                m_waitState = 1;
                SetAuxWindow(made.Get());
                (void)made->OnCreated();
            }
        }
    }
    SetWaitCursorCount(GetWaitCursorCount() + 1);
}

void Cy_WidgetObject::EndWaitCursor(Cy_FormBase*, Cy_FrameBase*)
{
    const int mobile = Cy_SystemUtil::IsMobileDevice();
    auto* wait = static_cast<Cy_WaitWnd*>(GetAuxWindow());
    if (!mobile && !wait)
        return;
    const int32_t stateBefore = m_waitState;
    SetWaitCursorCount(GetWaitCursorCount() > 0 ? GetWaitCursorCount() - 1 : 0);
    if (GetWaitCursorCount() == 0) {
        if (mobile) {
            if (Cy_Window* window = GetFormWindow())
                (void)window->SetEnable(1);
        } else {
            if (m_waitState == 1 && !wait->IsVisible())
                m_waitState = 3;
            (void)wait->SetVisible(0);
        }
    }
    if (stateBefore != 3)
        m_waitState = 2;
}

// --- open status -------------------------------------------------------------------

int32_t Cy_WidgetObject::onminimize(const Cy_Object* object, Cy_EventInfo* info)
{
    if (Cy_FrameBase::onminimize(object, info) == 1)
        return 1;
    SetCurOpenStatus(CY_OPENSTATUS_MINIMIZE);
    return onchange_openstatus(nullptr);
}

int32_t Cy_WidgetObject::onrestore(const Cy_Object* object, Cy_EventInfo* info)
{
    if (Cy_FrameBase::onrestore(object, info) == 1)
        return 1;
    SetCurOpenStatus(CY_OPENSTATUS_RESTORED);
    return onchange_openstatus(nullptr);
}

// --- destruction -------------------------------------------------------------------

void Cy_WidgetObject::OnDestroy()
{
    const Cy_ObjectPtrT<Cy_WidgetObject> keep(this);
    if (const Cy_ObjectPtrT<Cy_Image> image = backgroundImageObject) {
        image->Destroy();
        image->SetParentObject(nullptr);
        backgroundImageObject = nullptr;
        backgroundBitmap = nullptr;
    }
    Cy_ObjectPtrT<Cy_Window> window(GetFormWindow());
    if (window)
        (void)window->DetachCanvas();
    if (const Cy_ObjectPtrT<Cy_Enum> status = openstatus) {
        status->Destroy();
        status->SetParentObject(nullptr);
        openstatus = nullptr;
    }
    Cy_FrameBase::OnDestroy();
    if (window) {
        window->Destroy();
        SetFormWindow(nullptr);
    }
    // Leaving the application also cuts the reference each holds on the
    // other.
    if (Cy_AppSettings* settings = Cy_AppSettingsOf(GetPlatformGlobal()))
        if (auto* application = CyObjectAs<Cy_ApplicationObject>(settings->GetApplicationObject()))
            (void)application->RemoveObject(this);
    ownerApplication = nullptr;
}

CY_PUBLISH_CLASS(Platform, 54, "Widget", Cy_WidgetObject, 0, CY_CLASSGROUP_APPLICATION)
