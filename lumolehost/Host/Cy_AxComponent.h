// Cy_AxComponent: the script class "ActiveX", a component that places one
// ActiveX control on a form. The form names the control by ProgID or by
// class id in braces ("progid"); the component loads the class and its
// type information, creates the control in an ActiveX canvas, sites it
// and activates it in place, keeps its saved state in the form ("Contents"
// with "_persistdata") and forwards script access to it. The control runs
// windowless, drawn into the form, or windowed ("windowed"), in a window
// of its own kept over the component's place.
//
// The work is the host core's (Cy_AxHost.h), which the twin class "Plugin"
// runs too; this class holds the ActiveX component's statics, type
// identity and script tables. The component libraries built on it derive
// from this declaration and read its members directly.
#pragma once

#include "lumolehost/Host/Cy_AxHost.h"
#include "lumolehost/Host/Cy_AxHostOverrides.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_AxComponent : public Cy_Component, public Cy_AxHost {
    CY_DECLARE_WIDGET_CLASS(Cy_AxComponent, Cy_ClassObject)
public:
    Cy_AxComponent();
    ~Cy_AxComponent() override;

    // The class maps of the static rows, each built on first use.
    static const Cy_ObjectMapPtr& GetPropertyMapList();
    static const Cy_ObjectMapPtr& GetMethodMapList();

    CY_AX_HOST_OVERRIDES()

    // Accessors of the component's own rows.
    int32_t get_id(Cy_Variant& out) { return Cy_Component::get_id(out); }
    int32_t set_id(const Cy_Variant& value) { return Cy_Component::set_id(value); }
    int32_t get_name(Cy_Variant& out) { return Cy_Component::get_name(out); }
    int32_t set_name(const Cy_Variant& value) { return Cy_Component::set_name(value); }
    int32_t set_enable(const Cy_Variant& value) { return HostSetEnable(value); }
    int32_t set_visible(const Cy_Variant& value) { return HostSetVisible(value); }
    int32_t get_adjustalpha(Cy_Variant& out);
    int32_t set_adjustalpha(const Cy_Variant& value);
    int32_t get_progid(Cy_Variant& out) const;
    int32_t set_progid(const Cy_Variant& value) { return SetClassText(value); }
    // Row handlers over the host core's members: a row's handler must be
    // a member of a Cy_Object class, and these reach the core's through
    // this class (HostRead<&Cy_AxHost::get_codebase>, HostCall<&Cy_AxHost::
    // method_show>, HostReadFlag<&Cy_AxHost::m_bWindowed>, ...).
    template <int32_t (Cy_AxHost::*Getter)(Cy_Variant&) const>
    int32_t HostRead(Cy_Variant& out) const
    {
        return (this->*Getter)(out);
    }
    template <int32_t (Cy_AxHost::*Setter)(const Cy_Variant&)>
    int32_t HostWrite(const Cy_Variant& value)
    {
        return (this->*Setter)(value);
    }
    template <int32_t (Cy_AxHost::*Method)(const Cy_Variant*, int, Cy_Variant&)>
    int32_t HostCall(const Cy_Variant* args, int argc, Cy_Variant& result)
    {
        return (this->*Method)(args, argc, result);
    }
    // A flag as a boolean; writing stores the value's truth.
    template <int32_t Cy_AxHost::*Flag>
    int32_t HostReadFlag(Cy_Variant& out) const
    {
        out.Set(this->*Flag != 0);
        return 0;
    }
    template <int32_t Cy_AxHost::*Flag>
    int32_t HostWriteFlag(const Cy_Variant& value)
    {
        this->*Flag = value.Deref().ToBoolean() ? 1 : 0;
        return 0;
    }
    // A text; writing stores the value as text.
    template <Cy_XString Cy_AxHost::*Text>
    int32_t HostReadText(Cy_Variant& out) const
    {
        out.Set(this->*Text);
        return 0;
    }
    template <Cy_XString Cy_AxHost::*Text>
    int32_t HostWriteText(const Cy_Variant& value)
    {
        this->*Text = value.Deref().ToString();
        return 0;
    }
    using Cy_AxHost::get_codebase;
    using Cy_AxHost::set_codebase;
    using Cy_AxHost::get_contents;
    using Cy_AxHost::set_contents;

    // The class's download list: the components that wait for a download.
    static Cy_ObjectArray m_arDownload;

protected:
    Cy_ObjectArray& DownloadList() override { return m_arDownload; }
};
