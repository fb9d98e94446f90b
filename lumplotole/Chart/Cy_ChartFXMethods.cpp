// The ChartFX component's 62 script methods, in table order, and the
// instance method map built from them on first use: the ActiveX
// component's first 22 methods (the chart's own "createObject",
// "getclassobjfromurl", "isInstalled", "install" and "reload", the host
// core's and the component's for the others), then the collection pairs,
// setter first. There are no event-handler methods: the chart's events
// reach no script.
#include "lumplotole/Chart/Cy_ChartFX.h"
#include "lumplotole/Chart/Cy_ChartFXCollections.h"

#include <array>
#include <span>
#include <tuple>

namespace {

using Chart = Cy_ChartFX;

template <int32_t (Cy_AxHost::*Method)(const Cy_Variant*, int, Cy_Variant&)>
constexpr _MAP_OBJMETHOD_INFO HostRow(const char* name, const char* help, int32_t a, int32_t b, int32_t c, uint32_t d)
{
    return CyMethodRow<&Chart::HostMethod<Method>>(name, help, a, b, c, d);
}

// Collection i's two rows; a counts the arguments the help text shows.
#define CY_CHART_PAIR(i)                                                                                     \
    CyMethodRow<&Chart::method_setCollection<i>>(kChartFXCollections[i].setter, kChartFXCollections[i].setterHelp, \
                                                 kChartFXCollections[i].indexes + 1, 0, 0, 0),               \
        CyMethodRow<&Chart::method_getCollection<i>>(kChartFXCollections[i].getter,                          \
                                                     kChartFXCollections[i].getterHelp,                      \
                                                     kChartFXCollections[i].indexes, 0, 0, 0)

constexpr auto kMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Chart::method_createObject>("createObject", "createObject(strProgID)", 0, 3, 0, 0),
    CyMethodRow<&Cy_Component::method_constructor>("constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])",
                                                   0, 5, 0, 0),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0),
    CyMethodRow<&Cy_Component::method_destroy>("destroy", "destroy()", 0, 0, 0, 0),
    HostRow<&Cy_AxHost::method_show>("show", "show()", 1, 0, 0, 0),
    HostRow<&Cy_AxHost::method_callMethod>("callMethod", "callMethod(strmethod, arg1)", 1, 0, 0, 0),
    HostRow<&Cy_AxHost::method_getProperty>("getProperty", "getProperty()", 1, 0, 0, 0),
    HostRow<&Cy_AxHost::method_setProperty>("setProperty", "setProperty()", 1, 0, 0, 0),
    HostRow<&Cy_AxHost::method_setHandler>("setHandler", "setHandler()", 1, 0, 0, 0),
    HostRow<&Cy_AxHost::method_addHandler>("addHandler", "addHandler()", 1, 0, 0, 0),
    HostRow<&Cy_AxHost::method_removeHandler>("removeHandler", "removeHandler()", 1, 0, 0, 0),
    CyMethodRow<&Chart::method_getclassobjfromurl>("getclassobjfromurl", "getclassobjfromurl()", 0, 0, 0, 128),
    CyMethodRow<&Chart::method_reload>("reload", "reload()", 0, 0, 0, 128),
    HostRow<&Cy_AxHost::method_fireeventfromsendmessage>("fireeventfromsendmessage", "fireeventfromsendmessage()",
                                                         0, 0, 0, 128),
    HostRow<&Cy_AxHost::method_refreshBitmap>("refreshBitmap", "refreshBitmap()", 0, 0, 0, 0),
    CyMethodRow<&Cy_Component::method_saveToImage>("saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])",
                                                   0, 3, 0, 0),
    CyMethodRow<&Cy_Component::method_saveToImageObject>("saveToImageObject", "saveToImageObject()", 0, 0, 0, 0),
    CyMethodRow<&Chart::method_isInstalled>("isInstalled", "isInstalled()", 0, 0, 0, 0),
    CyMethodRow<&Chart::method_install>("install", "install()", 0, 0, 0, 0),
    HostRow<&Cy_AxHost::method_isLoaded>("isLoaded", "isLoaded()", 0, 0, 0, 0),
    HostRow<&Cy_AxHost::method_stopdoublebuffering>("stopdoublebuffering", "stopdoublebuffering()", 0, 0, 0, 128),
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 0, 0),
    CY_CHART_PAIR(0),
    CY_CHART_PAIR(1),
    CY_CHART_PAIR(2),
    CY_CHART_PAIR(3),
    CY_CHART_PAIR(4),
    CY_CHART_PAIR(5),
    CY_CHART_PAIR(6),
    CY_CHART_PAIR(7),
    CY_CHART_PAIR(8),
    CY_CHART_PAIR(9),
    CY_CHART_PAIR(10),
    CY_CHART_PAIR(11),
    CY_CHART_PAIR(12),
    CY_CHART_PAIR(13),
    CY_CHART_PAIR(14),
    CY_CHART_PAIR(15),
    CY_CHART_PAIR(16),
    CY_CHART_PAIR(17),
    CY_CHART_PAIR(18),
    CY_CHART_PAIR(19),
});
static_assert(std::tuple_size_v<decltype(kMethodRows)> == 62);

}  // namespace

const Cy_ObjectMapPtr& Cy_ChartFX::GetChartMethodMap()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(kMethodRows), nullptr);
}
