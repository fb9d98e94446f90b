// The application's script methods for global variables, the
// application-level transaction, trays and widgets, the key state, the
// user notification, the single-instance guard and the device methods that
// have nothing to do on this platform.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_UserNotifyEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Each code is an unsigned hex value cast to int32_t, so all six are negative: 0x80010030 becomes
// -2147418064. The methods return kArgumentCount and kNoPlatformGlobal themselves. The other four
// go only to Report, and the script sees -1 as the result instead.
constexpr int32_t kArgumentCount = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kNoPlatformGlobal = static_cast<int32_t>(0x80010030u);
constexpr int32_t kWrongArguments = static_cast<int32_t>(0x81000006u);
constexpr int32_t kNoObject = static_cast<int32_t>(0x80010010u);
constexpr int32_t kIdInUse = static_cast<int32_t>(0x80010022u);
constexpr int32_t kWrongKind = static_cast<int32_t>(0x80010028u);

// "share" as the scope argument, in any case, and only as the third of
// exactly three arguments.
int IsShareScope(const Cy_Variant* args, int argc)
{
    // The count is tested first, so args[2] is read only when it exists.
    return argc == 3 && args[2].ToString().CompareNoCase("share") == 0 ? 1 : 0;
}

// Passes an error to the platform global, or drops it when there is none. It touches neither the
// result nor the return code, so the caller sets both. The span only views the caller's braced
// list, whose array lasts until the calling statement ends. File and line are those of this
// helper, so the code and the arguments have to tell the cases apart.
void Report(Cy_PlatformGlobal* global, const Cy_Object* source, int32_t code, std::initializer_list<Cy_FmtArg> args)
{
    if (global)
        global->OnSystemError(0, code, source, __FILE__, __LINE__, std::span<const Cy_FmtArg>(args.begin(), args.size()));
}

// The single-instance guard: a lock file named after the application, held
// for the life of the process, in the user's runtime folder.
int TakeInstanceLock(const std::string& name)
{
    // Returns 1 when this call took the lock, 0 when flock refused it, and -1 when the name could
    // not be hashed or the file not opened. Hashing turns a name of any length and any characters
    // into 64 hex digits, which always fit in one file name.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(name.data(), name.size(), digest, &length, EVP_sha256(), nullptr))
        return -1;
    static const char kHex[] = "0123456789abcdef";
    std::string file;
    // High half of the byte first: 0xa7 appends "a", then "7".
    for (unsigned int i = 0; i < length; ++i) {
        file += kHex[digest[i] >> 4];
        file += kHex[digest[i] & 15];
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An unset and an empty variable both fall back to /tmp. That folder is shared between users,
    // so the user id in the file name keeps their locks apart.
    const std::string folder = runtime && *runtime ? runtime : "/tmp";
    const std::string path = folder + "/lumetra-" + std::to_string(getuid()) + "-" + file + ".lock";
    // O_CLOEXEC matters for the lock's lifetime: a descriptor inherited by an executed program
    // would keep the flock alive after this process has ended. O_NOFOLLOW makes the open fail if
    // the last path component is a symbolic link.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    // LOCK_NB makes a held lock fail at once instead of blocking the caller. A flock belongs to
    // the open file description, so a second call for the same name in this process is refused
    // too.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return 0;
    }
    return 1;  // the descriptor stays open, and the lock held, until the process ends
}

}  // namespace

int32_t Cy_ApplicationObject::method_getKeyState(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kArgumentCount;
    int key = args[0].ToString().ToInt32();
    // Codes 1 and 2 are the left and right mouse buttons, and GetAsyncKeyState reports the
    // physical ones. With the buttons swapped, 3 - key turns 1 into 2 and 2 into 1; other codes
    // pass unchanged.
    if (GetSystemMetrics(SM_SWAPBUTTON) != 0 && (key == 1 || key == 2))
        key = 3 - key;
    // Bit 0x8000 says that the key is down now. The mask drops the low bit, which would otherwise
    // make a key already released count as pressed.
    result.SetBoolean((GetAsyncKeyState(key) & 0x8000) != 0 ? 1 : 0);
    return 0;
}

int32_t Cy_ApplicationObject::method_userNotify(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2)
        return kArgumentCount;
    // Having nobody to notify is no error, and the info object is then not created.
    if (!CanFireEvent(kOnUserNotify))
        return 0;
    // One info for the application's life, refilled for every firing.
    if (!m_userNotifyInfo)
        m_userNotifyInfo = new Cy_UserNotifyEventInfo();
    auto* info = static_cast<Cy_UserNotifyEventInfo*>(m_userNotifyInfo.Get());
    if (!info)
        return 0;
    // Both fields must be set before FireEvent, because the reused object still carries the id and
    // message of the previous firing.
    info->SetNotifyId(args[0].ToInt32());
    info->SetMessage(args[1].ToString());
    if (Cy_EventObject* event = GetEventObject(kOnUserNotify, 0))
        (void)event->FireEvent(this, info, 0);
    return 0;
}

namespace {

// What addTray and addWidget check before filing the object under its id:
// proceed, or stop with the method's return code (result already set).
struct TopLevelCheck {
    // Of use only when proceed is false. It is 0 in design mode and for a missing object as well,
    // so callers must test proceed and not the code.
    int32_t code;
    bool proceed;
};

// Runs the checks in a fixed order: global, design mode, arguments, object, free id, kind. The
// first two stops leave result alone; the later ones report the error and set result to -1. The
// kind test is a plain function pointer, so a lambda passed here cannot capture anything.
TopLevelCheck CheckTopLevel(Cy_ApplicationObject& application, Cy_PlatformGlobal* global,
                                   const Cy_Variant* args, int argc, Cy_Variant& result, const char* method,
                                   bool (*isKind)(Cy_Object*))
{
    if (!global)
        return {kNoPlatformGlobal, false};
    if (global->IsDesignMode())
        return {0, false};
    // The id is read only when there are exactly two arguments; any other count leaves it empty
    // and ends in the error below.
    const Cy_XString id = argc == 2 ? args[0].ToString() : Cy_XString();
    if (argc != 2 || id.IsEmpty()) {
        Report(global, &application, kWrongArguments, {Cy_FmtArg(application.GetName()), Cy_FmtArg(method)});
        result = Cy_Variant(int32_t(-1));
        return {-1, false};
    }
    // This is null when the second argument holds no object. Unlike the failures around it, that
    // case returns code 0, with only the result being -1.
    Cy_Object* object = args[1].Deref().ToObject();
    if (!object) {
        Report(global, &application, kNoObject, {Cy_FmtArg(id.GetString())});
        result = Cy_Variant(int32_t(-1));
        return {0, false};
    }
    Cy_Object::_InvokeFuncInfo info{};
    // Any answer but -1 means that the name is already in use. Testing it here, before the caller
    // files anything, keeps an existing object from being replaced under its id.
    if (application.GetObjectByName(id, nullptr, info, CY_OBJECT_RELATION(2)) != -1) {
        Report(global, &application, kIdInUse, {Cy_FmtArg(id.GetString())});
        result = Cy_Variant(int32_t(-1));
        return {-1, false};
    }
    // The object is known to be non-null by now, so the kind tests may dereference it unchecked.
    if (!isKind(object)) {
        const char* type = object->GetTypeName();
        Report(global, &application, kWrongKind,
               {Cy_FmtArg("application"), Cy_FmtArg(method), Cy_FmtArg(type ? type : ""), Cy_FmtArg(id.GetString())});
        result = Cy_Variant(int32_t(-1));
        return {-1, false};
    }
    return {0, true};
}

}  // namespace

int32_t Cy_ApplicationObject::method_addTray(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Trays are matched by their exact type name, so a type with another name is refused even if
    // it derives from Tray. The widget test below uses IsInstanceOf instead.
    const TopLevelCheck check = CheckTopLevel(*this, m_global, args, argc, result, "addTray", [](Cy_Object* object) {
        const char* type = object->GetTypeName();
        return type && std::string(type) == "Tray";
    });
    if (!check.proceed)
        return check.code;
    // A passed check guarantees two arguments, a non-empty id and a non-null object, so they are
    // read again here without tests.
    const Cy_XString id = args[0].ToString();
    Cy_Object* tray = args[1].Deref().ToObject();
    tray->SetParentObject(this);
    const int position = m_trays.SetAt(id.GetString(), tray);
    (void)AddAllList(id.GetString(), tray);
    result = Cy_Variant(int32_t(position));
    return 0;
}

int32_t Cy_ApplicationObject::method_addWidget(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const TopLevelCheck check = CheckTopLevel(*this, m_global, args, argc, result, "addWidget",
                                              [](Cy_Object* object) { return object->IsInstanceOf("Widget") != 0; });
    if (!check.proceed)
        return check.code;
    const Cy_XString id = args[0].ToString();
    Cy_Object* widget = args[1].Deref().ToObject();
    const int position = m_widgets.SetAt(id.GetString(), widget);
    // A negative position means the widget was not stored. It then stays out of the list of all
    // objects and keeps its parent, and the script receives the negative number.
    if (position >= 0) {
        (void)AddAllList(id.GetString(), widget);
        widget->SetParentObject(this);
    }
    result = Cy_Variant(int32_t(position));
    return 0;
}

int32_t Cy_ApplicationObject::method_addVariable(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Preset so that the early returns below, including the one for a missing variable context,
    // answer 0. Otherwise the result is 1 for added and -1 for a refused object or a taken name,
    // while the share scope passes on the context's own answer.
    result = Cy_Variant(int32_t(0));
    if (!m_global)
        return kNoPlatformGlobal;
    if (argc < 2)
        return kArgumentCount;
    Cy_GlobalVariableContext* context = m_global->GetGlobalVariableContext();
    if (!context)
        return 0;
    const Cy_XString name = args[0].ToString();
    const Cy_Variant& value = args[1].Deref();
    // Shared variables leave here, so neither the object test nor the check for a taken name
    // applies to them.
    if (IsShareScope(args, argc)) {
        result = Cy_Variant(context->AddAndNoUpdateVariable(name, value, 1));
        return 0;
    }
    bool taken = false;
    if (Cy_Object* object = value.ToObject()) {
        // Widgets and functions live elsewhere than among the globals.
        if (object->IsInstanceOf("Widget") || dynamic_cast<Cy_JFunctionObject*>(object)) {
            result = Cy_Variant(int32_t(-1));
            return 0;
        }
        Cy_Variant existing;
        // For an object the name is looked up through the application's GetVariable, where 0 means
        // found. A plain value is checked only against the context's variables.
        taken = GetVariable(name, existing, 0) == 0;
    } else {
        taken = context->FindVariable(name) != nullptr;
    }
    if (taken) {
        result = Cy_Variant(int32_t(-1));
        return 0;
    }
    // AddVariable answers a number that counts as success from 0 upwards, and the script gets only
    // a flag: 0 and 5 both become 1, -1 becomes 0.
    result = Cy_Variant(int32_t(context->AddVariable(name, value, 0) >= 0 ? 1 : 0));
    return 0;
}

int32_t Cy_ApplicationObject::method_setVariable(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(int32_t(0));
    // Setting needs the engine window as well as the global, whereas adding a variable needs only
    // the global.
    if (!m_global || !m_global->GetEngineWindow())
        return kNoPlatformGlobal;
    if (argc < 2)
        return kArgumentCount;
    if (Cy_GlobalVariableContext* context = m_global->GetGlobalVariableContext())
        result = Cy_Variant(context->SetVariable(args[0].ToString(), args[1].Deref(), IsShareScope(args, argc)));
    return 0;
}

int32_t Cy_ApplicationObject::method_isExistVariable(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kArgumentCount;
    const Cy_XString name = args[0].ToString();
    Cy_GlobalVariableContext* context = m_global ? m_global->GetGlobalVariableContext() : nullptr;
    // A name counts as existing if it is a variable, a dataset or an invisible object. Without a
    // global or a context the answer is false, not an error.
    const bool exists = context && (context->FindVariable(name) || context->FindDatasetObject(name) ||
                                    context->FindInvisibleObject(name));
    result.SetBoolean(exists ? 1 : 0);
    return 0;
}

int32_t Cy_ApplicationObject::method_removeVariable(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (!m_global)
        return kNoPlatformGlobal;
    if (argc < 1)
        return kArgumentCount;
    const Cy_XString name = args[0].ToString();
    Cy_GlobalVariableContext* context = m_global->GetGlobalVariableContext();
    // The order matters: the list of all objects is touched only after the context has really
    // deleted a variable. A name listed there for something else, such as a widget, therefore
    // survives when no variable was deleted. The method returns 0 either way.
    if (context && context->DeleteVariable(name) > 0 && m_all.Lookup(name.GetString()))
        (void)RemoveAllList(name.GetString());
    return 0;
}

int32_t Cy_ApplicationObject::method_lookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Without a name the result stays as it was and the call still succeeds. Otherwise
    // GetVariable's own code is the return value.
    if (argc < 1)
        return 0;
    return GetVariable(args[0].ToString(), result, 0);
}

int32_t Cy_ApplicationObject::method_transaction(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 6 || argc > 9)
        return kArgumentCount;
    if (!m_global)
        return kNoPlatformGlobal;
    // The first six arguments are required and the last three optional. With seven, only async
    // comes from the script, and dataType and compress stay 0.
    const int32_t async = argc > 6 ? args[6].ToBoolean() : 0;
    const int32_t dataType = argc > 7 ? args[7].ToInt32() : 0;
    const int32_t compress = argc > 8 ? args[8].ToBoolean() : 0;
    const int32_t answer =
        m_global->Transaction(nullptr, args[0].ToString(), args[1].ToString(), args[2].ToString(), args[3].ToString(),
                              args[4].ToString(), args[5].ToString(), async, dataType, compress);
    // An answer of 0 alone does not prove success, so the global's transaction error is checked
    // too and handed to the script as error information. A nonzero answer is returned as it is.
    if (answer == 0 && m_global->GetTransactionErrorCode() != 0)
        return CyReturnErrorInfo(result, m_global->GetTransactionErrorCode(),
                                 m_global->GetTransactionErrorMessage().GetString());
    return answer;
}

int32_t Cy_ApplicationObject::method_enableOnlyOne(const Cy_Variant*, int, Cy_Variant& result)
{
    if (!m_global)
        return kNoPlatformGlobal;
    // Once the mark is set, further calls answer false without doing anything.
    if (m_global->GetOnlyOne() == 1) {
        result.SetBoolean(0);
        return 0;
    }
    std::string name;
    // The key and the JADL are joined with their slashes and backslashes left out: "a/b" and "c\d"
    // give "abcd".
    for (const Cy_XString& part : {m_global->GetKey(), m_global->GetJADL()})
        for (const char* c = part.GetString(); c && *c; ++c)
            if (*c != '\\' && *c != '/')
                name += *c;
    if (name.empty()) {
        result.SetBoolean(0);
        return -1;
    }
    (void)TakeInstanceLock(name);
    m_global->SetOnlyOne(1);
    result.SetBoolean(1);
    return 0;
}

// Memory dumps belong to the heap tools here; the pool's brackets do nothing.
int32_t Cy_ApplicationObject::method_startMemDump(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_ApplicationObject::method_endMemDump(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

// No connection manager and no on-screen keyboard button on this platform.
int32_t Cy_ApplicationObject::method_connMgrConnect(const Cy_Variant*, int, Cy_Variant& result)
{
    // Answers true without connecting anything, so a script that waits for this call to succeed
    // goes on. The two status methods below still answer false.
    result.SetBoolean(1);
    return 0;
}

int32_t Cy_ApplicationObject::method_connMgrReleseConnect(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(0);
    return 0;
}

int32_t Cy_ApplicationObject::method_connMgrIsConnected(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(0);
    return 0;
}

int32_t Cy_ApplicationObject::method_connMgrGetConnectStatus(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(0);
    return 0;
}

int32_t Cy_ApplicationObject::method_findAccessibility(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

// The input panel: the desktop has none, so these answer what the system
// utilities' inert forms give.
int32_t Cy_ApplicationObject::method_isShowSip(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(Cy_SystemUtil::IsShowSip() ? 1 : 0);
    return 0;
}

int32_t Cy_ApplicationObject::method_showSip(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The type is optional and defaults to 0. The leading 1 asks to show the panel; hideSip passes
    // 0 there.
    const int type = argc > 0 && args ? args[0].ToInt32() : 0;
    result.SetBoolean(Cy_SystemUtil::ShowSip(1, type) ? 1 : 0);
    return 0;
}

int32_t Cy_ApplicationObject::method_hideSip(const Cy_Variant*, int, Cy_Variant& result)
{
    // The button is a window separate from the panel, so it is hidden on its own, and only if
    // there is one.
    if (HWND button = Cy_SystemUtil::GetSIPbuttonHandle())
        ShowWindow(button, SW_HIDE);
    result.SetBoolean(Cy_SystemUtil::ShowSip(0, 0) ? 1 : 0);
    return 0;
}

int32_t Cy_ApplicationObject::method_lookupSetter(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_ApplicationObject::method_lookupFunc(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

// The cache database of this application only: its own file is deleted and
// opened anew; another application's file is never touched.
int32_t Cy_ApplicationObject::method_deleteCacheDB(const Cy_Variant*, int, Cy_Variant&)
{
    if (!m_global)
        return kNoPlatformGlobal;
    (void)m_global->GetCacheManager().DeleteCacheDatabase();
    return 0;
}

int32_t Cy_ApplicationObject::method_getTrustPathList(const Cy_Variant*, int, Cy_Variant& result)
{
    if (!m_global)
        return 0;
    // The return code of the query is ignored. Paths that stay null simply give an empty array,
    // because the loop tests the pointer first.
    Cy_ObjectPtrT<Cy_XStrArrayObject> paths;
    (void)m_global->GetCacheManager().GetSBTrustPathList(Cy_PlatformGlobal::GetTrustUserId(), paths);
    Cy_VariantArray list;
    if (!list.Create())
        return -1;
    // The result is set only after every entry has been added, so a failure returns -1 and never
    // hands the script a partial list.
    for (int i = 0; paths && i < paths->GetCount(); ++i)
        if (list.Add(Cy_Variant(paths->GetAt(i))) < 0)
            return -1;
    result.Set(list);
    return 0;
}

int32_t Cy_ApplicationObject::method_getTrustDomainList(const Cy_Variant*, int, Cy_Variant& result)
{
    if (!m_global)
        return 0;
    Cy_ObjectPtrT<Cy_XStrArrayObject> domains;
    Cy_ObjectPtrT<Cy_IntArrayObject> ports;
    (void)m_global->GetCacheManager().GetSBTrustDomainList(Cy_PlatformGlobal::GetTrustUserId(), domains, ports);
    Cy_VariantArray list;
    if (!list.Create())
        return -1;
    // Domains and ports are parallel arrays matched by index, and the loop ends with the shorter
    // one: three domains and two ports give two entries. If either array is null, the list is
    // empty.
    for (int i = 0; domains && ports && i < domains->GetCount() && i < ports->GetCount(); ++i) {
        Cy_XString entry;
        // Domain "host" with port 8080 becomes "host:8080".
        entry.Format("%s:%d", domains->GetAt(i).GetString(), int(ports->GetAt(i)));
        if (list.Add(Cy_Variant(entry)) < 0)
            return -1;
    }
    result.Set(list);
    return 0;
}

int32_t Cy_ApplicationObject::method_clearTrustPathList(const Cy_Variant*, int, Cy_Variant&)
{
    // Removes only the entries kept under the current trust user id. A missing global counts as
    // nothing to clear, not as an error.
    if (m_global)
        (void)m_global->GetCacheManager().DeleteSBTrustPath(Cy_PlatformGlobal::GetTrustUserId());
    return 0;
}

int32_t Cy_ApplicationObject::method_clearTrustDomainList(const Cy_Variant*, int, Cy_Variant&)
{
    if (m_global)
        (void)m_global->GetCacheManager().DeleteSBTrustDomain(Cy_PlatformGlobal::GetTrustUserId());
    return 0;
}

// Chooses one window, in the order focused, modal, main frame, and then walks down from its frame
// through the active frames. The frame returned may still have no main form, and the result is
// null when no suitable window or frame is found.
Cy_FrameBase* Cy_ApplicationObject::FindActiveFrame() const
{
    if (!m_global)
        return nullptr;
    Cy_Window* window = nullptr;
    if (Cy_Canvas* focused = m_global->GetGlobalFocusedWindow())
        window = focused->GetRootWindow();
    if (!window)
        window = m_global->GetModalWindow();
    if (!window) {
        if (Cy_FrameBase* main = GetMainFrame())
            window = main->GetFrameWindow();
    }
    // A chosen window without a handle ends the search. There is no step back to a later
    // candidate, so a modal window in that state gives null even if the main frame has a window.
    if (!window || !window->GetWindowHandle())
        return nullptr;
    Cy_Canvas* canvas = window->GetAttachedCanvas();
    auto* frame = dynamic_cast<Cy_FrameBase*>(canvas ? canvas->GetComponent() : nullptr);
    // Goes down until a frame has a main form of its own. A frame without an active child, or one
    // that names itself as active, ends the walk; without the second test that frame would loop
    // forever.
    while (frame && !frame->GetMainForm()) {
        Cy_FrameBase* active = frame->GetActiveFrame();
        if (!active || active == frame)
            break;
        frame = active;
    }
    return frame;
}

int32_t Cy_ApplicationObject::method_getActiveFrame(const Cy_Variant*, int, Cy_Variant& result)
{
    // With no active frame the result is left untouched, and the call still returns 0.
    if (Cy_FrameBase* frame = FindActiveFrame())
        result.SetObject(frame, 0);
    return 0;
}

int32_t Cy_ApplicationObject::method_getActiveForm(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_FrameBase* frame = FindActiveFrame();
    // The two empty cases differ: no active frame leaves the result as it was, while a frame
    // without a main form sets it to null explicitly.
    if (!frame)
        return 0;
    if (Cy_FormBase* form = frame->GetMainForm())
        result.SetObject(form, 0);
    else
        result.SetNULL();
    return 0;
}
