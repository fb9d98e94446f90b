// The inner dataset and the item style properties the combo and the list
// box share, with the bind and expression requests they answer alike.
#include "lumwidgets/List/Cy_ItemStyleHolder.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>

namespace {

// The largest inline dataset text parsed; anything longer binds nothing.
constexpr int kMaxInlineDatasetBytes = 16 << 20;

}  // namespace

// --- the inner dataset ------------------------------------------------------------------------------

template <class Base>
int Cy_ItemStyleHolder<Base>::GetItemCount() const
{
    // A negative row count is reported as 0, so callers can loop up to the result.
    return m_innerDataset ? std::max(0, m_innerDataset->GetRowCount()) : 0;
}

template <class Base>
void Cy_ItemStyleHolder<Base>::ReleaseInnerDataset()
{
    // The unbinding needs the dataset pointer, so it comes before the release. The column indexes
    // are reset even when no dataset was held.
    if (m_innerDataset) {
        (void)this->DelBindDataset(m_innerDataset.Get());
        m_innerDataset.Release();
    }
    m_codeColumnIndex = m_dataColumnIndex = -1;
}

// Resolves the source in order: a dataset object, a dataset of the base form by that name, then
// the text itself as XML. The members change only on success; results 0 and -1 leave dataset and
// columns as they were.
template <class Base>
int Cy_ItemStyleHolder<Base>::TakeInnerDataset()
{
    const Cy_Variant& source = m_innerSource.Deref();
    if (source.IsEmptyOrNull())
        return 0;
    Cy_ObjectPtrT<Cy_Dataset> dataset;
    if (Cy_Object* object = source.ToObject()) {
        // An object of another type ends with 0; its text is not tried as a name.
        if (object->IsInstanceOf(Cy_Dataset::_TypeCode()))
            dataset = static_cast<Cy_Dataset*>(object);
    } else {
        const Cy_XString name = source.ToString();
        Cy_Object* form = this->GetBaseForm();
        if (form && form->IsInstanceOf(Cy_FormBase::_TypeCode()))
            dataset = static_cast<Cy_FormBase*>(form)->GetDatasetObject(name);
        // The text is parsed only when the form knows no dataset of that name, so a form dataset
        // wins over inline XML. Text that is too long or doesn't load gives 0, not -1.
        if (!dataset && !name.IsEmpty()) {
            Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
            if (!document || !document->CreateLibXml2())
                return -1;
            // Inline texts go through the safe reader, and only up to a size.
            if (name.GetLength() <= kMaxInlineDatasetBytes && document->LoadXML(name.GetString(), name.GetLength())) {
                Cy_ObjectPtrT<Cy_NormalDataset> loaded(new Cy_NormalDataset);
                const Cy_XmlNode root(document->GetRootNode());
                if (loaded && loaded->LoadDOM(&root, 1) >= 0)
                    dataset = loaded.Get();
            }
        }
    }
    if (!dataset)
        return 0;
    PickItemColumns(*dataset);
    m_innerDataset = dataset;
    return 1;
}

template <class Base>
void Cy_ItemStyleHolder<Base>::FindItemColumns(const Cy_Dataset& dataset)
{
    // An unnamed column is -1 without asking the dataset.
    m_dataColumnIndex = m_dataColumn.IsEmpty() ? -1 : dataset.GetColIndex(m_dataColumn);
    m_codeColumnIndex = m_codeColumn.IsEmpty() ? -1 : dataset.GetColIndex(m_codeColumn);
}

template <class Base>
void Cy_ItemStyleHolder<Base>::PickItemColumns(const Cy_Dataset& dataset)
{
    FindItemColumns(dataset);
    // With the code column at 2 and the data column missing, both become 2. The second test then
    // covers the reverse case; when neither is found, both stay -1.
    if (m_dataColumnIndex < 0)
        m_dataColumnIndex = m_codeColumnIndex;
    if (m_codeColumnIndex < 0)
        m_codeColumnIndex = m_dataColumnIndex;
}

template <class Base>
int Cy_ItemStyleHolder<Base>::ItemColumnsFound()
{
    // After FindItemColumns alone, one index may be found without the other. Clearing both keeps
    // later code from working with half a pair.
    if (m_codeColumnIndex >= 0 && m_dataColumnIndex >= 0)
        return 1;
    m_codeColumnIndex = m_dataColumnIndex = -1;
    return 0;
}

// --- events ------------------------------------------------------------------------------------------

template <class Base>
Cy_EventObject* Cy_ItemStyleHolder<Base>::MadeEventObject(Cy_ObjectPtrT<Cy_EventObject>& slot, const char* name)
{
    // An existing object is returned as it is, keeping its name; name matters only on the first
    // call for a slot.
    if (!slot) {
        slot = new Cy_EventObject;
        if (slot)
            slot->SetName(name);
    }
    return slot.Get();
}

// --- binding of the item properties ------------------------------------------------------------------

template <class Base>
int Cy_ItemStyleHolder<Base>::InitBindExpr()
{
    // All seven take their binds before the first expression is set up. The accessibility property
    // follows on its own, after both passes.
    Cy_BindExprProperty* const seven[] = {&m_itembackground, &m_itemcolor,      &m_itemfont,   &m_itemgradation,
                                          &m_itemborder,     &m_itembordertype, &m_itempadding};
    for (Cy_BindExprProperty* holder : seven)
        (void)holder->InitBindValue(this);
    for (Cy_BindExprProperty* holder : seven)
        (void)holder->InitExprValue(this);
    (void)m_itemaccessibility.InitBindValue(this);
    (void)m_itemaccessibility.InitExprValue(this);
    return 0;
}

template <class Base>
int Cy_ItemStyleHolder<Base>::ResetBindExprInfo()
{
    // When RebindItems returns 0, the item properties are not initialised again. InitBindExpr also
    // returns 0, so the result doesn't tell the two cases apart.
    return this->RebindItems(m_innerDataset.Get()) ? InitBindExpr() : 0;
}

template <class Base>
void Cy_ItemStyleHolder<Base>::ReleaseItemBinding()
{
    // The binding is cleared while the dataset is still held. Unlike ReleaseInnerDataset, this
    // leaves the column indexes alone.
    this->ClearItemBinding();
    if (m_innerDataset) {
        (void)this->DelBindDataset(m_innerDataset.Get());
        m_innerDataset.Release();
    }
}

template <class Base>
void Cy_ItemStyleHolder<Base>::DestroyItemStyles()
{
    // Covers all eight item properties; a property added to the class has to be listed here as
    // well as in InitBindExpr.
    for (Cy_BindExprProperty* holder : {&m_itemcolor, &m_itemfont, &m_itembackground, &m_itemgradation,
                                        &m_itemborder, &m_itembordertype, &m_itempadding, &m_itemaccessibility})
        holder->Destroy();
}

// The member definitions live in this file, and the header declares these two instantiations
// extern. Another base would need a line in both places, or its users would fail to link.
template class Cy_ItemStyleHolder<Cy_ContainerComponent>;
template class Cy_ItemStyleHolder<Cy_ContainerNcComponent>;
