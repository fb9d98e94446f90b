// The property rows the alert, confirm and user-confirm boxes share, as
// runs that each class's table places where its own rows put them: the
// title styles, the icon styles, the sizes and the events. The accessors
// are the alert's virtual ones, so a derived box that overrides a pair
// changes its row.
#pragma once

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Dialog/Cy_Alert.h"

#include "lumbase/object/Cy_ScriptRows.h"

namespace cy_dialog_rows {

using namespace cy_widget_style_rows;

constexpr int32_t kCategoryObject = 20;
// Rows of the inner controls: read-only objects the tools list apart.
constexpr uint32_t kInnerControlRow = 0x4020;

}  // namespace cy_dialog_rows

#define CY_DIALOG_STYLE_ROW(name, flags, typeCode, typeName, defaultText, help)                              \
    cy_dialog_rows::Row<&Cy_Alert::get_##name, &Cy_Alert::set_##name>(#name, flags, typeCode, typeName,      \
                                                                      defaultText,                          \
                                                                      cy_dialog_rows::kCategoryStyle, help, 0)
#define CY_DIALOG_EVENT_ROW(name, flags, signature)                                                           \
    cy_dialog_rows::Row<CyReadEvent<&Cy_Component::name, #name>>(#name, flags, cy_dialog_rows::kEventType, "", \
                                                                 "", cy_dialog_rows::kCategoryEvent, signature, 0)
#define CY_DIALOG_OBJECT_ROW(name, getter, help)                                                              \
    cy_dialog_rows::Row<getter>(name, cy_dialog_rows::kInnerControlRow, 100, "", "",                         \
                                cy_dialog_rows::kCategoryObject, help, 0)

#define CY_DIALOG_DROPFORMAT_ROW                                                                              \
    cy_dialog_rows::Row<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>(                      \
        "dropformat", 0x80, 1, "Enum", "", cy_dialog_rows::kCategoryState, "DropFormat Property", 0,         \
        &g_Enum_DropFormatType)

#define CY_DIALOG_TITLE_ROWS                                                                    \
    CY_DIALOG_STYLE_ROW(titleheight, 0x8, 0, "Scalar", "", "TitleHeight Property"),             \
        CY_DIALOG_STYLE_ROW(titletext, 0x8, 1, "Text", "", "TitleText Property"),               \
        CY_DIALOG_STYLE_ROW(titlebackground, 0x18, 100, "Background", "", "TitleBackground Property"), \
        CY_DIALOG_STYLE_ROW(titlecolor, 0x18, 9, "Color", "", "TitleColor Property"),           \
        CY_DIALOG_STYLE_ROW(titlepadding, 0x18, 100, "Padding", "", "TitlePadding Property"),   \
        CY_DIALOG_STYLE_ROW(titlefont, 0x18, 100, "Font", "", "TitleFont Property"),            \
        CY_DIALOG_STYLE_ROW(titlegradation, 0x8, 100, "Gradations", "", "TitleGradation Property")

// From iconpadding to buttonheight.
#define CY_DIALOG_SIZE_ROWS                                                               \
    CY_DIALOG_STYLE_ROW(iconpadding, 0x8, 100, "Padding", "", "IconPadding Property"),    \
        CY_DIALOG_STYLE_ROW(iconsize, 0x8, 0, "Scalar", "", "IconSize Property"),         \
        CY_DIALOG_STYLE_ROW(buttonwidth, 0x8, 0, "Scalar", "", "ButtonWidth Property"),   \
        CY_DIALOG_STYLE_ROW(buttonheight, 0x8, 0, "Scalar", "", "ButtonHeight Property")

#define CY_DIALOG_ICON_ROWS                                                                        \
    CY_DIALOG_STYLE_ROW(erroricon, 0x8, 7, "Picture", "", "Error Icon Property"),                  \
        CY_DIALOG_STYLE_ROW(questionicon, 0x8, 7, "Picture", "", "Question Icon Property"),        \
        CY_DIALOG_STYLE_ROW(warningicon, 0x8, 7, "Picture", "", "Warning Icon Property"),          \
        CY_DIALOG_STYLE_ROW(informationicon, 0x8, 7, "Picture", "", "Information Icon Property")

#define CY_DIALOG_EVENT_ROWS                                                                          \
    CY_DIALOG_EVENT_ROW(onsetfocus, 0x1000, "onsetfocus( obj:Object, e:lumetra.SetFocusEventInfo )"),   \
        CY_DIALOG_EVENT_ROW(onkillfocus, 0x1000, "onkillfocus( obj:Object, e:lumetra.KillFocusEventInfo )"), \
        CY_DIALOG_EVENT_ROW(onkeydown, 0x1000, "onkeydown( obj:Object, e:lumetra.KeyEventInfo )"),         \
        CY_DIALOG_EVENT_ROW(onkeyup, 0x1000, "onkeyup( obj:Object, e:lumetra.KeyEventInfo )"),             \
        CY_DIALOG_EVENT_ROW(onrbuttondown, 0x1000, "onrbuttondown( obj:Object, e:lumetra.MouseEventInfo )"), \
        CY_DIALOG_EVENT_ROW(onrbuttonup, 0x1000, "onrbuttonup( obj:Object, e:lumetra.MouseEventInfo )"),   \
        CY_DIALOG_EVENT_ROW(ondrag, 0x80, "ondrag( obj:Object, e:lumetra.DragEventInfo )"),                \
        CY_DIALOG_EVENT_ROW(ondragenter, 0x80, "ondragenter( obj:Object, e:lumetra.DragEventInfo )"),      \
        CY_DIALOG_EVENT_ROW(ondragmove, 0x80, "ondragmove( obj:Object, e:lumetra.DragEventInfo )"),        \
        CY_DIALOG_EVENT_ROW(ondragleave, 0x80, "ondragleave( obj:Object, e:lumetra.DragEventInfo )"),      \
        CY_DIALOG_EVENT_ROW(ondrop, 0x80, "ondrop( obj:Object, e:lumetra.DragEventInfo )")
