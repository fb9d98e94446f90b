// The style writers of FormStyles.h.
#include "lumide/formdesigner/edits/FormStyles.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/formdesigner/edits/EditHelpers_p.h"
#include "lumide/formdesigner/recorder/FormEditRecorder.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"

#include <string>

namespace lumide::formedits {

namespace {

// An attribute's value; false when the element has none.
bool AttributeOf(_xmlNode* element, const char* name, Cy_XString& out)
{
    // A null element counts as one without the attribute, so the result of a lookup can be passed
    // in directly. On false the output is left untouched.
    const char* value = element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
    if (!value)
        return false;
    out = value;
    return true;
}

Cy_XString StyleOf(_xmlNode* element)
{
    Cy_XString style;
    (void)AttributeOf(element, "style", style);
    return style;
}

// The composed style with one property's value replaced, as text.
Cy_XString Merged(CTiObject* item, const Cy_XString& property, const Cy_XString& style, const Cy_XString& pseudo)
{
    // A failed lookup and an empty result both come back as empty text, which the writers below
    // take as the sign to remove the `style` attribute.
    Cy_Variant merged;
    if (!item->GetStylePropValue(merged, Text(property), Text(style), Text(pseudo), 1))
        return Cy_XString();
    const Cy_Variant& value = merged.Deref();
    return value.IsEmptyOrNull() ? Cy_XString() : value.ToString();
}

}  // namespace

Cy_XString ComposeStyleText(const std::vector<StyleState>& states)
{
    std::string text;
    for (const StyleState& state : states) {
        std::string entries;
        for (const StyleEntry& entry : state.entries) {
            // An entry lacking its name or its value is left out, since half a pair would spoil
            // the text.
            if (entry.value.IsEmpty() || entry.name.IsEmpty())
                continue;
            entries += Text(entry.name);
            entries += ":";
            entries += Text(entry.value);
            entries += ";";
        }
        if (entries.empty())
            continue;
        // The blank depends on text already written and not on the state's index. If the normal
        // state has no entries, the result starts directly with ":mouseover {color:blue;}".
        if (!text.empty())
            text += " ";
        if (state.pseudo == 0 || state.pseudo == 1)
            text += entries;
        else
            text += std::string(":") + Text(Cy_CSSObject::GetPseudoString(state.pseudo)) + " {" + entries + "}";
    }
    return Cy_XString(text.c_str());
}

Cy_XString StylePropertyOf(const Cy_XString& name)
{
    // "style.font.size" gives "font": the text after the first dot is "font.size", cut at its next
    // dot. The first part is not checked, so callers must pass a style name.
    const std::string text = Text(name);
    const size_t dot = text.find('.');
    if (dot == std::string::npos)
        return Cy_XString();
    const std::string rest = text.substr(dot + 1);
    return Cy_XString(rest.substr(0, rest.find('.')).c_str());
}

int SetLayoutEntryStyle(CTiObject* item, CTiObject* owner, const Cy_XString& name, const Cy_XString& value,
                        _xmlNode* entry, _xmlNode* layoutNode, StyleEditSite& site)
{
    Cy_Object* object = item ? item->GetObject() : nullptr;
    if (!object || !entry)
        return 0;
    const Cy_XString property = StylePropertyOf(name);
    Cy_ObjectPtrT<Cy_XmlDoc> scratch;
    // Copied before anything is written, because the recorder compares the layout before and
    // after.
    _xmlNode* before = CopyOf(layoutNode, scratch);

    (void)CopyToCurrentStyle(item, Text(name), site.Pseudo());
    const Cy_XString pseudo = Cy_CSSObject::GetPseudoString(site.Pseudo());
    // The new value is worked into the style of the pseudo state the site has selected, so the
    // other states are not the target of this edit.
    const Cy_XString style = item->GetStyleValue(Text(name), value, Text(pseudo));
    (void)object->SetProperty(Cy_XString("style"), Cy_Variant(StyleOf(entry)));
    const Cy_XString merged = Merged(item, property, style, pseudo);

    Cy_XString initial;
    Cy_XString own;
    // Presence is kept apart from the text, so that Merge gets null for a missing attribute and a
    // pointer to empty text for an empty one.
    const bool hasInitial = AttributeOf(layouts::FindInitValueEntry(item), "style", initial);
    const bool hasOwn = AttributeOf(item->GetNode(), "style", own);
    Cy_Object* component = dynamic_cast<Cy_Component*>(object) ? object : nullptr;
    const Cy_XString styleName("style");
    int result = 0;
    // The layout manager is told in both cases, since the initial value and the component's own
    // style still apply when the entry has none. Merged text is written to the entry; without any,
    // the attribute goes too, so no empty `style` is left to cover the lower levels.
    if (!merged.IsEmpty()) {
        site.Merge(component, styleName, hasInitial ? &initial : nullptr, hasOwn ? &own : nullptr, &merged);
        Cy_XmlNode(entry).SetAttrStr("style", Text(merged));
        result = 1;
    } else {
        site.Merge(component, styleName, hasInitial ? &initial : nullptr, hasOwn ? &own : nullptr, nullptr);
        Cy_XmlNode(entry).RemoveAttribute("style");
    }
    // Also recorded when the style was removed, so the returned 0 does not mean that the layout is
    // unchanged.
    if (FormEditRecorder* recorder = site.Recorder())
        recorder->RecordElement(kActionFormLayout, owner ? owner->GetObject() : nullptr, before, layoutNode);

    // With no style text left for the state, the row's mark depends on what the layout style still
    // lists for it. A non-empty style leaves the mark alone here.
    if (style.IsEmpty()) {
        Cy_XStrArray entries;
        (void)item->GetLayoutStylePropValue(entries, Text(pseudo));
        // The colon belongs to the search text: "background:" must not match an entry that starts
        // with "background-color:".
        const std::string wanted = std::string(Text(property)) + ":";
        int set = 0;
        for (int i = 0; i < entries.GetCount(); ++i)
            if (std::string(Text(entries.GetAt(i))).rfind(wanted, 0) == 0)
                set = 1;
        site.MarkRow(Text(property), set);
    }
    return result;
}

int SetInitValueStyle(CTiObject* item, const Cy_XString& name, const Cy_XString& value, _xmlNode* initEntry,
                      StyleEditSite& site)
{
    Cy_Object* object = item ? item->GetObject() : nullptr;
    // Resolved first because a name without a second part gives an empty property, which ends the
    // edit before the engine is touched.
    const Cy_XString property = StylePropertyOf(name);
    if (!object || !initEntry || property.IsEmpty() || !site.HasRow(Text(property)))
        return 0;
    (void)object->SetProperty(Cy_XString("style"), Cy_Variant(StyleOf(initEntry)));
    (void)CopyToCurrentStyle(item, Text(name), site.Pseudo());
    const Cy_XString pseudo = Cy_CSSObject::GetPseudoString(site.Pseudo());
    const Cy_XString style = item->GetStyleValue(Text(name), value, Text(pseudo));
    const Cy_XString merged = Merged(item, property, style, pseudo);
    // The mark follows the typed value and not the merged text: clearing one property unmarks its
    // row even when others keep the style alive.
    site.MarkRow(Text(property), value.IsEmpty() ? 0 : 1);
    if (merged.IsEmpty()) {
        Cy_XmlNode(initEntry).RemoveAttribute("style");
        // The attribute is gone at this point, so 0 here means that no style is left, not that
        // nothing was done.
        return 0;
    }
    Cy_XmlNode(initEntry).SetAttrStr("style", Text(merged));
    return 1;
}

}  // namespace lumide::formedits
