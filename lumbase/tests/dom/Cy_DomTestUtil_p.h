// Helpers shared by the DOM tests: calling script members by name and
// reading results.
#pragma once

#include "lumbase/dom/Cy_DomDocument.h"
#include "lumbase/value/Cy_Variant.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace domtest {

inline Cy_Variant Obj(const Cy_Object* object)
{
    Cy_Variant value;
    if (object)
        value.SetObject(object, 0);
    else
        value.SetNULL();
    return value;
}

inline Cy_Variant Str(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

inline Cy_Variant Null()
{
    Cy_Variant value;
    value.SetNULL();
    return value;
}

// Calls a script method; the result value, and the call's code in code.
inline Cy_Variant Call(Cy_Object* object, const char* method, std::initializer_list<Cy_Variant> args,
                       int32_t* code = nullptr)
{
    std::vector<Cy_Variant> list(args);
    Cy_Variant result;
    const int32_t rc = object->CallMethod(Cy_XString(method), list.empty() ? nullptr : list.data(),
                                          static_cast<int>(list.size()), result);
    if (code)
        *code = rc;
    return result;
}

inline Cy_Variant Get(const Cy_Object* object, const char* property)
{
    Cy_Variant out;
    object->GetProperty(Cy_XString(property), out);
    return out;
}

inline void Put(Cy_Object* object, const char* property, const Cy_Variant& value)
{
    object->SetProperty(Cy_XString(property), value);
}

inline std::string Text(const Cy_Variant& value)
{
    return value.IsNull() ? std::string("<NULL>") : std::string(value.ToString().GetString());
}

inline Cy_Object* O(const Cy_Variant& value)
{
    return value.ToObject();
}

// A parsed document held by the test.
inline Cy_ObjectPtrT<Cy_DomDocument> Parse(const char* text, const char* mime = "text/xml")
{
    Cy_ObjectPtrT<Cy_DomParser> parser(new Cy_DomParser);
    return Cy_ObjectPtrT<Cy_DomDocument>(parser->ParseFromString(Cy_XString(text), Cy_XString(mime)));
}

// The "id" attributes (else node names) of a node list, space-separated;
// "-" for an empty list, "<NULL>" for no list.
inline std::string Ids(const Cy_Variant& list)
{
    Cy_Object* object = list.ToObject();
    if (!object)
        return "<NULL>";
    auto* nodes = static_cast<Cy_DomNodeArrayObject*>(object);
    std::string ids;
    for (int i = 0; i < nodes->GetCount(); ++i) {
        Cy_Object* node = nodes->GetObjectAt(i);
        std::string id = node ? Text(Call(node, "getAttribute", {Str("id")})) : "<null>";
        if (id.empty() || id == "<NULL>" || id == "undefined")
            id = Text(Get(node, "nodeName"));
        ids += (ids.empty() ? "" : " ") + id;
    }
    return ids.empty() ? "-" : ids;
}

}  // namespace domtest
