// Cy_FileUpload's class object, its method rows and the property rows it
// completes from the platform library. Method rows without a handler are the
// file upload's own methods, which come with its behaviour; until then a
// call answers 0x85000002.
#include "lumwidgets/File/Cy_FileUpload.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUpload, Cy_Component, 0, 1)

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyOwnMethodRow("appendItem", "appendItem()", 1, 0, 1, 0x0),
    CyOwnMethodRow("deleteItem", "deleteItem(nIndex)", 1, 1, 1, 0x0),
    CyOwnMethodRow("upload", "upload([strUrl])", 1, 1, 1, 0x0),
    CyOwnMethodRow("getItemCount", "getItemCount([bHasValue])", 1, 1, 1, 0x0),
    CyOwnMethodRow("hasValue", "hasValue(nIndex)", 1, 1, 1, 0x0),
    CyOwnMethodRow("getItemIndex", "getItemIndex(obj)", 1, 1, 1, 0x0),
    CyOwnMethodRow("getValue", "getValue(nIndex)", 1, 1, 1, 0x0),
    CyOwnMethodRow("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
    CyOwnMethodRow("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop"),
    CyOwnPropRow("scrollbars", &g_Enum_ScrollType),
    CyImportedPropRow<CyRead<&Cy_Component::get_dropformat>, &Cy_Component::set_dropformat>(
        "dropformat", &g_Enum_DropFormatType),
    CyOwnPropRow("itemheight", &g_Unit_Size),
    CyOwnPropRow("buttonsize", &g_Unit_Size),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_selectscrollmode>, &Cy_FormBase::set_selectscrollmode>(
        "selectscrollmode", &g_Enum_SelectScrollMode),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_dragscrolltype>, &Cy_FormBase::set_dragscrolltype>(
        "dragscrolltype", &g_Enum_DragScrollType),
};

}  // namespace

// Properties from Cy_ContainerNcComponent, methods from Cy_Component.
using Cy_FileUploadMapBases = CyMapBases<Cy_ContainerNcComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUpload, Cy_FileUploadMapBases, kProperties, kMethods)
