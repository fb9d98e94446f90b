// The comment catalogue. The file is parsed without network access and
// without loading external entities; only elements are read, by local name
// (a namespace prefix such as "cmp:" does not count).
#include "lumide/comments/CQDCommentManager.h"

#include "lumide/base/IdeState.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_UserClassCreator.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// An element's name without a prefix the parser left on it (an undeclared
// namespace keeps "cmp:Component" whole).
const char* LocalName(const xmlNode* node)
{
    // The cut is at the last colon, and the result points into the node's own name, so it lives
    // only as long as the document.
    const char* name = reinterpret_cast<const char*>(node->name);
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// The type test has to stay: libxml2 names its text nodes "text", so without it the white space
// inside a property whose id is "text" would pass for a sub-property element.
bool NameIs(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && CompareStrNoCase(LocalName(node), name) == 0;
}

Cy_XString AttributeText(xmlNode* node, const char* name)
{
    // xmlGetProp hands back a copy that the caller frees, or null when the attribute is missing,
    // which becomes an empty text here.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    Cy_XString text(value ? reinterpret_cast<const char*>(value) : "");
    xmlFree(value);
    return text;
}

Cy_XString ElementText(xmlNode* node)
{
    // The content is the joined text of the element and everything nested in it, again in a buffer
    // the caller frees.
    xmlChar* value = xmlNodeGetContent(node);
    Cy_XString text(value ? reinterpret_cast<const char*>(value) : "");
    xmlFree(value);
    return text;
}

// Builds one entry. The prefix is the owning property's id: prefix "font" with id "size" gives
// "font.size", and an empty prefix leaves the id as it is.
_QdCompCommentItem ReadMember(xmlNode* member, const Cy_XString& prefix)
{
    _QdCompCommentItem item;
    const Cy_XString id = AttributeText(member, "id");
    item.id = prefix.IsEmpty() ? id : prefix + Cy_XString(".") + id;
    // A missing attribute reads as "" and so counts as false.
    item.ajaxused = CompareStrNoCase(AttributeText(member, "ajaxused").GetString(), "true") == 0;
    for (xmlNode* child = member->children; child; child = child->next) {
        if (NameIs(child, "comments")) {
            item.comment = ElementText(child);
            // Only the first comments element counts.
            break;
        }
    }
    return item;
}

// Takes each element child of the list as a member, whatever its tag. With properties set,
// children tagged with the property's own id are sub-properties: inside the member "font", a font
// element with id "size" becomes "font.size", stored right after "font". The search goes one level
// deep.
void ReadMembers(xmlNode* list, bool properties, std::vector<_QdCompCommentItem>& members)
{
    for (xmlNode* member = list->children; member; member = member->next) {
        if (member->type != XML_ELEMENT_NODE)
            continue;
        members.push_back(ReadMember(member, Cy_XString()));
        if (!properties)
            continue;
        // A copy, not a reference: the push_back below may move the vector's storage while the id
        // is still needed for the next child.
        const Cy_XString id = members.back().id;
        for (xmlNode* sub = member->children; sub; sub = sub->next) {
            if (NameIs(sub, id.GetString()))
                members.push_back(ReadMember(sub, id));
        }
    }
}

// Sorts the three member lists into their slots and skips other children. A list that occurs twice
// is appended to the same slot.
std::unique_ptr<_QdCompInfoItem> ReadComponent(xmlNode* component)
{
    auto item = std::make_unique<_QdCompInfoItem>();
    item->id = AttributeText(component, "id");
    for (xmlNode* child = component->children; child; child = child->next) {
        if (NameIs(child, "Events"))
            ReadMembers(child, false, item->members[_QdCompInfoItem::kEvents]);
        else if (NameIs(child, "Methods"))
            ReadMembers(child, false, item->members[_QdCompInfoItem::kMethods]);
        else if (NameIs(child, "Properties"))
            ReadMembers(child, true, item->members[_QdCompInfoItem::kProperties]);
    }
    return item;
}

// The last dot-separated part of an id.
const char* LastPart(const Cy_XString& id)
{
    // For "a.b.Grid" this is "Grid", and an id without a dot is returned whole. The pointer is
    // into the id's own text.
    const char* text = id.GetString();
    const char* dot = std::strrchr(text, '.');
    return dot ? dot + 1 : text;
}

} // namespace

int CQDCommentManager::Load(const char* path)
{
    if (!path || !*path)
        return 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return 0;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // The size is checked before the buffer is allocated, so an oversized file costs no memory. A
    // failed tellg gives -1 and ends here too.
    if (size < 0 || static_cast<size_t>(size) > kMaxCatalogueBytes)
        return 0;
    file.seekg(0);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!file.read(bytes.data(), size))
        return 0;
    return LoadText(bytes.data(), bytes.size());
}

int CQDCommentManager::LoadText(const char* data, size_t size)
{
    if (!data || size == 0 || size > kMaxCatalogueBytes)
        return 0;
    // The cast to int cannot overflow, since the limit checked above is 64 MiB. The error flags
    // keep the parser from printing, so malformed text shows up only as a null document.
    xmlDoc* doc = xmlReadMemory(data, static_cast<int>(size), "catalogue.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
    // Covers a failed parse as well as a foreign root element; xmlFreeDoc accepts the null
    // document. No entry has been added yet, which is what keeps a failed load from changing the
    // manager.
    if (!root || !NameIs(root, "root")) {
        xmlFreeDoc(doc);
        return 0;
    }
    for (xmlNode* child = root->children; child; child = child->next) {
        // Case counts for this tag, unlike for the names tested through NameIs. Entries are added
        // behind those already held, so a second successful load extends the catalogue rather than
        // replacing it.
        if (child->type == XML_ELEMENT_NODE && std::strcmp(LocalName(child), "Component") == 0)
            m_items.push_back(ReadComponent(child));
    }
    xmlFreeDoc(doc);
    return 1;
}

const _QdCompInfoItem* CQDCommentManager::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

int CQDCommentManager::FindItemComment(int kind, const char* className, const char* member, Cy_XString& result) const
{
    // kind indexes the members array directly, so it must be 0 to 2 before the loop starts.
    if (!className || !*className || !member || !*member || kind < 0 || kind > 2)
        return 0;
    for (const auto& item : m_items) {
        // The search goes on past a class that lacks the member, because entries with different
        // dotted ids can end in the same class name. The first entry that has the member wins.
        if (CompareStrNoCase(LastPart(item->id), className) != 0)
            continue;
        for (const _QdCompCommentItem& entry : item->members[kind]) {
            if (CompareStrNoCase(entry.id.GetString(), member) == 0) {
                // result is written only on a hit. A member with an empty description still
                // returns 1, so the return value tells "found", not "has text".
                result = entry.comment;
                return 1;
            }
        }
    }
    return 0;
}

CQDCommentManager& GetComponentInfoArray()
{
    static CQDCommentManager manager;
    // Read on the first use after the data-file writer named the
    // catalogue: the start does not wait for most of a megabyte of XML
    // (nor holds it), and a run that shows no description never reads it.
    static bool read = false;
    // While no path is known, each call asks the writer again and returns the manager unread. Once
    // there is a path the flag is set before loading, so a catalogue that fails to load is not
    // tried again.
    if (!read) {
        lumide::WriteRemainingDataFiles();
        const Cy_XString path = lumide::IdeState::Get().componentPropPath;
        if (!path.IsEmpty()) {
            read = true;
            (void)manager.Load(path.GetString());
        }
    }
    return manager;
}

CString GetUserClassKindText(const Cy_XString& className, CQDPlatformGlobalTools& tools)
{
    Cy_PlatformGlobal* global = tools.GetPlatformGlobal(1);
    Cy_ClassObjectBase* classObject = global ? GetClassObjectBase(className.GetString(), "", global, 1) : nullptr;
    if (!classObject)
        return CString();
    // This test comes first and returns, so the component type is looked at only for other class
    // objects.
    if (dynamic_cast<Cy_UserClassCreator*>(classObject))
        return CString(u"User Object");
    const auto* engineClass = dynamic_cast<Cy_ClassObject*>(classObject);
    // A class object that is not a Cy_ClassObject counts as type 0 and ends in the empty text.
    switch (engineClass ? engineClass->GetComponentType() : 0) {
    case 3: return CString(u"Composit Component");
    case 4: return CString(u"User Form");
    case 5: return CString(u"Protocol");
    default: return CString();
    }
}
