// Element searches of documents and elements: by tag name (wildcards and
// namespace prefixes), by attribute value, by a regular expression over an
// element's text, by XPath, by "id" attribute, and the stepwise finders.
//
// Walks run in document order: a node, then its first child, else its next
// sibling, else the next sibling of the nearest ancestor that has one. A
// document walk starts at the root element and ends when the ancestors run
// out; an element walk starts at the element and never leaves it.
#include "lumbase/dom/Cy_DomDocument.h"
#include "dom/Cy_Dom_p.h"
#include "lumbase/dom/Cy_DomElement.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "text/Cy_Pcre_p.h"
#include "xml/Cy_Xml_p.h"

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <cstring>
#include <vector>

using namespace lum::dom;

namespace {

const char* NameOf(const xmlNode* node)
{
    return node->name ? reinterpret_cast<const char*>(node->name) : "";
}

const char* PrefixOf(const xmlNode* node)
{
    return node->ns && node->ns->prefix ? reinterpret_cast<const char*>(node->ns->prefix) : "";
}

bool TagMatches(const xmlNode* node, const char* pattern)
{
    return node->type == XML_ELEMENT_NODE && cy_strpatcmp(pattern, NameOf(node)) == 0;
}

// Where a walk starts and the node it may not leave (null: the document).
struct Scope {
    xmlNode* start = nullptr;
    xmlNode* bound = nullptr;
    bool html = false;
};

Scope DocumentScope(xmlDoc* doc)
{
    Scope scope;
    if (doc) {
        scope.start = xmlDocGetRootElement(doc);
        scope.html = IsHtmlDoc(doc);
    }
    return scope;
}

Scope ElementScope(xmlNode* element)
{
    Scope scope;
    if (element && element->type == XML_ELEMENT_NODE) {
        scope.start = element;
        scope.bound = element;
        scope.html = IsHtmlDoc(element->doc);
    }
    return scope;
}

xmlNode* NextInWalk(xmlNode* node, const xmlNode* bound)
{
    if (xmlNode* child = lum::WalkableChildren(node))
        return child;
    while (node && node != bound) {
        if (node->next)
            return node->next;
        node = node->parent;
        if (IsDocNode(node))
            return nullptr;
    }
    return nullptr;
}

// Calls visit for every node of the walk until it answers true.
template <class VISIT>
void Walk(const Scope& scope, VISIT visit)
{
    for (xmlNode* node = scope.start; node; node = NextInWalk(node, scope.bound))
        if (visit(node))
            return;
}

Cy_XString SearchName(const Scope& scope, const Cy_XString& name)
{
    return scope.html ? AsciiLower(name.GetString()) : name;
}

// A list that could not take every node is no answer: it is dropped (its
// count is still 0) and the caller sees memory running out.
Cy_DomNodeArrayObject* CompleteOrNull(Cy_DomNodeArrayObject* list, bool complete)
{
    if (list && !complete) {
        list->Release();
        return nullptr;
    }
    return list;
}

// Every element of the walk that passes the test, as a new list; null when
// memory runs out.
template <class TEST>
Cy_DomNodeArrayObject* Collect(const Scope& scope, TEST test)
{
    auto* list = new Cy_DomNodeArrayObject;
    if (!list)
        return nullptr;
    bool complete = true;
    Walk(scope, [&](xmlNode* node) {
        if (node->type == XML_ELEMENT_NODE && test(node))
            if (Cy_DomNode* object = Cy_DomNode::FromXmlNode(node))
                complete = list->Add(Cy_ObjectPtr(object)) >= 0;
        return !complete;
    });
    return CompleteOrNull(list, complete);
}

Cy_DomNodeArrayObject* ByTagName(const Scope& scope, const Cy_XString& name)
{
    if (name.IsEmpty())
        return new Cy_DomNodeArrayObject;
    const Cy_XString pattern = SearchName(scope, name);
    return Collect(scope, [&](xmlNode* node) { return TagMatches(node, pattern.GetString()); });
}

Cy_DomNodeArrayObject* ByTagNameNS(const Scope& scope, const Cy_XString& ns, const Cy_XString& name)
{
    if (name.IsEmpty())
        return new Cy_DomNodeArrayObject;
    const Cy_XString pattern = SearchName(scope, name);
    return Collect(scope, [&](xmlNode* node) {
        return TagMatches(node, pattern.GetString()) && cy_strpatcmp(ns.GetString(), PrefixOf(node)) == 0;
    });
}

bool AttributeValueMatches(xmlNode* node, const Cy_XString& attrId, const Cy_XString& valuePattern)
{
    lum::XmlText id(attrId.GetString());
    xmlChar* raw = xmlGetProp(node, id.Get());
    if (!raw)
        return false;
    Cy_XString value = TakeXml(raw);
    value.Trim();
    return cy_strpatcmp(valuePattern.GetString(), value.GetString()) == 0;
}

Cy_DomNodeArrayObject* ByTagAttribute(const Scope& scope, const Cy_XString* ns, const Cy_XString& name,
                                      const Cy_XString& attrId, const Cy_XString& attrValue)
{
    if (name.IsEmpty())
        return new Cy_DomNodeArrayObject;
    const Cy_XString pattern = SearchName(scope, name);
    const Cy_XString id = SearchName(scope, attrId);
    return Collect(scope, [&](xmlNode* node) {
        if (!TagMatches(node, pattern.GetString()))
            return false;
        if (ns && cy_strpatcmp(ns->GetString(), PrefixOf(node)) != 0)
            return false;
        return AttributeValueMatches(node, id, attrValue);
    });
}

// The compiled pattern of a "getElementsByMatchedTagValue" search, freed
// when the search ends.
class CompiledPattern {
public:
    CompiledPattern(const Cy_XString& pattern, const Cy_XString& flags)
    {
        if (pattern.IsEmpty())
            return;
        int regexFlags = 0;
        if (std::strchr(flags.GetString(), 'i'))
            regexFlags |= CY_REGEX_CASELESS;
        if (std::strchr(flags.GetString(), 'm'))
            regexFlags |= CY_REGEX_MULTILINE;
        lum::XmlText standard(pattern.GetString());
        const char* text = reinterpret_cast<const char*>(standard.Get());
        int errorCode = 0;
        const char* error = nullptr;
        int errorOffset = 0;
        m_code = pcre_compile2(text, lum::CyPcreCompileOptions(text, regexFlags), &errorCode, &error, &errorOffset,
                               nullptr);
        if (m_code && pcre_fullinfo(m_code, nullptr, PCRE_INFO_CAPTURECOUNT, &m_captureCount) != 0)
            m_captureCount = 0;
    }
    ~CompiledPattern()
    {
        if (m_code)
            pcre_free(m_code);
    }
    CompiledPattern(const CompiledPattern&) = delete;
    CompiledPattern& operator=(const CompiledPattern&) = delete;

    pcre* Get() const { return m_code; }

    // Whether text holds a non-empty match.
    bool Matches(const Cy_XString& text) const
    {
        if (!m_code)
            return false;
        const int length = text.GetLength();
        int options = PCRE_NOTEMPTY | PCRE_NEWLINE_ANY;
        if (lum::CyIsPcreSafeUtf8(text.GetString(), length))
            options |= PCRE_NO_UTF8_CHECK;
        pcre_extra limits = lum::CyPcreLimits();
        std::vector<int> vector(static_cast<size_t>(3 * (m_captureCount + 1)));
        return pcre_exec(m_code, &limits, text.GetString(), length, 0, options, vector.data(),
                         static_cast<int>(vector.size())) > 0;
    }

private:
    pcre* m_code = nullptr;
    int m_captureCount = 0;
};

Cy_DomNodeArrayObject* ByMatchedTagValue(const Scope& scope, const Cy_Object* searched, const Cy_XString& name,
                                         const Cy_XString& pattern, const Cy_XString& flags)
{
    Cy_Object* runBase = searched->GetRunBaseObject();
    if (name.IsEmpty() || !runBase || !runBase->GetGlobalObject())
        return new Cy_DomNodeArrayObject;
    const CompiledPattern compiled(pattern, flags);
    if (!compiled.Get())
        return new Cy_DomNodeArrayObject;
    const Cy_XString tag = SearchName(scope, name);
    return Collect(scope, [&](xmlNode* node) {
        if (!TagMatches(node, tag.GetString()))
            return false;
        for (xmlNode* child = node->children; child; child = child->next) {
            if (child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE)
                continue;
            // Libxml2's text is standard UTF-8, as the pattern was compiled.
            xmlChar* raw = xmlNodeGetContent(child);
            Cy_XString text(raw ? reinterpret_cast<const char*>(raw) : "");
            if (raw)
                xmlFree(raw);
            text.Trim();
            if (compiled.Matches(text))
                return true;
        }
        return false;
    });
}

// Lower-cases a path outside its quoted literals. Either quote opens or
// closes a literal unless a backslash that is not itself escaped precedes it.
Cy_XString LowerPath(const Cy_XString& path)
{
    Cy_XString lowered = path;
    bool inLiteral = false;
    bool escaped = false;
    const int n = lowered.GetLength();
    for (int i = 0; i < n; ++i) {
        const char c = lowered.GetAt(i);
        if (escaped) {
            escaped = false;
            continue;
        }
        if (c == '\\') {
            escaped = true;
            continue;
        }
        if (c == '"' || c == '\'') {
            inLiteral = !inLiteral;
            continue;
        }
        if (!inLiteral && c >= 'A' && c <= 'Z')
            lowered.SetAt(i, static_cast<char>(c - 'A' + 'a'));
    }
    return lowered;
}

// Evaluates path against doc from the node path of context, handing every
// node of the result that has an object to add.
template <class ADD>
void EvaluatePath(xmlDoc* doc, xmlNode* context, const Cy_XString& path, ADD add)
{
    if (!doc || path.IsEmpty())
        return;
    const Cy_XString prepared = IsHtmlDoc(doc) ? LowerPath(path) : path;
    Cy_XString expression;
    if (prepared.GetAt(0) == '/') {
        expression = prepared;
    } else {
        expression = TakeXml(xmlGetNodePath(context));
        expression += "/";
        expression += prepared;
    }
    xmlXPathContextPtr xpath = xmlXPathNewContext(doc);
    if (!xpath)
        return;
    lum::XmlText text(expression.GetString());
    xmlXPathObjectPtr result = xmlXPathEvalExpression(text.Get(), xpath);
    xmlXPathFreeContext(xpath);
    if (!result)
        return;
    if (result->type == XPATH_NODESET && result->nodesetval)
        for (int i = 0; i < result->nodesetval->nodeNr; ++i)
            if (Cy_DomNode* object = Cy_DomNode::FromXmlNode(result->nodesetval->nodeTab[i]))
                add(object);
    xmlXPathFreeObject(result);
}

// The nodes path selects from context, as a new list; null when memory runs
// out.
Cy_DomNodeArrayObject* PathList(xmlDoc* doc, xmlNode* context, const Cy_XString& path)
{
    auto* list = new Cy_DomNodeArrayObject;
    if (!list)
        return nullptr;
    bool complete = true;
    EvaluatePath(doc, context, path, [list, &complete](Cy_DomNode* object) {
        if (list->Add(Cy_ObjectPtr(object)) < 0)
            complete = false;
    });
    return CompleteOrNull(list, complete);
}

Cy_DomNode* ById(const Scope& scope, const Cy_XString& idValue)
{
    if (idValue.IsEmpty() || !scope.start)
        return nullptr;
    xmlNode* found = nullptr;
    Walk(scope, [&](xmlNode* node) {
        if (node->type != XML_ELEMENT_NODE)
            return false;
        for (xmlAttr* attr = node->properties; attr; attr = attr->next) {
            if (cy_stricmp(NameOf(reinterpret_cast<xmlNode*>(attr)), "id") != 0)
                continue;
            const Cy_XString value = TakeXml(xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr)));
            if (cy_strpatcmp(idValue.GetString(), value.GetString()) == 0)
                found = node;
            return found != nullptr;
        }
        return false;
    });
    return found ? Cy_DomNode::FromXmlNode(found) : nullptr;
}

}  // namespace

// --- documents ----------------------------------------------------------------------------------

Cy_DomNodeArrayObject* Cy_DomDocument::GetElementsByTagName(const Cy_XString& name)
{
    return ByTagName(DocumentScope(GetXmlDoc()), name);
}

Cy_DomNodeArrayObject* Cy_DomDocument::GetElementsByTagNameNS(const Cy_XString& ns, const Cy_XString& name)
{
    return ByTagNameNS(DocumentScope(GetXmlDoc()), ns, name);
}

Cy_DomNodeArrayObject* Cy_DomDocument::GetElementsByMatchedTagValue(const Cy_XString& name,
                                                                    const Cy_XString& pattern,
                                                                    const Cy_XString& flags)
{
    return ByMatchedTagValue(DocumentScope(GetXmlDoc()), this, name, pattern, flags);
}

Cy_DomNodeArrayObject* Cy_DomDocument::GetElementsByTagAttribute(const Cy_XString& name, const Cy_XString& attrId,
                                                                 const Cy_XString& attrValue)
{
    return ByTagAttribute(DocumentScope(GetXmlDoc()), nullptr, name, attrId, attrValue);
}

Cy_DomNodeArrayObject* Cy_DomDocument::GetElementsByTagAttributeNS(const Cy_XString& ns, const Cy_XString& name,
                                                                   const Cy_XString& attrId,
                                                                   const Cy_XString& attrValue)
{
    return ByTagAttribute(DocumentScope(GetXmlDoc()), &ns, name, attrId, attrValue);
}

Cy_DomNodeArrayObject* Cy_DomDocument::GetElementsByTagPath(const Cy_XString& path)
{
    return PathList(GetXmlDoc(), m_pNode, path);
}

Cy_DomNode* Cy_DomDocument::GetElementById(const Cy_XString& idValue)
{
    return ById(DocumentScope(GetXmlDoc()), idValue);
}

namespace {

xmlNode* ParentOf(xmlNode* node)
{
    return node->parent;
}

xmlNode* PrevOf(xmlNode* node)
{
    return node->prev;
}

xmlNode* NextOf(xmlNode* node)
{
    return node->next;
}

// The element matching tag after skip others along the nodes step leads to
// from node (a document node has none of them).
Cy_DomNode* FindAlong(xmlDoc* doc, Cy_DomNode* node, const char* tag, int skip, xmlNode* (*step)(xmlNode*))
{
    xmlNode* start = node ? node->GetXmlNode() : nullptr;
    if (!doc || !tag || !*tag || !start || IsDocNode(start))
        return nullptr;
    const Cy_XString pattern = IsHtmlDoc(doc) ? AsciiLower(tag) : Cy_XString(tag);
    int count = 0;
    for (xmlNode* at = step(start); at; at = step(at))
        if (TagMatches(at, pattern.GetString()) && ++count > skip)
            return Cy_DomNode::FromXmlNode(at);
    return nullptr;
}

}  // namespace

Cy_DomNode* Cy_DomDocument::FindParentElement(Cy_DomNode* node, const char* tag, int skip)
{
    return FindAlong(GetXmlDoc(), node, tag, skip, ParentOf);
}

Cy_DomNode* Cy_DomDocument::FindPrevElement(Cy_DomNode* node, const char* tag, int skip)
{
    return FindAlong(GetXmlDoc(), node, tag, skip, PrevOf);
}

Cy_DomNode* Cy_DomDocument::FindNextElement(Cy_DomNode* node, const char* tag, int skip)
{
    return FindAlong(GetXmlDoc(), node, tag, skip, NextOf);
}

Cy_DomNode* Cy_DomDocument::FindChildElement(Cy_DomNode* node, const char* tag, int& skip, int recursively)
{
    xmlDoc* doc = GetXmlDoc();
    if (!doc || !tag || !*tag)
        return nullptr;
    xmlNode* start = node ? node->GetXmlNode() : xmlDocGetRootElement(doc);
    if (!start)
        return nullptr;
    const Cy_XString pattern = IsHtmlDoc(doc) ? AsciiLower(tag) : Cy_XString(tag);
    // Depth first over element children, without recursion: trees edited
    // by script have no depth bound.
    xmlNode* at = lum::WalkableChildren(start);
    while (at) {
        if (TagMatches(at, pattern.GetString()) && skip-- <= 0)
            return FromXmlNode(at);
        if (recursively && at->type == XML_ELEMENT_NODE && at->children) {
            at = at->children;
            continue;
        }
        while (at && at != start && !at->next)
            at = at->parent;
        if (!at || at == start)
            return nullptr;
        at = at->next;
    }
    return nullptr;
}

// --- elements -----------------------------------------------------------------------------------

Cy_DomNodeArrayObject* Cy_DomElement::GetElementsByTagName(const Cy_XString& name)
{
    return ByTagName(ElementScope(m_pNode), name);
}

Cy_DomNodeArrayObject* Cy_DomElement::GetElementsByTagNameNS(const Cy_XString& ns, const Cy_XString& name)
{
    return ByTagNameNS(ElementScope(m_pNode), ns, name);
}

Cy_DomNodeArrayObject* Cy_DomElement::GetElementsByMatchedTagValue(const Cy_XString& name, const Cy_XString& pattern,
                                                                   const Cy_XString& flags)
{
    return ByMatchedTagValue(ElementScope(m_pNode), this, name, pattern, flags);
}

Cy_DomNodeArrayObject* Cy_DomElement::GetElementsByTagAttribute(const Cy_XString& name, const Cy_XString& attrId,
                                                                const Cy_XString& attrValue)
{
    return ByTagAttribute(ElementScope(m_pNode), nullptr, name, attrId, attrValue);
}

Cy_DomNodeArrayObject* Cy_DomElement::GetElementsByTagAttributeNS(const Cy_XString& ns, const Cy_XString& name,
                                                                  const Cy_XString& attrId,
                                                                  const Cy_XString& attrValue)
{
    return ByTagAttribute(ElementScope(m_pNode), &ns, name, attrId, attrValue);
}

int Cy_DomElement::GetElementsByPath(const Cy_XString& path, Cy_DomNodeArray& holder)
{
    bool complete = true;
    if (m_pNode)
        EvaluatePath(m_pNode->doc, m_pNode, path, [&holder, &complete](Cy_DomNode* object) {
            if (holder.Add(object) < 0)
                complete = false;
        });
    return complete ? holder.GetCount() : -1;
}

Cy_DomNodeArrayObject* Cy_DomElement::GetElementsByTagPath(const Cy_XString& path)
{
    if (!m_pNode || path.IsEmpty())
        return nullptr;
    return PathList(m_pNode->doc, m_pNode, path);
}

Cy_DomNode* Cy_DomElement::GetElementById(const Cy_XString& idValue)
{
    Scope scope = ElementScope(m_pNode);
    scope.start = scope.start ? lum::WalkableChildren(scope.start) : nullptr;
    return ById(scope, idValue);
}

// --- script members (documents and elements share their argument rules) ------------------------

namespace {

// Takes over a new list (count 0) into the result.
void SetList(Cy_Variant& result, Cy_DomNodeArrayObject* list)
{
    Cy_ObjectPtr hold(list);
    SetObjectOrNull(result, list);
}

template <class T>
int32_t TagNameMethod(T* self, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    SetList(result, self->GetElementsByTagName(TextArg(args[0])));
    return 0;
}

template <class T>
int32_t TagNameNSMethod(T* self, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x2))
        return code;
    SetList(result, self->GetElementsByTagNameNS(TextArg(args[0]), TextArg(args[1])));
    return 0;
}

template <class T>
int32_t MatchedTagValueMethod(T* self, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 3, 0x3))
        return code;
    const Cy_Variant* flags = OptionalArg(args, argc, 2);
    SetList(result, self->GetElementsByMatchedTagValue(TextArg(args[0]), TextArg(args[1]),
                                                       flags ? TextArg(*flags) : Cy_XString("g")));
    return 0;
}

template <class T>
int32_t TagAttributeMethod(T* self, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 3, 3, 0x3))
        return code;
    SetList(result, self->GetElementsByTagAttribute(TextArg(args[0]), TextArg(args[1]), TextArg(args[2])));
    return 0;
}

template <class T>
int32_t TagAttributeNSMethod(T* self, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 4, 4, 0x6))
        return code;
    SetList(result, self->GetElementsByTagAttributeNS(TextArg(args[0]), TextArg(args[1]), TextArg(args[2]),
                                                      TextArg(args[3])));
    return 0;
}

template <class T>
int32_t ByIdMethod(T* self, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    SetObjectOrNull(result, self->GetElementById(TextArg(args[0])));
    return 0;
}

int OptionalInt(const Cy_Variant* args, int argc, int index)
{
    const Cy_Variant* value = OptionalArg(args, argc, index);
    return value ? value->ToInt32() : 0;
}

// The script side of the stepwise finders: (node, tag [, skip]).
int32_t FinderMethod(Cy_DomDocument* self, Cy_DomNode* (Cy_DomDocument::*find)(Cy_DomNode*, const char*, int),
                     const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 3, 0x2))
        return code;
    const Cy_XString tag = TextArg(args[1]);
    SetObjectOrNull(result, (self->*find)(NodeArg(args[0]), tag.GetString(), OptionalInt(args, argc, 2)));
    return 0;
}

}  // namespace

int32_t Cy_DomDocument::method_getElementsByTagName(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TagNameMethod(this, args, argc, result);
}

int32_t Cy_DomDocument::method_getElementsByTagNameNS(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TagNameNSMethod(this, args, argc, result);
}

int32_t Cy_DomDocument::method_getElementsByMatchedTagValue(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return MatchedTagValueMethod(this, args, argc, result);
}

int32_t Cy_DomDocument::method_getElementsByTagAttribute(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TagAttributeMethod(this, args, argc, result);
}

int32_t Cy_DomDocument::method_getElementsByTagAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TagAttributeNSMethod(this, args, argc, result);
}

int32_t Cy_DomDocument::method_getElementById(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ByIdMethod(this, args, argc, result);
}

int32_t Cy_DomDocument::method_getElementsByPath(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    SetList(result, GetElementsByTagPath(TextArg(args[0])));
    return 0;
}

int32_t Cy_DomDocument::method_findParentElement(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return FinderMethod(this, &Cy_DomDocument::FindParentElement, args, argc, result);
}

int32_t Cy_DomDocument::method_findChildElement(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 4, 0x2))
        return code;
    const Cy_XString tag = TextArg(args[1]);
    int skip = OptionalInt(args, argc, 2);
    const Cy_Variant* recursively = OptionalArg(args, argc, 3);
    SetObjectOrNull(result, FindChildElement(NodeArg(args[0]), tag.GetString(), skip,
                                             recursively ? recursively->ToBoolean() : 0));
    return 0;
}

int32_t Cy_DomDocument::method_findPrevElement(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return FinderMethod(this, &Cy_DomDocument::FindPrevElement, args, argc, result);
}

int32_t Cy_DomDocument::method_findNextElement(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return FinderMethod(this, &Cy_DomDocument::FindNextElement, args, argc, result);
}

int32_t Cy_DomElement::method_getElementsByTagName(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TagNameMethod(this, args, argc, result);
}

int32_t Cy_DomElement::method_getElementsByTagNameNS(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TagNameNSMethod(this, args, argc, result);
}

int32_t Cy_DomElement::method_getElementsByMatchedTagValue(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return MatchedTagValueMethod(this, args, argc, result);
}

int32_t Cy_DomElement::method_getElementsByTagAttribute(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TagAttributeMethod(this, args, argc, result);
}

int32_t Cy_DomElement::method_getElementsByTagAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TagAttributeNSMethod(this, args, argc, result);
}

int32_t Cy_DomElement::method_getElementById(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ByIdMethod(this, args, argc, result);
}

int32_t Cy_DomElement::method_getElementsByPath(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    Cy_DomNodeArray holder;
    if (GetElementsByPath(TextArg(args[0]), holder) < 0)
        return CY_E_INTERNAL;
    SetObjectOrNull(result, holder.Get());
    return 0;
}
