// The key and filter strings of a dataset: a default value, the value in
// force and a load mode that says whether a new load keeps the value in
// force or returns to the default.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Dataset;

enum : int16_t {
    CY_LOADMODE_KEEP = 0,
    CY_LOADMODE_RESET = 1,
};

extern Cy_EnumInfo g_Enum_DatasetLoadMode;

class Cy_DatasetOptionStringInfo : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;

    void Clear();
    void Set(const Cy_DatasetOptionStringInfo& other);

    using Cy_Object::SetDefault;
    virtual const Cy_XString& GetDefault() const { return m_default; }
    virtual void SetDefault(const Cy_XString& text) { m_default = text; }
    virtual const Cy_XString& GetCurrent() const { return m_current; }
    virtual void SetCurrent(const Cy_XString& text) { m_current = text; }
    virtual int16_t GetApplyMode() const { return m_applyMode; }
    virtual void SetApplyMode(int16_t mode) { m_applyMode = mode; }

    // Script writers of "current": the base stores the text; the key and
    // filter forms also re-apply it on their dataset.
    virtual int32_t WriteCurrent(const Cy_XString& text);

    // Script properties "default" and "current" (the writer of "current"
    // goes through WriteCurrent).
    int32_t get_default(Cy_Variant& out) const;
    int32_t set_default(const Cy_Variant& value);
    int32_t get_current(Cy_Variant& out) const;
    int32_t set_current(const Cy_Variant& value);

    // The current value against text, byte order; a missing and an empty
    // text are equal.
    int Compare(const char* text) const;
    int ConvToString(Cy_XString& out) const override;

    static const Cy_XString& GetLoadModeStr(int mode);
    static int GetLoadModeNo(const char* name);

protected:
    Cy_XString m_default;
    Cy_XString m_current;
    int16_t m_applyMode = CY_LOADMODE_KEEP;
};

// Both forms are distinct types: neither answers instance-of for the base
// class's name.
class Cy_DatasetKeyStringInfo : public Cy_DatasetOptionStringInfo {
public:
    explicit Cy_DatasetKeyStringInfo(Cy_Dataset* dataset) : m_dataset(dataset) {}
    static const char* _TypeName();
    static uintptr_t _TypeCode();
    int IsInstanceOf(uintptr_t code) const override;
    int IsInstanceOf(const char* name) const override;
    const char* GetTypeName() const override;

    Cy_Dataset* GetDataset() const { return m_dataset; }
    // Sets the current key and, with a dataset, sorts or groups it again.
    int32_t WriteCurrent(const Cy_XString& text) override;

protected:
    void OnDestroy() override { m_dataset = nullptr; }

private:
    Cy_Dataset* m_dataset;
};

class Cy_DatasetFilterStringInfo : public Cy_DatasetOptionStringInfo {
public:
    explicit Cy_DatasetFilterStringInfo(Cy_Dataset* dataset) : m_dataset(dataset) {}
    static const char* _TypeName();
    static uintptr_t _TypeCode();
    int IsInstanceOf(uintptr_t code) const override;
    int IsInstanceOf(const char* name) const override;
    const char* GetTypeName() const override;

    Cy_Dataset* GetDataset() const { return m_dataset; }
    // Only with a dataset: the dataset's current filter becomes text and the
    // dataset filters again.
    int32_t WriteCurrent(const Cy_XString& text) override;

protected:
    void OnDestroy() override { m_dataset = nullptr; }

private:
    Cy_Dataset* m_dataset;
};
