// The browser functions and page objects of the NPAPI road.
//
// Identifiers are interned for the process: one record per name or
// number, never freed, so the same name always gives the same
// identifier. Objects are counted: NPN_CreateObject gives one reference,
// NPN_ReleaseObject at 0 deallocates through the object's class.
#include "NpBrowser.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace lumrt::lumpage::np {

namespace {

// Answers a plug-in's calls into the browser and lets it script the page. The plug-in works
// through the table from BrowserFuncs; its object calls go through the class pointer of an
// NPObject, so they reach its own objects and the page's alike. Scripting starts at the object
// NewWindowObject makes, and reading on from there yields document, element and style objects that
// put their questions to the Page they point to. ToVariant and FromVariant carry values between
// the two sides. The identifier tables and live counters are process-wide and take no lock, so
// calls belong on one thread.
struct Identifier {
    bool isString = true;
    std::string name;
    int32_t number = 0;
};

// The map owns the records and the code never erases one, so the raw pointers given out as
// NPIdentifier stay valid.
std::map<std::string, std::unique_ptr<Identifier>>& StringIds()
{
    static std::map<std::string, std::unique_ptr<Identifier>> ids;
    return ids;
}

std::map<int32_t, std::unique_ptr<Identifier>>& IntIds()
{
    static std::map<int32_t, std::unique_ptr<Identifier>> ids;
    return ids;
}

// Counts page objects between AllocatePage and DeallocatePage; objects from a plug-in's own
// allocator are not in it.
int g_liveObjects = 0;
// Counts MemAlloc blocks not yet passed to MemFree, including the plain NPObjects CreateObject
// makes for a class without an allocator.
int g_liveBlocks = 0;

const Identifier* IdOf(NPIdentifier id)
{
    return static_cast<const Identifier*>(id);
}

// Page members are matched by text, so a number identifier is spelled out: 7 becomes "7". A null
// identifier gives an empty name.
std::string NameOf(NPIdentifier id)
{
    const Identifier* record = IdOf(id);
    if (!record)
        return {};
    return record->isString ? record->name : std::to_string(record->number);
}

// --- memory

void* MemAlloc(uint32_t size)
{
    // malloc(0) may return null, which a caller would take for lack of memory, so a zero size
    // still asks for one byte.
    void* block = std::malloc(size ? size : 1);
    if (block)
        ++g_liveBlocks;
    return block;
}

void MemFree(void* block)
{
    // Freeing null is allowed and must not lower the counter.
    if (!block)
        return;
    --g_liveBlocks;
    std::free(block);
}

uint32_t MemFlush(uint32_t)
{
    return 0;
}

// --- objects

NPObject* CreateObject(NPP npp, NPClass* type)
{
    if (!type)
        return nullptr;
    // A class may bring its own allocator for objects larger than NPObject. Class and count are
    // written after either path, so the allocator need not set them.
    NPObject* object = type->allocate ? type->allocate(npp, type) : static_cast<NPObject*>(MemAlloc(sizeof(NPObject)));
    if (!object)
        return nullptr;
    object->_class = type;
    object->referenceCount = 1;
    return object;
}

NPObject* RetainObject(NPObject* object)
{
    if (object)
        ++object->referenceCount;
    return object;
}

void ReleaseObject(NPObject* object)
{
    // At 0 the count must not be lowered again: it is unsigned and would wrap round to a huge
    // number.
    if (!object || object->referenceCount == 0)
        return;
    if (--object->referenceCount > 0)
        return;
    // Mirrors CreateObject: memory from its MemAlloc fallback goes back through MemFree.
    if (object->_class && object->_class->deallocate)
        object->_class->deallocate(object);
    else
        MemFree(object);
}

bool Invoke(NPP, NPObject* object, NPIdentifier method, const NPVariant* args, uint32_t count, NPVariant* result)
{
    // A missing object, class or hook makes the call answer false and leaves result untouched. The
    // wrappers below work the same way.
    return object && object->_class && object->_class->invoke &&
           object->_class->invoke(object, method, args, count, result);
}

bool InvokeDefault(NPP, NPObject* object, const NPVariant* args, uint32_t count, NPVariant* result)
{
    return object && object->_class && object->_class->invokeDefault &&
           object->_class->invokeDefault(object, args, count, result);
}

bool GetProperty(NPP, NPObject* object, NPIdentifier name, NPVariant* result)
{
    return object && object->_class && object->_class->getProperty &&
           object->_class->getProperty(object, name, result);
}

bool SetProperty(NPP, NPObject* object, NPIdentifier name, const NPVariant* value)
{
    return object && object->_class && object->_class->setProperty &&
           object->_class->setProperty(object, name, value);
}

bool RemoveProperty(NPP, NPObject* object, NPIdentifier name)
{
    return object && object->_class && object->_class->removeProperty &&
           object->_class->removeProperty(object, name);
}

bool HasProperty(NPP, NPObject* object, NPIdentifier name)
{
    return object && object->_class && object->_class->hasProperty && object->_class->hasProperty(object, name);
}

bool HasMethod(NPP, NPObject* object, NPIdentifier name)
{
    return object && object->_class && object->_class->hasMethod && object->_class->hasMethod(object, name);
}

void SetException(NPObject*, const NPUTF8* message)
{
    LogLine(std::string("road: npapi exception ") + (message ? message : "(null)"));
}

// --- identifiers

NPIdentifier GetStringIdentifier(const NPUTF8* name)
{
    return name ? StringIdentifier(name) : nullptr;
}

void GetStringIdentifiers(const NPUTF8** names, int32_t count, NPIdentifier* out)
{
    // A null array or a count of 0 or less writes nothing; a null name in the array gets a null
    // identifier.
    for (int32_t i = 0; names && out && i < count; ++i)
        out[i] = GetStringIdentifier(names[i]);
}

NPIdentifier GetIntIdentifier(int32_t number)
{
    auto& slot = IntIds()[number];
    if (!slot) {
        slot = std::make_unique<Identifier>();
        slot->isString = false;
        slot->number = number;
    }
    return slot.get();
}

bool IdentifierIsString(NPIdentifier id)
{
    return id && IdOf(id)->isString;
}

// The copy belongs to the caller, who returns it through MemFree; until then it counts as a live
// block. The name "play" takes 5 bytes with its terminator. Null and number identifiers give null.
NPUTF8* Utf8FromIdentifier(NPIdentifier id)
{
    if (!id || !IdOf(id)->isString)
        return nullptr;
    const std::string& name = IdOf(id)->name;
    auto* copy = static_cast<NPUTF8*>(MemAlloc(static_cast<uint32_t>(name.size() + 1)));
    if (copy)
        std::memcpy(copy, name.c_str(), name.size() + 1);
    return copy;
}

// Null and string identifiers answer 0 too, so a result of 0 does not prove that the identifier is
// the number 0.
int32_t IntFromIdentifier(NPIdentifier id)
{
    return id && !IdOf(id)->isString ? IdOf(id)->number : 0;
}

// --- the page's objects

enum class Kind { Window, Document, Element, Style };

// CreateObject fills in the NPObject part and NewPageObject the rest. The page is borrowed, and
// elementId is empty for the window and the document.
struct PageObject : NPObject {
    Kind kind = Kind::Window;
    Page* page = nullptr;
    std::string elementId;
};

// Declared ahead because the class table names PageInvoke and PageGetProperty, which in turn
// create objects of that class.
NPObject* NewPageObject(Kind kind, Page* page, const std::string& elementId);

// Valid only for objects whose class is g_pageClass; the cast itself checks nothing.
PageObject* AsPage(NPObject* object)
{
    return static_cast<PageObject*>(object);
}

NPObject* AllocatePage(void*, NPClass*)
{
    ++g_liveObjects;
    return new PageObject;
}

void DeallocatePage(NPObject* object)
{
    --g_liveObjects;
    // Deleted as the type AllocatePage created, so that elementId is destroyed as well.
    delete AsPage(object);
}

bool PageHasMethod(NPObject* object, NPIdentifier name)
{
    PageObject* self = AsPage(object);
    const std::string member = NameOf(name);
    // The window's methods are whatever functions the page has; the document has one, elements and
    // styles have none.
    if (self->kind == Kind::Window)
        return self->page->HasFunction(member);
    return self->kind == Kind::Document && member == "getElementById";
}

void StringResult(const std::string& text, NPVariant* result)
{
    // The receiver frees the result through ReleaseVariant, so the text must sit in a MemAlloc
    // block. "abc" takes 4 bytes and is given with length 3. Without memory the result is void.
    auto* chars = static_cast<NPUTF8*>(MemAlloc(static_cast<uint32_t>(text.size() + 1)));
    if (!chars) {
        VOID_TO_NPVARIANT(*result);
        return;
    }
    std::memcpy(chars, text.data(), text.size());
    chars[text.size()] = 0;
    STRINGN_TO_NPVARIANT(chars, static_cast<uint32_t>(text.size()), *result);
}

void PageResult(const PageValue& value, NPVariant* result)
{
    // A string result must outlast this call, while ToVariant's strings live only as long as its
    // keep vector, so the text is copied instead.
    if (value.kind == PageValue::Kind::String) {
        StringResult(value.text, result);
        return;
    }
    std::vector<std::string> none;
    *result = ToVariant(value, none);
}

bool PageInvoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t count, NPVariant* result)
{
    PageObject* self = AsPage(object);
    const std::string member = NameOf(name);
    std::vector<PageValue> values;
    for (uint32_t i = 0; args && i < count; ++i)
        values.push_back(FromVariant(args[i]));
    // Set first, so that the paths returning false also leave a valid, empty result.
    VOID_TO_NPVARIANT(*result);
    if (self->kind == Kind::Window) {
        PageValue answer;
        if (!self->page->CallFunction(member, values, &answer))
            return false;
        PageResult(answer, result);
        return true;
    }
    if (self->kind == Kind::Document && member == "getElementById") {
        // Only a string can name an element: the number 5 is not turned into "5" but finds
        // nothing. An unknown id is still a successful call, with null as its result.
        const std::string id = values.empty() ? std::string() : values[0].text;
        const bool found = !values.empty() && values[0].kind == PageValue::Kind::String &&
                           self->page->HasElement(id);
        LogLine("page: document.getElementById(" + (values.empty() ? "" : values[0].LogText()) + ") -> " +
                (found ? "element " + id : "null"));
        if (found)
            OBJECT_TO_NPVARIANT(NewPageObject(Kind::Element, self->page, id), *result);
        else
            NULL_TO_NPVARIANT(*result);
        return true;
    }
    return false;
}

bool PageInvokeDefault(NPObject*, const NPVariant*, uint32_t, NPVariant*)
{
    return false;
}

bool PageHasProperty(NPObject* object, NPIdentifier name)
{
    PageObject* self = AsPage(object);
    const std::string member = NameOf(name);
    // These are the names PageGetProperty answers; a member added to one belongs in the other too.
    switch (self->kind) {
    case Kind::Window: return member == "document";
    case Kind::Document: return member == "URL" || member == "cookie";
    case Kind::Element: return member == "style" || member == "id";
    case Kind::Style: return member == "width" || member == "height";
    }
    return false;
}

bool PageGetProperty(NPObject* object, NPIdentifier name, NPVariant* result)
{
    PageObject* self = AsPage(object);
    const std::string member = NameOf(name);
    VOID_TO_NPVARIANT(*result);
    if (self->kind == Kind::Window && member == "document") {
        // Each read builds a new object whose one reference passes to the plug-in, so two reads of
        // document need two releases.
        OBJECT_TO_NPVARIANT(NewPageObject(Kind::Document, self->page, {}), *result);
        return true;
    }
    if (self->kind == Kind::Document && (member == "URL" || member == "cookie")) {
        StringResult(member == "URL" ? self->page->Url() : self->page->Cookie(), result);
        return true;
    }
    if (self->kind == Kind::Element && member == "style") {
        // The style object takes the element's id along, because the page looks up sizes by it.
        OBJECT_TO_NPVARIANT(NewPageObject(Kind::Style, self->page, self->elementId), *result);
        return true;
    }
    if (self->kind == Kind::Element && member == "id") {
        StringResult(self->elementId, result);
        return true;
    }
    if (self->kind == Kind::Style && (member == "width" || member == "height")) {
        PageResult(self->page->Style(self->elementId, member), result);
        return true;
    }
    return false;
}

bool PageSetProperty(NPObject* object, NPIdentifier name, const NPVariant* value)
{
    PageObject* self = AsPage(object);
    const std::string member = NameOf(name);
    if (!value)
        return false;
    // The member name is not checked here; the page's answer decides whether the write succeeded.
    if (self->kind == Kind::Style)
        return self->page->SetStyle(self->elementId, member, FromVariant(*value));
    if (self->kind == Kind::Document && member == "cookie") {
        LogLine("page: document.cookie = " + FromVariant(*value).LogText());
        return true;
    }
    return false;
}

bool PageRemoveProperty(NPObject*, NPIdentifier)
{
    return false;
}

// Entries follow the order of NPClass: the null after the deallocator is invalidate, the last two
// are enumerate and construct. The table's address also marks an object as the page's, which
// FromVariant relies on.
NPClass g_pageClass = {3,
                       AllocatePage,
                       DeallocatePage,
                       nullptr,
                       PageHasMethod,
                       PageInvoke,
                       PageInvokeDefault,
                       PageHasProperty,
                       PageGetProperty,
                       PageSetProperty,
                       PageRemoveProperty,
                       nullptr,
                       nullptr};

NPObject* NewPageObject(Kind kind, Page* page, const std::string& elementId)
{
    // AllocatePage ignores the instance, so none is passed. The object has no page until the lines
    // below have run and must not be handed out earlier.
    NPObject* object = CreateObject(nullptr, &g_pageClass);
    if (!object)
        return nullptr;
    AsPage(object)->kind = kind;
    AsPage(object)->page = page;
    AsPage(object)->elementId = elementId;
    return object;
}

// --- values and the rest of the table

NPError GetValue(NPP npp, NPNVariable variable, void* value)
{
    // ndata is the InstanceData the road stores before NPP_New, so queries made from inside
    // NPP_New already work.
    if (!npp || !npp->ndata)
        return NPERR_INVALID_INSTANCE_ERROR;
    if (!value)
        return NPERR_INVALID_PARAM;
    auto* data = static_cast<InstanceData*>(npp->ndata);
    switch (variable) {
    case NPNVWindowNPObject:
        *static_cast<NPObject**>(value) = NewWindowObject(data->page);
        return NPERR_NO_ERROR;
    case NPNVnetscapeWindow:
        *static_cast<void**>(value) = data->pageWindow;
        return NPERR_NO_ERROR;
    case NPNVjavascriptEnabledBool:
        *static_cast<NPBool*>(value) = 1;
        return NPERR_NO_ERROR;
    default: return NPERR_GENERIC_ERROR;
    }
}

NPError SetValue(NPP npp, NPPVariable, void*)
{
    return npp ? NPERR_NO_ERROR : NPERR_INVALID_INSTANCE_ERROR;
}

const char* UserAgent(NPP)
{
    return "lumpage";
}

void Status(NPP, const char* message)
{
    LogLine(std::string("road: npapi status ") + (message ? message : ""));
}

}  // namespace

NPIdentifier StringIdentifier(const std::string& name)
{
    // The road and the plug-in's table both end up here, so "play" is the same pointer on both
    // sides and identifiers can be compared by address.
    auto& slot = StringIds()[name];
    if (!slot) {
        slot = std::make_unique<Identifier>();
        slot->name = name;
    }
    return slot.get();
}

NPObject* NewWindowObject(Page* page)
{
    return NewPageObject(Kind::Window, page, {});
}

NPVariant ToVariant(const PageValue& value, std::vector<std::string>& keep)
{
    NPVariant v;
    switch (value.kind) {
    case PageValue::Kind::Void: VOID_TO_NPVARIANT(v); break;
    case PageValue::Kind::Null: NULL_TO_NPVARIANT(v); break;
    case PageValue::Kind::Bool: BOOLEAN_TO_NPVARIANT(value.boolValue, v); break;
    case PageValue::Kind::Int: INT32_TO_NPVARIANT(value.intValue, v); break;
    case PageValue::Kind::Double: DOUBLE_TO_NPVARIANT(value.doubleValue, v); break;
    case PageValue::Kind::String:
    case PageValue::Kind::Object:
        // The variant merely points into keep. If keep reallocates while earlier variants are in
        // use, they dangle, because a short string's characters can lie inside the string object
        // that moves.
        keep.push_back(value.text);
        STRINGN_TO_NPVARIANT(keep.back().data(), static_cast<uint32_t>(keep.back().size()), v);
        break;
    }
    return v;
}

PageValue FromVariant(const NPVariant& v)
{
    switch (v.type) {
    case NPVariantType_Void: return PageValue::Void();
    case NPVariantType_Null: return PageValue::Null();
    case NPVariantType_Bool: return PageValue::Bool(v.value.boolValue);
    case NPVariantType_Int32: return PageValue::Int(v.value.intValue);
    case NPVariantType_Double: return PageValue::Double(v.value.doubleValue);
    case NPVariantType_String: {
        const NPString& s = v.value.stringValue;
        // Copied by length, because an NPString need not end in a zero.
        return PageValue::String(s.UTF8Characters ? std::string(s.UTF8Characters, s.UTF8Length) : std::string());
    }
    case NPVariantType_Object: {
        NPObject* o = v.value.objectValue;
        // The object is not carried over, only a word for its side: "page" for the page's class,
        // otherwise "plugin", which is also the answer for a null pointer.
        return PageValue::Object(o && o->_class == &g_pageClass ? "page" : "plugin");
    }
    }
    return PageValue::Void();
}

// Strings must come from MemAlloc. A text variant made by ToVariant must not be passed here, since
// its characters belong to the keep vector.
void ReleaseVariant(NPVariant* variant)
{
    if (!variant)
        return;
    if (variant->type == NPVariantType_String)
        MemFree(const_cast<NPUTF8*>(variant->value.stringValue.UTF8Characters));
    else if (variant->type == NPVariantType_Object)
        ReleaseObject(variant->value.objectValue);
    // Void afterwards, so a second release of the same variant finds nothing to free.
    VOID_TO_NPVARIANT(*variant);
}

NPNetscapeFuncs& BrowserFuncs()
{
    static NPNetscapeFuncs funcs = [] {
        // The braces zero the struct, so a function not listed below reads as null to the plug-in.
        NPNetscapeFuncs f{};
        f.size = sizeof(NPNetscapeFuncs);
        f.version = NP_VERSION_MINOR;
        f.status = Status;
        f.uagent = UserAgent;
        f.memalloc = MemAlloc;
        f.memfree = MemFree;
        f.memflush = MemFlush;
        f.getvalue = GetValue;
        f.setvalue = SetValue;
        f.getstringidentifier = GetStringIdentifier;
        f.getstringidentifiers = GetStringIdentifiers;
        f.getintidentifier = GetIntIdentifier;
        f.identifierisstring = IdentifierIsString;
        f.utf8fromidentifier = Utf8FromIdentifier;
        f.intfromidentifier = IntFromIdentifier;
        f.createobject = CreateObject;
        f.retainobject = RetainObject;
        f.releaseobject = ReleaseObject;
        f.invoke = Invoke;
        f.invokeDefault = InvokeDefault;
        f.getproperty = GetProperty;
        f.setproperty = SetProperty;
        f.removeproperty = RemoveProperty;
        f.hasproperty = HasProperty;
        f.hasmethod = HasMethod;
        f.releasevariantvalue = ReleaseVariant;
        f.setexception = SetException;
        return f;
    }();
    return funcs;
}

int LiveObjects()
{
    return g_liveObjects;
}

int LiveBlocks()
{
    return g_liveBlocks;
}

}  // namespace lumrt::lumpage::np
