// Cy_HttpObject: the script class "HttpObject", a non-visual object that
// moves files between a URL and the local disk: download receives a URL's
// answer into a virtual file, upload sends local files as multipart form
// data, onstatus reports a percentage and onload the end (error code and
// message).
//
// The transfers run on the application's file transfer service: the
// target of a download and every uploaded file pass the local-file access
// check (a file the user picked in a dialog excepted), the URL the
// application's one trust decision. The reports reach this object on the
// UI thread; for an asynchronous transfer they go on as messages 3857 and
// 3858, which the platform window answers by calling httpupprocess and
// httpload, which fire onstatus and onload. A synchronous transfer fires
// them before its method returns. After onload, onsuccess is raised with
// the same result for the components that carry their transfers on this
// object (the file download and upload); its code is negative on failure.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumwidgets/Common/Cy_UserVariables.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/Net/Cy_HttpObjLoadEventInfo.h"

#include <cstdint>
#include <vector>

class Cy_HttpTransferSink;
class Cy_PlatformGlobal;
struct Cy_TransferEnd;

class Cy_HttpObject : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_HttpObject, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The platform window's messages of an asynchronous transfer.
    static constexpr int32_t kStatusMessage = 3857;
    static constexpr int32_t kLoadMessage = 3858;

    Cy_HttpObject();
    ~Cy_HttpObject() override;

    // The platform global the transfers run in: the parent's, else the
    // run-base object's; found once.
    Cy_PlatformGlobal* GetPlatformGlobal();
    // The latest transfer's result, copied into each asynchronous onload.
    Cy_HttpObjLoadEventInfo& LoadResult() { return *m_loadResult; }

    // Object operations.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    int32_t OnCreated() override { return 0; }

    // (URL, virtual file, async): receives URL's answer into the file.
    int32_t method_download(const Cy_Variant* args, int argc, Cy_Variant& result);
    // (URL, mode, files, async): sends the files as one multipart upload;
    // mode 2 takes arrays of virtual files.
    int32_t method_upload(const Cy_Variant* args, int argc, Cy_Variant& result);
    // (): ends every transfer of this object; each ends through onload -1.
    int32_t method_cancelCommunication(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_ongo(const Cy_Variant* args, int argc, Cy_Variant& result);
    // (object, value): onstatus with the value limited to 0 ... 100.
    int32_t method_httpupprocess(const Cy_Variant* args, int argc, Cy_Variant& result);
    // (object, value): onload with a copy of the load result; answers -1.
    int32_t method_httpload(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_ObjectPtrT<Cy_EventObject> onload;
    Cy_ObjectPtrT<Cy_EventObject> onstatus;
    Cy_ObjectPtrT<Cy_EventObject> onprogress;
    Cy_ObjectPtrT<Cy_EventObject> onerror;
    Cy_ObjectPtrT<Cy_EventObject> onsuccess;

    // A transfer's reports, on the UI thread (Cy_HttpObjectTransfer.cpp).
    void OnTransferProgress(Cy_HttpTransferSink& sink, int64_t bytes, int64_t total);
    void OnTransferEnd(Cy_HttpTransferSink& sink, const Cy_TransferEnd& end);

private:
    // The object the message's first value names, when it is this kind.
    static Cy_HttpObject* TargetOf(const Cy_Variant* args, int argc);
    // onload, then onsuccess, each with a copy of the load result.
    void FireLoadEvents();
    void DeliverStatus(const Cy_HttpTransferSink& sink, int32_t status);
    void DeliverLoad(const Cy_HttpTransferSink& sink);
    // Posts code with this object and value to the platform window.
    void PostTransferMessage(int32_t code, int32_t value);
    // The transfers under way; each loses this object when it goes.
    void DetachTransfers();
    std::vector<Cy_ObjectPtrT<Cy_HttpTransferSink>> m_transfers;

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_UserVariables m_variables;
    bool m_async = true;
    Cy_Object* m_runBase = nullptr;
    Cy_Object* m_parent = nullptr;
    Cy_PlatformGlobalRef m_platformGlobal;
    Cy_ObjectPtrT<Cy_HttpObjLoadEventInfo> m_loadResult;
    Cy_XString m_name;
    int32_t m_timeout = 30;
    int32_t m_retry = 3;
};
