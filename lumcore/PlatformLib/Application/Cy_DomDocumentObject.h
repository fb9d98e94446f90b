// The script DOM as applications see it: Cy_DomDocumentObject is a DOM
// document that knows its address, can fetch itself from there and tells
// its "onload" handlers how the parse went (Cy_DomLoadEventInfo);
// Cy_DomParserObject is the DOM parser whose documents are such documents.
//
// A document load, from `load` or from the preload at creation:
//   1. LoadFromUrl resolves the url against the owner form's URL (else the
//      definition URL), asks the platform global whether that address may
//      be reached, and hands the load to the load manager with a document
//      resource item that holds the document for as long as the load runs.
//   2. The item gives the received bytes to ReceiveXmlBuffer on whichever
//      thread ended the load. The parse and "onload" always run on the UI
//      thread: the bytes are sent to the platform window, which runs them
//      at once when the load ended on the UI thread itself (the
//      synchronous and local roads) and otherwise blocks the loading
//      thread until the UI thread has handled them. Without a window only
//      a delivery on the thread that asked for the load is parsed; one that
//      ended on a loading thread is dropped.
//   3. FromXmlBuffer parses and fires "onload" with 0 "SUCCESS" when the
//      document now holds a tree, else -1 "FAILED".
#pragma once

#include "lumbase/dom/Cy_DomDocument.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

struct _xmlDoc;
class Cy_DomNode;
class Cy_PlatformGlobal;

// The argument of a document's "onload": the outcome of one parse.
class Cy_DomLoadEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DomLoadEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_DomLoadEventInfo(int32_t code = 0, const Cy_XString& message = Cy_XString());
    ~Cy_DomLoadEventInfo() override;

    const char* GetTypeName() const override;

    int32_t GetCode() const { return m_code; }
    const Cy_XString& GetMessage() const { return m_message; }

    int32_t set_code(const Cy_Variant& value);
    int32_t set_message(const Cy_Variant& value);

private:
    int32_t m_code = 0;
    Cy_XString m_message;
};

class Cy_DomDocumentObject : public Cy_DomDocument {
    CY_DECLARE_CLASS_OBJECT(Cy_DomDocumentObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // An empty document that preloads.
    Cy_DomDocumentObject();
    // Over a parsed tree (taken over); made by the parser.
    explicit Cy_DomDocumentObject(_xmlDoc* doc);
    ~Cy_DomDocumentObject() override;

    const char* GetTypeName() const override;
    void SetParentObject(const Cy_Object* parent) override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    const Cy_XString& GetUrl() const { return m_url; }
    void SetUrl(const Cy_XString& url);
    int32_t GetPreload() const { return m_preload; }
    void SetPreload(int32_t preload) { m_preload = preload ? 1 : 0; }
    // The onload event, once a script has read it; null before.
    Cy_EventObject* GetOnloadEvent() const { return m_onload.Get(); }

    // Parse the bytes as XML / HTML, then fire "onload" (see the file
    // comment); the document itself.
    Cy_DomDocumentObject* FromXmlBuffer(const Cy_Buffer& buffer, uint32_t codePage);
    Cy_DomDocumentObject* FromHtmlBuffer(const Cy_Buffer& buffer, uint32_t codePage);
    // The bytes a load of this document received, on the thread that ended
    // it: parsed on the UI thread.
    void ReceiveXmlBuffer(const Cy_Buffer& buffer, uint32_t codePage);

    // Loads the document from its url; node's source, when given, is the
    // POST body. 0 for an empty url, -1 when the url does not resolve, the
    // owner has no platform global or the address may not be reached;
    // otherwise the load manager's answer (1 queued).
    [[nodiscard]] int32_t LoadFromUrl(Cy_DomNode* node, int32_t async);
    // The platform global of the owner (parent, else the object running the
    // script), found once and then kept; null when there is none.
    Cy_PlatformGlobal* GetOwnerPlatformGlobal();

    // --- script members ----------------------------------------------------------------
    int32_t set_url(const Cy_Variant& value);
    int32_t get_preload(Cy_Variant& out) const;
    int32_t set_preload(const Cy_Variant& value);
    int32_t get_onload(Cy_Variant& out) const;
    int32_t method_load(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Preloads (see the source).
    int32_t OnCreated() override;
    // The received bytes, handed over on the UI thread.
    int32_t MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result) override;

private:
    void FireOnload();

    Cy_ClassObjectBasePtr m_classObject;
    mutable Cy_ObjectPtrT<Cy_EventObject> m_onload;
    int32_t m_preload = 1;
    Cy_XString m_url;
    Cy_Object* m_parent = nullptr;
    Cy_PlatformGlobal* m_global = nullptr;
};

class Cy_DomParserObject : public Cy_DomParser {
    CY_DECLARE_CLASS_OBJECT(Cy_DomParserObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DomParserObject() = default;
    ~Cy_DomParserObject() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

protected:
    // Every finished parse gives a Cy_DomDocumentObject.
    Cy_DomDocument* CreateDomDocumentObject(_xmlDoc* doc) override;

private:
    Cy_ClassObjectBasePtr m_classObject;
};
