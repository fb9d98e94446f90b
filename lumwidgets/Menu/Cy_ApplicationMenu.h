// Cy_ApplicationMenu: the script class "ApplicationMenu", the menu bar of
// the application's main frame. It is a menu bar with the same items,
// styles, drop-downs, keys and events; the frame makes it with the frame,
// a left, a top, a width and a height, and places it in the frame's
// non-client layer. Its press differs from the bar's: it takes neither
// focus nor capture and reports no click of a top item itself.
#pragma once

#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/Menu/Cy_Menu.h"

class Cy_ApplicationMenu : public Cy_Menu {
    CY_DECLARE_WIDGET_CLASS(Cy_ApplicationMenu, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ApplicationMenu() = default;
    ~Cy_ApplicationMenu() override = default;

    // With five arguments (the frame, left, top, width, height) the menu
    // takes that place.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Binds the dataset named while the element was read, now that the
    // frame holds it (not in design mode).
    int32_t OnCreated() override;
    // In the parent's non-client layer, without transparent hit testing
    // or a bitmap cache of its own.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
};
