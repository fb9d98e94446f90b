// The Options/Debugging and Options/FormDesign items (COptDesign.h).
#include "lumide/options/COptDesign.h"

using lumide::IntAttr;

lumide::ConfigAttrs COptDebuggingOutput::Attrs()
{
    return {IntAttr("showerror", showerror, 1), IntAttr("showwaring", showwaring, 1)};
}

lumide::ConfigAttrs COptDesignGeneral::Attrs()
{
    return {IntAttr("undomax", undomax, 1024),      IntAttr("defaultwidth", defaultwidth, 1024),
            IntAttr("defaultheight", defaultheight, 768), IntAttr("gridsize", gridsize, 8),
            IntAttr("dots", dots, 1),               IntAttr("fitto", fitto, 0),
            IntAttr("magnetic", magnetic, 1),       IntAttr("ruler", ruler, 1),
            IntAttr("guidelines", guidelines, 1),   IntAttr("mousepos", mousepos, 1)};
}

lumide::ConfigAttrs COptPasteSpecial::Attrs()
{
    return {IntAttr("pasteoptionnormal", pasteoptionnormal, 1),     IntAttr("pasteoptionstyle", pasteoptionstyle, 1),
            IntAttr("pasteoptionuser", pasteoptionuser, 1),         IntAttr("pasteoptionevent", pasteoptionevent, 1),
            IntAttr("pasteoptionbinditem", pasteoptionbinditem, 1), IntAttr("pasteoptioninitvalue", pasteoptioninitvalue, 1)};
}

lumide::ConfigAttrs COptLayoutManager::Attrs()
{
    return {IntAttr("layoutstyle", layoutstyle, 0), IntAttr("stepedit", stepedit, 1), IntAttr("border", border, 1)};
}
