// Cy_ChartFX: the script class "ChartFX", a component that places the
// outside ChartFX chart control (ProgID "ChartFX.ClientServer") on a form.
// It is the ActiveX component with the ProgID fixed at construction, a
// download list of its own (so chart downloads never mix with those of the
// "ActiveX" class), twenty pairs of methods that read and write the items
// of the control's indexed collections ("get_Axis(n)", "set_Value(series,
// point, value)", ...), and a named frame drawn in place of the control
// while the form is designed. Everything else behaves as the ActiveX
// component does; the chart control's own properties and methods are
// reached through the component's name lookup in its type information, and
// its events reach no script.
#pragma once

#include "lumolehost/Host/Cy_AxComponent.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartFX : public Cy_AxComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartFX, Cy_ClassObject)
public:
    Cy_ChartFX();
    ~Cy_ChartFX() override;

    // What the class object hands out: the ActiveX component's class maps.
    static const Cy_ObjectMapPtr& GetPropertyMapList();
    static const Cy_ObjectMapPtr& GetMethodMapList();
    // The instance's own tables: 45 property and 62 method rows.
    static const Cy_ObjectMapPtr& GetChartPropertyMap();
    static const Cy_ObjectMapPtr& GetChartMethodMap();

    // The class's download list, apart from the "ActiveX" class's.
    static Cy_ObjectArray m_arDownload;

    Cy_XString m_strChartPluginSrc;
    Cy_XString m_strChartPluginMimeType;
    Cy_XString m_strChartPluginPage;

protected:
    const Cy_ObjectMapPtr& ClassPropertyMap() const override { return GetChartPropertyMap(); }
    const Cy_ObjectMapPtr& ClassMethodMap() const override { return GetChartMethodMap(); }
    uintptr_t HostTypeCode() const override { return _TypeCode(); }
    Cy_ObjectArray& DownloadList() override { return m_arDownload; }
};
