// The design-time objects of an application's style and theme file entries
// and of a type definition's component group. The style entry's name is its
// url; the theme entry and the component group have no rows of their own
// and show what every engine object shows.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

class CQdStyleFileObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;
    const char* GetName() const override { return m_url.GetString(); }
    void SetName(const char* name) override { m_url = name; }

private:
    Cy_XString m_url;
};

class CQdThemeFileObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;
};

class CQdCompGroupObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;
};
