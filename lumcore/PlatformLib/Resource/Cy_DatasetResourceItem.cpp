// The answer's resource item: its load events on the loading thread and its
// steps on the UI thread.
#include "lumcore/PlatformLib/Resource/Cy_DatasetResourceItem.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Load/Cy_LoadObserver.h"
#include "lumcore/PlatformLib/Load/Cy_LoadResponse2.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

CY_IMPLEMENT_TYPE(Cy_DatasetResourceItem, Cy_ResourceItem2, "DatasetResourceItem")

// Made on the UI thread, where the global's window may be read.
Cy_DatasetResourceItem::Cy_DatasetResourceItem(Cy_RequestDatasetInfo* request) : m_request(request)
{
    if (const Cy_Window* window = LiveWindow())
        m_window = window->GetWindowHandle();
}
Cy_DatasetResourceItem::~Cy_DatasetResourceItem() = default;

const char* Cy_DatasetResourceItem::GetTypeName() const { return _TypeName(); }

int32_t Cy_DatasetResourceItem::GetVariable(const Cy_XString& name, Cy_Variant& out, int) const
{
    const Cy_Variable* value = m_parameters.Lookup(name.GetString());
    if (!value)
        return -1;
    out = value->value;
    return 0;
}

int32_t Cy_DatasetResourceItem::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return m_parameters.Set(name.GetString(), value) < 0 ? -1 : 0;
}

Cy_Window* Cy_DatasetResourceItem::LiveWindow() const
{
    Cy_PlatformGlobal* global = m_request ? m_request->GetPlatformGlobal() : nullptr;
    const Cy_AppState* state = Cy_AppStateOf(global);
    const Cy_AppWindowHost* windows = Cy_AppWindowHostOf(global);
    return state && windows && !state->IsClosing() ? windows->GetEngineWindow() : nullptr;
}

namespace {

// Cy_Window::SendWindowMessage's choice of message, for a handle: the
// window's own codes from CYWM_GOURL to CYWM_TRANSACTIONCALLBACK travel as
// the extended control message.
UINT ControlMessageOf(uint32_t code)
{
    const bool extended = code >= CYWM_GOURL && code <= CYWM_TRANSACTIONCALLBACK;
    return extended ? Cy_Window::GetControlMessageEx() : Cy_Window::GetControlMessage();
}

}  // namespace

bool Cy_DatasetResourceItem::CanReachWindow() const
{
    // The global is held by the request; its window may be destroyed on the
    // UI thread at any time, so only its handle is used here.
    const Cy_AppState* state = Cy_AppStateOf(m_request ? m_request->GetPlatformGlobal() : nullptr);
    return m_window && state && !state->IsClosing();
}

bool Cy_DatasetResourceItem::SendToWindow(uint32_t code, const Cy_Buffer* bytes)
{
    if (!CanReachWindow())
        return false;
    // The send blocks until the UI thread has handled the message, so the
    // arguments live on this stack.
    Cy_Variant args[2];
    int count = 0;
    if (bytes)
        args[count++].SetBinary(*bytes);
    args[count++].SetObject(this, 0);
    Cy_Variant result;
    return Cy_Window::SendControlRecord(m_window, ControlMessageOf(code),
                                        Cy_Window::CreateControlRecord(nullptr, code, count, args, &result,
                                                                       nullptr)) == 0;
}

bool Cy_DatasetResourceItem::PostToWindow(uint32_t code, const Cy_Buffer& bytes, Cy_ObjectPtr hold)
{
    if (!CanReachWindow())
        return false;
    // On the window's own thread (a load delivered on the caller's road)
    // the step runs at once, as it always has, before the load call returns.
    if (GetWindowThreadProcessId(m_window, nullptr) == GetCurrentThreadId())
        return SendToWindow(code, &bytes);
    // The posted block holds the bytes and this item until the window has
    // dispatched it, or has died with it still queued.
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(2);
    if (!args)
        return SendToWindow(code, &bytes);
    args[0].SetBinary(bytes);
    args[1].SetObject(this, 0);
    CY_WINDOW_MESSAGE_CALLBACK clear = &Cy_Canvas::ClearPostMessageArgs;
    if (hold) {
        // Read by the completion only, once the post has handed it over.
        m_heldLoad = std::move(hold);
        clear = &ClearEndArgs;
    }
    if (Cy_Window::PostControlRecord(m_window, ControlMessageOf(code),
                                     Cy_Window::CreateControlRecord(nullptr, code, 2, args, nullptr, clear)) != 0) {
        clear(2, args);
        return false;
    }
    return true;
}

void Cy_DatasetResourceItem::ClearEndArgs(int count, Cy_Variant* args)
{
    Cy_ObjectPtr hold;
    if (args && count >= 2)
        if (auto* item = dynamic_cast<Cy_DatasetResourceItem*>(args[1].Deref().GetObjectRaw()))
            hold = std::move(item->m_heldLoad);
    // The hold may own the last reference to the item: it goes last.
    Cy_Canvas::ClearPostMessageArgs(count, args);
}

void Cy_DatasetResourceItem::KeepUntilRead(Cy_Object* load)
{
    m_offeredLoad = load && m_request && m_request->GetAsync() != 0 ? load : nullptr;
}

int32_t Cy_DatasetResourceItem::OnLoadProgress(Cy_LoadResponse2* response, const Cy_Buffer& bytes)
{
    if (!m_request || m_request->GetAsync() == 0)
        return 0;
    // The window's queue keeps the order of everything that reaches it, so
    // a part followed by more of the load need not be waited for: what
    // comes next is queued behind it. The last part known so far is sent
    // and waited for, so that the UI thread has read it when this returns.
    if (response && response->IsNextEventQueued())
        (void)PostToWindow(CY_PWM_TRANSACTIONPROCESS, bytes);
    else
        (void)SendToWindow(CY_PWM_TRANSACTIONPROCESS, &bytes);
    return -1;
}

int32_t Cy_DatasetResourceItem::OnLoadEnded(Cy_ResourceManager2* manager, Cy_LoadResponse2* response,
                                            const Cy_Buffer& bytes)
{
    if (m_request && m_request->GetAsync() != 0) {
        // Nothing of the load follows its end, so nothing here waits for the
        // UI thread to finish the transaction. The load's record goes with
        // the end: the UI thread made it and lets it go with the end, where
        // the memory it returns is its own, not while it reads the answer.
        (void)PostToWindow(CY_PWM_TRANSACTIONEND, bytes, std::move(m_offeredLoad));
        return 0;
    }
    // The caller's own thread waits for this end: the whole answer is read
    // here, on the road an asynchronous answer takes on the UI thread.
    m_offeredLoad = nullptr;
    Cy_Buffer body;
    if (response)
        (void)response->GetBuffer(body);
    ReadAnswerEnd(body, true);
    return OnDataLoaded(manager, bytes);
}

int32_t Cy_DatasetResourceItem::OnLoadFailed(Cy_LoadResponse2* response, int32_t code)
{
    (void)Cy_ResourceItem2::OnLoadFailed(response, code);
    if (!m_parameters.Lookup("ErrorCode"))
        (void)m_parameters.Add("ErrorCode", Cy_Variant(int32_t(-1)));
    if (m_request && m_request->GetAsync() == 1)
        (void)SendToWindow(CY_PWM_TRANSACTIONCALLBACK, nullptr);
    return code;
}

void Cy_DatasetResourceItem::ReadAnswerEnd(const Cy_Buffer& last, bool shareLast)
{
    if (m_request)
        (void)m_request->ParseEnd(last, m_parameters, m_datasets, shareLast);
}

void Cy_DatasetResourceItem::ProcessChunk(const Cy_Variant* args, int argc)
{
    if (!m_request || !args || argc < 1)
        return;
    (void)m_request->ParseChunk(args[0].Deref().GetBlobRaw(), m_parameters, m_datasets);
}

void Cy_DatasetResourceItem::EndTransaction(const Cy_Variant* args, int argc)
{
    if (!m_request)
        return;
    Cy_ObjectPtr hold(this);
    // The posted bytes are copied, as every part of this road is.
    ReadAnswerEnd(args && argc >= 1 ? args[0].Deref().GetBlobRaw() : Cy_Buffer(), false);
    (void)OnDataLoaded(nullptr, Cy_Buffer());
    if (LiveWindow())
        FinishTransaction();
}

void Cy_DatasetResourceItem::FinishTransaction()
{
    // Once only: a failure reported on the loading thread and the caller's
    // own finish must not call the script back twice.
    if (!m_request || GetStatus() == CY_RESPONSE_TERMINATE || m_finished)
        return;
    Cy_ObjectPtr hold(this);
    Cy_RequestDatasetInfoPtr request = m_request;
    m_finished = 1;
    request->ApplyResponseVariables(m_parameters);
    int32_t errorCode = 0;
    Cy_XString message;
    (void)Cy_RequestDatasetInfo::ReadResult(m_parameters, 0, errorCode, message);
    request->SetResult(errorCode, message);
    if (errorCode >= 0)
        request->ApplyInputChanges();
    // The asynchronous road has fed the client datasets as the answer came;
    // the synchronous one copies the answer's datasets in now.
    if (request->GetAsync() == 0)
        (void)request->CopyResponseDatasets(m_datasets);
    if (Cy_LoadObserver* observer = CyGetLoadObserver())
        observer->TransactionEnded(request->GetId(), request->GetFullUrl(), errorCode, message);
    request->CallCallback();
}

void Cy_DatasetResourceItem::FinishRefused()
{
    // A load refused before it started fired nothing: its failure is -1
    // unless the refusal left a code of its own.
    if (!m_parameters.Lookup("ErrorCode"))
        (void)m_parameters.Add("ErrorCode", Cy_Variant(int32_t(-1)));
    FinishTransaction();
}
