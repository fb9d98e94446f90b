// The three style objects of a visual object and the resolution of a style
// property. The inline style object holds the object's style text, the
// linked style object its linkstyle text; the current style object answers
// which value a property has now, asking in a fixed order the object's own
// values, its inline and linked rules, the CSS rules matched to it and then
// the same sources of its super objects. Cy_StylePropHashTable keeps the
// name hashes of callers that resolve many properties.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

class Cy_VisualObject;

// True when value is a style value that is not in its default state: what
// the resolution counts as found.
bool CyIsStyleValueSet(const Cy_Object* value);

class Cy_StyleObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_StyleObject() = default;
    ~Cy_StyleObject() override = default;

    const char* GetTypeName() const override { return _TypeName(); }
    using Cy_Object::Init;
    void Init(Cy_VisualObject* object) { m_object = object; }
    Cy_VisualObject* GetVisualObject() const { return m_object; }

    virtual int GetStyleProperty(Cy_XString& out) const;
    virtual int SetStyleProperty(const char* text);
    virtual void ClearStyleProperty();
    // Back to no style: the text and its rules go, and with them the
    // object's own style values. Nothing is redrawn.
    void SetDefault() override;
    // The value of name in pseudo state code; with flag set the search stops
    // at the asked state. 0 (out may stay null), -1 without an object.
    virtual int GetStyleValue(uint32_t hash, const char* name, Cy_ObjectPtr& out, int pseudo, int flag);
    int GetStyleValue(const char* name, Cy_ObjectPtr& out, int pseudo, int flag)
    {
        return GetStyleValue(CyHashName(name), name, out, pseudo, flag);
    }
    Cy_ObjectPtr GetStyleValue(const char* name, int pseudo, int flag)
    {
        Cy_ObjectPtr out;
        (void)GetStyleValue(name, out, pseudo, flag);
        return out;
    }
    virtual int SetStyleValue(uint32_t, const char*, Cy_Object*, int) { return 0; }
    virtual int ReservedMethod() { return 0; }

    // Script access: the style object's own properties first, then the
    // names of the visual object (-5 for any other name); a set that
    // succeeds is reported to the object.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;

    // The handlers of the own property rows, one pair per row of the table
    // in the source file. A whole-value row forwards to the visual object's
    // accessor; a part row reads or loads one part of the visual object's
    // background, border, margin or padding in place. -1 without a visual
    // object.
    template <int Row>
    int32_t GetRowProperty(Cy_Variant& out) const;
    template <int Row>
    int32_t SetRowProperty(const Cy_Variant& value);

    const Cy_CSSObject& GetSheet() const { return m_sheet; }

protected:
    int32_t GetRowValue(int row, Cy_Variant& out) const;
    int32_t SetRowValue(int row, const Cy_Variant& value);

    Cy_VisualObject* m_object = nullptr;
    Cy_XString m_text;
    Cy_CSSObject m_sheet;
};

class Cy_LinkStyleObject : public Cy_StyleObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    int SetStyleProperty(const char* text) override;
    void ClearStyleProperty() override {}
    // The linked text and its rules go; the object's own values stay.
    void SetDefault() override;
    int GetStyleValue(uint32_t hash, const char* name, Cy_ObjectPtr& out, int pseudo, int flag) override;
};

class Cy_CurrentStyleObject : public Cy_Object {
public:
    using Cy_Object::Init;
    void Init(Cy_VisualObject* object) { m_object = object; }
    Cy_VisualObject* GetVisualObject() const { return m_object; }

    // The value of name for the bound object in pseudo state code: 0 and
    // out set when found, -1 and out null otherwise.
    int GetStyleValue(uint32_t hash, const char* name, Cy_ObjectPtr& out, int pseudo, int flag = 0) const;
    int GetStyleValue(const char* name, Cy_ObjectPtr& out, int pseudo, int flag = 0) const
    {
        return GetStyleValue(CyHashName(name), name, out, pseudo, flag);
    }
    Cy_ObjectPtr GetStyleValue(const char* name, int pseudo, int flag = 0) const
    {
        Cy_ObjectPtr out;
        (void)GetStyleValue(name, out, pseudo, flag);
        return out;
    }

    // A property of the visual object is read as its current value in the
    // object's current state; -5 for a name that is none.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;

private:
    Cy_VisualObject* m_object = nullptr;
};

// Name hashes in the order of a name array, up to the name "0" or 1024
// names.
class Cy_StylePropHashTable {
public:
    explicit Cy_StylePropHashTable(const std::vector<Cy_XString>* names);
    int GetCount() const { return static_cast<int>(m_hashes.size()); }
    uint32_t GetHash(int index) const { return m_hashes[static_cast<size_t>(index)]; }

private:
    std::vector<uint32_t> m_hashes;
};
