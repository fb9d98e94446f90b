// Stands in for the form-definition road of the resource manager while it is
// not there: form definitions come from documents a test registers under a
// full URL, or from "file:" URLs read from disk, and are handed back in a
// response object; and a resource item builds a form class object from a
// loaded document. Tests of form loading use it as the platform global's
// resource manager.
//
// A request runs synchronously:
//   1. the URL is made absolute (Cy_UrlHlp::TransAbsUrl);
//   2. a registered document of that URL answers, else a "file:" URL is read
//      and parsed; anything else fails (-1) and leaves the response empty;
//   3. the response holds the document, and the item's use count grows;
//      ReleaseItem lowers it, ClearItem drops the item.
#pragma once

#include "lumbase/io/Cy_File.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"

#include <libxml/tree.h>

#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <strings.h>

// The response of a form-definition request: the platform global it serves,
// the service's version text and, once loaded, the definition document.
class Cy_TestFormDomResourceResponse : public Cy_Object {
public:
    explicit Cy_TestFormDomResourceResponse(Cy_PlatformGlobal* global = nullptr) : platformGlobal(global) {}
    const char* GetTypeName() const override { return "FormDomResourceResponse"; }

    Cy_PlatformGlobal* platformGlobal = nullptr;  // not counted
    Cy_XString version;
    Cy_ObjectPtrT<Cy_XmlDoc> document;
};

// Documents by full URL, as the resource manager would cache them.
class Cy_TestFormDefinitionStore {
public:
    // Parses text and registers it under url; 0, or -1 when it does not parse.
    int32_t AddDocument(const char* url, const char* text)
    {
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
        if (!doc->LoadXML(text, int(std::strlen(text))))
            return -1;
        std::lock_guard<std::mutex> lock(m_lock);
        m_items[url] = Item{doc, 0};
        return 0;
    }

    // The form-definition request (full URL, URL as given, cache level,
    // response): 0 with the document in the response, or -1.
    int32_t RequestFormDefinition(const Cy_XString& fullUrl, const Cy_XString& url, int cacheLevel,
                                  Cy_TestFormDomResourceResponse& response)
    {
        (void)url;
        lastCacheLevel = cacheLevel;
        Cy_XString absolute = fullUrl;
        (void)Cy_UrlHlp::TransAbsUrl(Cy_XString(), absolute);
        const std::string key = absolute.GetString() ? absolute.GetString() : "";
        std::lock_guard<std::mutex> lock(m_lock);
        auto found = m_items.find(key);
        if (found == m_items.end()) {
            Cy_ObjectPtrT<Cy_XmlDoc> doc = ReadFileUrl(key);
            if (!doc)
                return -1;
            found = m_items.emplace(key, Item{doc, 0}).first;
        }
        ++found->second.uses;
        response.document = found->second.document;
        return 0;
    }

    // Under the store's lock, as the manager does: one use less / the item gone.
    int32_t ReleaseItem(const Cy_XString& fullUrl)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto found = m_items.find(fullUrl.GetString() ? fullUrl.GetString() : "");
        if (found == m_items.end())
            return -1;
        if (found->second.uses > 0)
            --found->second.uses;
        return 0;
    }
    int32_t ClearItem(const Cy_XString& fullUrl)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_items.erase(fullUrl.GetString() ? fullUrl.GetString() : "") ? 0 : -1;
    }
    // The item's use count, or -1 when there is no item.
    int Uses(const char* fullUrl) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto found = m_items.find(fullUrl);
        return found == m_items.end() ? -1 : found->second.uses;
    }

    int lastCacheLevel = -1;

private:
    struct Item {
        Cy_ObjectPtrT<Cy_XmlDoc> document;
        int uses = 0;
    };

    static Cy_ObjectPtrT<Cy_XmlDoc> ReadFileUrl(const std::string& url)
    {
        if (strncasecmp(url.c_str(), "file://", 7) != 0)
            return {};
        Cy_Buffer bytes;
        if (Cy_File::ReadFile(url.c_str() + 7, bytes) <= 0)
            return {};
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
        if (!doc->LoadXML(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength()))
            return {};
        return doc;
    }

    mutable std::mutex m_lock;
    std::map<std::string, Item> m_items;
};

// The resource item that turns a loaded definition into what the form is
// built from. By default a form class object: a clone of the registry's
// "Form" class that read the document; a test may put its own loader in.
class Cy_TestFormDomResourceItem {
public:
    using Loader = std::function<Cy_ObjectPtr(const Cy_XString& url, Cy_PlatformGlobal* global, Cy_Object* frame,
                                            Cy_XmlDoc* document, void* handler, int flag)>;

    explicit Cy_TestFormDomResourceItem(int completed = 0) : completed(completed) {}

    // The built object, or null.
    Cy_ObjectPtr DiCallLoader(const Cy_XString& url, Cy_PlatformGlobal* global, Cy_Object* frame, Cy_XmlDoc* document,
                            void* handler, int flag)
    {
        if (loader)
            return loader(url, global, frame, document, handler, flag);
        if (!global || !document)
            return {};
        Cy_ClassObjectBase* formClass = global->GetClassObjectManager().Find("Form");
        if (!formClass || !formClass->IsInstanceOf(Cy_ClassObject::_TypeCode()))
            return {};
        Cy_ObjectPtr clone(formClass->GetCloneObj());
        auto* built = static_cast<Cy_ClassObject*>(clone.Get());
        if (!built || built->LoadFormClassObject(document, url, built->GetComponentType(), global) < 0)
            return {};
        return clone;
    }

    int completed = 0;
    Loader loader;
};
