// The position operations of CTiPositionUtil.
#include "lumdesignmodel/util/CTiPositionUtil.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentGeometry.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <cstdio>
#include <cstring>

namespace {

// IsPositionID_V13 passes the length 6 as a literal, so a change in the number of names must be
// made there too. The order is also the order in which ConvertNodeByPositionProperty sets the
// attributes.
const char* const kSides[] = {"left", "top", "width", "height", "right", "bottom"};
// The sort order of position rows; any other name sorts after them.
const char* const kOrder[] = {"position", "left", "top", "width", "height", "right", "bottom", "positionstep"};

const char* Attr(_xmlNode* element, const char* name)
{
    // An absent attribute reads as an empty text, so callers can test the first character without
    // a null check. The price is that they cannot tell an absent attribute from an empty one.
    const char* value = Cy_XmlNode(element).GetAttrStr(name);
    return value ? value : "";
}

bool IsOneOf(const char* id, const char* const* names, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (CompareStrNoCase(id, names[i]) == 0)
            return true;
    return false;
}

// Names are matched with their exact case here, unlike in IsOneOf. A null or unknown name ranks 8,
// one past the last entry, so the literal 8 must follow the length of kOrder.
int OrderIndex(const char* name)
{
    for (int i = 0; i < 8; ++i)
        if (name && std::strcmp(name, kOrder[i]) == 0)
            return i;
    return 8;
}

// The property's text, or false when the engine refuses the read.
bool ReadText(Cy_Object* object, const char* name, Cy_XString& text)
{
    Cy_Variant value;
    // On a refused read the caller's text is left untouched, so a caller that passes a new string
    // goes on with an empty one.
    if (object->GetProperty(Cy_XString(name), value) < 0)
        return false;
    value.ToString(text);
    return true;
}

int WriteText(Cy_Object* object, const char* name, const char* text)
{
    return object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text)));
}

// Blank-separated fields of a position text.
int SplitFields(const char* text, Cy_XStrArray& fields)
{
    return fields.Parse(text, -1, " ", 0, 1, 1, 1, 1, 0);
}

} // namespace

std::span<const char* const> CTiPositionUtil::Sides()
{
    return kSides;
}

int CTiPositionUtil::IsPositionID_V13(const char* id)
{
    return IsOneOf(id, kSides, 6) ? 1 : 0;
}

int CTiPositionUtil::IsPositionID(const char* id, int withType, int withAnchor)
{
    // Accepts the six sides and the two form names in any case, but not the bare name "position".
    // The type and the anchor count only when the caller asks for them.
    if (IsPositionID_V13(id) || CompareStrNoCase(id, "position1") == 0 || CompareStrNoCase(id, "position2") == 0)
        return 1;
    if (withType && CompareStrNoCase(id, "positiontype") == 0)
        return 1;
    return withAnchor && CompareStrNoCase(id, "anchor") == 0 ? 1 : 0;
}

int CTiPositionUtil::GetPosition2UnitIndex(Cy_Object*, const char* unit)
{
    // Everything except "%" is taken as pixels, including an empty unit. GetPosition2Unit is the
    // way back for 0 and 1, and gives an empty text for any other index.
    return CompareStrNoCase(unit, "%") == 0 ? 1 : 0;
}

Cy_XString CTiPositionUtil::GetPosition2Unit(Cy_Object*, int index)
{
    return Cy_XString(index == 0 ? "px" : index == 1 ? "%" : "");
}

Cy_XString CTiPositionUtil::GetSwapPositionID(const char* id, int)
{
    if (CompareStrNoCase(id, "position1") == 0)
        return Cy_XString("position2");
    if (CompareStrNoCase(id, "position2") == 0)
        return Cy_XString("position1");
    // The anchor belongs to the first form, and a missing id is treated as the first form too, so
    // both swap to "position2". Any other name, a side such as "left" included, has no counterpart
    // and gives an empty text.
    if (!id || !*id || CompareStrNoCase(id, "anchor") == 0)
        return Cy_XString("position2");
    return Cy_XString();
}

int CTiPositionUtil::GetLayoutRect(_xmlNode* layout, Cy_Rect& rect)
{
    if (!layout)
        return 0;
    int32_t width = Cy_XString(Attr(layout, "width")).ToInt32();
    int32_t height = Cy_XString(Attr(layout, "height")).ToInt32();
    // A negative size extends the rectangle to the other side of the origin, which keeps left at
    // or below right and top at or below bottom. A width of -200 gives left -200 and right 0; a
    // width of 200 gives left 0 and right 200.
    rect.left = width < 0 ? width : 0;
    rect.right = width < 0 ? 0 : width;
    rect.top = height < 0 ? height : 0;
    rect.bottom = height < 0 ? 0 : height;
    return 1;
}

int CTiPositionUtil::ComparePositionPropertyIndex(const char* a, const char* b)
{
    // The sign gives the order, as a sort comparison expects: "left" against "width" is 1 - 3 =
    // -2. Two unknown names compare equal.
    return OrderIndex(a) - OrderIndex(b);
}

Cy_XString CTiPositionUtil::GetPercentValue(const Cy_Rect& parent, const Cy_Rect& child, const char* side)
{
    // The coordinates are widened to double before they are subtracted, so edges far apart cannot
    // overflow an integer. Right and bottom are measured inwards from the parent's far edge: in a
    // parent from 0 to 400, a child from 100 to 300 has left 25.00, right 25.00 and width 50.00. A
    // parent without extent, or an unknown side, gives 0.00. The text carries no percent sign.
    double width = static_cast<double>(parent.right) - parent.left;
    double height = static_cast<double>(parent.bottom) - parent.top;
    double value = 0;
    auto ratio = [](double part, double whole) { return whole == 0 ? 0.0 : part / whole * 100; };
    if (CompareStrNoCase(side, "left") == 0)
        value = ratio(static_cast<double>(child.left) - parent.left, width);
    else if (CompareStrNoCase(side, "right") == 0)
        value = ratio(static_cast<double>(parent.right) - child.right, width);
    else if (CompareStrNoCase(side, "width") == 0)
        value = ratio(static_cast<double>(child.right) - child.left, width);
    else if (CompareStrNoCase(side, "top") == 0)
        value = ratio(static_cast<double>(child.top) - parent.top, height);
    else if (CompareStrNoCase(side, "bottom") == 0)
        value = ratio(static_cast<double>(parent.bottom) - child.bottom, height);
    else if (CompareStrNoCase(side, "height") == 0)
        value = ratio(static_cast<double>(child.bottom) - child.top, height);
    char text[64];
    std::snprintf(text, sizeof text, "%0.2f", value);
    return Cy_XString(text);
}

int CTiPositionUtil::IsComparePositionType(Cy_Object* object, const char* id, Cy_XString& swapped)
{
    if (!object || !IsPositionID(id, 0, 0))
        return 0;
    Cy_XString type;
    ReadText(object, "positiontype", type);
    if (CompareStrNoCase(id, type) == 0)
        return 0;
    // The id names the form that is not in force, so for "position1" or "position2" its swap is
    // the form to use instead. An id equal to the object's type has already returned 0 and left
    // the caller's text alone.
    swapped = GetSwapPositionID(id);
    return 1;
}

int CTiPositionUtil::HasPositionProperty(_xmlNode* element)
{
    if (!element)
        return 0;
    // Only the six sides count. An element with nothing but a "position" attribute answers 0, and
    // MakePositionStringByPositionProperty then builds no text for it.
    for (const char* side : kSides)
        if (*Attr(element, side))
            return 1;
    return 0;
}

int CTiPositionUtil::RemovePositioinAttr(_xmlNode* element, int)
{
    if (!element)
        return 0;
    static const char* const names[] = {"position", "left", "top", "width", "height", "right", "bottom"};
    int removed = 0;
    Cy_XmlNode node(element);
    // The form attributes "position1" and "position2", the anchor and the position type are not in
    // the list and stay on the element. The result is 1 only when something was really removed.
    for (const char* name : names)
        if (*Attr(element, name)) {
            node.RemoveAttribute(name);
            removed = 1;
        }
    return removed;
}

int CTiPositionUtil::ConvertNodeByPositionProperty(Cy_Object* object, _xmlNode* element)
{
    if (!object || !element)
        return 1;
    for (const char* side : kSides) {
        // Declared inside the loop so that a side whose read is refused gets an empty text and not
        // the value of the side before it.
        Cy_XString text;
        ReadText(object, side, text);
        XmlNode_SetAttrStr(element, side, text);
    }
    return 1;
}

int CTiPositionUtil::ConvertPositionPropertyByNode(Cy_Object* object, _xmlNode* element)
{
    if (!object || !element)
        return 1;
    Cy_XmlNode node(element);
    // Sides are written in the order of the element's attributes, not in the order of kSides.
    // Attributes that are no side are passed over, and a refused write does not stop the walk.
    for (int i = 0; i < node.GetAttrCount(); ++i)
        if (IsPositionID_V13(node.GetAttrID(i)))
            WriteText(object, node.GetAttrID(i), node.GetAttrStr(i));
    return 1;
}

int CTiPositionUtil::MakePositionStringByPositionProperty(_xmlNode* element, Cy_XString& text, int secondForm)
{
    if (!HasPositionProperty(element))
        return 0;
    // Without a "position" attribute the kind is "absolute". For left 10, top 20, width 100 and
    // height 30 the first form is "absolute 10 20 100 30" and the second "absolute l:10 w:100 t:20
    // h:30". The first form has no field for right and bottom, so these two appear only in the
    // second.
    const char* kind = *Attr(element, "position") ? Attr(element, "position") : "absolute";
    if (!secondForm) {
        // An absent side stands as an empty field, so the five fields stay
        // five for a reader that counts them.
        text.Format("%s %s %s %s %s", kind, Attr(element, "left"), Attr(element, "top"), Attr(element, "width"),
                    Attr(element, "height"));
        return 1;
    }
    static const char* const order[][2] = {{" l:", "left"}, {" r:", "right"}, {" w:", "width"},
                                           {" t:", "top"},  {" b:", "bottom"}, {" h:", "height"}};
    Cy_XString out(kind);
    for (const auto& side : order)
        if (*Attr(element, side[1])) {
            out += side[0];
            out += Attr(element, side[1]);
        }
    text = out;
    return 1;
}

int CTiPositionUtil::ConvertNodeByPositionType(Cy_Object* object, _xmlNode* element)
{
    if (!object || !element)
        return 0;
    Cy_XString type;
    if (!ReadText(object, "positiontype", type))
        return 0;
    if (type.IsEmpty())
        type = "position1";
    // The element is to carry only the form in force, so the other one is removed. The anchor goes
    // with the first form: it is removed when "position2" is in force and read afresh from the
    // object when "position1" is.
    Cy_XString other = GetSwapPositionID(type);
    Cy_XmlNode node(element);
    node.RemoveAttribute(other);
    if (CompareStr(other, "position1") == 0) {
        node.RemoveAttribute("anchor");
    } else if (CompareStr(other, "position2") == 0) {
        Cy_XString anchor;
        ReadText(object, "anchor", anchor);
        XmlNode_SetAttrStr(element, "anchor", anchor);
    } else {
        return 0;
    }
    // A text already on the element wins; the object is asked only when the element has none.
    if (!*Attr(element, type)) {
        Cy_XString value;
        ReadText(object, type, value);
        node.SetAttrStr(type, value);
    }
    // An element without a "positiontype" does not gain one here. Where it was present it now
    // holds the type used above, so an empty type ends up as "position1".
    if (node.GetAttrStr("positiontype")) {
        node.RemoveAttribute("positiontype");
        node.SetAttrStr("positiontype", type);
    }
    return 1;
}

int CTiPositionUtil::SetInitPosition(CTiObject* project, _xmlNode* element)
{
    Cy_Object* object = project ? project->GetObject() : nullptr;
    if (!object || !element)
        return 0;
    const char* type = Attr(element, "positiontype");
    // The type is written before the values. An element without the attribute writes an empty type
    // and then takes the first-form path below, where absent attributes are written as empty
    // texts.
    WriteText(object, "positiontype", type);
    if (std::strcmp(type, "position2") == 0) {
        const char* value = Attr(element, "position2");
        if (*value)
            WriteText(object, "position2", value);
        else
            WriteText(object, "position1", "");
        return 1;
    }
    WriteText(object, "position1", Attr(element, "position1"));
    WriteText(object, "anchor", Attr(element, "anchor"));
    return 1;
}

int CTiPositionUtil::ConvertNewPositionByPosition2Value(_xmlNode* element, const char* token)
{
    if (!element || !token)
        return 0;
    const char* colon = std::strchr(token, ':');
    const char* value = colon ? colon + 1 : token;
    static const char letters[] = {'l', 'w', 'r', 't', 'h', 'b'};
    static const char* const names[] = {"left", "width", "right", "top", "height", "bottom"};
    for (int i = 0; i < 6; ++i)
        if (std::strchr(token, letters[i])) {
            Cy_XmlNode(element).SetAttrStr(names[i], value);
            return 1;
        }
    // A token naming no side has nowhere to go; it is dropped.
    return 0;
}

int CTiPositionUtil::PositionMigration(_xmlNode* element)
{
    if (!element)
        return 0;
    Cy_XmlNode node(element);
    Cy_XStrArray fields;
    if (*Attr(element, "position")) {
        // The five fields are kind, left, top, right and bottom. "absolute 10 20 110 50" becomes
        // position "absolute", left 10, top 20, width 100 and height 30. Afterwards "position"
        // holds the kind alone, so a second run no longer finds five fields and leaves the sides
        // as they are.
        if (SplitFields(Attr(element, "position"), fields) == 5) {
            Cy_XString kind = fields.GetAt(0), left = fields.GetAt(1), top = fields.GetAt(2);
            // Edges may be anywhere in the 32-bit range (a real too large
            // for it reads as the lowest integer), so the difference is
            // taken in 64 bits and saturates as the engine's positions do.
            int32_t width = CySaturateInt32(int64_t{fields.GetAt(3).ToInt32()} - left.ToInt32());
            int32_t height = CySaturateInt32(int64_t{fields.GetAt(4).ToInt32()} - top.ToInt32());
            node.SetAttrStr("position", kind);
            node.SetAttrStr("left", left);
            node.SetAttrStr("top", top);
            node.SetAttrStr("width", Cy_XString::FromInteger(width));
            node.SetAttrStr("height", Cy_XString::FromInteger(height));
        }
        node.RemoveAttribute("anchor");
    } else if (*Attr(element, "position2")) {
        // The second form names its sides itself, so the four tokens after the kind may come in
        // any order, and their values are copied with their units and without arithmetic.
        if (SplitFields(Attr(element, "position2"), fields) == 5) {
            node.SetAttrStr("position", fields.GetAt(0));
            for (int i = 1; i < 5; ++i)
                ConvertNewPositionByPosition2Value(element, fields.GetAt(i));
        }
        node.RemoveAttribute("position2");
    } else {
        return 0;
    }
    node.RemoveAttribute("positiontype");
    return 1;
}

namespace {

// Load and Save below are given this same separator, so that a text saved by one step can be
// loaded by the next.
const Cy_XString kBlank(" ");

// The rectangle a position text describes (its left, top, right, bottom).
Cy_Rect RectOfText(const char* text)
{
    Cy_ObjectPtrT<Cy_Position> position(new Cy_Position());
    if (!position)
        return Cy_Rect();
    (void)position->Load(Cy_XString(text ? text : ""));
    return position->GetRect();
}

} // namespace

int CTiPositionUtil::ConvertValueForPosition2(const char* positionText, const char* anchorText, const Cy_Rect& parent,
                                              Cy_XString& out)
{
    // The conversion runs on temporary value objects, so no component is touched. A null text is
    // loaded as an empty one. The results of loading, converting and saving are not looked at: 1
    // means that the three objects could be created, not that the texts were well formed.
    Cy_ObjectPtrT<Cy_Position> position(new Cy_Position());
    Cy_ObjectPtrT<Cy_Anchor> anchor(new Cy_Anchor());
    Cy_ObjectPtrT<Cy_Position2> position2(new Cy_Position2());
    if (!position || !anchor || !position2)
        return 0;
    (void)position->Load(Cy_XString(positionText ? positionText : ""), kBlank);
    (void)anchor->Load(Cy_XString(anchorText ? anchorText : ""), kBlank);
    (void)ConvertPositionToPosition2(position.Get(), anchor.Get(), parent, position2.Get());
    (void)position2->Save(out, kBlank);
    return 1;
}

int CTiPositionUtil::ConvertValueForPosition2(const char* position, const char* anchor, _xmlNode* layout,
                                              Cy_XString& out)
{
    Cy_Rect parent;
    if (!GetLayoutRect(layout, parent))
        return 0;
    return ConvertValueForPosition2(position, anchor, parent, out);
}

int CTiPositionUtil::ConvertValueForPosition2(const char* position, const char* anchor, const char* rectangle,
                                              Cy_XString& out)
{
    // Here the parent's rectangle arrives as a position text, which is read through a temporary
    // position. The overload taking a layout builds it from the layout's width and height instead;
    // both then end in the overload that takes a rectangle.
    return ConvertValueForPosition2(position, anchor, RectOfText(rectangle), out);
}

int CTiPositionUtil::ConvertValueForPosition(const char* position2Text, const Cy_Rect& parent,
                                             Cy_XString& positionText, Cy_XString& anchorText)
{
    // The reverse direction fills two texts, because what the second form says in one is split
    // between a position and an anchor in the first.
    Cy_ObjectPtrT<Cy_Position> position(new Cy_Position());
    Cy_ObjectPtrT<Cy_Anchor> anchor(new Cy_Anchor());
    Cy_ObjectPtrT<Cy_Position2> position2(new Cy_Position2());
    if (!position || !anchor || !position2)
        return 0;
    (void)position2->Load(Cy_XString(position2Text ? position2Text : ""), kBlank);
    (void)ConvertPosition2ToPosition(position2.Get(), parent, position.Get(), anchor.Get());
    (void)position->Save(positionText, kBlank);
    (void)anchor->Save(anchorText, kBlank);
    return 1;
}

int CTiPositionUtil::ConvertValueForPosition(const char* position2, _xmlNode* layout, Cy_XString& position,
                                             Cy_XString& anchor)
{
    Cy_Rect parent;
    if (!GetLayoutRect(layout, parent))
        return 0;
    return ConvertValueForPosition(position2, parent, position, anchor);
}

int CTiPositionUtil::ConvertValueForPosition(const char* position2, const char* rectangle, Cy_XString& position,
                                             Cy_XString& anchor)
{
    return ConvertValueForPosition(position2, RectOfText(rectangle), position, anchor);
}

int CTiPositionUtil::IsPositionProperty(Cy_Object* object, const char* name)
{
    if (!object || !name)
        return 0;
    // The decision rests on the flag in the object's property map, not on a list of names, so it
    // follows the class of the object. An unknown name answers 0.
    const _MAP_OBJPROP_INFO* row = object->FindObjPropInfo(name);
    return row && (row->info.flags & TI_PROP_POSITION) ? 1 : 0;
}

Cy_Variant CTiPositionUtil::GetPosition2Value(const Cy_Variant& value, Cy_Object* object, int unitIndex)
{
    // Only a double is given a unit: 33.333 with unit index 1 becomes "33.33%". A value of any
    // other type is returned as it came.
    if (value.Deref().GetTag() != CY_VT_DOUBLE)
        return value;
    char text[64];
    std::snprintf(text, sizeof text, "%0.2f", value.Deref().GetDoubleRaw());
    Cy_XString out(text);
    out += GetPosition2Unit(object, unitIndex);
    return Cy_Variant(out);
}

namespace {

// The value object a property holds, or null.
Cy_Object* ObjectProperty(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name), value) < 0)
        return nullptr;
    return value.Deref().GetTag() == CY_VT_OBJECT ? value.Deref().ToObject() : nullptr;
}

// The text of a property: an object's saved form, any other value's text.
bool PropertyText(Cy_Object* object, const char* name, Cy_XString& text)
{
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name), value) < 0)
        return false;
    const Cy_Variant& held = value.Deref();
    if (held.GetTag() == CY_VT_OBJECT && held.ToObject())
        return held.ToObject()->Save(text, kBlank) >= 0;
    held.ToString(text);
    return true;
}

// A sub-property edit on a fresh value loaded from text: the new text.
template <class Value>
bool EditedText(const Cy_XString& text, const char* sub, const char* value, Cy_XString& out)
{
    // The edit is made on a new value loaded from the text, so the object's own value does not
    // change. The result of setting the sub-property is not looked at; if it is refused, the text
    // saved is that of the loaded value, and the answer can still be true.
    Cy_ObjectPtrT<Value> holder(new Value());
    if (!holder)
        return false;
    (void)holder->Load(text, kBlank);
    (void)holder->SetProperty(Cy_XString(sub), Cy_Variant(Cy_XString(value)));
    return holder->Save(out, kBlank) >= 0;
}

bool Append(Cy_XStrArray& names, Cy_XStrArray& values, const char* name, const Cy_XString& value)
{
    // The two arrays are parallel, the value at an index belonging to the name at that index. If
    // only the second add fails they differ in length, so callers should not use them after a
    // false.
    return names.Add(name) >= 0 && values.Add(value) >= 0;
}

} // namespace

int CTiPositionUtil::GetSwapPositionValue(Cy_Object* object, const char* path, const char* value,
                                          Cy_XStrArray& names, Cy_XStrArray& values, _xmlNode* layout)
{
    // Turns an edit of either position form into the properties to set for the form in force. The
    // pairs are only handed back in the two arrays; the caller has to write them.
    if (!object || !path)
        return 0;
    Cy_XStrArray parts;
    int count = parts.Parse(path, -1, ".", '\\', 1, 1, 1, 1, 0);
    if (count <= 0)
        return 0;
    Cy_XString first = parts.GetAt(0), second = parts.GetAt(1);
    Cy_XString type;
    if (!IsPositionID(first, 0, 1) || !PropertyText(object, "positiontype", type))
        return 0;
    // An anchor edit is an edit of the first form. Comparing it as "position1" lets "anchor" pass
    // straight through when that form is in force.
    const char* kind = CompareStrNoCase(first, "anchor") == 0 ? "position1" : first.GetString();
    // The edited form is already in force, so nothing needs converting and the whole path is kept,
    // sub-property included: "position2.left" is handed back as "position2.left".
    if (CompareStrNoCase(kind, type) == 0)
        return Append(names, values, path, Cy_XString(value ? value : "")) ? 1 : 0;

    Cy_Rect parent;
    // Converting between the forms needs the parent's size. A given layout takes precedence;
    // otherwise the size comes from the parent form of the object's top super object, and without
    // one the edit is refused with 0.
    if (layout) {
        GetLayoutRect(layout, parent);
    } else {
        Cy_Object* top = GetSuperObject(object);
        auto* component = top && top->IsInstanceOf(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(top)
                                                                              : nullptr;
        if (!component || !component->GetParentFormClientRect(parent))
            return 0;
    }

    if (CompareStrNoCase(first, "position2") == 0) {
        Cy_XString text;
        if (count == 1) {
            text = value ? value : "";
        } else if (count == 2) {
            Cy_Object* position2 = ObjectProperty(object, "position2");
            if (!position2)
                return 0;
            // The edit is tried on the object's own value: its text is noted, the sub-property
            // set, the result saved, and the noted text loaded back. The last step must stay, or
            // the object would keep an edit that was only meant to be calculated.
            Cy_XString noted;
            (void)position2->Save(noted, kBlank);
            (void)position2->SetProperty(second, Cy_Variant(Cy_XString(value ? value : "")));
            (void)position2->Save(text, kBlank);
            (void)position2->Load(noted, kBlank);
        } else {
            return 0;
        }
        Cy_XString position, anchor;
        ConvertValueForPosition(text, parent, position, anchor);
        return Append(names, values, "position1", position) && Append(names, values, "anchor", anchor) ? 1 : 0;
    }
    if (CompareStrNoCase(first, "position1") == 0 || CompareStrNoCase(first, "anchor") == 0) {
        bool editsPosition = CompareStrNoCase(first, "position1") == 0;
        Cy_XString edited;
        if (count == 1) {
            edited = value ? value : "";
        } else if (count == 2) {
            Cy_XString current;
            if (!PropertyText(object, editsPosition ? "position1" : "anchor", current))
                return 0;
            bool made = editsPosition ? EditedText<Cy_Position>(current, second, value, edited)
                                      : EditedText<Cy_Anchor>(current, second, value, edited);
            if (!made)
                return 0;
        } else {
            return 0;
        }
        // Position and anchor are converted together, so the half that was not edited is taken
        // from the object as it stands. Without it the second form cannot be worked out and the
        // answer is 0.
        Cy_Object* other = ObjectProperty(object, editsPosition ? "anchor" : "position1");
        if (!other)
            return 0;
        Cy_XString otherText;
        (void)other->Save(otherText, kBlank);
        Cy_XString converted;
        // The position text always goes first and the anchor text second, whichever of the two was
        // edited.
        ConvertValueForPosition2(editsPosition ? edited : otherText, editsPosition ? otherText : edited, parent,
                                 converted);
        return Append(names, values, "position2", converted) ? 1 : 0;
    }
    // A single side such as "left" gets this far: it is a valid position id but belongs to neither
    // form. The answer is 1 with nothing added to the arrays.
    return 1;
}

namespace {

void AppendPositionRows(Cy_Object* object, Cy_XStrArray& names)
{
    const Cy_ObjectMapPtr& map = object->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        // The same flag decides here as in IsPositionProperty. A failed add ends the walk, and the
        // names collected so far remain.
        if (row && (row->info.flags & TI_PROP_POSITION) && names.Add(row->item.name) < 0)
            return;
    }
}

} // namespace

Cy_XStrArray CTiPositionUtil::GetPositionTypeProperty(Cy_Object* object)
{
    Cy_XStrArray names;
    if (!object)
        return names;
    // The names of the top super object come first, in map order. A composite also has position
    // rows of its own, and these follow. A null object gives an empty list.
    if (Cy_Object* top = GetSuperObject(object))
        AppendPositionRows(top, names);
    if (object->IsInstanceOf(Cy_CompositeInstanceCreator::_TypeCode()))
        AppendPositionRows(object, names);
    return names;
}
