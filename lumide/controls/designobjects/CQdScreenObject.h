// CQdScreenObject: one entry of an application's screen list as the
// property pane edits it. The project tree fills it from the screen
// element's attributes and writes an edited value back as the attribute of
// the same name; the object itself touches no file.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

class CQdScreenObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    CQdScreenObject() = default;
    ~CQdScreenObject() override = default;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name; }

    // The accessors the screen dialogs use. The getters list autozoom
    // before sizeorientation, the setters after it; zoommin and zoommax
    // are reached through the property rows only.
    virtual const char* GetScreenType() const { return m_type.GetString(); }
    virtual const char* GetScreenWidth() const { return m_screenwidth.GetString(); }
    virtual const char* GetAutoZoom() const { return m_autozoom.GetString(); }
    virtual const char* GetSizeOrientation() const { return m_sizeorientation.GetString(); }
    virtual const char* GetSystemOs() const { return m_systemos.GetString(); }
    virtual const char* GetSystemLocale() const { return m_systemlocale.GetString(); }
    virtual const char* GetFormLayoutWidth() const { return m_formlayoutwidth.GetString(); }
    virtual const char* GetFormLayoutHeight() const { return m_formlayoutheight.GetString(); }
    virtual void SetScreenType(const char* text) { m_type = text; }
    virtual void SetScreenWidth(const char* text) { m_screenwidth = text; }
    virtual void SetSizeOrientation(const char* text) { m_sizeorientation = text; }
    virtual void SetAutoZoom(const char* text) { m_autozoom = text; }
    virtual void SetSystemOs(const char* text) { m_systemos = text; }
    virtual void SetSystemLocale(const char* text) { m_systemlocale = text; }
    virtual void SetFormLayoutWidth(const char* text) { m_formlayoutwidth = text; }
    virtual void SetFormLayoutHeight(const char* text) { m_formlayoutheight = text; }

private:
    Cy_XString m_name;
    Cy_XString m_type;
    Cy_XString m_screenwidth;
    Cy_XString m_sizeorientation;
    Cy_XString m_autozoom;
    Cy_XString m_zoommin;
    Cy_XString m_zoommax;
    Cy_XString m_systemos;
    Cy_XString m_systemlocale;
    Cy_XString m_formlayoutwidth;
    Cy_XString m_formlayoutheight;
};
