// Resolving a menu's inner dataset and reading its item cells (see the
// header for the rules both menus follow).
#include "lumwidgets/Menu/Cy_MenuItems.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumdata/Cy_Dataset.h"

namespace cy_menu_items {

namespace {

// Inline dataset texts are read through the safe reader and only up to
// this size.
constexpr int kMaxInlineDatasetBytes = 16 << 20;

// The items' values are read in the normal state.
constexpr int kPseudoNormal = 1;

Cy_Accessibility* AccessibilityIn(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_Accessibility::_TypeCode()) ? static_cast<Cy_Accessibility*>(object)
                                                                           : nullptr;
}

}  // namespace

Cy_ObjectPtrT<Cy_Dataset> ResolveDataset(Cy_Component& owner, const Cy_Variant& value, int32_t& result)
{
    result = 0;
    Cy_ObjectPtrT<Cy_Dataset> dataset;
    const Cy_Variant& source = value.Deref();
    if (source.IsEmptyOrNull())
        return dataset;
    if (Cy_Object* object = source.ToObject()) {
        if (object->IsInstanceOf(Cy_Dataset::_TypeCode()))
            dataset = static_cast<Cy_Dataset*>(object);
        return dataset;
    }
    const Cy_XString name = source.ToString();
    Cy_Object* form = owner.GetBaseForm();
    if (form && form->IsInstanceOf(Cy_FormBase::_TypeCode()))
        dataset = static_cast<Cy_FormBase*>(form)->GetDatasetObject(name);
    if (dataset || name.IsEmpty())
        return dataset;
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (!document || !document->CreateLibXml2()) {
        result = -1;
        return dataset;
    }
    if (name.GetLength() <= kMaxInlineDatasetBytes && document->LoadXML(name.GetString(), name.GetLength())) {
        Cy_ObjectPtrT<Cy_NormalDataset> loaded(new Cy_NormalDataset);
        const Cy_XmlNode root(document->GetRootNode());
        if (loaded && loaded->LoadDOM(&root, 1) >= 0)
            dataset = loaded.Get();
    }
    return dataset;
}

bool FindColumns(Cy_Dataset& dataset, const Cy_XString* names, int32_t* indexes)
{
    for (int column = 0; column < kColumnCount; ++column)
        indexes[column] = names[column].IsEmpty() ? -1 : dataset.GetColIndex(names[column]);
    if (indexes[kId] >= 0 && indexes[kCaption] >= 0 && indexes[kLevel] >= 0)
        return true;
    for (int column = 0; column < kColumnCount; ++column)
        indexes[column] = -1;
    return false;
}

Cy_XString Text(const Cy_Dataset* dataset, const int32_t* indexes, int row, int column)
{
    if (!dataset || column < 0 || column >= kColumnCount || indexes[column] < 0)
        return Cy_XString();
    Cy_Variant cell;
    if (!dataset->GetColumn(row, indexes[column], cell, -1) || cell.IsEmptyOrNull())
        return Cy_XString();
    return cell.Deref().ToString();
}

int Level(const Cy_Dataset* dataset, const int32_t* indexes, int row)
{
    if (!dataset || row < 0 || row >= dataset->GetRowCount() || indexes[kLevel] < 0)
        return -1;
    Cy_Variant cell;
    if (!dataset->GetColumn(row, indexes[kLevel], cell, -1) || cell.IsEmptyOrNull())
        return -1;
    return cell.Deref().ToInt32();
}

int IsEnabled(const Cy_XString& enableText)
{
    return enableText.IsEmpty() || enableText.ToBoolean() != 0 ? 1 : 0;
}

Cy_Accessibility* ItemAccessibility(Cy_Component& owner, Cy_BindExprProperty& held, int row, Cy_Variant& keep)
{
    keep.Clear();
    if (held.IsNotNull() || held.isSetBindExpr())
        keep = held.GetRealValue(&owner, row, 0);
    if (Cy_Accessibility* value = AccessibilityIn(keep); value && CyIsStyleValueSet(value))
        return value;
    if (keep.Deref().GetTag() == CY_VT_STRING && !keep.Deref().ToString().IsEmpty()) {
        Cy_ObjectPtrT<Cy_Accessibility> made(new Cy_Accessibility);
        if (made->Load(keep.Deref().ToString(), Cy_XString(" ")) == 0) {
            keep.SetObject(made.Get(), 0);
            return AccessibilityIn(keep);
        }
    }
    keep.Clear();
    Cy_StyleProperty sheetsOnly;
    (void)owner.GetStyleValue(sheetsOnly, Cy_XString("itemaccessibility"), keep, kPseudoNormal, nullptr);
    return AccessibilityIn(keep);
}

}  // namespace cy_menu_items
