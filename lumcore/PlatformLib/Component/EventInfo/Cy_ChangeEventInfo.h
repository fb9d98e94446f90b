// The value-change event infos the component libraries fill:
// Cy_ChangeEventInfo ("canchange", "onchanged" of edits, spins, calendars)
// with the text and value before and after, Cy_ItemChangeEventInfo
// ("canitemchange", "onitemchanged" of lists, combos, radios) which adds
// the item index before and after, Cy_StepChangeEventInfo (the step events
// of forms and step controls) with a step index pair of its own, and
// Cy_CheckBoxChangeEventInfo (a check box's "onchanged") with a value pair
// of its own, whose inherited texts scripts can read but do not see listed.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_ChangeEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ChangeEventInfo() = default;
    ~Cy_ChangeEventInfo() override;

    const char* GetTypeName() const override;

    void SetTexts(const Cy_XString& pretext, const Cy_XString& posttext)
    {
        m_pretext = pretext;
        m_posttext = posttext;
    }
    void SetValues(const Cy_Variant& prevalue, const Cy_Variant& postvalue)
    {
        m_prevalue.Set(prevalue);
        m_postvalue.Set(postvalue);
    }

    int32_t get_posttext(Cy_Variant& out) const;
    int32_t get_pretext(Cy_Variant& out) const;
    int32_t get_postvalue(Cy_Variant& out) const;
    int32_t get_prevalue(Cy_Variant& out) const;

private:
    Cy_XString m_pretext;
    Cy_XString m_posttext;
    Cy_Variant m_prevalue;
    Cy_Variant m_postvalue;
};

class Cy_ItemChangeEventInfo : public Cy_ChangeEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ItemChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ItemChangeEventInfo() = default;
    ~Cy_ItemChangeEventInfo() override;

    const char* GetTypeName() const override;

    void SetIndexes(int32_t preindex, int32_t postindex)
    {
        m_preindex = preindex;
        m_postindex = postindex;
    }

    int32_t get_preindex(Cy_Variant& out) const;
    int32_t get_postindex(Cy_Variant& out) const;

private:
    int32_t m_preindex = 0;
    int32_t m_postindex = 0;
};

class Cy_StepChangeEventInfo : public Cy_ItemChangeEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_StepChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_StepChangeEventInfo() = default;
    ~Cy_StepChangeEventInfo() override;

    const char* GetTypeName() const override;

    // The step pair, kept apart from the item pair it inherits.
    void SetSteps(int32_t preindex, int32_t postindex)
    {
        m_preindex = preindex;
        m_postindex = postindex;
    }

    int32_t get_preindex(Cy_Variant& out) const;
    int32_t get_postindex(Cy_Variant& out) const;

private:
    int32_t m_preindex = 0;
    int32_t m_postindex = 0;
};

class Cy_CheckBoxChangeEventInfo : public Cy_ChangeEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_CheckBoxChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CheckBoxChangeEventInfo() = default;
    ~Cy_CheckBoxChangeEventInfo() override;

    const char* GetTypeName() const override;

    // The check values, kept apart from the value pair it inherits.
    void SetCheckValues(const Cy_Variant& prevalue, const Cy_Variant& postvalue)
    {
        m_prevalue.Set(prevalue);
        m_postvalue.Set(postvalue);
    }

    int32_t get_postvalue(Cy_Variant& out) const;
    int32_t get_prevalue(Cy_Variant& out) const;

private:
    Cy_Variant m_prevalue;
    Cy_Variant m_postvalue;
};
