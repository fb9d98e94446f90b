// The platform global's error road: catalogue messages in their three
// forms, the application's onerror (marshalled to the UI thread for network
// failures), the trace log and the host's process log records, and the
// run-time errors of the scripts the global owns.
//
// A report runs in this order, and stops at the first step that fails:
//
//   1. the message: the catalogue must know the code and not filter it;
//   2. onerror, when the caller asked and the application listens;
//   3. the trace log, made with its start line on the first message;
//   4. the host, when it named a report socket.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_JErrorObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "platform/window/WinUser.h"
#include "lumcore/PlatformLib/Util/Cy_TraceLog.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "platform/ipc/HostReport.h"
#include "platform/window/MessageBox.h"

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The codes have their top bit set, so as int32_t they are negative. Code that compares or lists
// them must use the same signed type, which is why GetHttpErrorCode casts its unsigned table
// entries on return.
constexpr int32_t kStackOverflow = int32_t(0x8500011Fu);
constexpr int32_t kThrownValue = int32_t(0x85000116u);
// ReportHttpError sends this number and MessageProc answers to it; the two must agree, or the
// network event falls through to the base class handler.
constexpr int32_t kErrorEventMessage = 3092;
constexpr int32_t kRequestError = int32_t(0x80010040u);
constexpr int32_t kServerError = int32_t(0x80010041u);

// Host records of all globals go one at a time.
std::mutex& HostRecordLock()
{
    // A function-local static is built on the first call, and the language makes that first call
    // thread-safe, so globals on several threads can share the one mutex.
    static std::mutex lock;
    return lock;
}

// "start lumetra:%x" and its end twin, with the engine window's handle (0
// without one).
Cy_XString WindowLine(const char* word, const Cy_Window* window)
{
    const HWND handle = window ? window->GetWindowHandle() : nullptr;
    // The handle is widened to 64 bits to match %llx in the format. A handle of 0x1A2B after the
    // word "start" gives "start lumetra:1a2b".
    const Cy_FmtArg args[] = {word, int64_t(reinterpret_cast<uintptr_t>(handle))};
    const std::string line = CyFormatTyped("%s lumetra:%llx", args);
    return Cy_XString(line.c_str(), int(line.size()));
}

}  // namespace

// --- messages ----------------------------------------------------------------------------

int Cy_PlatformGlobal::BuildErrorMessage(int32_t code, int32_t threadId, const char* file, int line,
                                         std::span<const Cy_FmtArg> args, Cy_XString& message, int& level) const
{
    // Suppression is tested before the lock and returns 0, which callers read as "no message":
    // they then skip the event, the trace and the host alike.
    if (ReportsSuppressed())
        return 0;
    // The lock covers the catalogue look-up only and is released on return. Callers run onerror
    // handlers afterwards, and a handler that raises another error comes back here; with this
    // non-recursive mutex still held, that would hang.
    std::lock_guard<std::mutex> lock(m_errorLock);
    // A negative thread id means the caller gave none, and selects the catalogue form without one.
    // The overloads that take no thread id pass -1.
    if (threadId < 0)
        return m_errorAgent.GetMsg(Cy_XString(), code, file, line, args, message, level);
    return m_errorAgent.GetMsg(Cy_XString(), code, threadId, file, line, args, message, level);
}

Cy_XString Cy_PlatformGlobal::GetErrorMsg(uint32_t code, const Cy_Object*, const char* file, int line,
                                          std::span<const Cy_FmtArg> args) const
{
    Cy_XString message;
    int level = 0;
    // An empty result stands for a suppressed report as well as for a code that the catalogue does
    // not know or filters out; the caller cannot tell these apart.
    return BuildErrorMessage(int32_t(code), -1, file, line, args, message, level) ? message : Cy_XString();
}

int32_t Cy_PlatformGlobal::GetHttpErrorCode(int32_t status)
{
    // Statuses with a message of their own. The entries for 499 and 599 carry the same values as
    // kRequestError and kServerError, the fallbacks below.
    static constexpr std::pair<int32_t, uint32_t> kCodes[] = {
        {301, 0x8001004A}, {302, 0x8001004B}, {305, 0x8001004D}, {307, 0x8001004E}, {400, 0x8001003B},
        {401, 0x80010042}, {402, 0x80010043}, {403, 0x80010044}, {404, 0x8001003C}, {405, 0x8001003D},
        {406, 0x80010045}, {407, 0x80010046}, {408, 0x80010047}, {499, 0x80010040}, {500, 0x8001003E},
        {503, 0x8001003F}, {599, 0x80010041},
    };
    for (const auto& [listed, code] : kCodes)
        if (listed == status)
            return int32_t(code);
    // An unlisted status falls into one of two groups split at 500: 418 gives kRequestError and
    // 502 gives kServerError. Zero and negative values also count as below 500.
    return status < 500 ? kRequestError : kServerError;
}

Cy_XString Cy_PlatformGlobal::GetHttpErrorMsg(int32_t status, const Cy_Object* object, const char* file, int line,
                                              std::span<const Cy_FmtArg> args) const
{
    const int32_t code = GetHttpErrorCode(status);
    // This branch must come before the lock below is taken, because GetErrorMsg reaches
    // BuildErrorMessage, which takes m_errorLock itself.
    if (object)
        return GetErrorMsg(uint32_t(code), object, file, line, args);
    if (ReportsSuppressed())
        return Cy_XString();
    Cy_XString message;
    int level = 0;
    std::lock_guard<std::mutex> lock(m_errorLock);
    // Without an object the text is looked up by code alone; file, line and args play no part in
    // it.
    return m_errorAgent.GetMsg(code, message, level) ? message : Cy_XString();
}

// --- system errors -----------------------------------------------------------------------

void Cy_PlatformGlobal::OnSystemError(int fire, int32_t code, const Cy_Object* source, const char* unit, int line,
                                      std::span<const Cy_FmtArg> args)
{
    OnSystemErrorv(fire, code, source, unit, line, args);
}

// The error object handed on is the global itself. The overload with a thread id instead reports
// the caller's object, or the application object when that is null.
void Cy_PlatformGlobal::OnSystemErrorv(int fire, int32_t code, const Cy_Object*, const char* file, int line,
                                       std::span<const Cy_FmtArg> args)
{
    Cy_XString message;
    int level = 0;
    if (BuildErrorMessage(code, -1, file, line, args, message, level))
        ReportSystemError(fire, code, this, message, level, args, file, line);
}

void Cy_PlatformGlobal::OnSystemError(int fire, int32_t code, int32_t threadId, const Cy_Object* object,
                                      const char* file, int line, std::span<const Cy_FmtArg> args)
{
    Cy_XString message;
    int level = 0;
    if (BuildErrorMessage(code, threadId, file, line, args, message, level))
        ReportSystemError(fire, code, object ? object : GetApplicationObject(), message, level, args, file, line);
}

void Cy_PlatformGlobal::ReportSystemError(int fire, int32_t code, const Cy_Object* errorObject,
                                          const Cy_XString& message, int level, std::span<const Cy_FmtArg> args,
                                          const char* file, int line)
{
    // A stack overflow is never handed to a script: the handler would
    // overflow the same stack.
    if (fire && code != kStackOverflow && CanFireOnError()) {
        // The event object is filled completely before it fires, since the handler runs inside
        // FireOnError and reads it there.
        Cy_ObjectPtrT<Cy_ErrorEventInfo> info = new Cy_ErrorEventInfo();
        if (info) {
            info->SetClassObjectBase(Cy_ErrorEventInfo::GetClassObject());
            info->SetErrorObject(const_cast<Cy_Object*>(errorObject));
            info->SetErrorCode(code);
            info->SetErrorMsg(message);
            FireOnError(info.Get());
        }
    }
    // The trace and the host are served whether or not the event fired, and after the handler has
    // returned. Anything the handler itself reports therefore appears in the log ahead of this
    // message.
    FireSystemMessage(1, level, m_hostReportFlag, message);
    const bool scripts = file && !Cy_FormBase::IsEngineSourceFile(file);
    NoteErrorForHost(code, message, args, scripts ? file : nullptr, scripts ? line : 0);
}

void Cy_PlatformGlobal::NoteErrorForHost(int32_t code, const Cy_XString& message, std::span<const Cy_FmtArg> args,
                                         const char* file, int line)
{
    // Suppression is asked again here because a script handler may have run since the message was
    // built.
    if (m_eventHandler && !ReportsSuppressed())
        m_eventHandler->ErrorReportedAbout(code, message, args, file, line);
}

// --- what the road reads of the application object ------------------------------------------

Cy_PlatformGlobal::Cy_AppReportSettings Cy_PlatformGlobal::GetAppReportSettings() const
{
    const Cy_ApplicationObject* application = m_application.Get();
    // An application that exists but is not yet created counts as absent, so its levels are not
    // read before then. FireSystemMessage and ReportScriptError both test exists before they rely
    // on the other fields.
    if (!application || !application->IsCreated())
        return {};
    Cy_AppReportSettings settings;
    settings.exists = 1;
    settings.errorLevel = application->GetErrorLevel();
    settings.logLevel = application->GetLogLevel();
    settings.traceMode = application->GetTraceMode();
    return settings;
}

int Cy_PlatformGlobal::CanFireOnError()
{
    return m_application && m_application->CanFireEvent(Cy_ApplicationObject::kOnError) ? 1 : 0;
}

void Cy_PlatformGlobal::FireOnError(Cy_ErrorEventInfo* info)
{
    // A handler may let the application go: hold it while the event runs.
    Cy_ObjectPtrT<Cy_ApplicationObject> application = m_application;
    // Both the application and its event may be missing, although callers ask CanFireOnError
    // first; in that case nothing is fired and no error is raised.
    Cy_EventObject* event = application ? application->GetEventObject(Cy_ApplicationObject::kOnError, 0) : nullptr;
    if (event && info)
        (void)event->FireEvent(application.Get(), info, 0);
}

// Shows the catalogue text in a box and does nothing else: no onerror, no trace line and no host
// record. A suppressed or filtered message shows no box.
void Cy_PlatformGlobal::OnSystemErrorMsgBox(int32_t code, const Cy_Object*, const char* file, int line,
                                            std::span<const Cy_FmtArg> args)
{
    Cy_XString message;
    int level = 0;
    if (BuildErrorMessage(code, -1, file, line, args, message, level))
        Cy_Window::MessageBoxW(nullptr, message.GetString(), "lumetra platform", MB_OK);
}

// --- network errors ----------------------------------------------------------------------

void Cy_PlatformGlobal::OnHttpError(int fire, int32_t code, int32_t status, const Cy_XString& requestUri,
                                    const Cy_XString& locationUri, const Cy_Object* object, const char* file,
                                    int line, std::span<const Cy_FmtArg> args)
{
    OnHttpErrorv(fire, code, status, requestUri, locationUri, object, file, line, args);
}

// Like OnSystemErrorv, this form names the global as the error object; the overload with a thread
// id passes the caller's object or the application.
void Cy_PlatformGlobal::OnHttpErrorv(int fire, int32_t code, int32_t status, const Cy_XString& requestUri,
                                     const Cy_XString& locationUri, const Cy_Object*, const char* file, int line,
                                     std::span<const Cy_FmtArg> args)
{
    Cy_XString message;
    int level = 0;
    if (BuildErrorMessage(code, -1, file, line, args, message, level))
        ReportHttpError(fire, code, status, requestUri, locationUri, this, message, level, args);
}

void Cy_PlatformGlobal::OnHttpError(int fire, int32_t code, int32_t threadId, int32_t status,
                                    const Cy_XString& requestUri, const Cy_XString& locationUri,
                                    const Cy_Object* object, const char* file, int line,
                                    std::span<const Cy_FmtArg> args)
{
    Cy_XString message;
    int level = 0;
    if (BuildErrorMessage(code, threadId, file, line, args, message, level))
        ReportHttpError(fire, code, status, requestUri, locationUri, object ? object : GetApplicationObject(),
                        message, level, args);
}

void Cy_PlatformGlobal::ReportHttpError(int fire, int32_t code, int32_t status, const Cy_XString& requestUri,
                                        const Cy_XString& locationUri, const Cy_Object* errorObject,
                                        const Cy_XString& message, int level, std::span<const Cy_FmtArg> args)
{
    // Workers report network failures: the event goes to the engine window,
    // whose thread is the UI thread, and fires there (MessageProc). From
    // the window's own thread that is a call; a worker posts it and goes
    // on, since the UI thread may itself be waiting for that worker. The
    // arguments hold the global and the error object until then.
    Cy_Window* window = fire ? GetEngineWindow() : nullptr;
    // Without an engine window there is no route to the UI thread, so the event is dropped even if
    // the caller asked for it. The trace and host steps below still run.
    if (window && CanFireOnError()) {
        const bool own = GetWindowThreadProcessId(window->GetWindowHandle(), nullptr) == GetCurrentThreadId();
        Cy_Variant local[7];
        // Inside this block args hides the span parameter of the same name; the NoteErrorForHost
        // call at the end gets the span again. Stack storage is enough for the synchronous call,
        // while a posted message outlives this function and needs the separately created array.
        Cy_Variant* args = own ? local : Cy_Canvas::CreatePostMessageArgs(7);
        if (args) {
            // Slot 0 holds the global itself. The six values after it are in the order in which
            // MessageProc reads them from its index 0: error object, code, message, status,
            // request address, location address. Change both places together.
            args[0].SetObject(this, 0);
            args[1].SetObject(errorObject, 0);
            args[2].Set(code);
            args[3].Set(message);
            args[4].Set(status);
            args[5].Set(requestUri);
            args[6].Set(locationUri);
            if (own) {
                Cy_Variant result;
                // Returns only after the handler has run, so the local array stays valid for the
                // whole call.
                window->SendWindowMessage(kErrorEventMessage, 7, args, &result);
            } else if (window->PostWindowMessage(kErrorEventMessage, 7, args, &Cy_Canvas::ClearPostMessageArgs) != 0) {
                // A non-zero result means the post failed, and the array is still ours to clear.
                // After a successful post it belongs to the message, which was given the same
                // function to clear it with; clearing it here too would release it twice.
                Cy_Canvas::ClearPostMessageArgs(7, args);
            }
        }
    }
    // On a worker the event is only queued at this point, so the trace line may be written before
    // the handler runs. On the window's own thread the handler has already finished.
    FireSystemMessage(1, level, m_hostReportFlag, message);
    NoteErrorForHost(code, message, args);
}

int32_t Cy_PlatformGlobal::MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (id != kErrorEventMessage)
        return Cy_Object::MessageProc(id, args, argc, result);
    // The conditions are checked anew because a posted message arrives later, when reports may
    // have been suppressed or the listener removed. Fewer than six values would make the reads
    // below run past the array.
    if (!args || argc < 6 || ReportsSuppressed() || !CanFireOnError())
        return 0;
    Cy_ObjectPtrT<Cy_ErrorEventInfo> info = new Cy_ErrorEventInfo();
    if (!info)
        return 0;
    info->SetClassObjectBase(Cy_ErrorEventInfo::GetClassObject());
    info->SetErrorObject(args[0].Deref().ToObject());
    info->SetErrorCode(args[1].Deref().ToInt32());
    info->SetErrorMsg(args[2].Deref().ToString());
    info->SetStatusCode(args[3].Deref().ToInt32());
    info->SetRequestUri(args[4].Deref().ToString());
    info->SetLocationUri(args[5].Deref().ToString());
    FireOnError(info.Get());
    return 0;
}

// --- script errors -----------------------------------------------------------------------

void Cy_PlatformGlobal::OnScriptErrorV(int code, const char* file, int line, const Cy_XString& name,
                                       const Cy_Variant& value, int report)
{
    // The script value is turned into format arguments for the message, while the value itself
    // travels on separately, since kThrownValue needs it unchanged.
    std::vector<Cy_FmtArg> args;
    CyAppendScriptFmtArg(args, value);
    ReportScriptError(code, file, line, name, args, value, report);
}

void Cy_PlatformGlobal::OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& name,
                                        const Cy_Variant& first, const Cy_Variant& second, int report)
{
    std::vector<Cy_FmtArg> args;
    CyAppendScriptFmtArg(args, first);
    CyAppendScriptFmtArg(args, second);
    // Both values fill the message, but only the first is passed as the thrown value.
    ReportScriptError(code, file, line, name, args, first, report);
}

void Cy_PlatformGlobal::OnScriptErrorVA(int code, const char* file, int line, const Cy_XString& name,
                                        const Cy_VariantArray& values, int report)
{
    std::vector<Cy_FmtArg> args;
    for (int k = 0; k < values.GetCount(); ++k)
        CyAppendScriptFmtArg(args, values.GetAt(k));
    // An empty array has no first element to pass, so the shared null variant takes its place.
    ReportScriptError(code, file, line, name, args,
                      values.GetCount() > 0 ? values.GetAt(0) : Cy_Variant::_CyNullVariant, report);
}

void Cy_PlatformGlobal::ReportScriptError(int code, const char* file, int line, const Cy_XString& name,
                                          std::span<const Cy_FmtArg> args, const Cy_Variant& thrown, int report)
{
    // Code 0 means no error: it clears the last managed error and reports nothing.
    if (code == 0) {
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return;
    }
    // A value thrown by the script is stored as it is, with no error object wrapped around it, no
    // message and no report, whatever the report argument says.
    if (code == kThrownValue) {
        CySetLastManagedError(code, thrown);
        return;
    }
    Cy_XString message;
    int level = 0;
    // When reports are suppressed the message stays empty, but the error object below is still
    // made and stored, so the script error itself is not lost. The lock ends with this block, as
    // OnSystemErrorv takes it again further down.
    if (!ReportsSuppressed()) {
        std::lock_guard<std::mutex> lock(m_errorLock);
        m_errorAgent.GetScriptMsg(Cy_XString(), code, file, line, args, message, level);
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    Cy_Variant error;
    // If no object can be made, error stays an empty variant and is stored with the code all the
    // same.
    if (Cy_JErrorObject* object = Cy_ScriptModule::CreateErrorObject(this, code, name, message)) {
        error.SetObjectValue(object, 0);
        // Gives back the reference that came with creation; the variant keeps its own, so the
        // object lives as long as the stored error does.
        object->Release();
    }
    CySetLastManagedError(code, error);

    if (report) {
        const Cy_AppReportSettings settings = GetAppReportSettings();
        // The event is requested only when an application exists and its error level is 1 or
        // lower. With level 2 the error still goes to the trace and the host, but onerror stays
        // silent.
        const int fire = settings.exists && settings.errorLevel <= 1 ? 1 : 0;
        // The text is built a second time, through GetMsg rather than GetScriptMsg, so a code that
        // the catalogue filters there is not reported although the error object above has been
        // stored.
        OnSystemErrorv(fire, code, GetApplicationObject(), file, line, args);
    }
}

// --- trace log and host ------------------------------------------------------------------

void Cy_PlatformGlobal::FireSystemError(int kind, int level, const Cy_XString& text)
{
    FireSystemMessage(kind, level, m_hostReportFlag, text);
}

void Cy_PlatformGlobal::FireSystemTrace(int type, int level, const Cy_XString& text)
{
    FireSystemMessage(type, level, m_hostReportFlag, text);
}

void Cy_PlatformGlobal::FireSystemMessage(int type, int level, int hostFlag, const Cy_XString& text)
{
    // FireSystemError and FireSystemTrace arrive here without building a message first, so
    // suppression has to be tested here as well.
    if (ReportsSuppressed())
        return;
    {
        // Held across the path test and the writing, so that two threads with a first message
        // cannot both make a log file, and the start line comes before any message.
        std::lock_guard<std::mutex> lock(m_traceLock);
        if (m_traceLogPath.IsEmpty()) {
            MakeTraceLogFile(GetDefinitionUrl(), GetEngineWindow(), m_traceLogPath);
            WriteTraceLog(m_traceLogPath, WindowLine("start", GetEngineWindow()));
        }
        const Cy_AppReportSettings settings = GetAppReportSettings();
        // Without a created application every message is written. With one, the level must not
        // exceed the log level and tracing must be on: at log level 3 with a non-zero trace mode,
        // level 2 is written and level 4 is not.
        if (!settings.exists || (level <= settings.logLevel && settings.traceMode != 0))
            WriteTraceLog(m_traceLogPath, type, level, text);
    }
    // The trace lock is already released here, so a slow host does not hold up other threads'
    // logging. The log level and trace mode do not apply to the host, which also gets messages the
    // log left out.
    if (m_hostWindowName.IsEmpty())
        return;
    std::lock_guard<std::mutex> lock(HostRecordLock());
    const std::u16string key = CyToU16String(m_key.GetString(), m_key.GetLength());
    // One text can become several records. The lock is kept until all are sent, so records of
    // another global cannot fall between them.
    const std::vector<plat::HostRecord> records = plat::MakeHostTextRecords(
        uint32_t(::getpid()), uint32_t(hostFlag), key, CyToU16String(text.GetString(), text.GetLength()), level);
    plat::SendHostRecords(m_hostWindowName.GetString(), records);
}

void Cy_PlatformGlobal::RequestOpenSource(Cy_Object* form)
{
    // The type test must precede the cast to Cy_FormBase below; a null form, another kind of
    // object or a missing host name ends the request silently.
    if (m_hostWindowName.IsEmpty() || !form || !form->IsInstanceOf("FormBase"))
        return;
    const Cy_XString& address = static_cast<Cy_FormBase*>(form)->GetUrl();
    const std::u16string url = CyToU16String(address.GetString(), address.GetLength());
    // The address has to fit into one record. A longer one is dropped whole, since a shortened
    // address would name a different source. The limit is counted in UTF-16 units, not in bytes.
    if (url.size() > plat::kHostRecordTextUnits)
        return;
    std::lock_guard<std::mutex> lock(HostRecordLock());
    const std::vector<plat::HostRecord> records{plat::MakeHostRecord(
        plat::kHostDataOpenSource, uint32_t(::getpid()), 0, CyToU16String(m_key.GetString(), m_key.GetLength()), url,
        uint32_t(url.size() + 1), 0)};
    plat::SendHostRecords(m_hostWindowName.GetString(), records);
}

void Cy_PlatformGlobal::WriteTraceStart()
{
    // FireSystemMessage writes its own start line rather than calling this method, because it
    // already holds this non-recursive lock. Unlike there, no log file is made here: the line goes
    // to the path as it stands.
    std::lock_guard<std::mutex> lock(m_traceLock);
    WriteTraceLog(m_traceLogPath, WindowLine("start", GetEngineWindow()));
}

void Cy_PlatformGlobal::WriteTraceEnd()
{
    std::lock_guard<std::mutex> lock(m_traceLock);
    WriteTraceLog(m_traceLogPath, WindowLine("end", GetEngineWindow()));
}
