// One entry of a column or row size list: a size in pixels, the band it
// belongs to, whether it is fixed, and its offsets from both ends of the
// list (kept by the list). Cy_CellSizeRow and Cy_CellSizeCol differ from
// the base only in the band's keyword table (head, body, summary for rows;
// left, body, right for columns) and in their script rows.
//
// Size, band and fix are style values, each made when it is first written
// or handed to a script (a list holds thousands of entries, most of which
// never set a fix); each is unset until something sets it, and the entry
// is at its default while all three are. An unset fix reads as fixed
// where the list adds up its areas.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdint>

class Cy_XmlNode;

// What an entry's setters answer for a value that does not parse.
constexpr int32_t CY_GRID_E_BADVALUE = 0x05000003;

class Cy_CellSize : public Cy_PropertyValue_Interface {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // A list makes and drops its entries by the thousand (every format
    // loaded or cleared): freed entries are kept for the thread's next.
    CY_CACHED_STORAGE()
    Cy_CellSize();
    ~Cy_CellSize() override;
    const char* GetTypeName() const override;

    using Cy_PropertyValue_Interface::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Empty text: SetDefault, 0. Otherwise the text's root element through
    // Load (node); -1 when the text holds no document.
    virtual int32_t Init(const Cy_XString& text);
    int32_t Load(const Cy_XString& text) override;
    // Size 20 and band body unless the element says otherwise; then every
    // attribute in document order through the property map, so a band
    // attribute also sets fix. 0.
    virtual int32_t Load(Cy_XmlNode& node);
    // "    <Name size=\"..\" band=\"..\" />\n": size when set and not
    // negative, band when set and not body; nothing at all at the default.
    int32_t Save(Cy_XString& out, const Cy_XString& elementName) const override;
    // The same written at the end of out, as the list writes its entries.
    void AppendSaved(Cy_XString& out, const Cy_XString& elementName) const;
    // What a Load of from's saved text leaves, without the text: size and
    // band as Save writes them, read back as Load reads them. Whether the
    // size, band or fix the entry answers changed.
    bool LoadSaved(const Cy_CellSize& from);
    // Whether LoadSaved of the entry itself would change nothing: a size
    // and a band set, and a fix only beside a band other than the body
    // (which is what reading the band attribute sets).
    bool ReadsBackAsItIs() const;
    int32_t ConvToString(Cy_XString& out) const override;

    virtual int IsFixed() const;
    virtual int IsUnFixed() const;
    virtual int IsHeadBand() const;
    virtual int IsBodyBand() const;
    virtual int IsSummBand() const;
    virtual int IsLeftBand() const;
    virtual int IsRightBand() const;
    virtual void SetSize(int32_t size);
    using Cy_PropertyValue_Interface::GetSize;
    virtual int32_t GetSize() const;
    virtual int32_t GetOffset() const { return m_offset; }
    virtual int32_t GetOffset2() const { return m_offset2; }
    // Stores the effect and answers the one before.
    virtual int32_t SetEffect(int32_t effect);
    virtual int32_t GetEffect() const { return m_effect; }

    // What the list reads and keeps of the entry.
    bool IsSizeSet() const { return m_size.Get() && !m_size->ChkDefault(); }
    bool IsBandSet() const { return m_band.Get() && m_band->GetCurIdx() >= 0; }
    bool IsFixSet() const { return m_fix.Get() && m_fix->GetCurIdx() >= 0; }
    // The band's code, 0 (body) while unset.
    int32_t GetBand() const;
    // The fix value, 1 (fixed) while unset.
    int32_t GetFix() const;
    void SetBand(int32_t band);
    void SetFix(int32_t fix);
    void SetOffset(int32_t offset) { m_offset = offset; }
    void SetOffset2(int32_t offset2) { m_offset2 = offset2; }

    int32_t get_size(Cy_Variant& out) const;
    int32_t set_size(const Cy_Variant& value);
    int32_t get_band(Cy_Variant& out) const;
    int32_t set_band(const Cy_Variant& value);
    int32_t get_fix(Cy_Variant& out) const;
    int32_t set_fix(const Cy_Variant& value);

protected:
    explicit Cy_CellSize(const Cy_StyleEnumInfo* bandTable);

private:
    // The value, made at its default when missing; null when memory runs
    // out. The getters hand the objects out, so they make them too.
    Cy_Scalar* SizeValue() const;
    Cy_Enum* BandValue() const;
    Cy_Enum* FixValue() const;

    const Cy_StyleEnumInfo* m_bandTable;
    mutable Cy_ObjectPtrT<Cy_Scalar> m_size;
    mutable Cy_ObjectPtrT<Cy_Enum> m_band;
    mutable Cy_ObjectPtrT<Cy_Enum> m_fix;
    int32_t m_offset = 0;
    int32_t m_offset2 = 0;
    int32_t m_effect = 0;
};

class Cy_CellSizeRow : public Cy_CellSize {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CellSizeRow();
    const char* GetTypeName() const override;
};

class Cy_CellSizeCol : public Cy_CellSize {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CellSizeCol();
    const char* GetTypeName() const override;
};
