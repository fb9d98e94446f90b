// Keyword values: Cy_Enum holds one entry of a keyword table (by index, so
// two entries with the same value stay apart and each prints its own name);
// Cy_EnumMulti holds a set of keywords whose values are bit masks, with
// combination entries (flag 2) printed as one name when all their bits are
// set. Neither owns its table nor has an owner or sub-properties. Every
// member that writes moves the style value era after the write.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include <cstdint>
#include <vector>

class Cy_Enum : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Enum)
public:
    explicit Cy_Enum(Cy_VisualObject* owner = nullptr, const Cy_StyleEnumInfo* table = nullptr);
    ~Cy_Enum() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    using Cy_PropertyValue_Interface::Init;
    void SetDefault() override;
    int ChkDefault() const override { return m_index == -1 ? 1 : 0; }
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    // Keeps the table; index of exactly that name, or -1.
    virtual void Init(const Cy_StyleEnumInfo* table, const Cy_XString& text);
    virtual void Init(const Cy_StyleEnumInfo* table);

    int SetEnum(const Cy_XString& text);
    int SetEnum(int value);
    int GetEnumIdx(const Cy_XString& text) const;
    int GetEnumIdx(int value) const;
    Cy_XString GetEnumStr(int value) const;
    Cy_XString GetEnumStrByIndex(int index) const;
    int GetCurIdx() const { return m_index; }
    int GetCurValue() const;
    Cy_XString GetCurName() const;
    int GetCurInfo() const;
    int Count() const;
    const Cy_StyleEnumInfo* GetTable() const { return m_table; }

private:
    const Cy_StyleEnumInfo* m_table;
    int m_index = -1;
};

class Cy_EnumMulti : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_EnumMulti)
public:
    explicit Cy_EnumMulti(Cy_VisualObject* owner = nullptr, const Cy_StyleEnumInfo* table = nullptr);
    ~Cy_EnumMulti() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    using Cy_PropertyValue_Interface::Init;
    void SetDefault() override;
    int ChkDefault() const override;
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(const Cy_StyleEnumInfo* table, const Cy_XString& text);
    virtual void Init(const Cy_StyleEnumInfo* table);

    // The keywords of a ","-separated text, case ignored; the bit set.
    uint32_t SetEnum(const Cy_XString& text);
    // Every entry sharing a bit with bits becomes a chosen value.
    uint32_t SetEnum(uint32_t bits);
    uint32_t GetEnumVarByString(Cy_XString& text) const;
    Cy_XString GetEnumStrByValue(uint32_t value) const;
    Cy_XString GetEnumStrByIndex(int index) const;
    int GetEnumIdx(const Cy_XString& text) const;
    int GetEnumIdx(int value) const;
    int Count() const;
    int GetEnumValCount() const { return static_cast<int>(m_values.size()); }
    uint32_t GetEnumVal(int i) const;
    uint32_t GetBits() const { return m_bits; }
    void SaveEnumStr(Cy_XString& out, uint32_t bits) const;
    void SaveEnumStr(Cy_XString& out) const;

private:
    // SetDefault's work without the note, for members that go on writing.
    void ResetFields();

    const Cy_StyleEnumInfo* m_table;
    uint32_t m_bits = 0;
    std::vector<uint32_t> m_values;
};
