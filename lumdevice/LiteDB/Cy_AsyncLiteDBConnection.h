// Cy_AsyncLiteDBConnection: the script class "LiteDBConnection", a local
// database file whose open, close and transaction operations run on the
// object's worker and report through onsuccess and onerror. The work is
// done by an inner Cy_SQLConnection, driven by property and method name;
// the statements of the file run on the same inner connection.
//
// Each object keeps its own progress (closed, open, in a transaction
// step), so one connection never silences another's events. rollback()
// always rolls back: a handler decides only whether an event follows.
//
// The data source is a script path: open resolves it as the file objects
// do (relative to the documents folder) and runs the local-file access
// check on the script thread before the worker opens anything. A refused
// path opens nothing and fires onerror with the open's catalogue code,
// 1206, its text and SQLite's "access permission denied" (code 3).
#pragma once

#include "lumdevice/LiteDB/Cy_AsyncLiteDBObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumsqlite/Cy_SQLConnection.h"

#include <atomic>
#include <cstdint>

class Cy_AsyncLiteDBConnection : public Cy_AsyncLiteDBObject {
public:
    // The class object carries the two open flags as read-only integers.
    class Cy_AsyncLiteDBConnectionClassObject : public Cy_ClassObjectBase {
        CY_DECLARE_TYPE()
        CY_DECLARE_MEMBER_MAPS()
    public:
        Cy_AsyncLiteDBConnectionClassObject();
        const char* GetTypeName() const override;
        Cy_ClassObjectBase* GetCloneObj() override;
        Cy_Object* CreateInstanceObject() const override;
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override;
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;

        int32_t get_openReadWrite(Cy_Variant& out) const;
        int32_t get_openReadWriteCreate(Cy_Variant& out) const;
    };
    static Cy_AsyncLiteDBConnectionClassObject* GetClassObject();
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int32_t { kMsgSuccess = 3980, kMsgError = 3981 };
    // Request kinds.
    enum : int32_t { kOpen = 1, kClose = 2, kBegin = 3, kCommit = 4, kRollback = 5, kIsConnected = 6, kRefusedOpen = 7 };
    // Progress of the connection.
    enum : int32_t { kClosed = -1, kClosing = 2, kBegun = 3, kCommitted = 5, kRolledBack = 6, kOpened = 7 };

    Cy_AsyncLiteDBConnection();
    ~Cy_AsyncLiteDBConnection() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // The inner connection (never null after construction but when memory
    // ran out).
    Cy_SQLConnection* GetInner() const { return m_inner.Get(); }
    int32_t GetProgress() const { return m_progress.load(); }

    // The openflag rule: 2 for a number 2 or a text reading as 2; a text
    // reading as 0 or as no number by its name in the flag table; else 6.
    static int32_t NormaliseOpenFlag(const Cy_Variant& value);

    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;

    // Names outside the member table go to the inner connection (its calls
    // only in design mode); in mobile mode the module object's own.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // Script natives.
    int32_t get_busytimeout(Cy_Variant& out) const;
    int32_t set_busytimeout(const Cy_Variant& value);
    int32_t get_datasource(Cy_Variant& out) const;
    int32_t set_datasource(const Cy_Variant& value);
    int32_t get_openflag(Cy_Variant& out) const;
    int32_t set_openflag(const Cy_Variant& value);
    int32_t get_preconnect(Cy_Variant& out) const;
    int32_t set_preconnect(const Cy_Variant& value);
    int32_t get_errorcode(Cy_Variant& out) const;
    int32_t get_errormsg(Cy_Variant& out) const;
    int32_t get_async(Cy_Variant& out) const;
    int32_t set_async(const Cy_Variant& value);

    int32_t method_begin(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_close(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_commit(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isConnected(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_open(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_rollback(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void RunRequest(Cy_AsyncRequest& request) override;

private:
    // The inner call of name with the script's arguments, on this thread.
    int32_t CallInner(const char* name, const Cy_Variant* args, int argc, Cy_Variant& result);
    // The file a script's data source leads to, when the access check lets
    // the script use it; empty when refused.
    Cy_XString CheckedFile(const Cy_Variant* args, int argc);
    // The steps of the worker.
    void RunOpen(Cy_AsyncRequest& request);
    void RunStep(Cy_AsyncRequest& request, const char* name, int32_t failCode, int32_t progress, int32_t reason);

    int32_t m_busyTimeout = 0;
    Cy_XString m_dataSource;
    int32_t m_openFlag = Cy_SQLConnection::kOpenReadWriteCreate;
    int32_t m_preconnect = 0;
    int32_t m_async = 1;
    Cy_ObjectPtrT<Cy_SQLConnection> m_inner;
    // Written by the worker, read by tests and the script thread.
    std::atomic<int32_t> m_progress{kClosed};
};
