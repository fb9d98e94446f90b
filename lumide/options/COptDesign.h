// The option items of Options/Debugging and Options/FormDesign: the output
// filter of debugging lines, the form designer's general settings, what
// paste-special carries and the layout tabs.
#pragma once

#include "lumide/options/CQDConfigItem.h"

class COptDebuggingOutput : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    int32_t showerror = 0;   // error lines shown in the output
    int32_t showwaring = 0;  // warning lines shown
};

class COptDesignGeneral : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    int32_t undomax = 0;
    int32_t defaultwidth = 0;   // size of a new form
    int32_t defaultheight = 0;
    int32_t gridsize = 0;       // dot-grid step
    int32_t dots = 0;
    int32_t fitto = 0;          // snap to dots when moving
    int32_t magnetic = 0;       // snap to other components
    int32_t ruler = 0;
    int32_t guidelines = 0;
    int32_t mousepos = 0;
};

class COptPasteSpecial : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    int32_t pasteoptionnormal = 0;
    int32_t pasteoptionstyle = 0;
    int32_t pasteoptionuser = 0;
    int32_t pasteoptionevent = 0;
    int32_t pasteoptionbinditem = 0;
    int32_t pasteoptioninitvalue = 0;
};

class COptLayoutManager : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    int32_t layoutstyle = 0;  // layout tabs: 0 top, 1 left, 2 bottom, 3 right
    int32_t stepedit = 0;
    int32_t border = 0;
};
