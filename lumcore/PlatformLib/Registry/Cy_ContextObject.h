// Context objects: engine objects that hold what was read from one
// application-wide XML document (the type definition, the global variables),
// named by the document's URL; the name-keyed list in which the process
// shares them between applications; and the one road by which a context
// fetches its document.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_PlatformGlobal;
class Cy_Service;
class Cy_XmlDoc;
struct Cy_Variable;

using Cy_XmlDocPtr = Cy_ObjectPtrT<Cy_XmlDoc>;

// Engine errors of the contexts.
enum : uint32_t {
    CY_ERR_INVALID_RESPONSE_ITEM = 0x80010008u,
};

class Cy_ContextObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ContextObject() = default;
    ~Cy_ContextObject() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = name; }

    // Loads the context from a document URL; the base loads nothing (-1).
    [[nodiscard]] virtual int32_t LoadContextUrl(const Cy_XString& url, Cy_PlatformGlobal* global, Cy_Service* service);
    // A named value of the context; the base has none.
    virtual Cy_Variable* FindContext(const Cy_XString& name);

    // Fetches the XML document at url through the global's document manager.
    // 0 when the request was carried out (document set when one arrived),
    // -1 when it could not be made, was refused or timed out.
    //
    // A relative url is taken against the global's base URL. A request
    // that joined another requester's running load waits for it at most
    // the global's load-wait time; a load still running then is reported
    // like a refused one and the request is given back.
    // A requester (a form loading its class) is handed to the load and is
    // the source of the reports.
    [[nodiscard]] static int GetXmlDocFromUrl(const Cy_XString& url, Cy_PlatformGlobal* global,
                                              const Cy_Service* service, Cy_XmlDocPtr& document,
                                              Cy_Object* requester = nullptr);

private:
    Cy_XString m_name;
};

using Cy_ContextObjectPtr = Cy_ObjectPtrT<Cy_ContextObject>;

// Context objects by exact (case-sensitive) name in insertion order; an
// insert under a name already present is refused.
class Cy_ContextObjectArrayObject : public Cy_ObjectHashArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};

class Cy_ContextObjectArray : public Cy_ArrayHandleT<Cy_ContextObjectArrayObject> {
public:
    Cy_ContextObjectArray() = default;

    // The context stored under exactly name, or null (also when the array
    // was never created).
    Cy_ContextObject* SearchContextObject(const char* name) const;
    // Its index, -1 when the name is present, -2 when memory runs out.
    [[nodiscard]] int Add(const char* name, Cy_ContextObject* context);
    // 1 when the name was there.
    int Remove(const char* name);
};

// The context of the global API; it loads nothing.
class Cy_GlobalApiContext : public Cy_ContextObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    using Cy_ContextObject::LoadContextUrl;
    // Always -1.
    [[nodiscard]] virtual int32_t LoadContextUrl(Cy_XString url, Cy_PlatformGlobal* global);
};
