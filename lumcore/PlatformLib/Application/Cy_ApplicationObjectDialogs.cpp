// The application's built-in message dialogs: the scripts' alert and
// confirm, the user confirmation that guards untrusted files and URLs, the
// builders the platform window runs for them, and the generic Dialog.
//
// A dialog is a child frame made for one call. Its road, in order:
//   1. the form definition is parsed (a built-in resource, or the text
//      given to Dialog);
//   2. the owner window and its rectangle are found (the opener's frame,
//      else the focused or active window, else the screen);
//   3. the frame is made, the form loaded into it and its dialog component
//      filled and measured (160 x 80 at least);
//   4. the frame's window is made modal, centred on the owner; the call
//      returns once that window has closed;
//   5. the answer is read, the focus given back, the frame destroyed.
// Whatever cannot be made on the way falls back to the system message box
// (the builders) or to an EMPTY answer (Dialog). The message-dialog flag of
// the platform global is 1 exactly while a dialog or its substitute shows.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Embedded/Cy_EngineResource.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumnet/Cy_Url.h"
#include "platform/window/WinUser.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr int32_t kArgumentCount = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kNoPlatformGlobal = static_cast<int32_t>(0x80010030u);
constexpr int kScriptStop = 16;
constexpr UINT kAlertMessage = CY_PWM_ALERT;
constexpr UINT kReleaseFormMessage = CY_PWM_RELEASEFORM;
// Pop-up window, modal, and the frame-window flag.
constexpr uint32_t kDialogWindowFlags = 0x80001010u;
constexpr int kMinDialogWidth = 160;
constexpr int kMinDialogHeight = 80;
constexpr const char* kSandboxTitle = "lumetra platform - SandBox";
constexpr const char* kPlatformTitle = "lumetra platform";
// Message box types and answers.
constexpr UINT kMbOk = 0;
constexpr UINT kMbOkCancel = 1;
constexpr int kIdOk = 1;

enum DialogKind { kConfirm = 0, kAlert = 1, kUserConfirm = 2, kGeneric = 3 };

struct BuiltinForm {
    const char* resourceType;
    int32_t resourceId;
    const char* formName;
    const char* componentId;
};

const BuiltinForm kBuiltinForms[] = {
    {"DEFAULT_CONFIRM", 21002, "__default__confirm__.jfdl", "__xconfirm__"},
    {"DEFAULT_ALERT", 21001, "__default__alert__.jfdl", "__xalert__"},
    {"DEFAULT_USERCONFIRM", 21022, "__default__userconfirm__.jfdl", "__xuserconfirm__"},
};

std::string_view View(const Cy_XString& text)
{
    return text.GetString() ? std::string_view(text.GetString(), size_t(text.GetLength())) : std::string_view();
}

template <class T>
T* As(Cy_Object* object)
{
    return CyObjectAs<T>(object);
}

// The "border" widths of a form (its non-client measure is its border),
// 0 when it has none.
void BorderOf(Cy_FormBase* form, int& left, int& top, int& right, int& bottom)
{
    left = top = right = bottom = 0;
    if (form)
        (void)form->Cy_Component::GetNCSize(left, top, right, bottom);
}

// Lets the dialog's form go: destroyed, and out of the table of forms that
// were loaded.
void ReleaseDialogForm(Cy_PlatformGlobal* global, Cy_FormBase* form)
{
    if (!form)
        return;
    const Cy_ObjectPtrT<Cy_FormBase> keep(form);
    form->Destroy();
    form->SetParentObject(nullptr);
    (void)global->DelBaseForm(form);
}

Cy_Rect ScreenRect()
{
    return Cy_Rect(0, 0, Cy_Window::GetSystemMetrics(SM_CXSCREEN), Cy_Window::GetSystemMetrics(SM_CYSCREEN));
}

// The template with target in place of its first "%s"; the target is never
// read as a template itself.
Cy_XString FillTarget(const Cy_XString& pattern, const Cy_XString& target)
{
    std::string text(View(pattern));
    const size_t mark = text.find("%s");
    if (mark != std::string::npos)
        text.replace(mark, 2, View(target));
    return Cy_XString(text.data(), int(text.size()));
}

// A URL's port as trust records keep it: -1 when the URL names none, the
// number when it names a valid one; false for anything else ("8080x",
// "0", "99999"), which no record may be stored for.
bool TrustPort(const Cy_XString& url, int32_t& port)
{
    std::string text(View(Cy_Url::ExtractPort(url)));
    if (!text.empty() && text[0] == ':')
        text.erase(0, 1);
    if (text.empty()) {
        port = -1;
        return true;
    }
    if (text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int64_t value = std::strtoll(text.c_str(), nullptr, 10);
    if (value < 1 || value > 65535)
        return false;
    port = int32_t(value);
    return true;
}

}  // namespace

// --- pure helpers ------------------------------------------------------------------------

int Cy_ApplicationObject::CalcDialogPosition(const Cy_Rect& owner, const Cy_Rect& dialog, int& x, int& y)
{
    const int minX = std::min(owner.left, owner.right);
    const int maxX = std::max(owner.left, owner.right);
    const int minY = std::min(owner.top, owner.bottom);
    const int maxY = std::max(owner.top, owner.bottom);
    const int width = dialog.right - dialog.left;
    const int height = dialog.bottom - dialog.top;
    x = (owner.left + owner.right) / 2 - width / 2;
    if (x < minX)
        x = minX;
    else if (x + width > maxX)
        x = std::max(maxX - width, minX);
    y = (owner.top + owner.bottom) / 2 - height / 2;
    if (y < minY)
        y = minY;
    else if (y + height > maxY)
        y = std::max(maxY - height, minY);
    return 0;
}

Cy_Rect Cy_ApplicationObject::DialogRectForFit(int fitWidth, int fitHeight)
{
    Cy_Rect rect(0, 0, kMinDialogWidth, kMinDialogHeight);
    if (fitWidth > kMinDialogWidth)
        rect.right = rect.left + fitWidth;
    if (fitHeight > kMinDialogHeight)
        rect.bottom = rect.top + fitHeight;
    return rect;
}

void Cy_ApplicationObject::ParseDialogType(const Cy_XString& typeText, Cy_XString& type, Cy_XString& lock)
{
    type = typeText;
    lock = Cy_XString();
    const std::string_view text = View(typeText);
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view item = text.substr(start, end - start);
        const size_t mark = item.find('=');
        if (mark != std::string_view::npos && mark > 0) {
            const std::string key(item.substr(0, mark));
            const std::string_view value = item.substr(mark + 1);
            if (strcasecmp(key.c_str(), "icon") == 0)
                type = Cy_XString(value.data(), int(value.size()));
            else if (strcasecmp(key.c_str(), "lock") == 0)
                lock = Cy_XString(value.data(), int(value.size()));
        }
        start = end + 1;
    }
}

int Cy_ApplicationObject::CanAccessNonPrivate(int kind) const
{
    if (kind == 0)
        return m_fileSecureLevel == 1 ? 0 : 1;
    if (kind == 1)
        return m_networkSecureLevel == 1 ? 0 : 1;
    return 1;
}

int Cy_ApplicationObject::StoreTrustRecord(const Cy_XString& target, int kind)
{
    if (!m_global)
        return -1;
    const Cy_XString user = Cy_PlatformGlobal::GetTrustUserId();
    if (kind == 0) {
        const std::string_view path = View(target);
        const size_t slash = path.find_last_of("\\/");
        if (slash == std::string_view::npos)
            return -1;
        std::string folder(path.substr(0, slash + 1));
        // Folders in the engine's own form end in a backslash.
        if (folder.back() == '/' && folder.find('\\') != std::string::npos)
            folder.back() = '\\';
        return m_global->GetCacheManager().AddSBTrustPath(user, Cy_XString(folder.data(), int(folder.size()))) >= 0
                   ? 0
                   : -1;
    }
    // The host and port as the URL parser reads them: user-info and path
    // never count as the host, and a port that is no number stores nothing.
    const Cy_XString domain = Cy_Url::ExtractDomain(target);
    int32_t port = -1;
    if (domain.IsEmpty() || !TrustPort(target, port))
        return -1;
    return m_global->GetCacheManager().AddSBTrustDomain(user, domain, port) >= 0 ? 0 : -1;
}

// --- the dialog road -------------------------------------------------------------------

// One dialog call: what the caller asks for and what the road found.
struct Cy_ApplicationObject::DialogRun {
    int kind = kAlert;
    // Built-in dialogs: the texts to fill in. Generic: the form text.
    Cy_XString title;
    Cy_XString text;
    Cy_XString type;
    int targetKind = 0;
    Cy_XString formText;
    Cy_XString formName;
    Cy_XString componentId;
    Cy_Object* opener = nullptr;

    // What the road answers.
    int shown = 0;        // 1 once the frame's window ran
    int fellBack = 0;     // 1 when the system message box stood in
    int lost = 0;         // 1 when the opener went away meanwhile
    int stopped = 0;      // 1 when the calling script has to stop
    Cy_Variant returned;  // the frame's return value
    int result = 0;       // the builder's answer
};

int Cy_ApplicationObject::ShowFallbackBox(DialogRun& run)
{
    if (m_global)
        m_global->SetMessageDialogFlag(1);
    Cy_Window* active = Cy_Window::GetWindowObject(::GetActiveWindow());
    int answer = 0;
    switch (run.kind) {
    case kAlert:
        (void)Cy_Window::MessageBoxW(active, run.text.GetString(), run.title.GetString(), kMbOk);
        answer = 0;
        break;
    case kConfirm:
        answer = Cy_Window::MessageBoxW(active, run.text.GetString(), run.title.GetString(), kMbOkCancel) == kIdOk;
        break;
    default:
        // The box has no check box, so an OK here trusts this one access
        // and stores nothing.
        answer = Cy_Window::MessageBoxW(active, run.text.GetString(), kPlatformTitle, kMbOkCancel) == kIdOk;
        break;
    }
    if (m_global)
        m_global->SetMessageDialogFlag(0);
    run.fellBack = 1;
    run.result = answer;
    return answer;
}

void Cy_ApplicationObject::FillDialogComponent(DialogRun& run, Cy_Component* component, Cy_FrameBase* frame)
{
    if (run.kind == kGeneric)
        return;
    if (run.kind == kUserConfirm) {
        (void)component->SetProperty(Cy_XString("text"), Cy_Variant(run.text));
        (void)component->SetProperty(Cy_XString("type"), Cy_Variant(run.type));
        (void)component->SetProperty(Cy_XString("checkboxtext"), Cy_Variant(run.title));
        return;
    }
    (void)component->SetProperty(Cy_XString("text"), Cy_Variant(run.text));
    (void)component->SetProperty(Cy_XString("titletext"), Cy_Variant(run.title));
    Cy_XString type;
    Cy_XString lock;
    ParseDialogType(run.type, type, lock);
    if (!lock.IsEmpty())
        frame->SetLockAll(View(lock) == "all" ? 1 : 0);
    (void)component->SetProperty(Cy_XString("type"), Cy_Variant(type));
}

// Runs the road; answers 0 when the dialog was shown (or ended before it
// showed), -1 when the caller has to fall back.
int Cy_ApplicationObject::RunDialogForm(DialogRun& run)
{
    Cy_PlatformGlobal* global = m_global;
    if (!global)
        return -1;
    const bool builtin = run.kind != kGeneric;
    Cy_FormBase* openerForm = As<Cy_FormBase>(run.opener);
    Cy_FrameBase* openerFrame = As<Cy_FrameBase>(run.opener);
    const Cy_ObjectPtrT<Cy_Object> keepOpener(run.opener);

    // 1. The definition.
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    Cy_XString formName = run.formName;
    Cy_XString componentId = run.componentId;
    if (builtin) {
        const BuiltinForm& form = kBuiltinForms[run.kind];
        const std::span<const uint8_t> bytes =
            CyFindEngineResource(form.resourceType, form.resourceId, kCyResourceLanguageNeutral);
        if (bytes.empty())
            return -1;
        formName = Cy_XString(form.formName);
        componentId = Cy_XString(form.componentId);
        if (!document->LoadXML(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()))) {
            Cy_XString discarded;
            (void)Cy_XmlDoc::GetLastErrorMsg(discarded);
            return -1;
        }
    } else if (run.formText.IsEmpty() || !document->LoadXML(run.formText.GetString(), run.formText.GetLength())) {
        Cy_XString discarded;
        (void)Cy_XmlDoc::GetLastErrorMsg(discarded);
        return -1;
    }

    // 2. The owner window and its rectangle.
    if (!openerFrame && openerForm)
        openerFrame = openerForm->GetOwnerFrame(1);
    Cy_Window* owner = nullptr;
    Cy_Painter* painter = nullptr;
    Cy_Rect ownerRect;
    if (openerFrame && openerFrame->GetWindow()) {
        owner = openerFrame->GetWindow();
        painter = owner->GetPainter();
        (void)openerFrame->GetClientRect(ownerRect, CY_COORD_SCREEN);
    } else {
        if (!builtin) {
            owner = Cy_Window::GetWindowObject(::GetActiveWindow());
        } else if (global->GetHostMode() != 0) {
            Cy_FrameBase* main = GetMainFrame();
            if (Cy_Canvas* focused = global->GetGlobalFocusedWindow())
                owner = focused->GetRootWindow() ? focused->GetRootWindow() : Cy_Window::GetWindowObject(::GetFocus());
            else if (main && main->GetWindow())
                owner = main->GetWindow();
            else if (!(owner = Cy_Window::GetWindowObject(::GetFocus())))
                owner = Cy_Window::GetWindowObject(::GetActiveWindow());
        } else {
            Cy_FrameBase* main = GetMainFrame();
            owner = Cy_Window::GetWindowObject(::GetActiveWindow());
            if (!owner && main)
                owner = main->GetWindow();
        }
        if (!owner || !owner->GetWindowRect(ownerRect))
            ownerRect = ScreenRect();
        // No themed dialog before the theme is loaded.
        if (builtin && !global->GetStyleSheets().IsParsed())
            return -1;
    }
    if (owner && owner->IsIconic())
        ownerRect = ScreenRect();

    // 3. The frame, its form and the dialog component.
    Cy_ObjectPtrT<Cy_Object> made(global->CreateClassInstance("ChildFrame"));
    Cy_FrameBase* frame = As<Cy_FrameBase>(made.Get());
    if (!frame)
        return -1;
    Cy_Variant createArgs[7];
    createArgs[0].SetObject(global, 0);
    createArgs[1] = Cy_Variant(int32_t(100));
    createArgs[2] = Cy_Variant(int32_t(100));
    createArgs[3] = Cy_Variant(int32_t(kMinDialogWidth));
    createArgs[4] = Cy_Variant(int32_t(kMinDialogHeight));
    createArgs[5] = Cy_Variant(Cy_XString());
    createArgs[6] = Cy_Variant(int32_t(0));
    Cy_Object* openerRun = nullptr;
    if (frame->RunOnCreate(openerFrame, nullptr, createArgs, 7) == 0) {
        // A frame without a parent takes its style from the sheets alone.
        if (!frame->GetParentObject())
            (void)frame->ApplyCSSObject(nullptr);
        if (!frame->CreateComponentCanvas(frame, nullptr, nullptr)) {
            frame->Destroy();
            return -1;
        }
        (void)frame->SetProperty(Cy_XString("autosize"), Cy_Variant(int32_t(builtin ? 0 : 1)));

        Cy_FrameBase* focusFrame = nullptr;
        if (builtin)
            if (Cy_Canvas* focused = global->GetGlobalFocusedWindow())
                if (Cy_Component* focusedComponent = focused->GetComponent())
                    if (Cy_FormBase* base = As<Cy_FormBase>(focusedComponent->GetBaseForm()))
                        focusFrame = base->GetOwnerFrame(1);
        const Cy_ObjectPtrT<Cy_FrameBase> keepFocusFrame(focusFrame);

        const Cy_ObjectPtrT<Cy_FormBase> form = frame->LoadMainFormFrmNode(document.Get(), formName, 1);
        Cy_Component* component =
            form ? As<Cy_Component>(form->GetChildObject(componentId.GetString())) : nullptr;
        if (!component) {
            ReleaseDialogForm(global, form.Get());
            frame->Destroy();
            return -1;
        }
        FillDialogComponent(run, component, frame);
        Cy_Rect dialogRect(0, 0, kMinDialogWidth, kMinDialogHeight);
        Cy_Rect fit;
        if (component->GetCalcComponentFitSize(painter, fit) == 0)
            dialogRect = DialogRectForFit(fit.right - fit.left, fit.bottom - fit.top);
        (void)component->MovePosition(dialogRect);
        if (Cy_Position* position = frame->GetPositionValue())
            position->SetValueRect(dialogRect);

        // 4. Place and show.
        int x = 0;
        int y = 0;
        CalcDialogPosition(ownerRect, dialogRect, x, y);
        (void)frame->MovePosition(dialogRect);
        openerRun = openerForm ? openerForm->GetRunBaseObject() : nullptr;
        frame->SetOpener(openerRun);
        Cy_FormBase* fallbackFocus = nullptr;
        if (!openerForm)
            if (Cy_Canvas* focused = global->GetGlobalFocusedWindow())
                if (Cy_Component* focusedComponent = focused->GetComponent())
                    fallbackFocus = As<Cy_FormBase>(focusedComponent->GetBaseForm());
        const Cy_ObjectPtrT<Cy_FormBase> keepFallback(fallbackFocus);
        int fl = 0, ft = 0, fr = 0, fb = 0;
        int ml = 0, mt = 0, mr = 0, mb = 0;
        BorderOf(frame, fl, ft, fr, fb);
        BorderOf(form.Get(), ml, mt, mr, mb);
        if (Cy_Position* position = frame->GetPositionValue())
            position->SetValueRect(Cy_Rect(dialogRect.left, dialogRect.top, dialogRect.right + fl + fr + ml + mr,
                                           dialogRect.bottom + ft + fb + mt + mb));
        const int width = dialogRect.right - dialogRect.left + fl + fr + ml + mr;
        const int height = dialogRect.bottom - dialogRect.top + ft + fb + mt + mb;
        Cy_Rect windowRect(x, y, x + width, y + height);
        Cy_SystemUtil::FixOutOfScreen(windowRect);

        m_dialogFrames.push_back(frame);
        if (builtin)
            global->SetMessageDialogFlag(1);
        (void)frame->CreateFormWindow(kDialogWindowFlags, windowRect.left, windowRect.top, width, height, owner);
        run.shown = 1;
        m_dialogFrames.erase(std::find(m_dialogFrames.begin(), m_dialogFrames.end(), frame));
        (void)frame->GetReturnValue(run.returned);

        // 5. The focus goes back where it was.
        if (focusFrame && focusFrame->GetComponentCanvas())
            (void)focusFrame->SetFocus();
        else if (openerForm && openerForm->GetComponentCanvas())
            (void)openerForm->SetFocus();
        else if (fallbackFocus && fallbackFocus->GetComponentCanvas() && !m_exiting)
            (void)fallbackFocus->SetFocus();
        if (builtin)
            global->SetMessageDialogFlag(0);
        if (run.kind == kUserConfirm && run.returned.Deref().ToInt32() != 0) {
            Cy_Variant checked;
            if (component->CallMethod(Cy_XString("getCheck"), nullptr, 0, checked) >= 0 &&
                checked.Deref().ToBoolean())
                (void)StoreTrustRecord(run.formText, run.targetKind);
        }
        ReleaseDialogForm(global, form.Get());
    }

    // After the close: was the opener lost meanwhile?
    // Without any opener there is nothing to lose.
    run.lost = ((run.opener && run.opener != this && !openerRun) || openerRun != frame->GetOpener()) ? 1 : 0;
    if (run.lost && openerRun && !(m_popupFrames.Get() && m_popupFrames->GetCount() > 0)) {
        if (Cy_PlatformWnd* window = global->GetPlatformWnd()) {
            // The form that went away is destroyed by its own message, once
            // this call has unwound.
            if (Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(1)) {
                args[0].SetObject(openerRun, 0);
                openerRun->AddRef();
                if (window->PostWindowMessage(kReleaseFormMessage, 1, args, &Cy_Canvas::ClearPostMessageArgs) != 0) {
                    Cy_Canvas::ClearPostMessageArgs(1, args);
                    openerRun->Release();
                }
            }
        }
    }
    frame->Destroy();
    frame->SetParentObject(nullptr);

    // An exiting application never stops the script; otherwise a lost
    // opener, or an opener frame that lost its form, does.
    if (!m_exiting)
        run.stopped = run.lost || !(!openerFrame || openerFrame == GetMainFrame() || openerFrame->GetMainForm());
    run.result = run.stopped ? kScriptStop : run.kind == kAlert ? 0 : run.returned.Deref().ToInt32();
    return 0;
}

// --- the builders -------------------------------------------------------------------------

int Cy_ApplicationObject::ShowAlertForm(const Cy_XString& title, const Cy_XString& text, Cy_Object* opener,
                                        const Cy_XString& type)
{
    DialogRun run;
    run.kind = kAlert;
    run.title = title;
    run.text = text;
    run.type = type;
    run.opener = opener;
    return RunDialogForm(run) == 0 ? run.result : ShowFallbackBox(run);
}

int Cy_ApplicationObject::ShowConfirmForm(const Cy_XString& title, const Cy_XString& text, Cy_Object* opener,
                                          const Cy_XString& type)
{
    DialogRun run;
    run.kind = kConfirm;
    run.title = title;
    run.text = text;
    run.type = type;
    run.opener = opener;
    return RunDialogForm(run) == 0 ? run.result : ShowFallbackBox(run);
}

int Cy_ApplicationObject::ShowUserConfirmForm(const Cy_XString& target, Cy_Object* opener, const Cy_XString& type,
                                              int kind)
{
    DialogRun run;
    run.kind = kUserConfirm;
    run.type = type;
    run.opener = opener;
    run.targetKind = kind;
    run.formText = target;  // the target the trust record is stored for
    const int url = kind == 1;
    Cy_XString message;
    Cy_XString checkText;
    int level = 0;
    if (m_global) {
        (void)m_global->GetErrorAgent().GetMsg(url ? 0x0001000B : 0x0001000A, message, level);
        (void)m_global->GetErrorAgent().GetMsg(url ? 0x0001000D : 0x0001000C, checkText, level);
    }
    if (message.IsEmpty())
        message = Cy_XString(url ? "An attempt to access unsafe url.\nContinue?\n\n%s"
                                 : "An attempt to access unsafe file.\nContinue?\n\n%s");
    if (checkText.IsEmpty())
        checkText = Cy_XString(url ? "Always trust this url" : "Always trust this folder and sub-folders");
    run.text = FillTarget(message, target);
    run.title = checkText;
    return RunDialogForm(run) == 0 ? run.result : ShowFallbackBox(run);
}

Cy_Variant Cy_ApplicationObject::Dialog(const Cy_XString& formText, Cy_Object* parent, const Cy_XString& formName,
                                        const Cy_XString& componentId)
{
    DialogRun run;
    run.kind = kGeneric;
    run.formText = formText;
    run.formName = formName;
    run.componentId = componentId;
    run.opener = parent;
    if (RunDialogForm(run) != 0)
        return Cy_Variant();
    if (run.stopped)
        return Cy_Variant(int32_t(kScriptStop));
    return run.returned;
}

// --- script methods and the user confirmation ----------------------------------------------

// kind 1 alert, 0 confirm; answers -1 when nothing is to be shown.
int32_t Cy_ApplicationObject::SendMessageDialog(int kind, const Cy_Variant* args, int argc, Cy_Variant* result)
{
    if (argc < 1 || !args)
        return kArgumentCount;
    Cy_PlatformWnd* window = m_global ? m_global->GetPlatformWnd() : nullptr;
    if (!window)
        return kNoPlatformGlobal;
    if (m_global->IsDesignMode() == 1)
        return -1;
    Cy_XString title;
    if (argc >= 2) {
        const Cy_Variant& given = args[1].Deref();
        title = given.ToString();
        // An empty caption would give the box the system's own title.
        if (title.IsEmpty() || given.IsEmptyOrNull())
            title = Cy_XString(" ");
    }
    const Cy_XString type = argc > 2 ? args[2].Deref().ToString() : Cy_XString("default");
    Cy_Variant message[5] = {Cy_Variant(args[0].Deref().ToString()), Cy_Variant(title), Cy_Variant(),
                             Cy_Variant(int32_t(kind)), Cy_Variant(type)};
    message[2].SetObject(this, 0);
    const Cy_ObjectPtrT<Cy_ApplicationObject> keep(this);
    (void)window->SendWindowMessage(kAlertMessage, 5, message, result);
    return 0;
}

int32_t Cy_ApplicationObject::method_alert(const Cy_Variant* args, int argc, Cy_Variant&)
{
    const int32_t code = SendMessageDialog(kAlert, args, argc, nullptr);
    return code == -1 ? 0 : code;
}

int32_t Cy_ApplicationObject::method_confirm(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Variant answer;
    const int32_t code = SendMessageDialog(kConfirm, args, argc, &answer);
    if (code == -1)
        return 0;
    if (code != 0)
        return code;
    if (answer.Deref().ToInt32() == kScriptStop) {
        result.SetNULL();
        return kScriptStop;
    }
    result.SetBoolean(answer.Deref().ToInt32());
    return 0;
}

int Cy_ApplicationObject::CallUserConfirm(const Cy_XString& target, int kind)
{
    if (!CanAccessNonPrivate(kind) || (kind != 0 && kind != 1))
        return 0;
    Cy_PlatformWnd* window = m_global ? m_global->GetPlatformWnd() : nullptr;
    if (!window)
        return 0;
    const Cy_ObjectPtrT<Cy_ApplicationObject> keep(this);
    auto fire = [this](EventSlot slot) {
        if (!CanFireEvent(slot))
            return;
        if (!m_userConfirmInfo)
            m_userConfirmInfo = new Cy_EventInfo();
        if (Cy_EventObject* event = GetEventObject(slot, 0); event && m_userConfirmInfo)
            (void)event->FireEvent(this, static_cast<Cy_EventInfo*>(m_userConfirmInfo.Get()), 0);
    };
    fire(kOnBeforeUserConfirm);
    Cy_Variant message[6] = {Cy_Variant(target),          Cy_Variant(Cy_XString(kSandboxTitle)), Cy_Variant(),
                             Cy_Variant(int32_t(kUserConfirm)), Cy_Variant(Cy_XString("default")),
                             Cy_Variant(int32_t(kind))};
    message[2].SetObject(this, 0);
    Cy_Variant answer;
    (void)window->SendWindowMessage(kAlertMessage, 6, message, &answer);
    fire(kOnAfterUserConfirm);
    const int value = answer.Deref().ToInt32();
    return value != kScriptStop && value != 0 ? 1 : 0;
}
