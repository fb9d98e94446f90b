// Cy_PopupDiv's class object and its script rows, merged with the div's.
// It repeats the component's z-order methods and two of the form's with
// the flag 0x80: scripts still call them, the design tools leave them out
// of completion. Its own popup methods come with the class's behaviour;
// until then their rows have no handler.
#include "lumwidgets/Container/Cy_PopupDiv.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_PopupDiv, Cy_Div, 0, 1)

template <>
struct Cy_ScriptTable<Cy_PopupDiv> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTabOrderRow,
        cy_widget_rows::kTextRow,
        cy_widget_rows::kTabStopRow,
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyOwnMethodRow("trackPopup", "trackPopup(nLeft,nTop[,nWidth,nHeight],[strCallBackFunc])", 1, 0, 1,
                             0x0),
        CyOwnMethodRow("trackPopupByComponent",
                             "trackPopupByComponent(objComp, Left,nTop[,nWidth,nHeight],[strCallBackFunc])", 1, 0, 1,
                             0x0),
        CyOwnMethodRow("trackPopupAsync", "trackPopupAsync(nLeft,nTop[,nWidth,nHeight],[callBackFunc])", 1, 0,
                             0, 0x0),
        CyOwnMethodRow("trackPopupByComponentAsync",
                             "trackPopupByComponentAsync(objComp, nLeft,nTop[,nWidth,nHeight],[callBackFunc])", 1, 0,
                             0, 0x0),
        CyOwnMethodRow("closePopup", "closePopup([varReturn])", 0, 1, 1, 0x0),
        CyOwnMethodRow("isPopup", "isPopup()", 0, 1, 1, 0x0),
        CyOwnMethodRow("resize", "resize(nSx,nSy)", 1, 2, 1, 0x0),
        CyMethodRow<&Cy_Component::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 0, 0x80),
        CyMethodRow<&Cy_Component::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 0, 0x80),
        CyMethodRow<&Cy_Component::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 0, 0x80),
        CyMethodRow<&Cy_Component::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 0, 0x80),
        CyMethodRow<&Cy_Component::method_moveToNext>("moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)",
                                                      0, 1, 0, 0x80),
        CyMethodRow<&Cy_Component::method_moveToPrev>("moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)",
                                                      0, 1, 0, 0x80),
        CyMethodRow<&Cy_FormBase::method_getFirstComponent>("getFirstComponent", "getFirstComponent()", 0, 0, 1,
                                                            0x80),
        CyMethodRow<&Cy_FormBase::method_getType>("getType", "getType(strType)", 1, 0, 0, 0x80),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_PopupDiv, Cy_Div, Cy_ScriptTable<Cy_PopupDiv>::properties,
                         Cy_ScriptTable<Cy_PopupDiv>::methods)
