// The export object's progress window: a child frame built from the
// library's progress form (EXPORTPROGRESS_FDL), holding one
// Cy_ExportProgress, centred over the application's main frame. Once
// opened it stays, hidden between exports, until the object goes.
//
// OpenProgressWindow, in order (any failure releases what was made and
// answers 0):
//   1. the platform global and its application object;
//   2. the form parsed from the library's resource;
//   3. the owner: the main frame (or the frame a main form reports), its
//      client rectangle on the screen and its window; else the active
//      window over the screen's work area; a minimised owner also gives the
//      work area;
//   4. a "ChildFrame" from the application's classes, created with the
//      platform global at 100,100 200 x 40 (without an owner it stays
//      without a parent), its canvas, no autosize;
//   5. the form loaded into it and its "__exportprogress__" component,
//      with its canvas, completed and told the export's messages;
//   6. the content 200 x 40, or the component's fitted size where larger;
//   7. centred in the owner's rectangle, kept inside it where it fits;
//   8. grown by the frame's and the form's borders, and shown as its own
//      window over the owner.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Progress/Cy_ExportProgress.h"
#include "lumexport/Progress/Cy_ExportResource.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppObjects.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"
#include "platform/window/WinUser.h"

namespace {

constexpr const char* kProgressFormName = "__exportprogress__.jfdl";
constexpr const char* kProgressComponentId = "__exportprogress__";
// A modeless popup window without a frame of its own.
constexpr uint32_t kProgressWindowStyle = 0x80001000u;
constexpr int kContentWidth = 200;
constexpr int kContentHeight = 40;

// The progress form from the library's resources, parsed; null when it
// is missing or does not parse.
Cy_ObjectPtrT<Cy_XmlDoc> LoadProgressForm()
{
    const std::span<const uint8_t> bytes = CyFindExportResource(kCyExportProgressFormType, kCyExportProgressFormId, 0);
    Cy_ObjectPtrT<Cy_XmlDoc> document(bytes.empty() ? nullptr : new Cy_XmlDoc());
    if (!document)
        return {};
    if (!document->LoadXML(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()))) {
        Cy_XString discarded;
        (void)Cy_XmlDoc::GetLastErrorMsg(discarded);
        return {};
    }
    return document;
}

// Where the progress window is placed over: the owner frame's client area
// on the screen and its window, or the screen with the active window.
struct Owner {
    Cy_FrameBase* frame = nullptr;
    Cy_Window* window = nullptr;
    Cy_Rect rect;
};

Owner FindOwner(Cy_Object* application)
{
    Owner owner;
    Cy_Variant held;
    (void)application->GetProperty(Cy_XString("mainframe"), held);
    Cy_Object* main = held.Deref().ToObject();
    owner.frame = CyObjectAs<Cy_FrameBase>(main);
    if (!owner.frame)
        if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(main))
            owner.frame = form->GetOwnerFrame(1);
    owner.window = owner.frame ? owner.frame->GetWindow() : nullptr;
    if (owner.window && owner.window->GetWindowHandle()) {
        (void)owner.frame->GetClientRect(owner.rect, CY_COORD_SCREEN);
    } else {
        owner.window = Cy_Window::GetWindowObject(::GetActiveWindow());
        Cy_WindowUtil::GetScreenSize(nullptr, owner.rect);
    }
    if (owner.window && owner.window->IsIconic())
        Cy_WindowUtil::GetScreenSize(nullptr, owner.rect);
    return owner;
}

// The start of a span of length inside [low, high]: centred, moved in
// where it would stick out (the low edge wins when it does not fit).
int CentredIn(int low, int high, int length)
{
    int at = (low + high) / 2 - length / 2;
    if (at < low)
        at = low;
    else if (at + length > high)
        at = high - length;
    return at;
}

struct Sides {
    int left = 0, top = 0, right = 0, bottom = 0;
};

Sides BorderOf(Cy_FormBase* form)
{
    Sides sides;
    if (form)
        (void)form->Cy_Component::GetNCSize(sides.left, sides.top, sides.right, sides.bottom);
    return sides;
}

void Discard(Cy_Component* component)
{
    if (!component)
        return;
    const Cy_ObjectPtrT<Cy_Component> hold(component);
    component->OnDestroy();
    component->SetParentObject(nullptr);
}

}  // namespace

int32_t Cy_ExportObjectAsync::OpenProgressWindow()
{
    // One window per object: it stays, hidden between exports.
    if (m_progressComponent)
        return 1;
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    Cy_AppSettings* settings = global ? Cy_AppSettingsOf(global) : nullptr;
    Cy_Object* application = settings ? settings->GetApplicationObject() : nullptr;
    Cy_AppObjects* classes = global ? Cy_AppObjectsOf(global) : nullptr;
    if (!application || !classes)
        return 0;
    const Cy_ObjectPtrT<Cy_XmlDoc> document = LoadProgressForm();
    if (!document)
        return 0;
    const Owner owner = FindOwner(application);
    if (!BuildProgressFrame(document.Get(), owner.frame)) {
        (void)CloseProgressWindow();
        return 0;
    }
    return PlaceProgressFrame(owner.rect, owner.window) ? 1 : (CloseProgressWindow(), 0);
}

bool Cy_ExportObjectAsync::BuildProgressFrame(Cy_XmlDoc* document, Cy_FrameBase* ownerFrame)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    Cy_ObjectPtr made(Cy_AppObjectsOf(global)->CreateClassInstance("ChildFrame"));
    m_progressFrame = CyObjectAs<Cy_FrameBase>(made.Get());
    Cy_FrameBase* frame = m_progressFrame.Get();
    if (!frame)
        return false;
    Cy_Variant args[7];
    args[0].SetObject(Cy_PlatformGlobalCast::AsObject(global), 0);
    args[1] = Cy_Variant(int32_t(100));
    args[2] = Cy_Variant(int32_t(100));
    args[3] = Cy_Variant(int32_t(kContentWidth));
    args[4] = Cy_Variant(int32_t(kContentHeight));
    args[5] = Cy_Variant(Cy_XString());
    args[6] = Cy_Variant(int32_t(0));
    if (frame->RunOnCreate(ownerFrame, nullptr, args, 7) != 0)
        return false;
    // A frame without an owner takes its style from the sheets alone. It
    // is not made its own parent: every walk up the parents (the style
    // lookup first) would never end.
    if (!frame->GetParentObject())
        (void)frame->ApplyCSSObject(nullptr);
    if (!frame->CreateComponentCanvas(frame, nullptr, nullptr))
        return false;
    (void)frame->SetProperty(Cy_XString("autosize"), Cy_Variant(int32_t(0)));
    const Cy_ObjectPtrT<Cy_FormBase> form = frame->LoadMainFormFrmNode(document, Cy_XString(kProgressFormName), 0);
    m_progressComponent = form ? CyObjectAs<Cy_ExportProgress>(form->GetChildObject(kProgressComponentId)) : nullptr;
    Cy_ExportProgress* component = m_progressComponent.Get();
    if (!component)
        return false;
    if (!component->GetComponentCanvas())
        (void)component->CreateComponentCanvas(component, frame->GetComponentCanvas(), form.Get());
    (void)component->OnCreated();
    component->SetExportObject(m_messages);
    return true;
}

bool Cy_ExportObjectAsync::PlaceProgressFrame(const Cy_Rect& ownerRect, Cy_Window* ownerWindow)
{
    Cy_FrameBase* frame = m_progressFrame.Get();
    Cy_ExportProgress* component = m_progressComponent.Get();
    Cy_Rect content(0, 0, kContentWidth, kContentHeight);
    Cy_Rect fit;
    if (component->GetCalcComponentFitSize(ownerWindow ? ownerWindow->GetPainter() : nullptr, fit) == 0) {
        if (fit.right - fit.left > kContentWidth)
            content.right = fit.right - fit.left;
        if (fit.bottom - fit.top > kContentHeight)
            content.bottom = fit.bottom - fit.top;
    }
    (void)component->MovePosition(content);
    if (Cy_Position* position = frame->GetPositionValue())
        (void)position->SetValueRect(content);

    const int x = CentredIn(ownerRect.left, ownerRect.right, content.right);
    const int y = CentredIn(ownerRect.top, ownerRect.bottom, content.bottom);
    if (Cy_FrameBase* main = FindMainFrame())
        frame->SetRunBaseObject(main->GetRunBaseObject());

    const Sides frameBorder = BorderOf(frame);
    const Sides formBorder = BorderOf(frame->GetMainForm());
    const int width = content.right + frameBorder.left + frameBorder.right + formBorder.left + formBorder.right;
    const int height = content.bottom + frameBorder.top + frameBorder.bottom + formBorder.top + formBorder.bottom;
    if (Cy_Position* position = frame->GetPositionValue())
        (void)position->SetValueRect(Cy_Rect(0, 0, width, height));

    m_progressWindow = frame->CreateFormWindow(kProgressWindowStyle, x, y, width, height, ownerWindow);
    if (!m_progressWindow)
        return false;
    // The new window lays the form out again from its definition, which
    // would put the component back at the form's own size.
    (void)component->MovePosition(content);
    m_progressWindow->MoveWindow(x, y);
    (void)m_progressWindow->DrawLayeredWindow(1);
    return true;
}

void Cy_ExportObjectAsync::ShowProgressWindow(int32_t visible)
{
    Cy_FrameBase* frame = m_progressFrame.Get();
    if (!frame || !frame->GetWindow() || !m_progressWindow)
        return;
    Cy_Variant flag;
    flag.SetBoolean(visible ? 1 : 0);
    if (m_progressComponent)
        (void)m_progressComponent->set_visible(flag);
    (void)frame->set_visible(flag);
    (void)m_progressWindow->SetVisible(visible ? 1 : 0);
}

int32_t Cy_ExportObjectAsync::CloseProgressWindow()
{
    Discard(m_progressComponent.Get());
    m_progressComponent.Release();
    Discard(m_progressFrame.Get());
    m_progressFrame.Release();
    m_progressWindow = nullptr;
    return 1;
}
