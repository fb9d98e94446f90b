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
//
// Where the work is:
//   construction, the setters that differ, drawing   Cy_ChartFX.cpp
//   the 45 property rows                              Cy_ChartFXProperties.cpp
//   the 62 method rows                                Cy_ChartFXMethods.cpp
//   the collection pairs                              Cy_ChartFXCollections.cpp
//   codebase split, download, install and reload      Cy_ChartFXDownload.cpp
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
    // The ProgID every chart component starts with.
    static constexpr const char* kChartProgId = "ChartFX.ClientServer";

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
    // Set by every run-time paint; nothing reads it, so bitmap drawing ends
    // as it does when nothing was painted (m_bPaintedSinceBegin stays 0).
    int32_t m_bChartPainted = 0;

    // --- overridden operations ---------------------------------------------------------
    int32_t OnDrawClient(Cy_Object* painter) override;
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- the accessors that differ from the ActiveX component's ------------------------
    int32_t set_visible(const Cy_Variant& value);
    int32_t set_codebase(const Cy_Variant& value);
    int32_t set_progid(const Cy_Variant& value);
    using Cy_AxComponent::get_codebase;
    // The chart's own plug-in texts; writing stores the value as text.
    template <Cy_XString Cy_ChartFX::*Text>
    int32_t ChartReadText(Cy_Variant& out) const
    {
        out.Set(this->*Text);
        return 0;
    }
    template <Cy_XString Cy_ChartFX::*Text>
    int32_t ChartWriteText(const Cy_Variant& value)
    {
        this->*Text = value.Deref().ToString();
        return 0;
    }

    // --- the codebase: address and version ---------------------------------------------
    // The cabinet address up to and including the first ".cab" (any case),
    // as written ("./" stays relative), and the lower-cased rest after its
    // first "=" (all of it without one): 0, or -1 for an empty codebase or
    // one without ".cab".
    static int32_t SplitChartCodebase(const Cy_XString& codebase, Cy_XString& address, Cy_XString& version);
    // The download on this class's list; -1 when nothing could be asked for.
    int32_t DownloadChartClass();
    // "reload" without the end-of-binding post's reference: 0 when the
    // control was created, else -1.
    int32_t ReloadChart();

    // --- script methods of the class's own ----------------------------------------------
    int32_t method_createObject(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getclassobjfromurl(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isInstalled(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_install(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_reload(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The collection pairs: Pair indexes the collections in table order
    // (Cy_ChartFXCollections.cpp).
    template <int Pair>
    int32_t method_setCollection(const Cy_Variant* args, int argc, Cy_Variant& result)
    {
        return CollectionItem(Pair, true, args, argc, result);
    }
    template <int Pair>
    int32_t method_getCollection(const Cy_Variant* args, int argc, Cy_Variant& result)
    {
        return CollectionItem(Pair, false, args, argc, result);
    }
    // The one body of every pair: the argument count checked, the
    // collection read from the control, its "Item" read or written.
    int32_t CollectionItem(int pair, bool set, const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    const Cy_ObjectMapPtr& ClassPropertyMap() const override { return GetChartPropertyMap(); }
    const Cy_ObjectMapPtr& ClassMethodMap() const override { return GetChartMethodMap(); }
    uintptr_t HostTypeCode() const override { return _TypeCode(); }
    Cy_ObjectArray& DownloadList() override { return m_arDownload; }
};
