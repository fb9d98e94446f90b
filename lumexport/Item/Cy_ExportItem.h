// Cy_ExportItem: the script class "ExportItem", one piece of data an
// export writes: a grid, a dataset or a dataset given as XML text (its
// type), where it goes (range: "Data!B3", or a start cell alone) and the
// options that say which bands and records are written, how merged cells,
// images and styles go, and which cell sizes are carried over.
//
// The item only stores and checks its settings and counts the records an
// export of it writes (Resolve); the export object keeps lists of items,
// makes them in addExportItem and walks them when it exports. Changing
// the source or the type resolves again at once; changing exportselect
// counts again only at the next Resolve (the export resolves every item
// before it writes).
//
// The seven keyword values live inside the item: they are never handed
// to a holder, and OnDestroy empties them (an item read after it was torn
// down answers as one without keywords).
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Dataset;
class Cy_Grid;
class Cy_NormalDataset;

class Cy_ExportItem : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_ExportItem, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ExportItem();
    ~Cy_ExportItem() override;

    // Script accessors, each answering 0.
    int32_t get_exporthead(Cy_Variant& result);
    int32_t set_exporthead(const Cy_Variant& value);
    int32_t get_exportselect(Cy_Variant& result);
    int32_t set_exportselect(const Cy_Variant& value);
    int32_t get_exportmerge(Cy_Variant& result);
    int32_t set_exportmerge(const Cy_Variant& value);
    int32_t get_exportimage(Cy_Variant& result);
    int32_t set_exportimage(const Cy_Variant& value);
    int32_t get_exportvalue(Cy_Variant& result);
    int32_t set_exportvalue(const Cy_Variant& value);
    int32_t get_exceptstyle(Cy_Variant& result);
    int32_t set_exceptstyle(const Cy_Variant& value);
    int32_t get_range(Cy_Variant& result);
    int32_t set_range(const Cy_Variant& value);
    int32_t get_source(Cy_Variant& result);
    int32_t set_source(const Cy_Variant& value);
    int32_t get_type(Cy_Variant& result);
    int32_t set_type(const Cy_Variant& value);
    int32_t get_exportsize(Cy_Variant& result);
    int32_t set_exportsize(const Cy_Variant& value);

    // Resolves the source for the type and counts its records; with reload
    // an XML item loads its text again. 0, or -1 when an XML item's own
    // dataset cannot be made.
    int32_t Resolve(int reload);
    // The records the item writes of a grid or a dataset, with its current
    // exportselect; 0 for null.
    int32_t CountGridRecords(const Cy_Grid* grid) const;
    int32_t CountDatasetRecords(const Cy_Dataset* dataset) const;
    // Type, range and source (not resolved) and the keyword values from
    // numbers; exceptstyle as a bit set. 0.
    int32_t SetAll(int32_t type, const Cy_XString& range, const Cy_Variant& source, int32_t head, int32_t select,
                   int32_t merge, int32_t value, uint32_t exceptstyle);

    // What the export reads and addExportItem sets.
    int32_t GetType() const { return m_type; }
    void SetType(int32_t type) { m_type = type; }
    const Cy_XString& GetRange() const { return m_range; }
    void SetRange(const Cy_XString& range) { m_range = range; }
    const Cy_Variant& GetSource() const { return m_source; }
    void SetSource(const Cy_Variant& source) { m_source = source; }
    // The keyword values; -1 for a property without a keyword.
    int32_t GetHeadValue() const { return m_exporthead.GetCurValue(); }
    int32_t GetSelectValue() const { return m_exportselect.GetCurValue(); }
    int32_t GetMergeValue() const { return m_exportmerge.GetCurValue(); }
    int32_t GetImageValue() const { return m_exportimage.GetCurValue(); }
    int32_t GetValueValue() const { return m_exportvalue.GetCurValue(); }
    uint32_t GetExceptStyleBits() const { return m_exceptstyle.GetBits(); }
    int32_t GetSizeValue() const { return m_exportsize.GetCurValue(); }
    Cy_Enum& ExportHead() { return m_exporthead; }
    Cy_Enum& ExportSelect() { return m_exportselect; }
    Cy_Enum& ExportMerge() { return m_exportmerge; }
    Cy_Enum& ExportImage() { return m_exportimage; }
    Cy_Enum& ExportValue() { return m_exportvalue; }
    Cy_EnumMulti& ExceptStyle() { return m_exceptstyle; }
    Cy_Enum& ExportSize() { return m_exportsize; }
    // The grid or dataset the source resolved to (not counted), or null.
    Cy_Object* GetResolvedSource() const { return m_resolvedSource; }
    int32_t GetRecordCount() const { return m_recordCount; }

    // Object operations.
    void OnDestroy() override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // The keyword value's current keyword as a text variant, and a text
    // loaded into it: the reading of every keyword property of the library
    // (the export object's too). Both answer 0.
    static int32_t ReadKeyword(const Cy_PropertyValue_Interface& value, Cy_Variant& result);
    static int32_t WriteKeyword(Cy_PropertyValue_Interface& value, const Cy_Variant& text);

private:
    int32_t ResolveXml(int reload);

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_Enum m_exporthead;
    Cy_Enum m_exportselect;
    Cy_Enum m_exportmerge;
    Cy_Enum m_exportimage;
    Cy_Enum m_exportvalue;
    Cy_EnumMulti m_exceptstyle;
    Cy_Enum m_exportsize;
    Cy_XString m_range;
    Cy_Variant m_source;
    int32_t m_type = -1;
    Cy_Object* m_resolvedSource = nullptr;
    Cy_ObjectPtrT<Cy_NormalDataset> m_ownDataset;
    int32_t m_recordCount = 0;
};
