// The web browser's script tables as the design tools read them: 53
// property rows and 56 method rows in their order, the fields of its own
// rows and of the rows whose small number differs from the other wrapped
// components', the keyword tables, and the event infos' rows.
#include "lumolewidgets/Web/Cy_WebBrowser.h"
#include "lumolewidgets/Web/Cy_WebEventInfos.h"
#include "lumolewidgets/Web/Cy_WebKeywords.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> PropertyNames(const Cy_Object& object)
{
    std::vector<std::string> names;
    for (int i = 0; i < object.GetObjPropMapCount(); ++i)
        names.emplace_back(object.GetObjPropInfo(i)->item.name);
    return names;
}

TEST(WebBrowserRows, FiftyThreePropertiesInTheirOrder)
{
    Cy_ObjectPtrT<Cy_WebBrowser> web(new Cy_WebBrowser());
    const std::vector<std::string> expected = {"text", "position1", "position", "left", "top", "right", "bottom",
        "width", "height", "position2", "positiontype", "positionstep", "parent", "anchor", "taborder", "tabstop",
        "enableevent", "cssclass", "style", "url", "name", "codebase", "adjustalpha", "enable", "visible", "document",
        "cookiesynctype", "align", "background", "blur", "border", "bordertype", "color", "cursor", "font", "glow",
        "gradation", "hideeffect", "margin", "moveeffect", "mouseentereffect", "mouseleaveeffect", "opacity", "padding",
        "shadow", "showeffect", "transformation", "onsetfocus", "onkillfocus", "onloadcompleted", "onerror",
        "onusernotify", "accessibility"};
    EXPECT_EQ(PropertyNames(*web), expected);
    EXPECT_EQ(CyObjMapCount(Cy_WebBrowser::GetPropertyMapList()), 53);
}

TEST(WebBrowserRows, PropertyRowFields)
{
    const struct {
        const char* name;
        int32_t support;
        uint32_t flags;
        const char* typeName;
        int32_t kind;
        const void* keywords;
        const char* defaultText;
        const char* help;
        int32_t group;
    } rows[] = {
        {"url", 1, 0x0, "", 1, nullptr, "http://", "URL Property", 8},
        {"document", 1, 0x40, "", 100, nullptr, "", "Document Property", 8},
        {"cookiesynctype", 1, 0x0, "Enum", 21, &g_Enum_CookieSyncType, "none", "CookieSyncType Property", 8},
        {"accessibility", 1, 0x8, "Accessibility", 100, nullptr, "", "Accesibility Property", 5},
        {"enableevent", 0, 0x0, "", 2, nullptr, "true", "(m_pControl) Property", 1},
        {"anchor", 1, 0x80, "Anchor", 34, &g_Enum_AnchorSubChild, "left top", "anchor Property", 3},
        {"taborder", 1, 0x0, "", 0, nullptr, "-9999", "Taborder Property", 1},
        {"codebase", 0, 0x100, "", 1, nullptr, "", "codebase Property", 1},
        {"enable", 1, 0x0, "", 2, nullptr, "true", "Enable Property", 1},
        {"border", 1, 0x8, "Border", 100, nullptr, "", "Border Property", 5},
        {"bordertype", 0, 0x8, "BorderType", 100, nullptr, "", "BorderType Property", 5},
        {"padding", 1, 0x8, "Padding", 100, nullptr, "", "Padding Property", 5},
        {"cursor", 2, 0x10000008, "Enum", 21, &g_Enum_CursorType, "auto", "Cursor Property", 5},
        {"shadow", 2, 0x8, "Shadow", 100, nullptr, "", "Shadow Property", 5},
        {"onloadcompleted", 1, 0x1000, "", 37, nullptr, "",
            "onloadcompleted(obj:Object,e:lumetra.WebLoadCompEventInfo)", 6},
        {"onerror", 1, 0x1000, "", 37, nullptr, "", "onerror(obj:Object,e:lumetra.WebErrorEventInfo)", 6},
        {"onusernotify", 1, 0x1000, "", 37, nullptr, "", "onusernotify(obj:Object,e:lumetra.WebTitleChangeEventInfo)",
            6},
    };
    const Cy_ObjectMapPtr& map = Cy_WebBrowser::GetPropertyMapList();
    for (const auto& expected : rows) {
        SCOPED_TRACE(expected.name);
        const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(map, expected.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->info.designFlag, expected.support);
        EXPECT_EQ(row->info.flags, expected.flags);
        EXPECT_STREQ(row->info.typeName, expected.typeName);
        EXPECT_EQ(row->info.typeCode, expected.kind);
        if (expected.keywords)
            EXPECT_EQ(row->info.valueTable, expected.keywords);
        EXPECT_STREQ(row->info.defaultText, expected.defaultText);
        EXPECT_STREQ(row->info.helpText, expected.help);
        EXPECT_EQ(row->info.category, expected.group);
    }
    EXPECT_EQ(CyObjMapFindProp(map, "document")->info.setter.byValue, nullptr);
}

TEST(WebBrowserRows, FiftySixMethodsWithTheirWords)
{
    Cy_ObjectPtrT<Cy_WebBrowser> web(new Cy_WebBrowser());
    ASSERT_EQ(web->GetObjMethodMapCount(), 56);
    const std::vector<std::string> expected = {"goback", "goforward", "cangoback", "cangoforward", "reload",
        "stoploading", "go", "sendToNext", "sendToBack", "bringToPrev", "bringToFront", "moveToNext", "moveToPrev",
        "print", "redraw", "move", "resize", "init", "destroy", "show", "constructor", "saveToImage",
        "saveToImageObject", "refreshBitmap", "fireeventfromsendmessage", "setFocus", "callMethod", "getProperty",
        "setProperty", "addEventHandler", "setEventHandler", "removeEventHandler", "findEventHandler",
        "clearEventHandler", "addEventHandlerLookup", "setEventHandlerLookup", "removeEventHandlerLookup",
        "findEventHandlerLookup", "getPixelLeft", "getPixelTop", "getPixelRight", "getPixelBottom", "getPixelWidth",
        "getPixelHeight", "getOffsetLeft", "getOffsetTop", "getOffsetRight", "getOffsetBottom", "getOffsetWidth",
        "getOffsetHeight", "setOffsetLeft", "setOffsetTop", "setOffsetRight", "setOffsetBottom", "setOffsetWidth",
        "setOffsetHeight"};
    std::vector<std::string> names;
    for (int i = 0; i < web->GetObjMethodMapCount(); ++i)
        names.emplace_back(web->GetObjMethodInfo(i)->item.name);
    EXPECT_EQ(names, expected);

    const struct {
        const char* name;
        int32_t words[3];
        uint32_t flags;
        const char* help;
    } rows[] = {
        {"goback", {0, 0, 0}, 0x0, "goback()"},
        {"cangoback", {1, 0, 0}, 0x0, "cangoback()"},
        {"reload", {0, 0, 1}, 0x0, "reload()"},
        {"go", {0, 3, 0}, 0x0, "go(url, postdata, header)"},
        {"moveToPrev", {0, 1, 1}, 0x0, "moveToPrev(objTarget)\nmoveToPrev(strTargetid)"},
        {"move", {1, 4, 1}, 0x0, "move(nLeft,nTop[,nRight,nBottm])"},
        {"resize", {1, 2, 1}, 0x0, "resize(nSx,nSy)"},
        {"init", {0, 5, 1}, 0x0, "init(strid[,nLeft,nTop,nRight,nBottm])"},
        {"show", {1, 0, 1}, 0x0, "show()"},
        {"refreshBitmap", {0, 0, 0}, 0x0, "refreshBitmap()"},
        {"fireeventfromsendmessage", {0, 0, 0}, 0x80, "fireeventfromsendmessage()"},
        {"setFocus", {0, 1, 0}, 0x0, "setFocus()"},
        {"callMethod", {1, 0, 1}, 0x0, "callMethod()"},
        {"findEventHandlerLookup", {1, 2, 1}, 0x0, "findEventHandlerLookup(evt_id, funcstr, target)"},
        {"getOffsetHeight", {1, 0, 1}, 0x0, "getOffsetHeight()"},
        {"setOffsetLeft", {1, 1, 1}, 0x0, "setOffsetLeft(val)"},
        {"setOffsetTop", {1, 0, 1}, 0x0, "setOffsetTop(val)"},
    };
    for (const auto& expectedRow : rows) {
        SCOPED_TRACE(expectedRow.name);
        const _MAP_OBJMETHOD_INFO* row = web->FindObjMethodInfo(expectedRow.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->info.methodTag, expectedRow.words[0]);
        EXPECT_EQ(row->info.methodCount, expectedRow.words[1]);
        EXPECT_EQ(row->info.methodFlag, expectedRow.words[2]);
        EXPECT_EQ(row->info.accessFlags, expectedRow.flags);
        EXPECT_STREQ(row->info.helpText, expectedRow.help);
    }
}

TEST(WebBrowserRows, KeywordTablesInTheirOrder)
{
    const struct {
        const Cy_StyleEnumInfo& table;
        std::vector<std::pair<std::string, int32_t>> entries;
    } tables[] = {
        {g_Enum_EventMsieAxOrg, {{"navigateerror", 0}, {"documentcomplete", 1}, {"titlechange", 2}}},
        {g_Enum_EventWeb, {{"onerror", 0}, {"onloadcompleted", 1}, {"onusernotify", 2}}},
        {g_Enum_CookieSyncType, {{"none", 0}, {"always", 1}}},
    };
    for (const auto& expected : tables) {
        std::vector<std::pair<std::string, int32_t>> entries;
        for (int i = 0; i < expected.table.GetCount(); ++i)
            entries.emplace_back(expected.table.GetAt(i)->name, expected.table.GetAt(i)->value);
        EXPECT_EQ(entries, expected.entries);
    }
}

TEST(WebBrowserRows, EventInfosHoldTheirOwnRowsFirst)
{
    Cy_ObjectPtrT<Cy_WebLoadCompEventInfo> load(new Cy_WebLoadCompEventInfo());
    Cy_ObjectPtrT<Cy_WebErrorEventInfo> error(new Cy_WebErrorEventInfo());
    Cy_ObjectPtrT<Cy_WebTitleChangeEventInfo> title(new Cy_WebTitleChangeEventInfo());
    const auto firstOf = [](const Cy_Object& info, size_t count) {
        std::vector<std::string> names = PropertyNames(info);
        names.resize(std::min(names.size(), count));
        return names;
    };
    EXPECT_EQ(firstOf(*load, 2), (std::vector<std::string> {"id", "url"}));
    EXPECT_EQ(firstOf(*error, 3), (std::vector<std::string> {"id", "url", "frame"}));
    EXPECT_EQ(firstOf(*title, 2), (std::vector<std::string> {"id", "title"}));
}

}  // namespace
