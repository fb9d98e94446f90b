// Cy_AsyncLiteDBConnection: the connection's rows and class object, its
// script methods (checks on the script thread) and its worker steps.
#include "lumdevice/LiteDB/Cy_AsyncLiteDBConnection.h"

#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace {

using C = Cy_AsyncLiteDBConnection;
using Class = Cy_AsyncLiteDBConnection::Cy_AsyncLiteDBConnectionClassObject;

// SQLite's code and text for a file the script may not use.
constexpr int32_t kAccessDeniedCode = 3;
// Used by the design-mode branch of method_open and by the refused request on the worker, so both
// record the same text on the inner connection.
constexpr const char* kAccessDeniedText = "access permission denied";

// This table also steers lookup by name: GetProperty and SetProperty keep a name found here and
// pass others to the inner connection. Removing a row therefore redirects the name instead of
// making it unknown.
constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_busytimeout, &C::set_busytimeout>("busytimeout", CY_DEVICE_TYPE_INT,
                                                           "AsyncLiteDBConnection BusyTimeout Property"),
    CyDeviceProp<&C::get_datasource, &C::set_datasource>("datasource", CY_DEVICE_TYPE_TEXT,
                                                         "AsyncLiteDBConnection DataSource Property"),
    CyDeviceProp<&C::get_openflag, &C::set_openflag>("openflag", CY_DEVICE_TYPE_TEXT,
                                                     "AsyncLiteDBConnection OpenFlag Property", "openReadWriteCreate",
                                                     &g_DeviceLiteDBOpenFlags, CY_DEVICE_ROW_KEYWORD),
    CyDeviceProp<&C::get_preconnect, &C::set_preconnect>("preconnect", CY_DEVICE_TYPE_BOOL,
                                                         "AsyncLiteDBConnection PreConnect Property"),
    CyDeviceProp<&C::get_errorcode>("errorcode", CY_DEVICE_TYPE_INT, "AsyncLiteDBConnection errorcode Property", "",
                                    nullptr, CY_PROPFLAG_READONLY),
    CyDeviceProp<&C::get_errormsg>("errormsg", CY_DEVICE_TYPE_TEXT, "AsyncLiteDBConnection errormsg Property", "",
                                   nullptr, CY_PROPFLAG_READONLY),
    CyDeviceProp<&C::get_async, &C::set_async>("async", CY_DEVICE_TYPE_BOOL, "Async Property", "true"),
    CyDeviceEvent<C::kOnSuccess, "onsuccess">("onsuccess(obj:Object, e:lumetra.LiteDBEventInfo)"),
    CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.LiteDBErrorEventInfo)"),
};

// CallMethod consults this table too. A name without a row reaches the inner connection in design
// mode only; otherwise the call returns 0 and does nothing.
constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_begin>("begin", 0, "begin()"),
    CyDeviceMethod<&C::method_close>("close", 0, "close()"),
    CyDeviceMethod<&C::method_commit>("commit", 0, "commit()"),
    CyDeviceMethod<&C::method_isConnected>("isConnected", 0, "isConnected()"),
    CyDeviceMethod<&C::method_open>("open", 2, "open([strDataSourcce[, constOpenFlag]])"),
    CyDeviceMethod<&C::method_rollback>("rollback", 0, "rollback()"),
};

constexpr _MAP_OBJPROP_INFO kClassProperties[] = {
    CyPropRow<&Class::get_openReadWrite>("openReadWrite", -1),
    CyPropRow<&Class::get_openReadWriteCreate>("openReadWriteCreate", -1),
};

}  // namespace

// --- the class object ---------------------------------------------------------------

Class::Cy_AsyncLiteDBConnectionClassObject() : Cy_ClassObjectBase("Cy_AsyncLiteDBConnection")
{
    m_classFlags = 0;
}

CY_IMPLEMENT_TYPE(Class, Cy_ClassObjectBase, "Cy_AsyncLiteDBConnectionClassObject")
CY_IMPLEMENT_MEMBER_MAPS(Class, Cy_ClassObjectBase, kClassProperties, std::span<const _MAP_OBJMETHOD_INFO>())

const char* Class::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Class::GetCloneObj()
{
    Class* clone = new Class;
    if (clone)
        clone->FromObject(this);
    return clone;
}

Cy_Object* Class::CreateInstanceObject() const
{
    // The instance is bound to the class object that made it, which may be a clone and not the
    // singleton.
    C* instance = new C;
    if (instance)
        instance->SetClassObjectBase(this);
    return instance;
}

const Cy_ObjectMapPtr& Class::GetInstanceObjPropertyMap() const
{
    // These are the rows of the connections this class creates. The class object's own rows, the
    // two open flags, are in kClassProperties.
    return C::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Class::GetInstanceObjMethodMap() const
{
    return C::GetMethodMapList();
}

int32_t Class::get_openReadWrite(Cy_Variant& out) const
{
    out.Set(Cy_SQLConnection::kOpenReadWrite);
    return 0;
}

int32_t Class::get_openReadWriteCreate(Cy_Variant& out) const
{
    out.Set(Cy_SQLConnection::kOpenReadWriteCreate);
    return 0;
}

CY_IMPLEMENT_CLASS_OBJECT_SINGLETON(Cy_AsyncLiteDBConnection)
CY_IMPLEMENT_TYPE_WITH(Cy_AsyncLiteDBConnection, Cy_AsyncLiteDBObject,
                       Cy_ClassObjectBase::NameOf(Cy_AsyncLiteDBConnection::GetClassObject(),
                                                  "Cy_AsyncLiteDBConnection"))
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBConnection, Cy_AsyncLiteDBObject, kProperties, kMethods)

// --- life ----------------------------------------------------------------------------

Cy_AsyncLiteDBConnection::Cy_AsyncLiteDBConnection()
    : Cy_AsyncLiteDBObject(kMsgSuccess, kMsgError), m_inner(new Cy_SQLConnection)
{
}

Cy_AsyncLiteDBConnection::~Cy_AsyncLiteDBConnection() = default;

int32_t Cy_AsyncLiteDBConnection::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // The base is set up first. The inner connection then gets the same parent as this object, and
    // progress starts at closed.
    const int32_t code = Cy_AsyncLiteDBObject::OnCreate(parent, node, args, argc);
    if (m_inner)
        m_inner->SetParentObject(parent);
    m_progress = kClosed;
    return code;
}

int32_t Cy_AsyncLiteDBConnection::OnCreated()
{
    // Runs after the properties are set, since it depends on m_preconnect and m_dataSource.
    // Opening with no arguments makes CheckedFile fall back to m_dataSource, so the access check
    // applies here as well. The result is dropped; outside design mode the outcome arrives as an
    // event.
    if (m_preconnect && !m_dataSource.IsEmpty()) {
        Cy_Variant result;
        (void)method_open(nullptr, 0, result);
    }
    return Cy_AsyncLiteDBObject::OnCreated();
}

// --- by name -------------------------------------------------------------------------

int32_t Cy_AsyncLiteDBConnection::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    // The base answers for names in the table, and for every name in mobile mode or when there is
    // no inner connection.
    if (IsMobile() || FindObjPropInfo(name.GetString()) || !m_inner)
        return Cy_AsyncLiteDBObject::GetProperty(name, out);
    return m_inner->GetProperty(name, out);
}

int32_t Cy_AsyncLiteDBConnection::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    if (IsMobile() || FindObjPropInfo(name.GetString()) || !m_inner)
        return Cy_AsyncLiteDBObject::SetProperty(name, value);
    return m_inner->SetProperty(name, value);
}

int32_t Cy_AsyncLiteDBConnection::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc,
                                             Cy_Variant& result)
{
    if (IsMobile() || FindObjMethodInfo(name.GetString()) || !m_inner)
        return Cy_AsyncLiteDBObject::CallMethod(name, args, argc, result);
    // Outside design mode an unlisted method is not run on the script thread: the call returns 0
    // and leaves result untouched.
    return IsDesignMode() ? m_inner->CallMethod(name, args, argc, result) : 0;
}

// --- properties ----------------------------------------------------------------------

int32_t Cy_AsyncLiteDBConnection::NormaliseOpenFlag(const Cy_Variant& given)
{
    // Every path ends in one of the two flags, so no other number gets through.
    const Cy_Variant& value = given.Deref();
    if (value.GetTag() == CY_VT_STRING) {
        const Cy_XString text = value.ToString();
        // A null text is read as an empty one, which strtol cannot advance over, so it goes to the
        // table lookup below.
        const char* bytes = text.GetString() ? text.GetString() : "";
        char* end = nullptr;
        const long number = std::strtol(bytes, &end, 10);
        // No digits, or a zero, means the text is looked up as a flag name, with
        // kOpenReadWriteCreate for unknown names. "openReadWrite" stops strtol at its first
        // character and so takes this path.
        if (end == bytes || number == 0)
            return g_DeviceLiteDBOpenFlags.ConvToValue(bytes, Cy_SQLConnection::kOpenReadWriteCreate) ==
                           Cy_SQLConnection::kOpenReadWrite
                       ? Cy_SQLConnection::kOpenReadWrite
                       : Cy_SQLConnection::kOpenReadWriteCreate;
        // strtol ignores what follows the digits, so "2" and "2x" both give kOpenReadWrite, while
        // "5" gives kOpenReadWriteCreate.
        return number == Cy_SQLConnection::kOpenReadWrite ? Cy_SQLConnection::kOpenReadWrite
                                                          : Cy_SQLConnection::kOpenReadWriteCreate;
    }
    return value.ToInt32() == Cy_SQLConnection::kOpenReadWrite ? Cy_SQLConnection::kOpenReadWrite
                                                               : Cy_SQLConnection::kOpenReadWriteCreate;
}

int32_t Cy_AsyncLiteDBConnection::get_busytimeout(Cy_Variant& out) const
{
    // The own copy goes into out first, so it remains the answer when there is no inner connection
    // or the inner one writes nothing.
    out.Set(m_busyTimeout);
    if (m_inner)
        (void)m_inner->GetProperty(Cy_XString("busytimeout"), out);
    return 0;
}

int32_t Cy_AsyncLiteDBConnection::set_busytimeout(const Cy_Variant& value)
{
    // The value is kept here and also handed on. The inner connection's return code is dropped, so
    // the script sees success either way.
    m_busyTimeout = value.Deref().ToInt32();
    if (m_inner)
        (void)m_inner->SetProperty(Cy_XString("busytimeout"), value);
    return 0;
}

int32_t Cy_AsyncLiteDBConnection::get_datasource(Cy_Variant& out) const
{
    // The value is read from the inner connection, not from m_dataSource. Without an inner
    // connection out is left as it came and the call still succeeds.
    return m_inner ? m_inner->GetProperty(Cy_XString("datasource"), out) : 0;
}

int32_t Cy_AsyncLiteDBConnection::set_datasource(const Cy_Variant& value)
{
    // Both copies are needed: OnCreated and CheckedFile read this one, while get_datasource reads
    // the inner connection's.
    m_dataSource = value.Deref().ToString();
    if (m_inner)
        (void)m_inner->SetProperty(Cy_XString("datasource"), value);
    return 0;
}

int32_t Cy_AsyncLiteDBConnection::get_openflag(Cy_Variant& out) const
{
    return m_inner ? m_inner->GetProperty(Cy_XString("openflag"), out) : 0;
}

int32_t Cy_AsyncLiteDBConnection::set_openflag(const Cy_Variant& value)
{
    // Only the own copy is normalised. The inner connection gets the value as the script gave it,
    // and get_openflag reads that one back.
    m_openFlag = NormaliseOpenFlag(value);
    if (m_inner)
        (void)m_inner->SetProperty(Cy_XString("openflag"), value);
    return 0;
}

int32_t Cy_AsyncLiteDBConnection::get_preconnect(Cy_Variant& out) const
{
    return m_inner ? m_inner->GetProperty(Cy_XString("preconnect"), out) : 0;
}

int32_t Cy_AsyncLiteDBConnection::set_preconnect(const Cy_Variant& value)
{
    // OnCreated tests this copy; get_preconnect returns the inner connection's.
    m_preconnect = value.Deref().ToBoolean() ? 1 : 0;
    if (m_inner)
        (void)m_inner->SetProperty(Cy_XString("preconnect"), value);
    return 0;
}

int32_t Cy_AsyncLiteDBConnection::get_errorcode(Cy_Variant& out) const
{
    // The inner connection holds the last error. A refused path is recorded there with SetError,
    // so it shows up here like an error of the database itself.
    return m_inner ? m_inner->GetProperty(Cy_XString("errorcode"), out) : 0;
}

int32_t Cy_AsyncLiteDBConnection::get_errormsg(Cy_Variant& out) const
{
    return m_inner ? m_inner->GetProperty(Cy_XString("errormsg"), out) : 0;
}

int32_t Cy_AsyncLiteDBConnection::get_async(Cy_Variant& out) const
{
    out.SetBoolean(m_async);
    return 0;
}

int32_t Cy_AsyncLiteDBConnection::set_async(const Cy_Variant& value)
{
    m_async = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

// --- methods -------------------------------------------------------------------------

int32_t Cy_AsyncLiteDBConnection::CallInner(const char* name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The -1 for a missing inner connection matters: the worker steps treat any negative code as
    // failure and then report an error with database code 0 and no text.
    return m_inner ? m_inner->CallMethod(Cy_XString(name), args, argc, result) : -1;
}

Cy_XString Cy_AsyncLiteDBConnection::CheckedFile(const Cy_Variant* args, int argc)
{
    // An argument wins over the stored data source even when it is an empty text; m_dataSource
    // serves only a call without arguments.
    Cy_XString given = argc >= 1 && args ? args[0].Deref().ToString() : m_dataSource;
    const char* text = given.GetString() ? given.GetString() : "";
    if (std::strncmp(text, "file://", 7) == 0)
        given = given.Mid(7, -1);
    // The text is tested as the script gave it, and again below once aliases and folders are
    // resolved, because the resolved path can differ from this one.
    if (!cy_local_file::IsPlainPath(given))
        return Cy_XString();
    // Aliases ("%DOCUMENTS%\\app.db") as the file objects expand them; a
    // relative path then lies in the documents folder.
    const char* first = std::strchr(given.GetString(), '%');
    // An alias needs two percent signs. "%DOCUMENTS%/app.db" is expanded, while "100%.db" has a
    // single one and is left alone.
    if (first && std::strchr(first + 1, '%'))
        given = Cy_SystemUtil::ConvertRealPath(given, Cy_XString());
    const Cy_XString path = Cy_VirtualFile::MakeFileName(given);
    // The check must see the final path, after every rewriting step. An empty return is the one
    // sign of refusal that method_open looks for.
    if (!cy_local_file::IsPlainPath(path) ||
        !cy_local_file::CheckAccess(GetPlatformGlobal(), path, cy_local_file::Use::kFile))
        return Cy_XString();
    // SQLite takes the system's form of the path the check decided on.
    const std::string file = cy_local_file::ResolvedSystemPath(path);
    return Cy_XString(file.c_str(), int(file.size()));
}

int32_t Cy_AsyncLiteDBConnection::method_open(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (IsMobile())
        return 0;
    // The check comes before the split by mode, so the design-mode call and the worker request
    // both depend on it.
    const Cy_XString file = CheckedFile(args, argc);
    if (IsDesignMode()) {
        // In design mode a refusal is answered directly: false in result and the error on the
        // inner connection, with no event. The 0 returned means the script call itself went
        // through.
        if (file.IsEmpty()) {
            if (m_inner)
                m_inner->SetError(kAccessDeniedCode, Cy_XString(kAccessDeniedText));
            result.SetBoolean(0);
            return 0;
        }
        // The path must be set before the call, because args still hold the script's own text and
        // not the checked file.
        if (m_inner)
            m_inner->SetOpenPath(file);
        return CallInner("open", args, argc, result);
    }
    // A refusal is a request of its own, so its error is recorded and reported by RunRequest like
    // the other outcomes of open.
    if (file.IsEmpty()) {
        (void)StartRequest(kRefusedOpen, nullptr, 0, result);
        return 0;
    }
    // The checked file rides behind the script's arguments, which reach the
    // inner connection as they are.
    std::vector<Cy_Variant> handed;
    // One place more than the script's arguments: open("a.db", "2") hands over three values,
    // open() just one. A negative argc counts as zero.
    handed.reserve(size_t(argc > 0 ? argc : 0) + 1);
    // OnCreated passes a null args, so the pointer is tested along with the count.
    for (int i = 0; args && i < argc; ++i)
        handed.emplace_back(args[i]);
    // The file must stay last, since RunOpen takes it from the back and removes it.
    handed.emplace_back(file);
    (void)StartRequest(kOpen, handed.data(), int(handed.size()), result);
    return 0;
}

int32_t Cy_AsyncLiteDBConnection::method_begin(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Surplus arguments are rejected before anything is started, so such a call causes no event.
    if (argc > 0)
        return CY_DEVICE_TOO_MANY_ARGS;
    (void)StartRequest(kBegin, args, argc, result);
    return 0;
}

int32_t Cy_AsyncLiteDBConnection::method_commit(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc > 0)
        return CY_DEVICE_TOO_MANY_ARGS;
    (void)StartRequest(kCommit, args, argc, result);
    return 0;
}

int32_t Cy_AsyncLiteDBConnection::method_close(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc > 0)
        return CY_DEVICE_TOO_MANY_ARGS;
    if (IsMobile())
        return 0;
    // Design mode closes at once and answers in result. Otherwise the outcome comes later, through
    // an event sent by RunRequest.
    if (IsDesignMode())
        return CallInner("close", args, argc, result);
    (void)StartRequest(kClose, args, argc, result);
    return 0;
}

int32_t Cy_AsyncLiteDBConnection::method_isConnected(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc > 0)
        return CY_DEVICE_TOO_MANY_ARGS;
    if (IsMobile())
        return 0;
    // In design mode the answer is in result. Otherwise a true answer arrives through onsuccess
    // with reason 4 and a false one through onerror with status 1205.
    if (IsDesignMode())
        return CallInner("isConnected", args, argc, result);
    (void)StartRequest(kIsConnected, args, argc, result);
    return 0;
}

// Whether a handler listens decides only whether an event follows: the
// transaction is rolled back either way.
int32_t Cy_AsyncLiteDBConnection::method_rollback(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc > 0)
        return CY_DEVICE_TOO_MANY_ARGS;
    // In mobile mode, or when GetActive gives zero, no request is started and the call still
    // returns 0.
    if (IsMobile() || !GetActive())
        return 0;
    (void)StartRequest(kRollback, args, argc, result);
    return 0;
}

// --- the worker ----------------------------------------------------------------------

void Cy_AsyncLiteDBConnection::RunRequest(Cy_AsyncRequest& request)
{
    // Each kind ends in at most one completion. Closing a connection that was never opened and an
    // unknown kind end in none.
    switch (request.kind) {
    case kOpen:
        RunOpen(request);
        break;
    case kRefusedOpen:
        // The error is recorded before it is reported, so a handler that reads errorcode or
        // errormsg during the event finds the refusal there.
        if (m_inner)
            m_inner->SetError(kAccessDeniedCode, Cy_XString(kAccessDeniedText));
        ReportError(request, 1206, kAccessDeniedCode, Cy_XString(kAccessDeniedText));
        break;
    case kClose: {
        // The inner close runs whatever the progress says, so a failing close is reported even on
        // a connection that was never opened.
        const int32_t code = CallInner("close", request.Args(), request.Count(), request.result);
        if (code < 0) {
            int32_t dbCode = 0;
            Cy_XString dbText;
            if (m_inner)
                m_inner->GetError(dbCode, dbText);
            ReportError(request, 1203, dbCode, dbText);
            break;
        }
        // Closing what was never opened says nothing.
        if (m_progress == kClosed)
            break;
        // Progress is kClosing only while the success is reported. An open connection goes from 7
        // to 2 and then to -1.
        m_progress = kClosing;
        const Cy_Variant done(true);
        ReportSuccess(request, 2, &done);
        m_progress = kClosed;
        break;
    }
    case kBegin:
        // The values after the name are the catalogue code for a failure, the progress held during
        // the report and the reason of the success event. A failed begin reports 1202, a
        // successful one reason 1.
        RunStep(request, "begin", 1202, kBegun, 1);
        break;
    case kCommit:
        RunStep(request, "commit", 1204, kCommitted, 3);
        break;
    case kRollback:
        RunStep(request, "rollback", 1207, kRolledBack, 6);
        break;
    case kIsConnected: {
        // There are three outcomes: a failed call gives an error with the catalogue's text, true
        // gives a success carrying the answer, and false gives a bare status. Not being connected
        // thus reaches onerror although the call itself worked.
        const int32_t code = CallInner("isConnected", request.Args(), request.Count(), request.result);
        int32_t dbCode = 0;
        Cy_XString dbText;
        if (code < 0) {
            if (m_inner)
                m_inner->GetError(dbCode, dbText);
            ReportError(request, 1205, dbCode, dbText);
        } else if (request.result.Deref().ToBoolean()) {
            ReportSuccess(request, 4, &request.result);
        } else {
            ReportStatus(request, 1205);
        }
        break;
    }
    default:
        break;
    }
}

void Cy_AsyncLiteDBConnection::RunOpen(Cy_AsyncRequest& request)
{
    // The last argument is the checked file, not the script's.
    const Cy_XString file = request.args.back().ToString();
    // Removed once the copy is taken, so that Args() and Count() describe the script's own
    // arguments again. For open("a.db") the count goes from 2 back to 1.
    request.args.pop_back();
    // Starting at -1 makes a missing inner connection take the failure path below.
    int32_t code = -1;
    if (m_inner) {
        // The path and the open that uses it must stay together. Without the lock another thread
        // holding this mutex in its turn could set a different path between the two calls. The
        // mutex is recursive, so the same thread may lock it again inside the open.
        std::lock_guard<std::recursive_mutex> hold(m_inner->Mutex());
        m_inner->SetOpenPath(file);
        code = CallInner("open", request.Args(), request.Count(), request.result);
    }
    int32_t dbCode = 0;
    Cy_XString dbText;
    // The error is read whatever the code, because an open that returns false without failing
    // reports it too.
    if (m_inner)
        m_inner->GetError(dbCode, dbText);
    if (code < 0) {
        ReportError(request, 1206, dbCode, dbText);
        return;
    }
    // Set before the report, so that whoever reads the progress on account of the event already
    // sees kOpened.
    m_progress = kOpened;
    if (request.result.Deref().ToBoolean()) {
        const Cy_Variant done(true);
        ReportSuccess(request, 5, &done);
    } else {
        // The call did not fail but answered false. The event carries status 1206 and the
        // database's error, without the catalogue's text.
        ReportStatus(request, 1206, dbCode, dbText);
    }
    m_progress = kOpened;
}

void Cy_AsyncLiteDBConnection::RunStep(Cy_AsyncRequest& request, const char* name, int32_t failCode,
                                       int32_t progress, int32_t reason)
{
    // Only the return code decides between success and failure here. The content of request.result
    // is not looked at, and the event's value is true.
    const int32_t code = CallInner(name, request.Args(), request.Count(), request.result);
    if (code < 0) {
        int32_t dbCode = 0;
        Cy_XString dbText;
        if (m_inner)
            m_inner->GetError(dbCode, dbText);
        ReportError(request, failCode, dbCode, dbText);
        // A failed step leaves the progress as it was.
        return;
    }
    m_progress = progress;
    const Cy_Variant done(true);
    ReportSuccess(request, reason, &done);
    // The step's own progress lasts only as long as the report. A commit on an open connection
    // goes from 7 to 5 and back to 7.
    m_progress = kOpened;
}
