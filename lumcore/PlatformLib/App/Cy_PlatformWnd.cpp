// The platform global's hidden message window: the message table and its
// handlers. Every handler runs on the UI thread; a sender on another thread
// is blocked until the handler returns, so handlers may use the sender's
// argument array as it is.
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/WinUser.h"

#include <iterator>
#include <string>

CY_IMPLEMENT_TYPE(Cy_PlatformWnd, Cy_Window, "PlatformWnd")

namespace {

using Handler = int32_t (Cy_PlatformWnd::*)(Cy_Canvas*, Cy_WinMsgEventInfo*);

struct TableRow {
    uint32_t code;
    Handler handler;
};

const TableRow kTable[] = {
    {CY_PWM_DESTROY, &Cy_PlatformWnd::OnDestroy},
    {CY_PWM_GOURL, &Cy_PlatformWnd::OnGoUrl},
    {CY_PWM_LOADFORM, &Cy_PlatformWnd::OnLoadForm},
    {CY_PWM_USERATTACHMAIN, &Cy_PlatformWnd::OnUserAttachMain},
    {CY_PWM_DATASETCALLBACK, &Cy_PlatformWnd::OnDatasetCallback},
    {CY_PWM_TRANSACTIONCALLBACK, &Cy_PlatformWnd::OnTransactionCallback},
    {CY_PWM_TRANSACTIONPROCESS, &Cy_PlatformWnd::OnTransactionProcess},
    {CY_PWM_TRANSACTIONEND, &Cy_PlatformWnd::OnTransactionEnd},
    {CY_PWM_COMMUNICATION, &Cy_PlatformWnd::OnCommunication},
    {CY_PWM_DESTROYMAINWINDOW, &Cy_PlatformWnd::OnDestroyMainWindow},
    {CY_PWM_DELETEFRAME, &Cy_PlatformWnd::OnDeleteFrame},
    {CY_PWM_CLOSEFORM, &Cy_PlatformWnd::OnCloseForm},
    {CY_PWM_EXITDIALOG, &Cy_PlatformWnd::OnExitDialog},
    {CY_PWM_EXITAPP, &Cy_PlatformWnd::OnExitApp},
    {CY_PWM_TRAY, &Cy_PlatformWnd::OnTray},
    {CY_PWM_WAITCURSOR, &Cy_PlatformWnd::OnWaitCursor},
    {CY_PWM_ALERT, &Cy_PlatformWnd::OnAlert},
    {CY_PWM_MAKEFRAMEWINDOW, &Cy_PlatformWnd::OnMakeFrameWindow},
    {CY_PWM_AXGETCLASSOBJFROMURL, &Cy_PlatformWnd::OnAxGetClassObjFromUrl},
    {CY_PWM_AXSTOPBINDING, &Cy_PlatformWnd::OnAxStopBinding},
    {CY_PWM_COPYDATA, &Cy_PlatformWnd::OnCopyData},
    {CY_PWM_AXSTOPDOUBLEBUFFERING, &Cy_PlatformWnd::OnAxStopDoubleBuffering},
    {CY_PWM_FRAMEKEYMESSAGE, &Cy_PlatformWnd::OnFrameKeyMessage},
    {CY_PWM_RECALCSIP, &Cy_PlatformWnd::OnRecalcSip},
    {CY_PWM_USERATTACHSUB, &Cy_PlatformWnd::OnUserAttachSub},
    {CY_PWM_AXFIREEVENT, &Cy_PlatformWnd::OnAxFireEvent},
    {CY_PWM_HTTPONPROCESS, &Cy_PlatformWnd::OnHttpOnProcess},
    {CY_PWM_HTTPONLOAD, &Cy_PlatformWnd::OnHttpOnLoad},
};

// The argument block of a control message; an empty block for a plain
// window message (the tray's and the download object's carry their data
// in wParam and lParam).
struct Args {
    int count = 0;
    Cy_Variant* values = nullptr;
    Cy_Variant* result = nullptr;

    Cy_Object* ObjectAt(int index) const
    {
        return values && index >= 0 && index < count ? values[index].ToObject() : nullptr;
    }
};

Args ArgsOf(Cy_WinMsgEventInfo* info)
{
    Args args;
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record || !Cy_Window::IsControlMessage(record->message) || record->size != sizeof(CY_WINMSG_CONTROL_ARG))
        return args;
    auto* control = static_cast<CY_WINMSG_CONTROL_ARG*>(record);
    args.values = control->arguments;
    args.count = control->arguments && control->parameter > 0 ? control->parameter : 0;
    args.result = control->resultValue;
    return args;
}

Cy_XString TextAt(const Args& args, int index)
{
    if (!args.values || index < 0 || index >= args.count)
        return Cy_XString();
    return args.values[index].ToString();
}

int32_t IntAt(const Args& args, int index)
{
    if (!args.values || index < 0 || index >= args.count)
        return 0;
    return args.values[index].ToInt32();
}

// A script method of an object by name; its answer goes into the message's
// result when the message has one.
void CallScriptMethod(Cy_Object* object, const char* name, const Cy_Variant* values, int count, Cy_Variant* out)
{
    if (!object)
        return;
    Cy_ObjectPtrT<Cy_Object> hold(object);
    Cy_Variant result;
    object->CallMethod(Cy_XString(name), values, count, result);
    if (out)
        *out = result;
}

}  // namespace

Cy_PlatformWnd::Cy_PlatformWnd()
{
    // A worker blocked on this window must learn that its message was
    // never carried out, not take a teardown for success.
    SetFailUndispatchedSends(true);
}

const char* Cy_PlatformWnd::GetTypeName() const { return _TypeName(); }

int32_t Cy_PlatformWnd::OnPaint(Cy_Painter&) { return 0; }

Cy_PlatformWndHost* Cy_PlatformWnd::Host() const
{
    return m_owner ? m_owner->GetPlatformWndHost() : nullptr;
}

bool Cy_PlatformWnd::OwnerGone() const
{
    return !m_owner || m_owner->IsClosing();
}

int32_t Cy_PlatformWnd::ProcessMessageMap(void* message, int& handled)
{
    handled = 0;
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (!record || GetRefCount() <= 0)
        return 0;

    // Work addressed to a global that is gone would reach freed objects:
    // the sender is told it was not carried out.
    if (IsControlMessage(record->message) && OwnerGone()) {
        RefuseControlRecord(record);
        return 0;
    }

    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(record));
    Cy_ObjectPtrT<Cy_Window> hold(this);
    Cy_Canvas* canvas = GetAttachedCanvas();
    handled = 1;

    const uint32_t code = record->code;
    for (const TableRow& row : kTable) {
        if (row.code == code) {
            (this->*row.handler)(canvas, info.Get());
            return 0;
        }
    }
    if (Cy_PlatformWndHost* host = Host()) {
        const UINT registered = host->GetRegisterMessage();
        if (registered && code == registered && !IsControlMessage(record->message)) {
            OnFindPreMainWindow(canvas, info.Get());
            return 0;
        }
    }

    const Args args = ArgsOf(info.Get());
    if (code >= CY_PWM_OBJECT_MESSAGE_FIRST && args.count >= 1) {
        // The first argument's object takes the message. It is held for the
        // call: its handler may let go of the last reference the sender's
        // array or the posted block had on it.
        Cy_Object* target = args.ObjectAt(0);
        if (target && target->GetRefCount() > 0) {
            Cy_ObjectPtrT<Cy_Object> holdTarget(target);
            Cy_Variant result;
            target->TranslateObjectMessage(static_cast<int32_t>(code), args.values + 1, args.count - 1, result);
            if (args.result)
                *args.result = result;
        }
        return 0;
    }
    handled = 0;
    return 0;
}

// --- handlers ------------------------------------------------------------------------------

int32_t Cy_PlatformWnd::OnDestroy(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    // A designer's or a hosting application's loop is not ours to end.
    if (m_owner && m_owner->IsRunTime() && m_owner->GetHostMode() == 0)
        PostQuitMessage(0);
    return 0;
}

int32_t Cy_PlatformWnd::OnGoUrl(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    Cy_ObjectPtrT<Cy_FormBase> form(CyObjectAs<Cy_FormBase>(args.ObjectAt(0)));
    const Cy_XString url = TextAt(args, 1);
    Cy_ObjectPtrT<Cy_JObjectObject> extra(CyObjectAs<Cy_JObjectObject>(args.ObjectAt(2)));
    // The posted block must not keep the old form alive past its
    // replacement.
    for (int i = 0; i < args.count && i < 2; ++i)
        args.values[i] = Cy_Variant();

    Cy_PlatformWndHost* host = Host();
    if (!form || !host || !host->FindBaseForm(form.Get()) || !form->GetClassObjectBase())
        return 0;
    const Cy_XString oldUrl = form->GetFormUrl();
    Cy_XString fullUrl;
    if (host->TransUrlIntoFullUrl(url, oldUrl, fullUrl) != 0)
        return 0;
    Cy_FormBase* created = host->CreateFormFromUrl(fullUrl, form.Get());
    if (!created)
        return 0;
    Cy_ObjectPtrT<Cy_FormBase> newForm(created);
    created->Release();  // the host's reference; newForm holds one
    // Reloading the same address keeps the frame from the start, so that
    // the load lays the form out where the old one is.
    if (url == oldUrl)
        newForm->SetOwnerFrame(form->GetOwnerFrame(0));
    if (newForm->LoadUrl(url, nullptr, 0, 1, 0) != 0)
        return 0;

    if (Cy_Canvas* oldCanvas = form->GetComponentCanvas()) {
        if (Cy_ContainerCanvas* container = oldCanvas->GetContainerParent())
            container->DelChildCanvas(oldCanvas);
        if (Cy_Window* root = oldCanvas->GetRootWindow())
            root->SetPointerCanvas(nullptr);
    }
    Cy_FrameBase* frame = form->GetOwnerFrame(0);
    newForm->SetOwnerFrame(frame);
    if (extra) {
        Cy_XString name;
        for (int index = extra->GetNextEnumerable(-1, name, 1); index >= 0;
             index = extra->GetNextEnumerable(index, name, 1)) {
            Cy_Variant value;
            extra->GetProperty(name, value);
            newForm->AddVariable(name, value);
        }
    }
    form->Destroy();
    form->SetParentObject(nullptr);
    host->ReplaceBaseForm(form.Get(), newForm.Get());
    newForm->LoadCompleted(newForm->GetFormUrl());
    if (Cy_Variant* attach = Cy_Canvas::CreatePostMessageArgs(2)) {
        attach[0].SetObject(newForm.Get(), 0);
        if (frame)
            attach[1].SetObject(frame, 0);
        else
            attach[1].SetNULL();
        if (PostWindowMessage(CY_PWM_USERATTACHMAIN, 2, attach, &Cy_Canvas::ClearPostMessageArgs) != 0)
            Cy_Canvas::ClearPostMessageArgs(2, attach);
    }
    return 0;
}

int32_t Cy_PlatformWnd::OnLoadForm(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(ArgsOf(info).ObjectAt(0))) {
        Cy_ObjectPtrT<Cy_FormBase> hold(form);
        form->LoadFormByUrl(0);
    }
    return 0;
}

int32_t Cy_PlatformWnd::OnUserAttachMain(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    Cy_FormBase* form = CyObjectAs<Cy_FormBase>(ArgsOf(info).ObjectAt(0));
    if (!form)
        return 0;
    Cy_ObjectPtrT<Cy_FormBase> hold(form);
    if (Cy_FrameBase* frame = form->GetOwnerFrame(0))
        frame->SetMainForm(form);
    return 0;
}

int32_t Cy_PlatformWnd::OnDatasetCallback(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    if (args.count != 4)
        return 0;
    Cy_Dataset* dataset = CyObjectAs<Cy_Dataset>(args.ObjectAt(0));
    if (!dataset)
        return 0;
    Cy_ObjectPtrT<Cy_Dataset> hold(dataset);
    auto* event = dynamic_cast<Cy_EventObject*>(args.ObjectAt(1));
    auto* eventInfo = dynamic_cast<Cy_EventInfo*>(args.ObjectAt(2));
    dataset->OnCallBack(event, eventInfo, IntAt(args, 3) != 0 ? 1 : 0);
    return 0;
}

namespace {

// The dataset resource item of a transaction message at index, or null.
Cy_TransactionItemSink* TransactionItemAt(const Args& args, int index)
{
    Cy_Object* item = args.ObjectAt(index);
    if (!item || !item->IsInstanceOf("DatasetResourceItem"))
        return nullptr;
    return dynamic_cast<Cy_TransactionItemSink*>(item);
}

// The transaction messages: exactly count arguments, the dataset resource
// item at index; the item is held while its step runs. Anything else is
// handled and does nothing.
template <typename Step>
int32_t RunTransactionStep(Cy_WinMsgEventInfo* info, int count, int index, Step step)
{
    const Args args = ArgsOf(info);
    if (args.count != count)
        return 0;
    if (Cy_TransactionItemSink* item = TransactionItemAt(args, index)) {
        Cy_ObjectPtrT<Cy_Object> hold(args.ObjectAt(index));
        step(*item, args);
    }
    return 0;
}

}  // namespace

int32_t Cy_PlatformWnd::OnTransactionCallback(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return RunTransactionStep(info, 1, 0, [](Cy_TransactionItemSink& item, const Args&) { item.FinishTransaction(); });
}

int32_t Cy_PlatformWnd::OnTransactionProcess(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return RunTransactionStep(info, 2, 1, [](Cy_TransactionItemSink& item, const Args& args) {
        item.ProcessChunk(args.values, args.count);
    });
}

int32_t Cy_PlatformWnd::OnTransactionEnd(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return RunTransactionStep(info, 2, 1, [](Cy_TransactionItemSink& item, const Args& args) {
        item.EndTransaction(args.values, args.count);
    });
}

int32_t Cy_PlatformWnd::OnCommunication(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // The key and the state, then the keyed units the load reached (when
    // it reached any): they fire here, on the thread that owns the forms.
    const Args args = ArgsOf(info);
    if (args.count != 2 && args.count != 3)
        return 0;
    if (m_owner && !m_owner->IsClosing()) {
        Cy_CommProcEventAgent& agent = m_owner->GetCommProcEventAgent();
        if (args.count == 3)
            (void)agent.FireKeyedReport(args.ObjectAt(2), IntAt(args, 1));
        (void)agent.FireAppTypeEvents(TextAt(args, 0), IntAt(args, 1));
    }
    return 0;
}

int32_t Cy_PlatformWnd::OnDestroyMainWindow(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    Cy_PlatformWndHost* host = Host();
    if (!host || !host->HasApplicationObject())
        return 0;
    if (Cy_FrameBase* mainFrame = m_owner->GetMainFrame()) {
        Cy_ObjectPtrT<Cy_FrameBase> hold(mainFrame);
        mainFrame->Destroy();
        mainFrame->SetParentObject(nullptr);
    }
    return 0;
}

int32_t Cy_PlatformWnd::OnDeleteFrame(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    if (args.count != 2)
        return 0;
    Cy_ObjectPtrT<Cy_FrameBase> owner(CyObjectAs<Cy_FrameBase>(args.ObjectAt(0)));
    Cy_ObjectPtrT<Cy_FrameBase> frame(CyObjectAs<Cy_FrameBase>(args.ObjectAt(1)));
    args.values[0] = Cy_Variant();
    args.values[1] = Cy_Variant();
    if (owner && frame)
        owner->DeleteFrame(frame.Get());
    return 0;
}

int32_t Cy_PlatformWnd::OnCloseForm(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    if (args.count != 1)
        return 0;
    Cy_ObjectPtrT<Cy_FormBase> form(CyObjectAs<Cy_FormBase>(args.ObjectAt(0)));
    args.values[0] = Cy_Variant();
    if (!form)
        return 0;
    if (Cy_FrameBase* frame = form->GetOwnerFrame(0)) {
        Cy_ObjectPtrT<Cy_FrameBase> hold(frame);
        frame->CloseForm(form.Get());
    }
    return 0;
}

int32_t Cy_PlatformWnd::OnExitDialog(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!m_owner)
        return 0;
    const Args args = ArgsOf(info);
    Cy_PlatformWndHost* host = Host();
    ClearWindowQueueMessageEx(host ? host->GetApplicationObject() : nullptr);
    Cy_Window* modal = m_owner->GetModalWindow();
    Cy_Canvas* modalCanvas = modal ? modal->GetAttachedCanvas() : nullptr;
    if (modalCanvas) {
        Cy_Component* component = modalCanvas->GetComponent();
        if (Cy_FrameBase* frame = CyObjectAs<Cy_FrameBase>(component)) {
            Cy_ObjectPtrT<Cy_FrameBase> hold(frame);
            frame->Close(args.count == 1 ? args.ObjectAt(0) : nullptr);
        }
        return 0;
    }
    // Without arguments a failed post (no handle, no memory) leaves nothing
    // to give back; the request is dropped as any undeliverable message is.
    (void)PostWindowMessage(CY_PWM_EXITAPP, 0, nullptr, nullptr);
    return 0;
}

int32_t Cy_PlatformWnd::OnExitApp(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    if (!m_owner)
        return 0;
    Cy_PlatformWndHost* host = Host();
    ClearWindowQueueMessageEx(host ? host->GetApplicationObject() : nullptr);
    // Close events may close frames and take them out of the list: the
    // list is walked from a counted copy.
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> frames;
    for (Cy_FrameBase* frame : m_owner->GetFrameList())
        frames.emplace_back(frame);
    Cy_ObjectPtrT<Cy_FrameBase> mainFrame(m_owner->GetMainFrame());

    if (!mainFrame) {
        for (auto& frame : frames)
            frame->FireCloseEvent2();
        Cy_ObjectPtrT<Cy_PlatformGlobal> global(m_owner);
        global->Destroy();
        global->SetParentObject(nullptr);
        return 0;
    }
    mainFrame->FireCloseEvent2();
    for (auto& frame : frames)
        frame->FireCloseEvent2();
    if (host)
        host->FireExitEvent();

    HWND parent = nullptr;
    if (m_owner->GetHostMode() != 0) {
        if (Cy_Window* window = mainFrame->GetWindow())
            parent = ::GetParent(window->GetWindowHandle());
    }
    mainFrame->CloseFrame();
    if (parent) {
        ::InvalidateRect(parent, nullptr, TRUE);
        ::PostMessageW(parent, WM_PAINT, 0, 0);
    }
    return 0;
}

int32_t Cy_PlatformWnd::OnTray(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    Cy_PlatformWndHost* host = Host();
    if (!host || !host->HasApplicationObject())
        return 0;
    for (Cy_Object* tray : host->GetTrayObjects()) {
        if (!tray)
            continue;
        Cy_ObjectPtrT<Cy_Object> hold(tray);
        int trayHandled = 0;
        tray->ProcessMessageMap(info->GetMessageArgument(), trayHandled);
    }
    return 0;
}

int32_t Cy_PlatformWnd::OnWaitCursor(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    if (args.count < 3)
        return 0;
    Cy_FormBase* form = CyObjectAs<Cy_FormBase>(args.ObjectAt(0));
    Cy_FrameBase* frame = CyObjectAs<Cy_FrameBase>(args.ObjectAt(1));
    if (!frame && form)
        frame = form->GetOwnerFrame(1);
    if (!frame)
        return 0;
    Cy_ObjectPtrT<Cy_FrameBase> hold(frame);
    if (IntAt(args, 2) == 1)
        frame->BeginWaitCursor(form, nullptr);
    else
        frame->EndWaitCursor(form, nullptr);
    return 0;
}

int32_t Cy_PlatformWnd::OnAlert(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    Cy_PlatformWndHost* host = Host();
    if (args.count < 5 || !host)
        return 0;
    const int kind = IntAt(args, 3);
    if (kind < 0 || kind > 2 || (kind == 2 && args.count < 6))
        return 0;
    Cy_Variant result;
    host->ShowDialog(kind, TextAt(args, 0), TextAt(args, 1), args.ObjectAt(2), TextAt(args, 4),
                     kind == 2 ? IntAt(args, 5) : 0, result);
    if (args.result)
        *args.result = result;
    return 0;
}

int32_t Cy_PlatformWnd::OnMakeFrameWindow(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    Cy_FrameBase* frame = CyObjectAs<Cy_FrameBase>(args.ObjectAt(0));
    if (!frame)
        return 0;
    Cy_ObjectPtrT<Cy_FrameBase> hold(frame);
    Cy_Variant result;
    frame->OnMakeFrameWindow(result, args.count >= 2 ? &args.values[1] : nullptr);
    if (args.result)
        *args.result = result;
    return 0;
}

int32_t Cy_PlatformWnd::OnAxGetClassObjFromUrl(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CallScriptMethod(ArgsOf(info).ObjectAt(0), "getclassobjfromurl", nullptr, 0, nullptr);
    return 0;
}

int32_t Cy_PlatformWnd::OnAxStopBinding(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // A plain post: the download object is wParam, kept alive by its
    // poster until the message is handled.
    CY_WINDOW_MESSAGE_ARGUMENT* record = info->GetMessageArgument();
    if (IsControlMessage(record->message))
        return 0;
    CallScriptMethod(reinterpret_cast<Cy_Object*>(record->wParam), "reload", nullptr, 0, nullptr);
    return 0;
}

int32_t Cy_PlatformWnd::OnCopyData(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    Cy_PlatformWndHost* host = Host();
    if (args.count != 3 || !host || !host->HasApplicationObject())
        return 0;
    const Cy_XString text = TextAt(args, 1);
    std::u16string wide(static_cast<size_t>(text.GetLength()) + 1, u'\0');
    wide.resize(static_cast<size_t>(CyToWChars(wide.data(), text.GetString(), text.GetLength())));
    host->OnCopyData(args.ObjectAt(0), wide, IntAt(args, 2));
    return 0;
}

int32_t Cy_PlatformWnd::OnAxStopDoubleBuffering(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    if (args.count == 1)
        CallScriptMethod(args.ObjectAt(0), "stopdoublebuffering", nullptr, 0, nullptr);
    return 0;
}

int32_t Cy_PlatformWnd::OnFrameKeyMessage(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    if (args.count != 1)
        return 0;
    if (Cy_FrameBase* frame = CyObjectAs<Cy_FrameBase>(args.ObjectAt(0))) {
        Cy_ObjectPtrT<Cy_FrameBase> hold(frame);
        int frameHandled = 0;
        frame->ProcessMessageMap(info->GetMessageArgument(), frameHandled);
    }
    return 0;
}

int32_t Cy_PlatformWnd::OnRecalcSip(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    Cy_PlatformWndHost* host = Host();
    if (args.count != 2 || !host || !host->HasApplicationObject())
        return 0;
    auto* component = CyObjectAs<Cy_Component>(args.ObjectAt(0));
    Cy_FrameBase* mainFrame = m_owner->GetMainFrame();
    if (component && mainFrame) {
        Cy_ObjectPtrT<Cy_FrameBase> hold(mainFrame);
        mainFrame->RecalcPosition4SIP(component, IntAt(args, 1) != 0 ? 1 : 0);
    }
    return 0;
}

int32_t Cy_PlatformWnd::OnUserAttachSub(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    Cy_FormBase* form = CyObjectAs<Cy_FormBase>(args.ObjectAt(0));
    if (!form || args.count <= 2)
        return 0;
    Cy_ObjectPtrT<Cy_FormBase> hold(form);
    // Nobody waits for a posted reload's answer.
    (void)form->ReloadFromDocument(TextAt(args, 1), args.ObjectAt(2));
    return 0;
}

int32_t Cy_PlatformWnd::OnAxFireEvent(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    if (args.count < 2)
        return 0;
    CallScriptMethod(args.ObjectAt(0), "fireeventfromsendmessage", &args.values[1], 1, args.result);
    return 0;
}

int32_t Cy_PlatformWnd::OnHttpOnProcess(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    if (args.count == 2)
        CallScriptMethod(args.ObjectAt(0), "httpupprocess", args.values, 2, nullptr);
    return 0;
}

int32_t Cy_PlatformWnd::OnHttpOnLoad(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Args args = ArgsOf(info);
    if (args.count == 2)
        CallScriptMethod(args.ObjectAt(0), "httpload", args.values, 2, nullptr);
    return 0;
}

int32_t Cy_PlatformWnd::OnFindPreMainWindow(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    Cy_PlatformWndHost* host = Host();
    if (!host || !host->HasApplicationObject())
        return 0;
    if (Cy_FrameBase* mainFrame = m_owner->GetMainFrame()) {
        Cy_ObjectPtrT<Cy_FrameBase> hold(mainFrame);
        if (Cy_Window* window = mainFrame->GetWindow()) {
            if (window->IsIconic()) {
                window->SendSysCommand(SC_RESTORE);
                window->ShowWindow(SW_RESTORE);
            } else {
                window->BringWindowToTop();
            }
        }
    } else {
        std::vector<Cy_ObjectPtrT<Cy_FrameBase>> frames;
        for (Cy_FrameBase* frame : m_owner->GetFrameList())
            frames.emplace_back(frame);
        for (auto& frame : frames)
            frame->SetActivate(nullptr);
    }
    host->FireDuplicateExecutionEvent();
    return 0;
}
