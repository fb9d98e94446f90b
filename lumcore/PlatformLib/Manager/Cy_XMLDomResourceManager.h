// The XML-document resource manager: application documents (type
// definition, global variables) fetched by URL, parsed once and kept by URL
// while they are in use.
//
// Loads are carried out synchronously on the caller's thread: a file URL, or
// a path relative to the caller's base folder, is read and parsed at once
// (result 0). Documents behind http and https URLs cannot be loaded yet and
// are refused (CY_XMLDOM_E_CANNOT_LOAD). A deriving manager may queue a load
// instead (result 1); the caller then waits for the response's completion
// event, which the manager sets when the load ends.
//
// The response carries the load's resource item; the item's object is the
// Cy_XmlDoc, or none when the content did not parse. Each load that hands
// out an item counts one use of it, which the caller gives back with
// ReleaseItem (keep the document cached) or ClearItem (drop it).
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Manager/Cy_ResourceManager.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

class Cy_PlatformGlobal;

// Results of LoadDocument besides 0 (delivered) and 1 (queued).
enum : int32_t {
    CY_XMLDOM_E_READ = -1,        // the file is missing or unreadable
    CY_XMLDOM_E_CANNOT_LOAD = -2, // a URL whose scheme this manager cannot load
    CY_XMLDOM_E_MEMORY = -3,
};

// Cache levels of a request.
enum : int {
    CY_CACHE_NONE = 0,
    CY_CACHE_STATIC = 2,
    CY_CACHE_SESSION = 3,
    CY_CACHE_DYNAMIC = 4,
};

// The answer to one document load.
class Cy_XMLDomResourceResponse : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_XMLDomResourceResponse() = default;
    ~Cy_XMLDomResourceResponse() override;

    const char* GetTypeName() const override;

    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }
    void SetPlatformGlobal(Cy_PlatformGlobal* global) { m_global = global; }

    // The completion event exists only for a queued load; the manager
    // creates it before it queues.
    void CreateCompletionEvent();
    bool HasCompletionEvent() const;
    void SetCompleted();
    // Waits for the completion event at most timeoutMs milliseconds; true
    // when it was set (or there is none).
    bool WaitCompleted(int timeoutMs);

    Cy_ResourceItem* GetResource() const;
    void SetResource(Cy_ResourceItem* item);

private:
    Cy_PlatformGlobal* m_global = nullptr;  // not counted: the global outlives its loads
    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_hasEvent = false;
    bool m_completed = false;
    Cy_ResourceItemPtr m_resource;
};

class Cy_XMLDomResourceManager : public Cy_ResourceManager {
public:
    // The largest document file that is read.
    static constexpr int32_t kMaxDocumentBytes = 64 << 20;

    Cy_XMLDomResourceManager() = default;
    ~Cy_XMLDomResourceManager() override;

    // Loads the document at url into response. asGiven is the URL as the
    // caller wrote it, cacheLevel and version those of the request, form
    // the requesting form (may be null), base the folder or URL that a
    // relative url is taken against. The document is kept under url. The
    // cache levels none and dynamic always read the document anew.
    // 0: delivered (the response holds the item, whose object may be null
    // when the content did not parse); 1: queued; negative: refused.
    virtual int32_t LoadDocument(const Cy_XString& url, const Cy_XString& asGiven, int cacheLevel,
                                 const Cy_XString& version, Cy_Object* form, int flags, int priority,
                                 Cy_XMLDomResourceResponse* response, const Cy_XString& base);

protected:
    Cy_ResourceItem* CreateItem() override;
};

// The cache level of a text: "none" 0, "static" 2, "session" 3, "dynamic" 4
// (case ignored); the empty text 4; any other text 3.
int CyGetCacheLevel(const char* text);
// 1 for a URL that starts with a scheme ("name:" followed by "//"), else 0.
int CyIsFullUrl(const char* url);
