// Cy_ExportItem: its class object, its settings and the resolution of its
// source into the grid or dataset an export writes, with the count of the
// records written. The script rows are in Cy_ExportItemRows.cpp.
#include "lumexport/Item/Cy_ExportItem.h"

#include "lumdata/Cy_Dataset.h"
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"
#include "lumsheet/Core/Cy_Grid.h"

#include <initializer_list>

// Keeps one export item's settings and turns its source into an object and a record count. The
// keyword accessors all go through ReadKeyword and WriteKeyword. set_source and a set_type that
// changes the type store their value and call Resolve, which clears the last result and then
// branches on m_type; an XML text is loaded into a dataset the item owns. SetAll, SetType and
// SetSource only store, so Resolve must run after them before the resolved source or the count is
// read.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ExportItem, Cy_Object, 1, 0)

namespace {

// The keywords a fresh item starts with; exceptstyle starts empty.
void InitKeywords(Cy_Enum& head, Cy_Enum& select, Cy_Enum& merge, Cy_Enum& image, Cy_Enum& value,
                  Cy_EnumMulti& exceptStyle, Cy_Enum& size)
{
    // Init ties each value to its keyword table, so it has to run before any accessor uses the
    // value.
    head.Init(&g_Enum_ExportHeadType, Cy_XString(__default));
    select.Init(&g_Enum_ExportSelectType, Cy_XString(__allrecord));
    merge.Init(&g_Enum_ExportMergeType, Cy_XString(__suppress));
    image.Init(&g_Enum_ExportImageType, Cy_XString(__none));
    value.Init(&g_Enum_ExportValueType, Cy_XString(__allstyle));
    exceptStyle.Init(&g_Enum_ExceptStyleType);
    size.Init(&g_Enum_ExportSize, Cy_XString("width"));
}

}  // namespace

Cy_ExportItem::Cy_ExportItem()
{
    // The order must match InitKeywords' parameters. Six of the seven are plain Cy_Enum, so two
    // swapped arguments would compile and tie a property to the wrong table.
    InitKeywords(m_exporthead, m_exportselect, m_exportmerge, m_exportimage, m_exportvalue, m_exceptstyle,
                 m_exportsize);
}

Cy_ExportItem::~Cy_ExportItem() = default;

Cy_ClassObjectBase* Cy_ExportItem::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_ExportItem::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

void Cy_ExportItem::OnDestroy()
{
    // The source and the own dataset go with the item, so that a grid or a
    // form the source names is not kept alive by an item an export list
    // still holds.
    for (Cy_PropertyValue_Interface* value :
         std::initializer_list<Cy_PropertyValue_Interface*>{&m_exporthead, &m_exportselect, &m_exportmerge,
                                                            &m_exportimage, &m_exportvalue, &m_exceptstyle,
                                                            &m_exportsize})
        value->SetDefault();
    m_source = Cy_Variant();
    // For an XML item this plain pointer is the item's own dataset, so it is cleared before that
    // dataset is released and never dangles.
    m_resolvedSource = nullptr;
    m_ownDataset.Release();
    m_recordCount = 0;
    Cy_Object::OnDestroy();
}

// --- keyword properties -------------------------------------------------------------

int32_t Cy_ExportItem::ReadKeyword(const Cy_PropertyValue_Interface& value, Cy_Variant& result)
{
    // Starts empty, and Save's answer is dropped, so a value without a keyword still gives a text
    // and 0.
    Cy_XString text;
    (void)value.Save(text, Cy_XString());
    result.Set(text);
    return 0;
}

// An unknown or empty keyword leaves the value without one (it reads ""
// and counts as -1); the setter still succeeds, as every keyword setter.
int32_t Cy_ExportItem::WriteKeyword(Cy_PropertyValue_Interface& value, const Cy_Variant& text)
{
    (void)value.Load(text.Deref().ToString(), Cy_XString());
    return 0;
}

int32_t Cy_ExportItem::get_exporthead(Cy_Variant& result)
{
    return ReadKeyword(m_exporthead, result);
}
int32_t Cy_ExportItem::set_exporthead(const Cy_Variant& value)
{
    return WriteKeyword(m_exporthead, value);
}
int32_t Cy_ExportItem::get_exportselect(Cy_Variant& result)
{
    return ReadKeyword(m_exportselect, result);
}
int32_t Cy_ExportItem::set_exportselect(const Cy_Variant& value)
{
    return WriteKeyword(m_exportselect, value);
}
int32_t Cy_ExportItem::get_exportmerge(Cy_Variant& result)
{
    return ReadKeyword(m_exportmerge, result);
}
int32_t Cy_ExportItem::set_exportmerge(const Cy_Variant& value)
{
    return WriteKeyword(m_exportmerge, value);
}
int32_t Cy_ExportItem::get_exportimage(Cy_Variant& result)
{
    return ReadKeyword(m_exportimage, result);
}
int32_t Cy_ExportItem::set_exportimage(const Cy_Variant& value)
{
    return WriteKeyword(m_exportimage, value);
}
int32_t Cy_ExportItem::get_exportvalue(Cy_Variant& result)
{
    return ReadKeyword(m_exportvalue, result);
}
int32_t Cy_ExportItem::set_exportvalue(const Cy_Variant& value)
{
    return WriteKeyword(m_exportvalue, value);
}
int32_t Cy_ExportItem::get_exceptstyle(Cy_Variant& result)
{
    return ReadKeyword(m_exceptstyle, result);
}
int32_t Cy_ExportItem::set_exceptstyle(const Cy_Variant& value)
{
    return WriteKeyword(m_exceptstyle, value);
}
int32_t Cy_ExportItem::get_exportsize(Cy_Variant& result)
{
    return ReadKeyword(m_exportsize, result);
}
int32_t Cy_ExportItem::set_exportsize(const Cy_Variant& value)
{
    return WriteKeyword(m_exportsize, value);
}

// --- range, source and type -----------------------------------------------------------

int32_t Cy_ExportItem::get_range(Cy_Variant& result)
{
    result.Set(m_range);
    return 0;
}

int32_t Cy_ExportItem::set_range(const Cy_Variant& value)
{
    // Stored as text without parsing. The range plays no part in the source or the count, so no
    // Resolve follows.
    m_range = value.Deref().ToString();
    return 0;
}

int32_t Cy_ExportItem::get_source(Cy_Variant& result)
{
    result.Set(m_source);
    return 0;
}

int32_t Cy_ExportItem::set_source(const Cy_Variant& value)
{
    m_source = value.Deref();
    // On a fresh item m_type is -1, so nothing resolves yet; the later set_type resolves the
    // stored source. Scripts can therefore set source and type in either order.
    return Resolve(1);
}

int32_t Cy_ExportItem::get_type(Cy_Variant& result)
{
    result.Set(m_type);
    return 0;
}

int32_t Cy_ExportItem::set_type(const Cy_Variant& value)
{
    const int32_t type = value.Deref().ToInt32();
    // Setting the type it already has does not resolve again, so it neither reloads an XML text
    // nor refreshes the count. After SetType or SetAll with the same number, call Resolve
    // directly.
    if (type == m_type)
        return 0;
    m_type = type;
    return Resolve(1);
}

// exportimage and exportsize are not among the arguments and keep their values. The resolved
// source and count still describe the previous settings until Resolve runs.
int32_t Cy_ExportItem::SetAll(int32_t type, const Cy_XString& range, const Cy_Variant& source, int32_t head,
                              int32_t select, int32_t merge, int32_t value, uint32_t exceptstyle)
{
    m_type = type;
    m_range = range;
    m_source = source.Deref();
    m_exporthead.SetEnum(head);
    m_exportselect.SetEnum(select);
    m_exportmerge.SetEnum(merge);
    m_exportvalue.SetEnum(value);
    m_exceptstyle.SetEnum(exceptstyle);
    return 0;
}

// --- resolution -------------------------------------------------------------------------

int32_t Cy_ExportItem::CountGridRecords(const Cy_Grid* grid) const
{
    if (!grid)
        return 0;
    // Only kSelectRecord narrows the count; any other value, including -1 for no keyword, counts
    // all real rows.
    return GetSelectValue() == Cy_ExportValues::kSelectRecord ? grid->GetSelectRowCount() : grid->GetRealRowCount();
}

int32_t Cy_ExportItem::CountDatasetRecords(const Cy_Dataset* dataset) const
{
    if (!dataset)
        return 0;
    const int rows = dataset->GetRowCount();
    if (GetSelectValue() != Cy_ExportValues::kSelectRecord)
        return rows;
    // Selection is a flag on each row, so the rows are walked: of five rows with 0 and 3 selected,
    // the count is 2.
    int32_t selected = 0;
    for (int row = 0; row < rows; ++row)
        selected += dataset->GetSelect(row) ? 1 : 0;
    return selected;
}

int32_t Cy_ExportItem::Resolve(int reload)
{
    // Reset first, so a source of the wrong class or an unknown type leaves null and 0 records.
    // Those cases still return 0, so callers must check GetResolvedSource, not just the result.
    m_recordCount = 0;
    m_resolvedSource = nullptr;
    // SetSource stores its variant without Deref, so it is done here. An XML item ignores this
    // object and reads the source as text instead.
    Cy_Object* source = m_source.Deref().ToObject();
    switch (m_type) {
    case Cy_ExportValues::kItemGrid:
        if (Cy_Grid* grid = CyObjectAs<Cy_Grid>(source)) {
            // Not counted: the grid stays alive through m_source, not through this pointer. The
            // same holds for a dataset below.
            m_resolvedSource = grid;
            m_recordCount = CountGridRecords(grid);
        }
        return 0;
    case Cy_ExportValues::kItemDataset:
        if (Cy_Dataset* dataset = CyObjectAs<Cy_Dataset>(source)) {
            m_resolvedSource = dataset;
            m_recordCount = CountDatasetRecords(dataset);
        }
        return 0;
    case Cy_ExportValues::kItemXml:
        return ResolveXml(reload);
    default:
        return 0;
    }
}

int32_t Cy_ExportItem::ResolveXml(int reload)
{
    // Made on the first XML resolve and reused by later ones, until OnDestroy releases it.
    if (!m_ownDataset)
        m_ownDataset = new Cy_NormalDataset;
    if (!m_ownDataset)
        return -1;
    m_resolvedSource = m_ownDataset.Get();
    // With reload 0 the rows of the last load are counted as they stand, and a text stored since
    // then by SetSource is not read.
    if (reload) {
        // The reader clears the dataset first, so a text it cannot read
        // leaves no rows of the previous one behind.
        const Cy_XString text = m_source.Deref().ToString();
        (void)m_ownDataset->LoadXml(text.GetString(), text.GetLength(), 1);
    }
    // Counts every row without looking at exportselect, unlike a dataset item: eight loaded rows
    // count as 8 even under kSelectRecord.
    m_recordCount = m_ownDataset->GetRowCount();
    return 0;
}
