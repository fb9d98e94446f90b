// Property access of design objects: one change made to the engine object,
// the pending undo group, the object's element and the tree label at once;
// a component's new id carried into the form's bind items and script. The
// reads resolve the same dotted names without side effects.
#include "lumdesignmodel/project/CTiObject.h"

#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "project/TiCollectionElements_p.h"
#include "project/TiObjectNames_p.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>

namespace {

constexpr int kMaxSuperWalk = 64;
constexpr uint32_t kDependentRow = 0x100;

bool IsVisual(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_VisualObject::_TypeCode());
}

// The object that answers for a non-visual object's properties: the
// object itself, as the engine redirects none of its own.
Cy_Object* PropertyStart(Cy_Object* object)
{
    return object;
}

// Walks the object-valued parts before the last; null on a failed read or
// a value that is no object.
Cy_Object* WalkHolder(Cy_Object* start, const std::vector<Cy_XString>& parts, const char* pseudo)
{
    Cy_Object* holder = start;
    for (size_t i = 0; holder && i + 1 < parts.size(); ++i) {
        // A form's components are its members by name, which the design
        // mode engine does not publish as properties.
        if (auto* form = CyObjectAs<Cy_FormBase>(holder)) {
            Cy_Object* child = form->GetComponentObject(parts[i]);
            if (!child)
                child = form->GetInvisibleObject(parts[i], 0);
            if (child) {
                holder = child;
                continue;
            }
        }
        Cy_Variant value;
        if (GetObjProperty(holder, parts[i], value, pseudo) < 0)
            return nullptr;
        const Cy_Variant& v = value.Deref();
        holder = v.GetTag() == CY_VT_OBJECT ? v.ToObject() : nullptr;
    }
    return holder;
}

// The collection editors' rows: their value is the collection object, or
// "" when every member went, and it is stored as elements (the chart's
// part rows, 119, likewise with the part object).
bool IsCollectionEdit(int editType)
{
    return editType == 108 || editType == 120;
}

bool IsTrue(const char* text)
{
    return text && *text;
}

// A grid by its engine type, or by its class where the engine's type names
// carry a prefix.
bool IsGrid(Cy_Object* object)
{
    if (CompareStrNoCase(object->GetTypeName(), "Grid") == 0)
        return true;
    Cy_ClassObjectBase* classObject = object->GetClassObjectBase();
    return classObject && GetObjectClassName(classObject, 0).CompareNoCase("Grid") == 0;
}

Cy_XString TextOfValue(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return v.IsEmptyOrNull() ? Cy_XString() : v.ToString();
}

} // namespace

Cy_Object* CTiObject::GetPropertyObj(const char* name, const char* pseudo) const
{
    if (!m_object || !IsTrue(name))
        return nullptr;
    const std::vector<Cy_XString> parts = TiSplitPropName(name);
    if (parts.empty())
        return nullptr;
    Cy_Object* start = IsVisual(m_object.Get()) ? m_object.Get() : PropertyStart(m_object.Get());
    return WalkHolder(start, parts, IsTrue(pseudo) ? pseudo : "enabled");
}

_MAP_OBJPROP_INFO* CTiObject::FindPropInfo(Cy_Object* object, const char* name)
{
    if (!object || !IsTrue(name))
        return nullptr;
    _MAP_OBJPROP_INFO* row = nullptr;
    if (!std::strchr(name, '.')) {
        // A name of one part is the object's own row: the grid asks for one
        // per row it refreshes, and splitting it would cost more than the
        // lookup.
        row = object->FindObjPropInfo(name);
    } else {
        std::vector<Cy_XString> parts = TiSplitPropName(name);
        if (parts.empty())
            return nullptr;
        Cy_Object* holder = WalkHolder(object, parts, nullptr);
        row = holder ? holder->FindObjPropInfo(parts.back()) : nullptr;
    }
    if (row || !object->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode()))
        return row;
    Cy_Object* super = object->GetSuperObject();
    for (int step = 0; super && step < kMaxSuperWalk; ++step, super = super->GetSuperObject())
        if ((row = super->FindObjPropInfo(name)))
            return row;
    return nullptr;
}

int CTiObject::GetProperty(const char* name, Cy_Variant& value, const char* pseudo)
{
    Cy_Object* holder = GetPropertyObj(name, pseudo);
    if (!holder)
        return -1;
    std::vector<Cy_XString> parts = TiSplitPropName(name);
    if (parts.back().CompareNoCase("id") == 0) {
        value = Cy_Variant(Cy_XString(holder->GetName()));
        return 0;
    }
    if (parts.size() == 2 && parts[0].CompareNoCase("style") == 0 && IsVisual(holder)) {
        auto* visual = static_cast<Cy_VisualObject*>(holder);
        if (IsTrue(pseudo))
            return visual->GetStyleSetValue(parts[1], Cy_XString(pseudo), value);
        return visual->GetStyleSetValue(parts[1], value);
    }
    return holder->GetProperty(parts.back(), value) < 0 ? -1 : 0;
}

int CTiObject::GetObjRealValue(const char* name, Cy_Variant& value, const char* pseudo)
{
    std::vector<Cy_XString> parts = TiSplitPropName(name);
    if (parts.size() == 2 && parts[0].CompareNoCase("style") == 0 && IsVisual(m_object.Get())) {
        if (!GetPropertyObj(name, pseudo))
            return -1;
        auto* visual = static_cast<Cy_VisualObject*>(m_object.Get());
        if (IsTrue(pseudo))
            return visual->GetStyleRealValue(parts[1], Cy_XString(pseudo), value);
        return visual->GetStyleRealValue(parts[1], value);
    }
    return GetProperty(name, value, pseudo);
}

// The new id reaches the form's bind items and script as whole identifiers
// only: a longer name that merely starts with the old one is another
// component's.
void CTiObject::RenameReferences(const Cy_XString& oldName, const Cy_XString& newName)
{
    auto* form = dynamic_cast<CTiFDLItem*>(GetFDLItem());
    if (!form || oldName.IsEmpty())
        return;
    form->UpdateBinditems(Cy_XString(m_itemType == 23 ? "datasetid" : "compid"), oldName, newName, Cy_XString());
    _xmlNode* script = TiFindChild(form->GetNode(), TiFdl::kScript);
    if (!script)
        return;
    Cy_XmlNode(script).SetAttrStr("type", kTiScriptType);
    Cy_XString text = TiGetText(script);
    if (TiReplaceIdentifier(text, oldName, newName))
        TiSetCData(script, text);
}

int CTiObject::SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem, int area,
                           const char* pseudo, const TiPropRow* gridRow)
{
    if (!m_node || !m_object || !IsTrue(name))
        return -1;
    const std::vector<Cy_XString> parts = TiSplitPropName(name);
    if (parts.empty())
        return -1;
    Cy_Object* object = m_object.Get();
    const Cy_XString& first = parts[0];
    const Cy_XString& last = parts.back();
    const bool styleFirst = parts.size() >= 2 && first.CompareNoCase("style") == 0;
    const Cy_XString pseudoText(pseudo ? pseudo : "");

    // 1. Row and style flag.
    _MAP_OBJPROP_INFO* row = FindPropInfo(object, styleFirst ? parts[1] : first);
    // A style value named alone is one part of the style text, as under
    // "style."; only "style" itself names the whole text.
    if (parts.size() == 1 && row && (row->info.flags & TI_PROP_STYLE) && first.CompareNoCase("style") != 0) {
        Cy_XString styled("style.");
        styled += first;
        return SetProperty(styled.GetString(), value, undoItem, area, pseudo, gridRow);
    }
    const int editType = row ? TiRowEditType(row) : 0;
    bool style = row && (row->info.flags & TI_PROP_STYLE);
    if (!style) {
        Cy_Variant current;
        if (object->GetProperty(first, current) >= 0 && current.Deref().GetTag() == CY_VT_OBJECT &&
            CyObjectAs<Cy_StyleObject>(current.Deref().ToObject()))
            style = true;
    }
    if (styleFirst)
        style = true;

    // 2-3. The text the element will hold.
    const Cy_Variant& given = value.Deref();
    Cy_Object* givenObject = given.GetTag() == CY_VT_OBJECT ? given.ToObject() : nullptr;
    Cy_XString newText;
    bool clearInner = false;
    if (editType == 107) {
        Cy_Object* inner = GetInnerDataset(object, first);
        const bool rowEmpty = !gridRow || gridRow->value.IsEmpty();
        if (givenObject && givenObject != inner && !rowEmpty) {
            newText = "@";
            newText += givenObject->GetName();
        }
        if (givenObject && (rowEmpty || givenObject != inner) && inner &&
            cy_strcmp(inner->GetName(), "innerdataset") == 0)
            clearInner = ConfirmMsgBox(36, CString(u"Are you sure you want to delete the old innerdataset data?")) ==
                             6 &&
                         rowEmpty;
    } else if (givenObject) {
        newText = "@";
        newText += givenObject->GetName();
    } else
        newText = TextOfValue(value);

    // 4. Old value.
    Cy_Object* holder = GetPropertyObj(name, pseudo);
    Cy_Variant old;
    Cy_XString oldText;
    if (style)
        oldText = GetComposedStyle();
    else if (!holder)
        return -1;
    else if (area == 1) {
        if (!row && holder == object && last.CompareNoCase("id") == 0)
            old = Cy_Variant(Cy_XString(object->GetName()));
        else if (holder->GetProperty(last, old) < 0 && !row)
            holder->GetVariable(last, old, 0);
    } else if (first.CompareNoCase("id") == 0)
        old = Cy_Variant(GetAttrStr("id"));
    else
        object->GetProperty(first, old);

    // 5. Old text by item type and value kind.
    if (!style) {
        const Cy_Variant& o = old.Deref();
        Cy_Object* oldObject = o.GetTag() == CY_VT_OBJECT ? o.ToObject() : nullptr;
        if (oldObject) {
            if (oldObject->IsInstanceOf(Cy_FunctionObject::_TypeCode()) || editType == 109 || editType == 110)
                oldText = Cy_XmlNode(m_node).GetAttrStr(first);
            else if (editType == 117)
                oldText = TextOfValue(old);
            else
                GetObjectValueStr(oldObject, oldText, object, first);
        } else
            oldText = TextOfValue(old);
    }
    const bool positionId = CTiPositionUtil::IsPositionID_V13(name) != 0;
    if (positionId && !(m_itemType >= 22 && m_itemType <= 29) && m_itemType != QD_ITEM_FDL)
        CTiPositionUtil::MakePositionStringByPositionProperty(m_node, oldText, 1);

    // 6. Set.
    int result = 0;
    Cy_XString styleNew;
    if (!style || (area != 1 && area != 14)) {
        Cy_Object* target = holder ? holder : object;
        if (row) {
            if (target->IsInstanceOf(Cy_FormBase::_TypeCode()) && last.CompareNoCase("position1") == 0) {
                Cy_Position position;
                position.Load(TextOfValue(value), Cy_XString(","));
                const auto& rect = position.GetRect();
                result = target->SetProperty(Cy_XString("width"), Cy_Variant(static_cast<int32_t>(rect.right - rect.left)));
                if (result >= 0)
                    result = target->SetProperty(Cy_XString("height"),
                                                 Cy_Variant(static_cast<int32_t>(rect.bottom - rect.top)));
            } else if (clearInner)
                result = target->SetProperty(last, Cy_Variant(Cy_XString()));
            else
                result = target->SetProperty(last, value);
        } else if (target == object && last.CompareNoCase("id") == 0)
            result = 0;
        else if (object->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode()))
            result = object->SetVariable(last, value);
        else
            result = target->SetVariable(last, value);
        if (result < 0 && parts.size() == 1) {
            Cy_Object* next = object;
            for (int step = 0; next && result < 0 && step < kMaxSuperWalk; ++step, next = next->GetSuperObject())
                result = next->SetProperty(last, value);
        }
        if (result < 0)
            return -1;
    } else if (parts.size() == 1) {
        result = holder ? holder->SetProperty(Cy_XString("style"), Cy_Variant(newText))
                        : object->SetProperty(Cy_XString("style"), Cy_Variant(newText));
        if (result < 0)
            return -1;
        styleNew = newText;
    } else {
        Cy_XString subText = newText;
        if (parts.size() >= 3) {
            int sub = SetStyleSubValue(name, newText, pseudo, true, subText);
            if (sub < 0)
                return sub;
        }
        Cy_Variant composed;
        GetStylePropValue(composed, parts[1], subText, pseudo, 0);
        styleNew = TextOfValue(composed);
        object->SetProperty(Cy_XString("style"), Cy_Variant(styleNew));
        if (styleNew.IsEmpty())
            DelAttrStr("style");
        if (undoItem)
            styleNew = GetComposedStyle();
        else if (parts.size() >= 3)
            styleNew = subText;
    }

    // 8. Written text. The component's own inner dataset is its `Dataset`
    // child, which the loaders attach by its id: the element keeps no
    // attribute for it (an empty one would clear what the child set), and
    // the design record names it "@innerdataset", which the form's replay
    // turns back into the object.
    Cy_XString written;
    bool ownInnerDataset = false;
    if (style)
        written = styleNew;
    else {
        Cy_Variant back;
        if (row)
            object->GetProperty(first, back);
        else if (first.CompareNoCase("id") == 0 && holder == object)
            back = value;
        else
            (holder ? holder : object)->GetVariable(last, back, 0);
        const Cy_Variant& b = back.Deref();
        Cy_Object* backObject = b.GetTag() == CY_VT_OBJECT ? b.ToObject() : nullptr;
        if (backObject) {
            if (backObject->IsInstanceOf(Cy_FunctionObject::_TypeCode()))
                written = TextOfValue(value);
            else if (backObject == GetInnerDataset(object, first))
                ownInnerDataset = true;
            else if (editType == 117)
                written = TextOfValue(back);
            else
                GetObjectValueStr(backObject, written, object, first);
            if (editType == 107 && !written.IsEmpty() && written.GetAt(0) != '@') {
                Cy_XString at("@");
                at += written;
                written = at;
            }
        } else
            written = TextOfValue(back);
        if (object->IsInstanceOf(Cy_Animation::_TypeCode()) &&
            !(first.CompareNoCase("interpolation") == 0 && givenObject))
            written = TextOfValue(value);
    }

    // A collection's members and a chart part are elements, never an
    // attribute; the undo record holds the element before and after, as a
    // contents change.
    const bool collection = dynamic_cast<Cy_ObjectArrayObject*>(givenObject) != nullptr;
    if ((IsCollectionEdit(editType) && (collection || newText.IsEmpty())) || (editType == 119 && givenObject)) {
        _xmlNode* before = TiFindPropertyElement(m_node, object, first);
        _xmlNode* kept = before ? xmlCopyNode(before, 1) : nullptr;
        _xmlNode* after = TiWritePropertyElement(m_node, object, first,
                                                 Cy_XString(row->info.typeName ? row->info.typeName : ""),
                                                 givenObject);
        if (undoItem)
            undoItem->Add(1, __qd_action_design{IsVisibleObject(object) ? 6 : 24}, object, 0, kept, after);
        if (kept)
            xmlFreeNode(kept);
        return result;
    }

    // The attribute the element holds the value in: a style edit, however
    // its name is spelled, goes to "style".
    const Cy_XString attribute = style ? Cy_XString("style") : first;

    // 7. The undo record, before the element changes so the dependents
    // compare against what the element held.
    const Cy_XString recorded = ownInnerDataset ? Cy_XString("@innerdataset") : written;
    if (undoItem) {
        const __qd_action_design designAction{IsVisibleObject(object) ? 3 : 23};
        if (area == 1 && style)
            undoItem->Add(1, __qd_action_design{3}, object, attribute, oldText, styleNew, pseudoText);
        else if (area == 1 && IsGrid(object) && !positionId)
            undoItem->Add(1, __qd_action_design{5}, object, Cy_XString(name), oldText, recorded,
                          Cy_XmlNode(m_node).GetFirstChild(), pseudoText);
        else if (area == 1) {
            Cy_ObjectMapPtr map = object->GetObjPropertyMap();
            for (int i = 0, count = CyObjMapCount(map); i < count; ++i) {
                const _MAP_OBJPROP_INFO* dependent = CyObjMapPropAt(map, i);
                if (!dependent || !(dependent->info.flags & kDependentRow) ||
                    CompareStrNoCase(dependent->item.name, first) == 0)
                    continue;
                Cy_Variant now;
                if (object->GetProperty(Cy_XString(dependent->item.name), now) < 0 ||
                    now.Deref().GetTag() == CY_VT_OBJECT)
                    continue;
                Cy_XString attr(Cy_XmlNode(m_node).GetAttrStr(dependent->item.name));
                Cy_XString nowText = TextOfValue(now);
                if (CompareStrNoCase(nowText, attr) != 0)
                    undoItem->Add(1, designAction, object, Cy_XString(dependent->item.name), attr, nowText,
                                  pseudoText);
            }
            if (positionId && m_itemType != QD_ITEM_FDL) {
                CTiPositionUtil::ConvertNodeByPositionProperty(object, m_node);
                Cy_XString position;
                CTiPositionUtil::MakePositionStringByPositionProperty(m_node, position, 1);
                undoItem->Add(1, designAction, object, Cy_XString("position2"), oldText, position, pseudoText);
            } else
                undoItem->Add(1, designAction, object, Cy_XString(name), oldText, recorded, pseudoText);
        } else
            undoItem->Add(area, __qd_action_basic{3}, object, attribute, oldText, written, -1);
    }

    // 9-10. The element.
    if (object->IsInstanceOf(Cy_Animation::_TypeCode())) {
        if (first.CompareNoCase("items") != 0)
            SetAttrStr(first, written);
    } else if (editType == 12 || editType == 121 || first.CompareNoCase("formats") == 0 ||
               first.CompareNoCase("contents") == 0) {
        if (written.IsEmpty()) {
            Cy_XmlNode(m_node).ClearChildList();
        } else if (xmlDoc* parsed = CyXmlReadMemory(written, written.GetLength(), nullptr)) {
            _xmlNode* child = TiFindOrAddChild(m_node, first);
            while (child->children) {
                xmlNode* gone = child->children;
                xmlUnlinkNode(gone);
                xmlFreeNode(gone);
            }
            // A text whose root is the element itself ("<Formats>" for
            // "formats") gives the element its attributes and children; any
            // other root goes inside it.
            xmlNode* root = xmlDocGetRootElement(parsed);
            if (root && xmlStrcasecmp(root->name, child->name) == 0) {
                for (xmlAttr* attr = root->properties; attr; attr = attr->next) {
                    xmlChar* attrValue = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr));
                    (void)xmlSetProp(child, attr->name, attrValue);
                    xmlFree(attrValue);
                }
                for (xmlNode* inner = root->children; inner; inner = inner->next)
                    (void)xmlAddChild(child, xmlDocCopyNode(inner, m_node->doc, 1));
            } else if (root) {
                xmlAddChild(child, xmlDocCopyNode(root, m_node->doc, 1));
            }
            xmlFreeDoc(parsed);
        }
    } else if (ownInnerDataset || (object->IsInstanceOf("ApplicationMenu") && written.Compare("innerdataset") == 0))
        DelAttrStr(first);
    else if (!(style && parts.size() > 1 && written.IsEmpty()))
        SetAttrStr(attribute, written);

    // 11. Identity and labels.
    const char* identity = m_itemType == 90 ? "name" : "id";
    const bool renamed = first.CompareNoCase(identity) == 0;
    const int treeType = m_tree ? m_tree->TreeItemType(m_treeItem) : -1;
    const bool fileItem = IsInstanceOf("TiFileItem");
    if (m_tree && m_treeItem && (!fileItem || treeType == 18 || treeType == 13) &&
        ((renamed && treeType != 22 && treeType != 30) || (first.CompareNoCase("url") == 0 && treeType == 34)))
        m_tree->SetTreeItemLabel(m_treeItem, written);
    if (renamed || (first.CompareNoCase("url") == 0 && treeType == 34)) {
        Cy_XString oldName = m_name;
        RenameReferences(oldText.IsEmpty() ? oldName : oldText, written);
        m_name = written;
        if (renamed)
            object->SetName(written);
    }
    return result;
}
