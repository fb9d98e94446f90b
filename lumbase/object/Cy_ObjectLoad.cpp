// Building objects from form-definition XML and writing them back, and the
// evaluation of dotted property paths in a scope.
//
// Loading an element:
//   1. the parent is set;
//   2. every child element that has attributes becomes a child object
//      (created through the parent chain, given OnCreate/OnCreated, stored
//      under its id);
//   3. then the element's own attributes reach the properties ("id" names
//      the object).
// Children therefore exist before the parent's attributes are applied.
#include "lumbase/object/Cy_ObjectLoad.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_VariableLookup.h"
#include "lumbase/object/Cy_ExprObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "object/Cy_ScriptFunctions_p.h"

#include <libxml/tree.h>

#include <cstring>

namespace {

// Points at the outermost Cy_LoadTextScope living on this thread, or null when there is none.
// Being thread_local, its slots are reached by one thread only and need no lock.
thread_local Cy_LoadTextScope* t_loadTexts = nullptr;

// The text base of the one-argument Load and Save.
const Cy_XString& SaveBase()
{
    // The default base is a single space. Load and Save both take it from here, so text written by
    // the one-argument Save is read back against the same base.
    static const Cy_XString base(" ");
    return base;
}

// The returned pointer lies inside the libxml tree and lasts only as long as the element does.
// libxml names are unsigned char, hence the cast.
const char* ElementName(const Cy_XmlNode& node)
{
    const _xmlNode* element = node.GetNode();
    return element && element->name ? reinterpret_cast<const char*>(element->name) : nullptr;
}

// ASCII letters, underscore and dollar only; bytes of multi-byte characters fail the test, so a
// path containing them is a syntax error in GetDecendantProperty.
bool IsIdentifierStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

}  // namespace

// Asks start first and then each parent, so the nearest definition wins. The result is the object
// that holds the variable, not the variable's value, which comes back through value.
Cy_Object* CyFindVariableUp(Cy_Object* start, const Cy_XString& name, Cy_Variant& value)
{
    Cy_Object* object = start;
    // The step limit ends the walk if the parent chain loops through several objects; the parent
    // == object test below handles an object that is its own parent.
    for (int steps = 0; object && steps < 1024; ++steps) {
        if (object->GetVariable(name, value, 0) >= 0)
            return object;
        Cy_Object* parent = object->GetParentObject();
        if (parent == object)
            break;
        object = parent;
    }
    return nullptr;
}

Cy_LoadTextScope::Cy_LoadTextScope()
{
    // Only the scope that finds no other registers itself and sets m_active. An inner scope stays
    // inactive, so its destructor leaves the outer registration alone.
    if (!t_loadTexts) {
        t_loadTexts = this;
        m_active = true;
    }
}

Cy_LoadTextScope::~Cy_LoadTextScope()
{
    if (m_active)
        t_loadTexts = nullptr;
}

Cy_XString Cy_LoadTextScope::Text(const char* text)
{
    Cy_LoadTextScope* scope = t_loadTexts;
    if (!scope || !text || !*text)
        return Cy_XString(text);
    // A multiplicative hash picks one slot. For "a" it is 5381 * 33 + 97 = 177670; folding in the
    // bits above the low byte and taking the remainder by 256 gives slot 176.
    uint32_t hash = 5381;
    int length = 0;
    for (const char* c = text; *c; ++c, ++length) {
        // The test comes before a character is counted, so a text of exactly 24 characters is
        // still shared and one of 25 gets a string of its own.
        if (length == kMaxLength)
            return Cy_XString(text);
        hash = hash * 33 + static_cast<unsigned char>(*c);
    }
    Cy_XString& slot = scope->m_slots[(hash ^ (hash >> 8)) % kSlots];
    // Different texts can fall into one slot, so length and bytes are both compared before
    // sharing. On a mismatch the newer text replaces the older; strings already handed out keep
    // their own content.
    if (slot.GetLength() != length || std::memcmp(slot.GetString(), text, size_t(length)) != 0)
        slot = Cy_XString(text, length);
    return slot;
}

// A failing child does not stop the load: result is overwritten by each later step.
// LoadPropertyItem answers CY_OK on every path, so a child's failure code is returned only when
// the node itself has no attributes.
int32_t Cy_Object::LoadObject(Cy_Object* parent, Cy_XmlNode& node)
{
    SetParentObject(parent);
    if (node.IsNull())
        return 0;
    int32_t result = 0;
    for (_xmlNode* element = node.GetFirstChild(); element; element = Cy_XmlNode(element).GetNext()) {
        Cy_XmlNode child(element);
        if (child.GetAttrCount() > 0)
            result = LoadChildItem(child.GetAttrStr("id"), child);
    }
    const int count = node.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const char* name = node.GetAttrID(i);
        const char* text = node.GetAttrStr(i);
        // "id" goes to SetName and not to a property. If the object still has no name afterwards,
        // the attribute falls through and is applied as an ordinary property called "id".
        if (cy_strcmp(name, "id") == 0) {
            SetName(text);
            if (GetName()) {
                result = 0;
                continue;
            }
        }
        result = LoadPropertyItem(name, text);
    }
    return result;
}

// Reached from LoadObject for each child element with attributes. Without an id there is no name
// to store the child under, so nothing is created.
int32_t Cy_Object::LoadChildItem(const char* id, Cy_XmlNode& node)
{
    if (!id)
        return CY_NOT_FOUND;
    Cy_ObjectPtr child(CreateChildObject(ElementName(node)));
    if (!child)
        return CY_NOT_FOUND;
    // Cy_Object's own OnCreate calls LoadObject on the child, which loads the whole subtree
    // recursively. By the time OnCreated runs, the child's children and attributes are in place,
    // and only then is it stored on this object.
    if (child->OnCreate(this, &node, nullptr, 0) < 0)
        return CY_NOT_FOUND;
    const int32_t created = child->OnCreated();
    if (created < 0)
        return created;
    Cy_Variant value;
    value.SetObjectValue(child, 0);
    return SetProperty(Cy_XString(id), value);
}

// Takes one of three ways: no row stores the text as a plain property, an event row connects a
// script function, and any other row converts the text to a value for its setter. Codes from the
// setters are not passed on.
int32_t Cy_Object::LoadPropertyItem(const char* name, const char* text)
{
    // The name is made into a string only where it travels on: a row with
    // a setter, which most attributes reach, needs none.
    _MAP_OBJPROP_INFO* row = FindObjPropInfo(name);
    if (!row) {
        SetProperty(Cy_LoadTextScope::Text(name), Cy_Variant(Cy_LoadTextScope::Text(text)));
        return CY_OK;
    }
    _OBJECTPROPINFO* info = &row->info;

    if (info->flags & 0x1000) {
        // An event: the text names a script function found on this object
        // or a parent; its owner is the object it was found on.
        const Cy_XString functionName(text);
        // Example: onclick="btn_click" on a button whose form defines btn_click. The button has no
        // such variable, the form does, so the function is added to the button's event with the
        // form as owner. A variable of that name that is not a function does not end the search.
        Cy_Object* object = this;
        for (int steps = 0; object && steps < 1024; ++steps) {
            Cy_Variant found;
            Cy_JFunctionObject* function =
                object->GetVariable(functionName, found, 0) >= 0 ? CyAsScriptFunction(found.ToObject()) : nullptr;
            if (function) {
                Cy_Variant out{Cy_XString(name)};
                // The event object is read from this, the object being loaded, even when the
                // function was found further up the parent chain.
                InvokeGetProperty(info, out);
                Cy_Object* held = out.ToObject();
                if (held && held->IsInstanceOf(Cy_EventObject::_TypeCode())) {
                    auto* event = static_cast<Cy_EventObject*>(held);
                    event->SetName(name);
                    event->AddHandler(object, function);
                    break;
                }
            }
            Cy_Object* parent = object->GetParentObject();
            if (parent == object)
                break;
            object = parent;
        }
        return CY_OK;
    }

    Cy_Variant value{Cy_LoadTextScope::Text(text)};
    // Only rows with flag 0x2000 and a type code above 100 treat a leading "@" as a reference. For
    // the others "@ds" stays literal text, including the "@".
    const bool reference = (info->flags & 0x2000) && info->typeCode > 100 && text && text[0] == '@';
    if (reference) {
        // "@name": the variable of that name on this object or a parent,
        // else the name itself.
        const Cy_XString variable(text + 1);
        Cy_Variant found;
        if (CyFindVariableUp(this, variable, found))
            value = found;
        else
            value = variable;
    }
    // A row without a setter still receives its value, by name through SetProperty, as an
    // attribute without a row does.
    if (CyHasSetter(info))
        InvokeSetProperty(info, value);
    else
        SetProperty(Cy_LoadTextScope::Text(name), value);
    return CY_OK;
}

// The parent is set here as well because LoadObject, which also sets it, is not called when there
// is no node.
int32_t Cy_Object::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant*, int)
{
    SetParentObject(parent);
    return node ? LoadObject(parent, *node) : CY_OK;
}

int32_t Cy_Object::Load(const Cy_XString& text)
{
    return Load(text, SaveBase());
}

int32_t Cy_Object::Save(Cy_XString& out) const
{
    return Save(out, SaveBase());
}

// The element is named after the type, which is the name LoadChildItem hands to CreateChildObject
// when the XML is read again. Codes of the three parts are not passed on; only a null node fails.
int32_t Cy_Object::SerializeXML(Cy_XmlNode* node)
{
    if (!node)
        return CY_NOT_FOUND;
    node->SetName(Cy_XString(GetTypeName()));
    SerializeXML_Properties(node);
    SerializeXML_StyleProperties(node);
    SerializeXML_Contents(node);
    return CY_OK;
}

int32_t Cy_Object::SerializeXML_Properties(Cy_XmlNode* node)
{
    if (!node)
        return CY_NOT_FOUND;
    const int count = GetObjPropMapCount();
    for (int i = 0; i < count; ++i) {
        _MAP_OBJPROP_INFO* row = GetObjPropInfo(i);
        if (!row)
            continue;
        const char* rowName = row->item.name;
        const _OBJECTPROPINFO& info = row->info;
        // The "name" row is written as attribute "id", matching what LoadObject expects, and is
        // exempt from the flag and setter tests below.
        const bool isName = cy_strcmp(rowName, "name") == 0;
        // Any one of these bits keeps a row out of the XML, among them read-only (0x40) and event
        // (0x1000). A row with flags 0x2000 and a setter is written; one with 0x1040 is not.
        if (!isName && ((info.flags & (0x08u | 0x20u | 0x40u | 0x80u | 0x1000u | 0x4000u)) || !CyHasSetter(&info)))
            continue;
        Cy_Variant value;
        if (GetProperty(Cy_XString(rowName), value) < 0)
            continue;
        // v may refer into value, so value has to stay alive and unchanged while v is in use.
        const Cy_Variant& v = value.Deref();
        if (v.GetTag() != CY_VT_OBJECT) {
            if (v.GetTag() == CY_VT_EMPTY || v.GetTag() == CY_VT_NULL)
                continue;
            const Cy_XString text = v.ToString();
            // A value equal to the row's default text is left out: with default "true", only
            // another value produces an attribute.
            if (cy_strcmp(text.GetString(), info.defaultText) != 0)
                node->AddAttrStr(isName ? "id" : rowName, text.GetString());
            continue;
        }
        Cy_Object* object = v.ToObject();
        if (!object)
            continue;
        // An object bearing the row's own name becomes a child element and needs no extra id. Any
        // other object is saved as attribute text unless ChkDefault answers 1; in that case only
        // an ObjectArray is written, as a child element with the row name as its id.
        if (cy_strcmp(object->GetName(), rowName) == 0) {
            SerializeXML_ChildObject(node, Cy_XString(rowName), object, 0);
        } else if (object->ChkDefault() != 1) {
            Cy_XString text;
            if (object->Save(text) >= 0 && cy_strcmp(text.GetString(), info.defaultText) != 0)
                node->AddAttrStr(rowName, text.GetString());
        } else if (object->IsInstanceOf("ObjectArray")) {
            SerializeXML_ChildObject(node, Cy_XString(rowName), object, 1);
        }
    }
    return CY_OK;
}

int32_t Cy_Object::SerializeXML_ChildObject(Cy_XmlNode* node, const Cy_XString& id, Cy_Object* child, int withId)
{
    if (!node || !child)
        return CY_NOT_FOUND;
    // The move to the new child happens on a copy, so the caller's node stays on the parent
    // element and can take further attributes.
    Cy_XmlNode element(*node);
    if (!element.AddAndMoveToChild(child->GetTypeName()))
        return CY_NOT_FOUND;
    child->SerializeXML(&element);
    if (withId)
        element.AddAttrStr("id", id.GetString());
    return CY_OK;
}

int32_t GetDecendantProperty(Cy_ExprObject* scope, const Cy_XString& expression, Cy_Variant& result)
{
    if (!scope)
        return CY_NOT_FOUND;
    // Paths come from form definitions: only identifier(.identifier)* is
    // accepted, and it is resolved through member access, never run as code.
    Cy_XString path(expression);
    path.Trim();
    const char* p = path.GetString();
    Cy_Object* object = scope;
    // Holds the object of the current step. Clearing value for the next name could otherwise drop
    // the last reference to the object being asked.
    Cy_ObjectPtr keep;
    Cy_Variant value;
    while (true) {
        // Also rejects an empty path, a trailing dot as in "form." and a doubled dot as in "a..b",
        // since each leaves no identifier here.
        if (!IsIdentifierStart(*p)) {
            CySetLastManagedError(CY_E_SCRIPT_SYNTAX, Cy_Variant(expression));
            return CY_E_SCRIPT_SYNTAX;
        }
        const char* start = p;
        while (IsIdentifierPart(*p))
            ++p;
        const Cy_XString name(start, int(p - start));
        // The previous name gave no object, so nothing can follow it: in "a.b", an "a" that is
        // missing or a plain value ends here with the syntax error.
        if (!object) {
            CySetLastManagedError(CY_E_SCRIPT_SYNTAX, Cy_Variant(expression));
            return CY_E_SCRIPT_SYNTAX;
        }
        value = Cy_Variant();
        // Variables come before members of the same name. Otherwise kind 17 reads the property
        // through the holder found, kind 3 takes the holder itself, and the last resort is
        // GetProperty. A name found nowhere yields an empty value, which is no error at the end of
        // a path.
        if (object->GetVariable(name, value, 0) < 0) {
            Cy_Object::_InvokeFuncInfo info{};
            Cy_Variant holder;
            const int kind = object->GetObjectByName(name, &holder, info, 2);
            if (kind == 17 && holder.ToObject())
                holder.ToObject()->InvokeGetProperty(info.prop, value);
            else if (kind == 3)
                value = holder;
            else if (object->GetProperty(name, value) < 0)
                value = Cy_Variant();
        }
        if (*p == 0)
            break;
        if (*p != '.') {
            CySetLastManagedError(CY_E_SCRIPT_SYNTAX, Cy_Variant(expression));
            return CY_E_SCRIPT_SYNTAX;
        }
        ++p;
        object = value.ToObject();
        keep = object;
    }
    // result is written only on success; every error return leaves the caller's variant as it was.
    result.SetValue(value);
    return CY_OK;
}
