// Style access of design objects: the inline "style" text composed from the
// engine object's values per pseudo state, single style values changed by
// name or from the property grid, and the sub-values of compound style
// values (a border's colour), with the engine object, the element's "style"
// attribute and the undo group kept in step.
#include "lumdesignmodel/project/CTiObject.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleItemPtrList.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "project/TiObjectNames_p.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Style values pass through one composer: it reads each visible style row of the visual object
// state by state, turns the values into text and joins the pairs. The editing methods call it with
// a replacement pair, or after changing the engine object, and then write its text to the "style"
// property and to the element's attribute. Compound values take a step before that, in which one
// part is set on the engine's value object and the whole value is saved as text. The old attribute
// text is read before it is overwritten, because the undo entry needs it.
constexpr int kEnabled = 1;

// The object itself is preferred; only when it is not visual is its super object tried. Null comes
// back for a null object or when neither is visual, so callers test the result before use.
Cy_VisualObject* VisualOf(Cy_Object* object)
{
    if (!object)
        return nullptr;
    if (object->IsInstanceOf(Cy_VisualObject::_TypeCode()))
        return static_cast<Cy_VisualObject*>(object);
    Cy_Object* top = GetSuperObject(object);
    return top && top->IsInstanceOf(Cy_VisualObject::_TypeCode()) ? static_cast<Cy_VisualObject*>(top) : nullptr;
}

// The pseudo states the object's inline style holds values for, in the
// list's order, "enabled" (the normal entries) always first.
std::vector<int> StyleStates(Cy_VisualObject* visual)
{
    // Code 0 is folded into 1 and repeats are dropped, so each state gets one section: entries
    // with codes 0, 4, 4 and 1 give the list 1, 4.
    std::vector<int> states{kEnabled};
    const Cy_StyleItemPtrList& list = visual->InlineList();
    auto add = [&states](int code) {
        if (code == 0)
            code = kEnabled;
        for (int known : states)
            if (known == code)
                return;
        states.push_back(code);
    };
    for (const auto& entry : list.GetPseudo())
        add(entry.pseudoCode);
    return states;
}

// The style rows of the object's map, in map order.
std::vector<const _MAP_OBJPROP_INFO*> StyleRows(Cy_Object* object)
{
    std::vector<const _MAP_OBJPROP_INFO*> rows;
    Cy_ObjectMapPtr map = object->GetObjPropertyMap();
    for (int i = 0, count = CyObjMapCount(map); i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (row && isVisibleStyleProp(&row, true))
            rows.push_back(row);
    }
    return rows;
}

Cy_XString ValueText(Cy_Object* owner, const char* name, const Cy_Variant& value)
{
    // Empty text is the signal for "no value" all through this code: empty and null variants and
    // default style values end up as it, and the composers then leave the pair out.
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull())
        return Cy_XString();
    if (v.GetTag() == CY_VT_OBJECT) {
        // A style value holding nothing is not written: outside design
        // mode it would print a word ("undefined") the style reads back
        // as another value.
        Cy_Object* object = v.ToObject();
        if (!object || (object->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()) && object->ChkDefault()))
            return Cy_XString();
        Cy_XString text;
        GetObjectValueStr(object, text, owner, name);
        return text;
    }
    return v.ToString();
}

// The engine prints an opaque colour with its alpha ("#ff0000ff"); the
// style text keeps the six digits a designer writes.
Cy_XString ShortColour(const Cy_XString& text)
{
    const char* at = text.GetString();
    // The alpha digits are compared without regard to case and all eight digits must be
    // hexadecimal. "#FF0000FF" becomes "#FF0000", while "#ff000080" keeps its alpha because
    // dropping it would change the colour.
    if (text.GetLength() != 9 || at[0] != '#' || CompareStrNoCase(text.Right(2), "ff") != 0)
        return text;
    for (int i = 1; i < 9; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(at[i])))
            return text;
    return text.Left(7);
}

bool IsExpression(const Cy_XString& text)
{
    // Both prefixes are five characters long and match in any case. Text shorter than that cannot
    // match, so an empty value is not an expression.
    return CompareStrNoCase(text.Left(5), "expr:") == 0 || CompareStrNoCase(text.Left(5), "EXPR(") == 0;
}

Cy_XString XmlEscaped(const Cy_XString& text)
{
    // Working character by character in one pass keeps the ampersands of inserted entities from
    // being escaped again: "a<b&c" becomes "a&lt;b&amp;c".
    std::string out;
    for (const char* at = text.GetString(); *at; ++at) {
        switch (*at) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += *at;
        }
    }
    return Cy_XString(out.c_str());
}

// One pair's value as the composed text holds it; empty: left out.
Cy_XString PairValue(Cy_Object* owner, const char* name, const Cy_Variant& value)
{
    // Values read from the engine and values typed by a user both come through here, so they are
    // shortened and escaped alike. A lone space counts as no value, and only expressions are
    // escaped.
    Cy_XString text = ShortColour(ValueText(owner, name, value));
    if (text.Compare(" ") == 0)
        return Cy_XString();
    return IsExpression(text) ? XmlEscaped(text) : text;
}

bool IsTrue(const char* text)
{
    // Null and the empty string count the same, so callers can pass either for "no name", "no
    // value" or "no state".
    return text && *text;
}

} // namespace

// Composes the whole style text, with the pair of propName in the wanted state replaced by
// newValue. An empty newValue drops that pair, and an empty propName replaces nothing. The engine
// object is only read here; storing the result is up to the caller. Returns 0 when there is no
// visual object.
int CTiObject::GetStylePropValue(Cy_Variant& value, const char* propName, const char* newValue, const char* pseudo,
                                 int)
{
    Cy_VisualObject* visual = VisualOf(m_object.Get());
    if (!visual)
        return 0;
    const char* wanted = IsTrue(pseudo) ? pseudo : "enabled";
    const std::vector<const _MAP_OBJPROP_INFO*> rows = StyleRows(visual);
    // This counts as success but leaves value as it came in, so callers have to pass a fresh
    // variant, as the ones here do.
    if (rows.empty())
        return 1;
    std::vector<int> states = StyleStates(visual);
    // A value for a state the inline style has no section for yet opens
    // that section: without it the edit would be dropped.
    if (IsTrue(propName) && IsTrue(newValue)) {
        const int code = Cy_CSSObject::GetPseudoCode(wanted);
        if (code > 0 && std::find(states.begin(), states.end(), code) == states.end())
            states.push_back(code);
    }
    std::string text;
    for (int state : states) {
        const Cy_XString& stateName = Cy_CSSObject::GetPseudoString(state);
        std::string pairs;
        for (const _MAP_OBJPROP_INFO* row : rows) {
            Cy_Variant read;
            Cy_XString pair;
            // Property and state must both match, or the edit would spread to the same property in
            // other states. The new text is used in place of the engine's value, which is not read
            // for this pair.
            if (IsTrue(propName) && CompareStrNoCase(row->item.name, propName) == 0 &&
                CompareStrNoCase(stateName, wanted) == 0)
                pair = IsTrue(newValue) ? PairValue(visual, row->item.name, Cy_Variant(Cy_XString(newValue)))
                                        : Cy_XString();
            else if (GetObjProperty(visual, row->item.name, read, stateName) >= 0)
                pair = PairValue(visual, row->item.name, read);
            // A pair without a value is left out completely, so no "name:;" appears in the text.
            if (pair.IsEmpty())
                continue;
            pairs += row->item.name;
            pairs += ":";
            pairs += pair.GetString();
            pairs += ";";
        }
        // A state whose pairs were all left out gets no section, so no empty braces are written.
        if (pairs.empty())
            continue;
        if (!text.empty())
            text += " ";
        // Normal pairs stand bare and other states get a braced section. With color 1 normally and
        // 2 in a state named x, the text is "color:1; :x {color:2;}".
        if (state == kEnabled)
            text += pairs;
        else
            text += std::string(":") + stateName.GetString() + " {" + pairs + "}";
    }
    // A style without any pair is returned as an empty variant, not as empty text; callers test
    // for that before converting it.
    if (text.empty())
        value = Cy_Variant();
    else
        value = Cy_Variant(Cy_XString(text.c_str()));
    return 1;
}

Cy_XString CTiObject::GetComposedStyle()
{
    // With no property name given nothing is replaced, so this is the style exactly as the engine
    // object holds it now.
    Cy_Variant value;
    if (!GetStylePropValue(value, "", "", "", 0))
        return Cy_XString();
    return value.Deref().IsEmptyOrNull() ? Cy_XString() : value.Deref().ToString();
}

// Appends "name:value" entries for one state, without the closing semicolon. The list is not
// cleared first, and the returned count includes entries the caller had already put in it.
int CTiObject::GetLayoutStylePropValue(Cy_XStrArray& list, const char* pseudo)
{
    Cy_VisualObject* visual = VisualOf(m_object.Get());
    if (!visual)
        return list.GetCount();
    for (const _MAP_OBJPROP_INFO* row : StyleRows(visual)) {
        Cy_Variant read;
        if (GetObjProperty(visual, row->item.name, read, IsTrue(pseudo) ? pseudo : "enabled") < 0)
            continue;
        Cy_XString pair = PairValue(visual, row->item.name, read);
        if (pair.IsEmpty())
            continue;
        Cy_XString entry(row->item.name);
        entry += ":";
        entry += pair;
        (void)list.Add(entry);
    }
    return list.GetCount();
}

// Sets one part of a compound value and returns the whole compound as text. The result is 1 when
// the part was set and 0 when it was not, with text then equal to the given value; a negative
// engine result is passed on only when strict is true.
int CTiObject::SetStyleSubValue(const char* name, const Cy_XString& value, const char* pseudo, bool strict,
                                Cy_XString& text)
{
    text = value;
    std::vector<Cy_XString> parts = TiSplitPropName(name);
    // Names with fewer than three parts are not sub-values. The caller's value is already in text,
    // so a plain style value passes through unchanged.
    if (parts.size() < 3)
        return 0;
    Cy_XString parentName = parts[0];
    // The first three parts name the compound value: "a.b.c.d" has the parent "a.b.c".
    for (int i = 1; i < 3; ++i) {
        parentName += ".";
        parentName += parts[i];
    }
    Cy_Object* holder = GetPropertyObj(name, pseudo);
    Cy_Object* parent = nullptr;
    Cy_XString saved;
    bool fallback = false;
    // The state has no value object of its own, so the "enabled" one is borrowed to build the
    // text. Its current text is saved first because the edit below would otherwise remain in the
    // normal state.
    if (!holder) {
        holder = GetPropertyObj(name, "enabled");
        parent = GetPropertyObj(parentName, "enabled");
        if (parent)
            parent->Save(saved, Cy_XString(" "));
        fallback = true;
    } else
        parent = GetPropertyObj(parentName, pseudo);
    if (!holder || !parent || !holder->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()) ||
        !parent->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()))
        return 0;
    Cy_XString given = value;
    // A single number stands for both edges: "5" becomes "5,5". Text that already has a comma or a
    // space is taken as complete.
    if (parts.back().CompareNoCase("imageedge") == 0 && given.Find(u',') < 0 && given.Find(u' ') < 0 &&
        !given.IsEmpty()) {
        Cy_XString doubled = given;
        doubled += ",";
        doubled += given;
        given = doubled;
    }
    int result = holder->SetProperty(parts.back(), Cy_Variant(given));
    if (result < 0) {
        text = value;
        return strict ? result : 0;
    }
    // The text has to be taken between the edit and the restore. Loading the saved text first
    // would lose the new part.
    parent->Save(text, Cy_XString(" "));
    if (fallback)
        parent->Load(saved, Cy_XString(" "));
    return 1;
}

Cy_XString CTiObject::GetStyleValue(const char* name, const Cy_XString& value, const char* pseudo)
{
    // The result code can be ignored because text holds the plain value whenever no part was set.
    // This is more than a read: if the state has its own value object, the new part stays set on
    // it.
    Cy_XString text = value;
    SetStyleSubValue(name, value, pseudo, false, text);
    return text;
}

// Applies a property grid row to the engine object first and then derives the style text from it.
// Returns 1 on success and 0 on failure, unlike SetStyleProperty, which returns 0 and -1.
int CTiObject::SetStylePropValue(const TiPropRow* gridRow, const char* pseudo, CTiUndoItem* undoItem, int area)
{
    Cy_VisualObject* visual = VisualOf(m_object.Get());
    // VisualOf also accepts an object whose super object is visual, but here the object itself has
    // to be one, since the value and the style are set on it directly.
    if (!visual || !gridRow || !m_object->IsInstanceOf(Cy_VisualObject::_TypeCode()))
        return 0;
    const Cy_XString id = gridRow->id;
    std::vector<Cy_XString> parts = TiSplitPropName(id);
    if (parts.empty())
        return 0;
    Cy_Object* holder = m_object.Get();
    // Walks down to the object that owns the last part. For "a.b.c" it reads a, then b from a's
    // object, and c is set on b's object. A failed read stops the walk before anything has been
    // changed.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        Cy_Variant read;
        if (GetObjProperty(holder, parts[i], read, pseudo) < 0)
            return 0;
        if (read.Deref().GetTag() == CY_VT_OBJECT && read.Deref().ToObject())
            holder = read.Deref().ToObject();
    }
    if (holder->SetProperty(parts.back(), Cy_Variant(gridRow->value)) < 0)
        return 0;
    // Composed after the set, so the text already contains the new value.
    const Cy_XString composed = GetComposedStyle();
    m_object->SetProperty(Cy_XString("style"), Cy_Variant(composed));
    if (undoItem) {
        // The attribute still holds the text from before the edit; this must run before the
        // attribute is written below, or undo would get the new text as the old one.
        const Cy_XString old(Cy_XmlNode(m_node).GetAttrStr("style"));
        if (area == 1)
            undoItem->Add(1, __qd_action_design{IsVisibleObject(m_object.Get()) ? 3 : 23}, m_object.Get(),
                          Cy_XString("style"), old, composed, Cy_XString());
        else
            undoItem->Add(area, __qd_action_basic{3}, m_object.Get(), Cy_XString("style"), old, composed, -1);
    }
    if (m_node)
        Cy_XmlNode(m_node).SetAttrStr("style", composed);
    return 1;
}

// Composes the edit twice, once over the engine's current style and once over the attribute's
// text. If the engine holds a:1 and b:2 but the attribute only "a:1;", setting a to 3 gives the
// engine "a:3;b:2;" and the document "a:3;". Values known only to the engine thus stay out of the
// document.
int CTiObject::SetStyleProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem, int area,
                                const char* pseudo)
{
    if (!m_object)
        return -1;
    std::vector<Cy_XString> parts = TiSplitPropName(name);
    if (parts.empty())
        return -1;
    // The second part is the style property the composer replaces. A name with one part leaves
    // this empty, so no pair is replaced.
    const Cy_XString styleName = parts.size() >= 2 ? parts[1] : Cy_XString();
    const Cy_XString text = value.Deref().IsEmptyOrNull() ? Cy_XString() : value.Deref().ToString();
    // A sub-value has to be widened to its full compound text first, because the composer replaces
    // whole pairs.
    const Cy_XString stored = GetStyleValue(name, text, pseudo);
    Cy_Variant a;
    GetStylePropValue(a, styleName, stored, pseudo, 0);
    const Cy_XString old(m_node ? Cy_XmlNode(m_node).GetAttrStr("style") : "");
    // Puts the engine object back to the stored text so that the second composition starts from
    // the document's state. The first composition must be finished by then.
    m_object->SetProperty(Cy_XString("style"), Cy_Variant(old));
    Cy_Variant b;
    GetStylePropValue(b, styleName, stored, pseudo, 0);
    const Cy_XString composedA = a.Deref().IsEmptyOrNull() ? Cy_XString() : a.Deref().ToString();
    const Cy_XString composedB = b.Deref().IsEmptyOrNull() ? Cy_XString() : b.Deref().ToString();
    // Ends the temporary state: the engine object gets the text composed from its own values.
    m_object->SetProperty(Cy_XString("style"), Cy_Variant(composedA));
    // When no pair is left the attribute is removed instead of being kept empty.
    if (!composedB.IsEmpty())
        SetAttrStr("style", composedB);
    else
        DelAttrStr("style");
    if (undoItem)
        undoItem->Add(area, __qd_action_design{4}, m_object.Get(), Cy_XString("style"), old, composedB,
                      Cy_XString(pseudo ? pseudo : ""));
    return 0;
}
