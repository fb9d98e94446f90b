// The message layouts and their reader.
//
// The reader builds the layouts of a document into a list of its own and
// appends them to the caller's list only once the whole document has been
// read, so a document that is refused (not a layout document, or past a
// ceiling) adds nothing.
#include "Tyrse/Layout/Cy_LayOut.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <climits>
#include <cstring>
#include <vector>

CY_IMPLEMENT_TYPE(Cy_Field, Cy_Object, "Field")
CY_IMPLEMENT_TYPE(Cy_FieldArrayObject, Cy_ObjectArrayObject, "FieldArray")
CY_IMPLEMENT_TYPE(Cy_LayOut, Cy_Object, "LayOut")
CY_IMPLEMENT_TYPE(Cy_LayOutArrayObject, Cy_ObjectArrayObject, "LayOutArray")

void Cy_Field::Set(const Cy_Field& other)
{
    id = other.id;
    type = other.type;
    size = other.size;
    key = other.key;
    check = other.check;
}

Cy_Field* Cy_FieldArrayObject::GetFieldAt(int32_t index) const
{
    // Scripts reach the list as an array and may store other objects in it.
    return CyObjectAs<Cy_Field>(GetObjectAt(index));
}

Cy_LayOut* Cy_LayOutArrayObject::GetLayoutAt(int32_t index) const
{
    return CyObjectAs<Cy_LayOut>(GetObjectAt(index));
}

namespace {

using LayoutList = std::vector<Cy_ObjectPtrT<Cy_LayOut>>;

// "TRUE" in any case, or "1".
bool IsSetMark(const char* value)
{
    return value && (cy_stricmp(value, "TRUE") == 0 || std::strcmp(value, "1") == 0);
}

bool IsLayoutRoot(const Cy_XmlNode& node)
{
    return cy_stricmp(node.GetName(), "Root") == 0 || cy_stricmp(node.GetName(), "message_layout") == 0;
}

bool IsMessageDefinition(const Cy_XmlNode& node)
{
    return cy_stricmp(node.GetName(), "message") == 0 || cy_stricmp(node.GetName(), "Svc") == 0;
}

// The message type a definition names: its id, or its type when the id is
// missing or empty.
Cy_XString MessageName(const Cy_XmlNode& definition)
{
    const char* id = definition.GetAttrStr("id");
    if (id && *id)
        return Cy_XString(id);
    const char* type = definition.GetAttrStr("type");
    return Cy_XString(type ? type : "");
}

// One field element at position: its field, entered in the layout's key
// fields and check position as its marks say. False when memory ran out.
bool AddField(Cy_LayOut& layout, const Cy_XmlNode& element, int32_t position)
{
    Cy_ObjectPtrT<Cy_Field> field = Cy_ObjectPtrT<Cy_Field>::Fresh(new Cy_Field());
    if (!field)
        return false;
    field->id = element.GetAttrStr("id");
    field->type = element.GetAttrStr("type");
    field->size = Cy_XString(element.GetAttrStr("size")).ToInt32();
    if (IsSetMark(element.GetAttrStr("key"))) {
        field->key = 1;
        if (!layout.keyFields)
            layout.keyFields = Cy_ObjectPtrT<Cy_VariableArrayObject>::Fresh(new Cy_VariableArrayObject());
        Cy_Variant at;
        at.Set(position);
        // A repeated id keeps its first place and takes the later position.
        if (!layout.keyFields || layout.keyFields->SetValue(field->id.GetString(), at) < 0)
            return false;
    }
    if (IsSetMark(element.GetAttrStr("check"))) {
        field->check = 1;
        layout.checkField = position;
    }
    if (!layout.fields)
        layout.fields = Cy_ObjectPtrT<Cy_FieldArrayObject>::Fresh(new Cy_FieldArrayObject());
    return layout.fields && layout.fields->Add(Cy_ObjectPtr(field.Get())) >= 0;
}

enum class Definition { Made, Empty, Skipped, TooManyFields };

// The layout of one message definition with element children. A layout
// that cannot get its memory is skipped whole, so the fields of the layouts
// that remain keep the positions of their records.
Definition ReadDefinition(const Cy_XmlNode& definition, Cy_ObjectPtrT<Cy_LayOut>& out)
{
    Cy_XmlNode element(definition.GetFirstChild());
    if (element.IsNull())
        return Definition::Empty;
    Cy_ObjectPtrT<Cy_LayOut> layout = Cy_ObjectPtrT<Cy_LayOut>::Fresh(new Cy_LayOut());
    if (!layout)
        return Definition::Skipped;
    layout->name = MessageName(definition);
    layout->noKey = cy_stricmp(definition.GetAttrStr("key"), "NOKEY") == 0 ? 1 : 0;
    layout->repeat = IsSetMark(definition.GetAttrStr("repeat")) ? 1 : 0;
    layout->noRegister = IsSetMark(definition.GetAttrStr("noreg")) ? 1 : 0;
    for (int32_t position = 0; !element.IsNull(); element.MoveToNext(), ++position) {
        if (position >= kMaxLayoutFields)
            return Definition::TooManyFields;
        if (!AddField(*layout, element, position))
            return Definition::Skipped;
    }
    out = layout;
    return Definition::Made;
}

// The layouts of a document element's children: 0, or -1 past a ceiling.
int32_t ReadDefinitions(const Cy_XmlNode& root, LayoutList& layouts)
{
    int32_t definitions = 0;
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.MoveToNext()) {
        if (!IsMessageDefinition(child))
            continue;
        if (++definitions > kMaxLayoutMessages)
            return -1;
        Cy_ObjectPtrT<Cy_LayOut> layout;
        switch (ReadDefinition(child, layout)) {
        case Definition::Made:
            layouts.push_back(layout);
            break;
        case Definition::TooManyFields:
            return -1;
        case Definition::Empty:
        case Definition::Skipped:
            break;
        }
    }
    return 0;
}

}  // namespace

int32_t LoadLayoutXml(const char* text, size_t length, Cy_LayOutArrayObjectPtr& list)
{
    if (!text || length == 0 || length > size_t(INT_MAX))
        return -1;
    Cy_ObjectPtrT<Cy_XmlDoc> document = Cy_ObjectPtrT<Cy_XmlDoc>::Fresh(new Cy_XmlDoc());
    if (!document || !document->LoadXML(text, int(length)))
        return -1;
    const Cy_XmlNode root(document->GetRootNode());
    if (root.IsNull() || !IsLayoutRoot(root) || !root.GetFirstChild())
        return -1;
    LayoutList layouts;
    if (ReadDefinitions(root, layouts) < 0)
        return -1;
    if (layouts.empty())
        return 0;
    if (!list)
        list = Cy_LayOutArrayObjectPtr::Fresh(new Cy_LayOutArrayObject());
    if (!list)
        return -1;
    for (const Cy_ObjectPtrT<Cy_LayOut>& layout : layouts)
        if (list->Add(Cy_ObjectPtr(layout.Get())) < 0)
            break;  // out of memory: the layouts before it stay
    return 0;
}

int32_t FindLayout(const Cy_LayOutArrayObject* list, const Cy_XString& name)
{
    if (!list)
        return -1;
    const char* wanted = name.GetString() ? name.GetString() : "";
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        const Cy_LayOut* layout = list->GetLayoutAt(i);
        if (layout && cy_stricmp(layout->name.GetString(), wanted) == 0)
            return i;
    }
    return -1;
}

int32_t FirstKeyField(const Cy_FieldArrayObject* fields)
{
    if (!fields)
        return -1;
    for (int32_t i = 0; i < fields->GetCount(); ++i) {
        const Cy_Field* field = fields->GetFieldAt(i);
        if (field && field->key == 1)
            return i;
    }
    return -1;
}
