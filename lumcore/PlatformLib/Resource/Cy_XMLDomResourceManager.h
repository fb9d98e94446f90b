// The XML-document resources: application and type definitions, global
// variables, context files and component definitions, fetched by URL,
// parsed once into a Cy_XmlDoc and shared by URL while they are in use.
//
// A caller makes a Cy_XMLDomResourceResponse, gives it the platform global
// and calls LoadDocument with mode 0: the document is then ready when the
// call returns 0, or, when it answers 1 (it joined another requester's
// load), once the response's completion event is set. The document is the
// response item's; the caller gives the item back with ReleaseDocument.
//
// A document that does not parse is reported once (0x80010026, with the
// parser's message), fails its item and releases every requester waiting
// for it; the next request of the URL loads it again.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager2.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

#include <cstdint>

class Cy_PlatformGlobal;

enum : int32_t {
    CY_XMLDOM_E_PARSE = int32_t(0x80010026u),  // error (%s) while parsing the document (%s)
};

class Cy_XMLDomResourceItem : public Cy_ResourceItem2 {
    CY_DECLARE_TYPE()
public:
    // The most bytes a compressed document may inflate to.
    static constexpr uint32_t kMaxDocumentBytes = 64u << 20;

    Cy_XMLDomResourceItem();
    ~Cy_XMLDomResourceItem() override;
    const char* GetTypeName() const override;

    // Drops the waiting responses and the document.
    void OnDestroy() override;
    // Parses the bytes; a document that does not parse fails the item
    // (answer -1) instead of loading it.
    int32_t OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body) override;
    int32_t OnLoadFailed(Cy_LoadResponse2* response, int32_t code) override;

    // The parsed document, counted; null until loaded or when it failed.
    Cy_ObjectPtrT<Cy_XmlDoc> GetDocument() const;
    // Where parse failures are reported; none: they are not reported. The
    // item lets the global go once its load has ended, so that the
    // documents a global keeps do not keep the global.
    void SetPlatformGlobal(Cy_PlatformGlobal* global);
    Cy_PlatformGlobal* GetPlatformGlobal() const;

protected:
    // Parses body (inflated first when it carries the compression header)
    // into document; true when it parsed. The parser's message of a failure
    // is the thread's last (Cy_XmlDoc::GetLastErrorMsg).
    [[nodiscard]] static bool ParseInto(Cy_XmlDoc* document, const Cy_Buffer& body);
    void StoreDocument(Cy_XmlDoc* document);
    // Lets the platform global go and hands it to the caller.
    Cy_PlatformGlobalRef TakePlatformGlobal();

private:
    mutable Cy_CriticalSection m_fieldLock;
    Cy_ObjectPtrT<Cy_XmlDoc> m_document;
    Cy_PlatformGlobalRef m_global;
};

class Cy_XMLDomResourceResponse : public Cy_ResourceResponse {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    // Accepts only a document item.
    int32_t AttachItem(Cy_ResourceItem2* item) override;
    // The attached item's document, or null.
    Cy_ObjectPtrT<Cy_XmlDoc> GetDocument() const;
};

class Cy_XMLDomResourceManager : public Cy_ResourceManager2 {
public:
    Cy_XMLDomResourceManager() = default;
    ~Cy_XMLDomResourceManager() override;

    Cy_ResourceItem2* CreateItem() override;

    // Loads the document at url (a full URL; originalUrl as the caller
    // wrote it) for response, which carries the platform global. The
    // levels none and dynamic parse a private copy; static and session
    // share by URL, share 1 asks for sharing from a manager that does not.
    // Mode 0 waits for a load it started. 1: the response is told later
    // (wait for its completion event); 0: the response has its item (whose
    // document may be missing when the load failed); negative: refused.
    [[nodiscard]] virtual int32_t LoadDocument(const Cy_XString& url, const Cy_XString& originalUrl, int32_t cacheLevel,
                                               const Cy_XString& version, Cy_Object* requester, int32_t share,
                                               int32_t mode, Cy_XMLDomResourceResponse* response,
                                               const Cy_XString& referer);

    // Gives back what a LoadDocument at cacheLevel took: a shared item is
    // released (parked while it has no requester); a private copy was never
    // listed and goes with its response.
    int32_t ReleaseDocument(const Cy_XString& url, int32_t cacheLevel);

protected:
    void PrepareLoad(Cy_ResourceItem2* item, Cy_ResourceResponse* response) override;
};
