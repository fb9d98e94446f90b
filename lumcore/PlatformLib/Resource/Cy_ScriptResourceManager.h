// Script files shared by URL. A script item holds the text of one script
// file, decoded once from whatever the server sent (packed or not, UTF-8 or
// UTF-16 with a byte-order mark), and later the module context the
// platform global compiled from it; the text goes once the context exists.
// Every requester of one URL at a shared cache level therefore runs the
// same compiled context.
//
//   item made (Request / MakeItem) → loaded: text set → compiled: context
//   set, text dropped → destroyed with its manager or when the clean-up
//   thread drops it after its last requester went.
//
// A compile that fails leaves the text and no context on the item, so the
// next request of the URL compiles it again.
#pragma once

#include "lumbase/ScriptLib/Cy_ScriptModuleContext.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceItem2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceResponse.h"

#include <cstdint>

class Cy_PlatformGlobal;

using Cy_ScriptModuleContextPtr = Cy_ObjectPtrT<Cy_ScriptModuleContext>;

class Cy_ScriptResourceItem : public Cy_ResourceItem2 {
    CY_DECLARE_TYPE()
public:
    Cy_ScriptResourceItem() = default;
    ~Cy_ScriptResourceItem() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // Unpacks the bytes, takes them as text by their byte-order mark and
    // tells the waiting responses; bytes that cannot be unpacked fail the
    // item instead.
    int32_t OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body) override;
    // Destroys the compiled context and lets the waiting responses go.
    void OnDestroy() override;

    // The decoded script text (UTF-8); empty once compiled.
    const Cy_XString& GetScriptText() const { return m_text; }
    void SetScriptText(const Cy_XString& text) { m_text = text; }
    void ClearScriptText() { m_text = Cy_XString(); }

    Cy_ScriptModuleContext* GetCompiledContext() const { return m_context.Get(); }
    void SetCompiledContext(Cy_ScriptModuleContext* context) { m_context = context; }

    // The global of the last response attached; not counted, since the
    // global owns the manager that lists the item.
    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }
    void SetPlatformGlobal(Cy_PlatformGlobal* global) { m_global = global; }

    // Text of script bytes: unpacked when they carry the codec's header,
    // the byte-order mark removed, UTF-16 (known by its mark, or by its
    // zero bytes once a load took the mark off) converted. False when
    // packed bytes do not unpack.
    [[nodiscard]] static bool DecodeScriptText(const Cy_Buffer& bytes, Cy_XString& text);

private:
    Cy_XString m_text;
    Cy_ScriptModuleContextPtr m_context;
    Cy_PlatformGlobal* m_global = nullptr;
};

using Cy_ScriptResourceItemPtr = Cy_ObjectPtrT<Cy_ScriptResourceItem>;

class Cy_ScriptResourceResponse : public Cy_ResourceResponse {
    CY_DECLARE_TYPE()
public:
    Cy_ScriptResourceResponse() = default;
    ~Cy_ScriptResourceResponse() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // Only a script item is taken (-1 otherwise); the item learns the
    // response's global first, then a loaded or failed item tells the
    // response at once.
    int32_t AttachItem(Cy_ResourceItem2* item) override;
    Cy_ScriptResourceItem* GetScriptItem() const { return static_cast<Cy_ScriptResourceItem*>(GetItem()); }
};

using Cy_ScriptResourceResponsePtr = Cy_ObjectPtrT<Cy_ScriptResourceResponse>;

class Cy_ScriptResourceManager : public Cy_ResourceManager2 {
public:
    Cy_ScriptResourceManager() = default;
    ~Cy_ScriptResourceManager() override;

    Cy_ResourceItem2* CreateItem() override;

    // Finds without loading: a URL whose item is loaded, loading or parked
    // is served as any manager serves it; any other URL answers -1 and
    // nothing is made. LoadScript alone shares and makes items.
    int32_t Request(const Cy_XString& url, Cy_ResourceResponse* response) override;

    // Shares or makes the item of url and loads it when it is new; 0 when
    // the response has been told, 1 when it will be, negative on failure.
    // Never waits.
    [[nodiscard]] int32_t LoadScript(const Cy_XString& url, const Cy_XString& originalUrl, int32_t cacheLevel,
                                     const Cy_XString& version, Cy_Object* requester, int32_t share, int32_t mode,
                                     Cy_ScriptResourceResponse* response, const Cy_XString& referer);
};
