// The layout entry writers of FormLayoutEdits.h.
#include "lumide/formdesigner/edits/FormLayoutEdits.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/formdesigner/edits/EditHelpers_p.h"
#include "lumide/formdesigner/recorder/FormEditRecorder.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "lumwidgets/Edit/Cy_Edit.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace lumide::formedits {

namespace {

// The element's attribute of that name compared without regard to case;
// null when it has none.
const char* AttributeNoCase(_xmlNode* element, const char* name, std::string* exactName)
{
    // Walks the attributes by index, so a stored "Width" is found for the name "width". The first
    // match wins.
    Cy_XmlNode node(element);
    for (int i = 0, count = node.GetAttrCount(); i < count; ++i)
        if (const char* own = node.GetAttrID(i); own && Cy_XString(own).CompareNoCase(name) == 0) {
            // The spelling as stored goes back to the caller, because ResetPropertyValue removes
            // the attribute by that spelling and not by the name it was asked for.
            if (exactName)
                *exactName = own;
            // An attribute without text gives "", so that null keeps the one meaning of "not
            // there".
            return node.GetAttrStr(i) ? node.GetAttrStr(i) : "";
        }
    return nullptr;
}

// Tells a sub layout from a component's entry. In sub-edit mode the `Layout` element itself is
// passed as the entry, and a reset must not remove it from its parent.
bool IsLayoutElement(_xmlNode* element)
{
    const char* tag = Cy_XmlNode(element).GetName();
    return tag && Cy_XString(tag).CompareNoCase("Layout") == 0;
}

// The component a reset speaks for: a user component's instance stands
// for its super object, which must be a component.
Cy_Object* ComponentOf(Cy_Object* object)
{
    if (object->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode())) {
        // A super object that is no component gives null, and the reset then stops before it
        // changes anything.
        Cy_Object* super = object->GetSuperObject();
        return dynamic_cast<Cy_Component*>(super) ? super : nullptr;
    }
    return object;
}

// Reads the value back from the engine, so the row shows what holds after the edit and not what
// was typed. It has to run after the merge or the engine write.
void ShowEngineValue(CTiObject* item, Cy_Object* object, const Cy_XString& name, LayoutEditSite& site)
{
    Cy_Variant value;
    (void)object->GetProperty(name, value);
    const Cy_XString text = value.Deref().IsEmptyOrNull() ? Cy_XString() : value.Deref().ToString();
    site.ShowRowValue(Text(name), text);
    // An edit control's "value" also appears in the "text" row, so both rows are refreshed
    // together.
    if (name.Compare("value") == 0 && object->IsDerivedFrom(Cy_Edit::_TypeCode()))
        site.ShowRowValue("text", text);
}

}  // namespace

// The order of the cases matters. The whole style text never reaches the engine call here, and
// position names are taken before the test for an empty value, so an empty coordinate goes to the
// engine and not to ResetPropertyValue.
int SetLayoutEntryValue(CTiObject* item, _xmlNode* layoutNode, _xmlNode* entry, const Cy_XString& name,
                        const Cy_XString& value, LayoutEditSite& site)
{
    Cy_Object* object = item ? item->GetObject() : nullptr;
    if (!object || !entry || name.IsEmpty())
        return 0;
    Cy_XmlNode node(entry);
    if (name.Compare("style") == 0) {
        node.SetAttrStr("style", Text(value));
        return 1;
    }
    if (CTiPositionUtil::IsPositionID(Text(name), 0, 0)) {
        // A refused position leaves the entry's attributes as they were.
        if (object->SetProperty(name, Cy_Variant(value)) < 0)
            return 0;
        return CTiPositionUtil::ConvertNodeByPositionProperty(object, entry) ? 1 : 0;
    }
    // A reset answers 0 even when it removed something, so a caller can't read 0 as "nothing
    // changed". ResetPropertyValue has refreshed the row itself by then.
    if (value.IsEmpty()) {
        (void)ResetPropertyValue(item, name, layoutNode, entry, site);
        return 0;
    }
    // The engine first: a value it refuses is no value of the layout.
    if (object->SetProperty(name, Cy_Variant(value)) < 0)
        return 0;
    std::string written = Text(value);
    // For a dataset reference, the id "ds0" is stored as "@ds0", while the literal "innerdataset"
    // stays bare and brings its columns along below. The engine was given the text without "@"
    // above.
    const bool reference = name.Compare("innerdataset") == 0 && IsDatasetReference(object, Text(name));
    if (reference && written != "innerdataset")
        written = "@" + written;
    node.SetAttrStr(Text(name), written.c_str());
    if (reference && written == "innerdataset")
        for (const std::string& column : InnerDatasetColumns(item)) {
            // Each column is bound to itself: a column "code" is written as the attribute
            // code="code", and its row shows the same text.
            node.SetAttrStr(column.c_str(), column.c_str());
            site.ShowRowValue(column.c_str(), Cy_XString(column.c_str()));
            site.ColorRow(column.c_str(), 1);
        }
    return 1;
}

int ResetPropertyValue(CTiObject* item, const Cy_XString& name, _xmlNode* layoutNode, _xmlNode* entry,
                       LayoutEditSite& site)
{
    // A name without a grid row ends here, before the entry, the element or the engine is touched.
    Cy_Object* object = item ? item->GetObject() : nullptr;
    if (!object || name.IsEmpty() || !site.HasRow(Text(name)))
        return 0;
    int removed = 0;
    // Visible objects take their value from several levels, which the layout manager has to merge
    // again after a removal. For other objects the entry and the layout node play no part, and the
    // item's own element is changed directly.
    if (IsVisibleObject(object)) {
        Cy_Object* component = ComponentOf(object);
        if (!component || !site.Merges())
            return 0;
        // ComponentOf hands back an object that is no user instance unchecked, so the cast decides
        // here whether Merge gets a component or null.
        Cy_Object* target = dynamic_cast<Cy_Component*>(component) ? component : nullptr;
        const bool positionType = name.CompareNoCase("positiontype") == 0;
        const char* own = Cy_XmlNode(item->GetNode()).GetAttrStr(Text(name));
        if (entry) {
            std::string exact;
            if (!AttributeNoCase(entry, Text(name), &exact))
                return 0;
            Cy_XmlNode(entry).RemoveAttribute(exact.c_str());
            if (positionType)
                (void)CTiPositionUtil::ConvertNodeByPositionType(object, entry);
            // Comes after the position conversion, so the count covers what that left behind. An
            // entry with an id and one value drops to one attribute and is removed; with an id and
            // two values it keeps two and stays.
            if (Cy_XmlNode(entry).GetAttrCount() <= 1 && !IsLayoutElement(entry)) {
                Cy_XmlNode holder(Cy_XmlNode(entry).GetParent());
                (void)holder.RemoveChild(entry);
                // The element has left the tree, so the pointer is cleared before
                // PositionRowsFromEntry receives it.
                entry = nullptr;
            }
            site.ColorRow(Text(name), 0);
            // With the layout's value gone, the component's own attribute applies again and the
            // row is marked as set. Merge takes the initial value, the element's value and the
            // layout's value in that order, and the last is null here.
            if (own) {
                const Cy_XString element(own);
                site.Merge(target, name, nullptr, &element, nullptr);
                site.MarkRow(Text(name), 1);
            } else {
                site.Merge(target, name, nullptr, nullptr, nullptr);
            }
            if (CTiPositionUtil::IsPositionID(Text(name), 1, 1))
                site.PositionRowsFromEntry(item, entry);
            removed = 1;
        } else if (layoutNode) {
            // A layout without an entry for this component has nothing to take away. Falling
            // through to the next branch would delete the value from the component's own element.
            return 0;
        } else {
            // Neither layout nor entry was given, so the edit concerns the component's own
            // element. Merge then gets null for all three levels.
            if (!own)
                return 0;
            Cy_XmlNode(item->GetNode()).RemoveAttribute(Text(name));
            site.MarkRow(Text(name), 0);
            site.Merge(target, name, nullptr, nullptr, nullptr);
            if (positionType)
                (void)CTiPositionUtil::ConvertNodeByPositionType(object, item->GetNode());
            removed = 1;
        }
    } else {
        (void)object->SetProperty(name, Cy_Variant(Cy_XString()));
        // Here the result tells whether the attribute existed, although the engine value is
        // cleared and the row refreshed in both cases.
        removed = Cy_XmlNode(item->GetNode()).RemoveAttribute(Text(name)) ? 1 : 0;
        site.MarkRow(Text(name), 0);
    }
    ShowEngineValue(item, object, name, site);
    return removed;
}

int ApplySubEditPropertyEdit(CTiObject* container, const Cy_XString& name, const Cy_XString& value,
                             SubEditSite& site)
{
    if (!container || !container->GetObject() || name.IsEmpty())
        return 0;
    if (site.DefaultLayoutShown())
        return 0;
    // Only names with a part after "style" count. The bare name "style" is written as whole text
    // through SetLayoutEntryValue further down.
    const bool style = std::string(Text(name)).rfind("style.", 0) == 0;
    // The grid row belongs to the part before the first dot: "font.size" gives "font", and a name
    // without a dot is its own row.
    const std::string first = std::string(Text(name)).substr(0, std::string(Text(name)).find('.'));
    // Answering 1 keeps the caller from writing the value into the container's own element
    // instead.
    if (!style && !site.Rows().HasRow(first.c_str()))
        return 1;
    const Cy_XString tab = site.SubLayoutName();
    _xmlNode* layout = layouts::FindLayoutByName(container->GetNode(), Text(tab));
    if (!layout)
        return 1;
    // The `Layout` serves as both entry and layout node, and the container as both item and owner.
    // SetLayoutEntryStyle records the change itself, so this branch returns before the recording
    // below.
    if (style) {
        (void)SetLayoutEntryStyle(container, container, name, value, layout, layout, site.Style());
        site.StyleRowsFromLayout(container, layout);
        return 1;
    }
    // The state before is the sub layout itself, the element the record
    // restores.
    Cy_ObjectPtrT<Cy_XmlDoc> scratch;
    // The copy has to be taken before the first write, since the record needs the old state next
    // to the changed one.
    _xmlNode* before = CopyOf(layout, scratch);
    // An empty attribute counts as none, so the row's default becomes the value to compare with.
    const char* own = Cy_XmlNode(container->GetNode()).GetAttrStr(first.c_str());
    const Cy_XString base = own && *own ? Cy_XString(own)
                                        : site.RowDefault(first.c_str());
    auto colour = [&site](const char* row, int blue) {
        site.Rows().ColorRow(row, blue);
    };
    // The texts are compared exactly. If the container's own text is "OK", typing "OK" passes an
    // empty value on, which drops the text from the sub layout, while typing "Go" stores it there
    // and colours the row.
    if (Cy_XString(Text(value)).Compare(Text(base)) == 0) {
        (void)SetLayoutEntryValue(container, layout, layout, name, Cy_XString(), site.Rows());
        colour(first.c_str(), 0);
    } else if (SetLayoutEntryValue(container, layout, layout, name, value, site.Rows())) {
        colour(first.c_str(), 1);
        if (first == "position1")
            colour("position2", 1);
        else if (first == "position2")
            colour("position", 1);
    } else {
        colour(first.c_str(), 0);
    }
    if (FormEditRecorder* recorder = site.Style().Recorder())
        recorder->RecordElement(kActionOwnerLayout, container->GetObject(), before, layout);
    return 1;
}

namespace {

// The name's parts at "." (a backslash escapes a dot).
std::vector<std::string> PartsOf(const Cy_XString& name)
{
    // Starts with one empty part, so the result is never empty and parts[0] can be read without a
    // check. "a.b\.c" gives "a" and "b.c", and "a." gives "a" and an empty part.
    std::vector<std::string> parts(1);
    const std::string text = Text(name);
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character, or at the end of the name, is kept as it stands.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '.') {
            parts.back() += '.';
            ++i;
        } else if (text[i] == '.') {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    return parts;
}

// Names that live on the `Layout` element itself when the form is edited, and not in a component's
// entry. The comparison is case-sensitive.
bool IsFormLayoutName(const std::string& name)
{
    static const char* const kNames[] = {"name",   "stepcount", "stepindex",   "screenid",
                                         "width", "height",    "description", "position1"};
    return std::any_of(std::begin(kNames), std::end(kNames), [&name](const char* known) { return name == known; });
}

// The form is the item itself or the one the item belongs to. Null sends the edit down the
// ordinary road.
CTiFDLItem* FormOf(CTiObject* item)
{
    if (auto* form = dynamic_cast<CTiFDLItem*>(item))
        return form;
    return item ? dynamic_cast<CTiFDLItem*>(item->GetFDLItem()) : nullptr;
}

}  // namespace

// Narrows down where the value belongs: sub layout, form, rename, attribute of the layout, then
// component entry. A return of 0 hands the edit back to the ordinary road, so a value that must
// not reach the component's own element has to end in 1.
int ApplyLayoutPropertyEdit(CTiObject* item, const Cy_XString& givenName, const Cy_XString& givenValue,
                            LayoutPropertySite& site)
{
    if (!site.HasView() || !item)
        return 0;
    Cy_XString name = givenName;
    Cy_XString value = givenValue;
    // When the site supplies a transformation, the edit of the whole style turns into an edit of
    // that one property. This must come before the name is split, because the parts decide all
    // that follows.
    if (name.Compare("style") == 0) {
        Cy_XString transformation;
        if (site.TransformValue(transformation)) {
            name = Cy_XString("style.transformation");
            value = transformation;
        }
    }
    const std::vector<std::string> parts = PartsOf(name);
    // "style" alone is the whole style text, written as it is.
    const bool style = parts.size() > 1 && Cy_XString(parts[0].c_str()).CompareNoCase("style") == 0;
    // "style.color" concerns the row "color", "font.size" the row "font".
    const std::string rowName = style ? (parts.size() > 1 ? parts[1] : std::string()) : parts[0];
    LayoutEditSite& rows = site.Sub().Rows();
    const bool hasRow = !rowName.empty() && rows.HasRow(rowName.c_str());
    const bool defaultShown = site.Sub().DefaultLayoutShown();
    if (name.Compare("formats") != 0 && defaultShown && hasRow) {
        // An empty value clears the mark only when it addresses a whole property, such as
        // "style.color". With "style.font.size" just one part is emptied, so the row stays marked.
        const bool toDefault = value.IsEmpty() && ((parts.size() == 1 && !style) || (style && parts.size() == 2));
        rows.MarkRow(rowName.c_str(), toDefault ? 0 : 1);
    }
    // Has to come before the form is looked up: in sub-edit mode the container's sub layout takes
    // the edit, whatever layout the form shows.
    if (item->IsSubLayoutEdit())
        return ApplySubEditPropertyEdit(item, name, value, site.Sub());
    CTiFDLItem* form = FormOf(item);
    if (!form)
        return 0;
    const bool isForm = item == form;
    const bool barWithNamed = site.LayoutBarShown();
    if (isForm && !barWithNamed)
        return layouts::SetFormLayoutProperty(form, Text(name), Text(value), site.Form());

    CTiObject* owner = layouts::GetLayoutOwnerItem(item);
    // The new id is carried into the layouts, and 0 still lets the ordinary road change the
    // component's own id. This happens before the layout is chosen, so it also works while the
    // default layout is shown.
    if (name.Compare("id") == 0) {
        (void)layouts::RenameInLayouts(item, Text(value));
        return 0;
    }
    _xmlNode* layout = nullptr;
    if (owner == form) {
        if (defaultShown)
            return 0;
        layout = site.CurrentNamedLayout();
    } else {
        // A component inside another container follows that container's current layout and not the
        // form's. With the default layout current there, its own element takes the value.
        auto* container = dynamic_cast<Cy_FormBase*>(owner ? owner->GetObject() : nullptr);
        if (!container)
            return 0;
        const Cy_XString current = container->GetCurrentLayoutName();
        if (current.IsEmpty() || current.CompareNoCase("default") == 0)
            return 0;
        layout = layouts::FindLayoutByName(owner->GetNode(), current.GetString());
        // A layout the engine names but the element lacks is added and given that name, so that
        // the next lookup finds it. The copy for the record is taken after this.
        if (!layout && (layout = ::AppendLayoutNode(owner)))
            Cy_XmlNode(layout).SetAttrStr("name", current.GetString());
    }
    if (!layout)
        return 1;
    Cy_ObjectPtrT<Cy_XmlDoc> scratch;
    _xmlNode* before = CopyOf(layout, scratch);
    if (!style && !hasRow && !CTiPositionUtil::IsPositionID(Text(name), 0, 0))
        return 1;
    FormEditRecorder* recorder = site.Sub().Style().Recorder();
    const int action = owner == form ? kActionFormLayout : kActionOwnerLayout;
    Cy_Object* ownerObject = owner ? owner->GetObject() : nullptr;

    if (isForm && IsFormLayoutName(parts[0])) {
        const bool removable = parts[0] == "screenid" || parts[0] == "description";
        // These attributes can't be emptied, except "screenid" and "description". The row gets the
        // stored text back and the layout stays unchanged.
        if (value.IsEmpty() && !removable) {
            const char* stored = Cy_XmlNode(layout).GetAttrStr(parts[0].c_str());
            rows.ShowRowValue(parts[0].c_str(), Cy_XString(stored ? stored : ""));
            return 1;
        }
        (void)layouts::SetLayoutAttr(layout, parts[0].c_str(), Text(value), site.Form());
        // A width or height of "0" is dropped like an empty value, while a "stepindex" of "0"
        // stays stored.
        if (value.IsEmpty() || (std::strcmp(Text(value), "0") == 0 && (parts[0] == "width" || parts[0] == "height")))
            Cy_XmlNode(layout).RemoveAttribute(parts[0].c_str());
        site.RecalcLayout();
        if (recorder)
            recorder->RecordElement(action, ownerObject, before, layout);
        return 1;
    }

    // The first lookup creates nothing. An empty value for a component without an entry has
    // nothing to reset, and creating one would leave an entry with no value in the layout.
    _xmlNode* entry = layouts::FindComponentEntry(item, layout, false);
    const bool made = !entry;
    if (!entry) {
        if (value.IsEmpty())
            return 1;
        entry = layouts::FindComponentEntry(item, layout, true);
        if (!entry)
            return 1;
    }
    // SetLayoutEntryStyle does its own recording, so only the branch for plain values records
    // here.
    if (style) {
        (void)SetLayoutEntryStyle(item, owner, name, value, entry, layout, site.Sub().Style());
    } else if (SetLayoutEntryValue(item, layout, entry, name, value, rows)) {
        // A position edit may rewrite several attributes at once, so the rows are refreshed from
        // the entry and not one by one.
        if (CTiPositionUtil::IsPositionID(Text(name), 1, 0))
            rows.PositionRowsFromEntry(item, entry);
        else
            rows.ColorRow(rowName.c_str(), 1);
        if (recorder)
            recorder->RecordElement(action, ownerObject, before, layout);
    } else if (made) {
        // An entry made for a value that was not taken holds nothing.
        if (Cy_XmlNode(entry).GetAttrCount() <= 1 && !Cy_XmlNode(entry).IsHaveChild()) {
            Cy_XmlNode holder(Cy_XmlNode(entry).GetParent());
            (void)holder.RemoveChild(entry);
            // Cleared because StyleRowsFromLayout below still receives the pointer.
            entry = nullptr;
        }
        rows.ColorRow(rowName.c_str(), 0);
    }
    site.Sub().StyleRowsFromLayout(item, entry);
    return 1;
}

}  // namespace lumide::formedits
