// Private helpers of the script DOM (Cy_Dom*.cpp): member-table rows in the
// DOM's row conventions, the argument rules every DOM script method shares,
// text crossing between the engine and libxml2, and the ownership helpers
// that keep node objects off freed libxml2 storage.
//
// Ownership, once for all DOM files:
//   1. A node's _private field points to its node object (a Cy_Object); a
//      document's _private points to its Cy_DomDocument. Nothing else in the
//      library uses _private.
//   2. Before libxml2 frees any node that may carry an object (a subtree
//      freed by a content change, a merged text, a replaced attribute), the
//      objects bound in that storage forget it (DomForgetSubtree).
//   3. Detached nodes stay alive as long as their document; the document
//      frees them when it detaches its node objects.
#pragma once

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <libxml/tree.h>

#include <cstdint>

class Cy_DomNode;
class Cy_DomDocument;

inline constexpr int32_t CY_E_DOM_NULL_ARGUMENT = CyEngineCode(0x85000111u);
inline constexpr int32_t CY_E_DOM_TOO_MANY_ARGUMENTS = CyEngineCode(0x85000030u);

namespace lum::dom {

// --- member rows ---------------------------------------------------------------

// Property rows: object-valued rows carry type code 0x64, "String" rows 1,
// "Number" rows 0; the help text repeats the name unless one is given.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO PropRow(const char* name, int32_t id, const char* typeName, uint32_t flags,
                                    const char* helpText = nullptr)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, id, flags, helpText ? helpText : name, "", 8);
    row.info.typeName = typeName;
    const bool isString = typeName[0] == 'S' && typeName[1] == 't';
    const bool isNumber = typeName[0] == 'N' && typeName[1] == 'u';
    row.info.typeCode = isString ? 1 : isNumber ? 0 : 0x64;
    return row;
}

template <auto Handler>
constexpr _MAP_OBJMETHOD_INFO MethodRow(const char* name, const char* helpText, int32_t tag, int32_t count)
{
    return CyMethodRow<Handler>(name, helpText, tag, count, 0, 0);
}

// --- arguments -------------------------------------------------------------------

// The argument rules of the DOM methods: 0x85000111 for a missing list,
// fewer than minCount arguments, or an argument whose bit is set in strict
// (NULL or EMPTY refused) or in notNull (NULL refused, EMPTY accepted);
// 0x85000030 for more than maxCount. 0 when the call may go ahead.
int32_t CheckArgs(const Cy_Variant* args, int argc, int minCount, int maxCount, uint32_t strict,
                  uint32_t notNull = 0);

// The argument when present and neither NULL nor EMPTY, else null.
const Cy_Variant* OptionalArg(const Cy_Variant* args, int argc, int index);

// The node object of an OBJECT argument that is a DomNode instance, else null.
Cy_DomNode* NodeArg(const Cy_Variant& value);
// 0x85000001 unless the argument is such an object.
int32_t RequireNodeArg(const Cy_Variant& value, Cy_DomNode*& node);

// A text argument in the script's string form (NULL becomes "null").
Cy_XString TextArg(const Cy_Variant& value);

// The result for a native node answer: the object, or NULL.
void SetObjectOrNull(Cy_Variant& result, const Cy_Object* object);

// --- text ------------------------------------------------------------------------------

// libxml2 text (standard UTF-8) as engine text; null gives the null string.
Cy_XString FromXml(const xmlChar* text);
// The same for a string libxml2 allocated, which is freed here.
Cy_XString TakeXml(xmlChar* text);
// Lower-cases ASCII letters (names in HTML documents).
Cy_XString AsciiLower(const char* text);

// --- documents and nodes ------------------------------------------------------------

inline bool IsHtmlDoc(const xmlDoc* doc)
{
    return doc && doc->type == XML_HTML_DOCUMENT_NODE;
}

inline bool IsDocNode(const xmlNode* node)
{
    return node && (node->type == XML_DOCUMENT_NODE || node->type == XML_HTML_DOCUMENT_NODE);
}

// The Cy_DomDocument of a libxml2 document, or null.
Cy_DomDocument* DomDocOf(const xmlDoc* doc);

// Every node object bound to node, its attributes or its descendants
// forgets its node (the storage is about to be freed).
void DomForgetSubtree(xmlNode* node);
// The same for node's children only (and an attribute's value nodes).
void DomForgetChildren(xmlNode* node);

// Unlinks node from its parent and siblings; the namespaces it uses are
// re-declared on it so it no longer refers to declarations of its old
// ancestors.
void DomUnlink(xmlNode* node);

// Frees a node that has no parent, after its objects forgot it.
void DomFreeDetached(xmlNode* node);

}  // namespace lum::dom
