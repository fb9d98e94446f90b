// The form attribute writer: the form's attributes merged over its init
// values become setters inside the guard that runs them for a plain form
// only, the position call, and the style lines after the guard.
#include "lumemit/serialize/form/FormSerializer.h"

#include "lumemit/emit/FormEmitters.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/layout/NodeMerge.h"
#include "lumemit/serialize/style/TranslateStyle.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

namespace {

// The four position attributes the form's position call takes, in order.
constexpr const char* kPositionNames[] = {"left", "top", "width", "height"};

// A decimal number as script reads it: an optional minus, digits, and an
// optional fraction.
bool IsPlainNumber(const Cy_XString& value)
{
    // The whole text must match: "-12.5" and "007" pass, while "", "-", ".5", "12.", "+3", "1e3"
    // and "10px" do not.
    const char* p = value.GetString();
    const int length = value.GetLength();
    int i = length > 0 && p[0] == '-' ? 1 : 0;
    // Remembering where the digits start, after any minus, is what refuses a lone "-": both
    // indexes are then 1.
    const int digitsFrom = i;
    while (i < length && p[i] >= '0' && p[i] <= '9')
        ++i;
    if (i == digitsFrom)
        return false;
    if (i < length && p[i] == '.') {
        // The index moves past the point first, so for "12." both fractionFrom and i are 3 and the
        // text is refused.
        const int fractionFrom = ++i;
        while (i < length && p[i] >= '0' && p[i] <= '9')
            ++i;
        if (i == fractionFrom)
            return false;
    }
    // Anything left over refuses the text: "10px" stops at index 2 of 4.
    return i == length;
}

// For arithmetic on the bounds only; the script gets its position texts from FormPositionArgument,
// where an empty value becomes null and not 0.
int BoundOf(const Cy_XString& value) { return value.IsEmpty() ? 0 : value.ToInt32(0); }

}  // namespace

Cy_XString FormPositionArgument(const Cy_XString& value)
{
    if (value.IsEmpty())
        return Cy_XString("null");
    // Only a text that is a number from end to end may stand bare in the script. 120 is passed as
    // it is, while 50% stops at the percent sign and goes on to be quoted.
    if (IsPlainNumber(value))
        return value;
    Cy_XString quoted("\"");
    quoted += EscapeScriptString(value);
    quoted += "\"";
    return quoted;
}

void CSerializeForm::SerializeAttributes()
{
    CComponentNodeStruct merged(&m_classes);
    // The InitValue element is found by LoadLayouts, which must have run before. Without one the
    // list starts empty and holds just the form's own attributes.
    if (!InitValueElement().IsNull())
        (void)merged.Load(InitValueElement(), 0);
    CComponentNodeStruct own(&m_classes);
    (void)own.Load(m_element, 0);
    MergeNodeProperties(merged, own);

    // The position slots follow the order of kPositionNames. A slot that no attribute fills stays
    // empty and becomes null in the position call.
    Cy_XString properties, style, position[4];
    for (const PropertyEntry& entry : merged.properties)
        WriteFormAttribute(entry.name, entry.value, properties, style, position);
    // The call is written after the loop because its four values are collected from attributes
    // that may come in any order.
    properties += ScriptSetFormPosition(FormPositionArgument(position[0]), FormPositionArgument(position[1]),
                                        FormPositionArgument(position[2]), FormPositionArgument(position[3]));
    if (HasLayout()) {
        // The bounds are kept as edges: left 10 and width 300 give right 310. Serialize later
        // takes right minus left to get the width of 300 back for the layout functions.
        m_left = BoundOf(position[0]);
        m_top = BoundOf(position[1]);
        m_right = m_left + BoundOf(position[2]);
        m_bottom = m_top + BoundOf(position[3]);
    }
    m_attributes += ScriptFormConstructorGuard(properties, style);
}

void CSerializeForm::WriteFormAttribute(const Cy_XString& name, const Cy_XString& raw, Cy_XString& properties,
                                        Cy_XString& style, Cy_XString (&position)[4])
{
    // This only logs; the value still goes through the steps below. The raw text is tested, before
    // ToFileUrl is applied to it.
    if (raw.GetLength() >= 2 && raw.GetString()[0] == '.' && raw.GetString()[1] == '.')
        LogMessage(kLogWarning, "Cannot applied to specified path. Outside the scope of project path. (%s : %s)\n",
                   name.GetString(), raw.GetString());
    const Cy_XString value = ToFileUrl(raw, 0);
    // What "class" gives stands with the style lines, whatever its kind.
    Cy_XString& text = name.Compare("class") == 0 ? style : properties;
    // The kind decides the form of the line: -1 goes through the get-setter, 1 is an event
    // handler, 0 goes on to the property rules below, and any other kind writes nothing.
    switch (CSerializeBaseComponent::GetMemberKind(name)) {
    case -1:
        text += ScriptThisGetSetter(name, EscapeScriptString(value));
        return;
    case 1:
        WriteEventHandler(Cy_XString("this"), name, value);
        return;
    case 0:
        break;
    default:
        return;
    }
    // Position values are stored for the single call that SerializeAttributes writes later. A
    // geometry name outside the four of kPositionNames matches no slot and writes nothing.
    if (IsGeometryAttribute(name, 1)) {
        for (int i = 0; i < 4; ++i)
            if (name.Compare(kPositionNames[i]) == 0)
                position[i] = value;
        return;
    }
    const Cy_ObjectMapPtr& members = CSerializeBaseComponent::m_memberList;
    // The form's id is written as its name property. These two special names are handled before
    // the member test, so they do not depend on PropertyState; other names need a state different
    // from -1.
    if (name.Compare("id") == 0)
        properties += ScriptThisSetter(Cy_XString("name"), EscapeScriptString(value));
    else if (name.Compare("style") == 0)
        style += TranslateStyle(members, PreparedValue(name, value), Cy_XString("this"));
    else if (PropertyState(members, name) != -1)
        text += ScriptThisSetter(name, PreparedValue(name, value));
}

}  // namespace lumemit
