// A browser as far as the launcher plug-in meets one: the browser's
// function table over interned identifiers and counted objects, and a page
// whose window object has a document (URL, cookie) and records every
// function the plug-in calls on it. One page at a time.
#pragma once

#include "platform/npapi/NPAPI.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fake_browser {

// What the page heard: the function's name and its arguments as texts
// ("i:<number>" or "s:<text>").
struct PageCall {
    std::string function;
    std::vector<std::string> args;
};

// What PageGetProperty reads from. The document pointer is borrowed: setting it adds no reference,
// so whoever created the document still releases it.
struct PageObject : NPObject {
    std::map<std::string, std::string> texts;
    NPObject* document = nullptr;
};

struct Page {
    PageObject* window = nullptr;
    PageObject* document = nullptr;
    std::vector<PageCall> calls;
    // SetValue's answer when the plug-in asks about running windowless; a test changes it before
    // creating the instance to play a browser that refuses.
    NPError windowlessAnswer = NPERR_NO_ERROR;
    std::vector<std::pair<NPPVariable, void*>> setValues;
    // Raised by CreateObject and lowered by the last ReleaseObject, both only while g_page is set.
    // The page must therefore be current for the whole life of its objects, or the count goes
    // wrong.
    int liveObjects = 0;
};

inline Page* g_page = nullptr;
// One entry for each name, kept until the process ends, so equal names give the same pointer and
// identifiers stay valid from one page to the next.
inline std::map<std::string, std::unique_ptr<std::string>> g_identifiers;

// Works only for identifiers made by GetStringIdentifier, since it casts the pointer straight back
// to the string.
inline const std::string& NameOf(NPIdentifier id)
{
    return *static_cast<std::string*>(id);
}

inline NPIdentifier GetStringIdentifier(const NPUTF8* name)
{
    auto& slot = g_identifiers[name];
    if (!slot)
        slot = std::make_unique<std::string>(name);
    return slot.get();
}

inline void* MemAlloc(uint32_t size)
{
    // malloc(0) may return null, which a caller would take for a failed allocation, so at least
    // one byte is asked for.
    return std::malloc(size ? size : 1);
}
inline void MemFree(void* block)
{
    std::free(block);
}

inline NPObject* CreateObject(NPP npp, NPClass* cls)
{
    NPObject* object = cls->allocate ? cls->allocate(npp, cls) : new NPObject();
    object->_class = cls;
    // Set after allocate, whatever that left there: the creator holds the first reference and has
    // to release it.
    object->referenceCount = 1;
    if (g_page)
        ++g_page->liveObjects;
    return object;
}
inline NPObject* RetainObject(NPObject* object)
{
    if (object)
        ++object->referenceCount;
    return object;
}
inline void ReleaseObject(NPObject* object)
{
    if (!object || --object->referenceCount > 0)
        return;
    if (g_page)
        --g_page->liveObjects;
    if (object->_class->deallocate)
        object->_class->deallocate(object);
    else
        delete object;
}

inline void ReleaseVariantValue(NPVariant* value)
{
    // Strings are given back with free, so a string handed out in a result must come from malloc
    // or MemAlloc. Variants that point into a std::string must not come here.
    if (value->type == NPVariantType_String)
        std::free(const_cast<NPUTF8*>(value->value.stringValue.UTF8Characters));
    else if (value->type == NPVariantType_Object)
        ReleaseObject(value->value.objectValue);
    // Left void, so releasing the same variant again does nothing.
    value->type = NPVariantType_Void;
}

inline void SetText(const std::string& text, NPVariant* result)
{
    // The copy has a closing zero, but the length does not count it: "a=1" takes four bytes and
    // reports 3.
    auto* memory = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(memory, text.c_str(), text.size() + 1);
    result->type = NPVariantType_String;
    result->value.stringValue = {memory, uint32_t(text.size())};
}

inline std::string Describe(const NPVariant& value)
{
    // Tests compare these texts, so the prefix keeps the number 8 ("i:8") apart from the string
    // "8" ("s:8"). Doubles and objects both read "other".
    switch (value.type) {
    case NPVariantType_Int32: return "i:" + std::to_string(value.value.intValue);
    case NPVariantType_String:
        return "s:" + std::string(value.value.stringValue.UTF8Characters, value.value.stringValue.UTF8Length);
    case NPVariantType_Bool: return value.value.boolValue ? "b:true" : "b:false";
    case NPVariantType_Null: return "null";
    case NPVariantType_Void: return "void";
    default: return "other";
    }
}

// The page objects' class: properties are texts or the document.
inline bool PageGetProperty(NPObject* object, NPIdentifier name, NPVariant* result)
{
    auto* page = static_cast<PageObject*>(object);
    const std::string& key = NameOf(name);
    // The caller gets a reference of its own to release. An object with no document looks the name
    // up among its texts instead.
    if (key == "document" && page->document) {
        result->type = NPVariantType_Object;
        result->value.objectValue = RetainObject(page->document);
        return true;
    }
    const auto found = page->texts.find(key);
    if (found == page->texts.end())
        return false;
    SetText(found->second, result);
    return true;
}

inline bool PageInvoke(NPObject*, NPIdentifier name, const NPVariant* args, uint32_t count, NPVariant* result)
{
    // Any function name succeeds, and the arguments are kept as texts because the caller's
    // variants need not outlive the call.
    PageCall call {NameOf(name), {}};
    for (uint32_t i = 0; i < count; ++i)
        call.args.push_back(Describe(args[i]));
    g_page->calls.push_back(call);
    result->type = NPVariantType_Void;
    return true;
}

// The initialiser goes by position and must follow the order of NPClass's fields. Allocate and
// deallocate belong together: the object is made and deleted as a PageObject, so its map and
// strings are destroyed too.
inline NPClass g_pageClass = {
    1,       [](void*, NPClass*) -> NPObject* { return new PageObject(); },
    [](NPObject* object) { delete static_cast<PageObject*>(object); },
    nullptr, nullptr, PageInvoke, nullptr, nullptr, PageGetProperty, nullptr, nullptr, nullptr, nullptr,
};

inline NPError GetValue(NPP, NPNVariable variable, void* value)
{
    if (variable != NPNVWindowNPObject || !g_page)
        return NPERR_GENERIC_ERROR;
    *static_cast<NPObject**>(value) = RetainObject(g_page->window);
    return NPERR_NO_ERROR;
}

inline NPError SetValue(NPP, NPPVariable variable, void* value)
{
    // Recorded before the answer is chosen, so a refused request is seen as well.
    g_page->setValues.emplace_back(variable, value);
    return variable == NPPVpluginWindowBool ? g_page->windowlessAnswer : NPERR_NO_ERROR;
}

inline bool GetProperty(NPP, NPObject* object, NPIdentifier name, NPVariant* result)
{
    // A class that leaves this entry null answers false, as for an unknown property.
    return object->_class->getProperty && object->_class->getProperty(object, name, result);
}

inline bool Invoke(NPP, NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t count, NPVariant* result)
{
    return object->_class->invoke && object->_class->invoke(object, name, args, count, result);
}

inline NPNetscapeFuncs BrowserTable()
{
    NPNetscapeFuncs table {};
    // The plug-in checks this size before it uses the table; entries not filled in below stay
    // null.
    table.size = sizeof(NPNetscapeFuncs);
    table.version = 27;
    table.memalloc = MemAlloc;
    table.memfree = MemFree;
    table.getvalue = GetValue;
    table.setvalue = SetValue;
    table.getstringidentifier = GetStringIdentifier;
    table.createobject = CreateObject;
    table.retainobject = RetainObject;
    table.releaseobject = ReleaseObject;
    table.getproperty = GetProperty;
    table.invoke = Invoke;
    table.releasevariantvalue = ReleaseVariantValue;
    return table;
}

}  // namespace fake_browser
