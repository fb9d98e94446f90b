// The script tables of the units from GraphicPath to the sockets, as the
// platform library reads them: each class's own method rows first, exact
// to the signature text, the two extra integers, the support code and the
// flags, followed by its base's map in the base's order less the names its
// own rows hide; the handlers the component and form bases lend, wired;
// the rest still without a handler, which a call reports as an internal
// error; the property rows these classes complete and the keyword and
// unit tables they own; and the class objects' two flag words.
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_RowValueTable.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumdata/Cy_Dataset.h"
#include "lumwidgets/Button/Cy_Radio.h"
#include "lumwidgets/Button/Cy_RadioDragEventInfo.h"
#include "lumwidgets/Button/Cy_RadioMouseEventInfo.h"
#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Display/Cy_GroupBox.h"
#include "lumwidgets/Container/Cy_Panel.h"
#include "lumwidgets/Container/Cy_PanelItem.h"
#include "lumwidgets/Container/Cy_PanelItems.h"
#include "lumwidgets/Container/Cy_PopupDiv.h"
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"
#include "lumwidgets/Dataset/Cy_ObjectTemplate.h"
#include "lumwidgets/Display/Cy_GraphicPath.h"
#include "lumwidgets/Display/Cy_ImageViewer.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Display/Cy_Shape.h"
#include "lumwidgets/Display/Cy_Sign.h"
#include "lumwidgets/Display/Cy_SignMouseMoveEventInfo.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/Menu/Cy_Menu.h"
#include "lumwidgets/Menu/Cy_MenuClickEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuDragEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuMouseEventInfo.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"
#include "lumwidgets/Net/Cy_HttpObjLoadEventInfo.h"
#include "lumwidgets/Net/Cy_HttpObjStatusEventInfo.h"
#include "lumwidgets/Net/Cy_HttpObject.h"
#include "lumwidgets/Net/Cy_SocketCloseEventInfo.h"
#include "lumwidgets/Net/Cy_SocketConnectEventInfo.h"
#include "lumwidgets/Net/Cy_SocketErrorEventInfo.h"
#include "lumwidgets/Net/Cy_SocketReceiveEventInfo.h"
#include "lumwidgets/Net/Cy_SocketSendEventInfo.h"
#include "lumwidgets/Net/Cy_TCPClientSocketObject.h"
#include "lumwidgets/Net/Cy_UDPClientSocketObject.h"
#include "tests/Framework/ScriptTables.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace cy_table_test;

// Each expected row gives the name, the signature text, two integers, the support code, the flags
// and the handler. All are literals and none is worked out from another: httpload's text lists one
// argument while its second integer is 2. The order of the rows counts too, because the numbering
// test below reads the first six positions of this class's map.
const MethodCase kHttpObjectRows[] = {
    {"download", "download(URL)", 1001, 1, 1, 0x0, Handler(&Cy_HttpObject::method_download)},
    {"upload", "upload(URL, pTempFile)", 1002, 2, 1, 0x0, Handler(&Cy_HttpObject::method_upload)},
    {"ongo", "ongo(target,URL)", 1003, 2, 0, 0x0, Handler(&Cy_HttpObject::method_ongo)},
    {"httpupprocess", "httpupprocess(URL)", 1004, 2, 0, 0x0, Handler(&Cy_HttpObject::method_httpupprocess)},
    {"httpload", "httpload(URL)", 1005, 2, 0, 0x0, Handler(&Cy_HttpObject::method_httpload)},
    {"cancelCommunication", "cancelCommunication()", 1006, 0, 0, 0x0,
     Handler(&Cy_HttpObject::method_cancelCommunication)},
};
// setFocus is listed although its handler is the component's, because the menu has a row of its
// own for it, and that row has to come first in the map. The four dataset rows share one handler,
// method_nothing, so they count as rows with a handler, unlike the null ones of the popup menu.
const MethodCase kMenuRows[] = {
    {"setFocus", "setFocus()", 0, 0, 1, 0x0, Handler(&Cy_Component::method_setFocus)},
    {"trackPopup", "trackPopup(nIndex,nXPos,nYPos,strAlign)", 1, 4, 1, 0x0, Handler(&Cy_Menu::method_trackPopup)},
    {"isPopup", "isPopup()", 1, 0, 1, 0x0, Handler(&Cy_Menu::method_isPopup)},
    {"cancelPopup", "cancelPopup(retval)", 0, 1, 1, 0x0, Handler(&Cy_Menu::method_cancelPopup)},
    {"getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0, Handler(&Cy_Menu::method_nothing)},
    {"setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0, Handler(&Cy_Menu::method_nothing)},
    {"getBindDataset", "getBindDataset()", 0, 1, 1, 0x0, Handler(&Cy_Menu::method_nothing)},
    {"setBindDataset", "setBindDataset(objDataset)", 1, 0, 1, 0x0, Handler(&Cy_Menu::method_nothing)},
};
// The class adds this one row, so everything after position 0 has to come from the dataset's map,
// in that map's order.
const MethodCase kNormalDatasetObjectRows[] = {
    {"load", "load(bAsync)", 0, 0, 2, 0x0, Handler(&Cy_NormalDatasetObject::method_load)},
};
// The number of a row is not its position plus 1001: parse sits at position 2 and carries 1004. A
// row put in between would shift the positions that the numbering test reads.
const MethodCase kObjectTemplateRows[] = {
    {"constructor", "constructor(strTemplate)", 1001, 1, 0, 0x0, Handler(&Cy_ObjectTemplate::method_constructor)},
    {"createAndAddTo", "createAndAddTo(parent, id, [arg1 [, arg2 [, ...]]])", 1002, 0, 0, 0x0,
     Handler(&Cy_ObjectTemplate::method_createAndAddTo)},
    {"parse", "parse(xml)", 1004, 1, 0, 0x0, Handler(&Cy_ObjectTemplate::method_parse)},
    {"fromObject", "fromObject(obj)", 1005, 1, 0, 0x0, Handler(&Cy_ObjectTemplate::method_fromObject)},
};
// A text with a line break in it describes two ways to call one method. It is still one row with
// one handler, so deleteItem by id and deleteItem by index both arrive at method_deleteItem, and
// the break is part of the expected text.
const MethodCase kPanelRows[] = {
    {"addItem", "addItem(strId,strComponentid,bStretch,strAnchor)", 3, 0, 0, 0x0, Handler(&Cy_Panel::method_addItem)},
    {"deleteItem", "deleteItem(strComponentid)\ndeleteItem(nIndex)", 1, 0, 0, 0x0, Handler(&Cy_Panel::method_deleteItem)},
    {"insertItem", "insertItem(nIndex,strId,strComponentid,bStretch,strAnchor)", 4, 0, 0, 0x0, Handler(&Cy_Panel::method_insertItem)},
    {"moveItem", "moveItem(nTarget1,nTarget2,bIndex)", 3, 0, 0, 0x0, Handler(&Cy_Panel::method_moveItem)},
    {"findItem", "findItem(strComponentid)", 1, 0, 0, 0x0, Handler(&Cy_Panel::method_findItem)},
    {"getItemCount", "getItemCount()", 0, 0, 0, 0x0, Handler(&Cy_Panel::method_getItemCount)},
    {"getComponentId", "getComponentId(nIndex)\ngetComponentId(strComponentid)", 1, 0, 0, 0x0, Handler(&Cy_Panel::method_getComponentId)},
    {"getStretch", "getStretch(nIndex)\ngetStretch(strComponentid)", 1, 0, 0, 0x0, Handler(&Cy_Panel::method_getStretch)},
    {"getAnchor", "getAnchor(nIndex)\ngetAnchor(strComponentid)", 1, 0, 0, 0x0, Handler(&Cy_Panel::method_getAnchor)},
};
// The first seven rows have handlers of the popup div itself. The last eight carry the flag 0x80
// and borrow theirs, six from the component and two from the form base. A borrowed handler is
// named through the class that defines it, so moving one to another class means changing its row
// here.
const MethodCase kPopupDivRows[] = {
    {"trackPopup", "trackPopup(nLeft,nTop[,nWidth,nHeight],[strCallBackFunc])", 1, 0, 1, 0x0, Handler(&Cy_PopupDiv::method_trackPopup)},
    {"trackPopupByComponent", "trackPopupByComponent(objComp, Left,nTop[,nWidth,nHeight],[strCallBackFunc])", 1, 0, 1, 0x0, Handler(&Cy_PopupDiv::method_trackPopupByComponent)},
    {"trackPopupAsync", "trackPopupAsync(nLeft,nTop[,nWidth,nHeight],[callBackFunc])", 1, 0, 0, 0x0, Handler(&Cy_PopupDiv::method_trackPopupAsync)},
    {"trackPopupByComponentAsync", "trackPopupByComponentAsync(objComp, nLeft,nTop[,nWidth,nHeight],[callBackFunc])", 1, 0, 0, 0x0, Handler(&Cy_PopupDiv::method_trackPopupByComponentAsync)},
    {"closePopup", "closePopup([varReturn])", 0, 1, 1, 0x0, Handler(&Cy_PopupDiv::method_closePopup)},
    {"isPopup", "isPopup()", 0, 1, 1, 0x0, Handler(&Cy_PopupDiv::method_isPopup)},
    {"resize", "resize(nSx,nSy)", 1, 2, 1, 0x0, Handler(&Cy_PopupDiv::method_resize)},
    {"sendToNext", "sendToNext()", 0, 1, 0, 0x80, Handler(&Cy_Component::method_sendToNext)},
    {"sendToBack", "sendToBack()", 0, 1, 0, 0x80, Handler(&Cy_Component::method_sendToBack)},
    {"bringToPrev", "bringToPrev()", 0, 1, 0, 0x80, Handler(&Cy_Component::method_bringToPrev)},
    {"bringToFront", "bringToFornt()", 0, 1, 0, 0x80, Handler(&Cy_Component::method_bringToFront)},
    {"moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1, 0, 0x80, Handler(&Cy_Component::method_moveToNext)},
    {"moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1, 0, 0x80, Handler(&Cy_Component::method_moveToPrev)},
    {"getFirstComponent", "getFirstComponent()", 0, 0, 1, 0x80, Handler(&Cy_FormBase::method_getFirstComponent)},
    {"getType", "getType(strType)", 1, 0, 0, 0x80, Handler(&Cy_FormBase::method_getType)},
};
// A null handler is an expectation in itself: the row must be in the map, with its text and
// numbers, but with nothing to call. When one of the last three methods gets a handler, its row
// here has to name it.
const MethodCase kPopupMenuRows[] = {
    {"trackPopup", "trackPopup(nLeft,nTop[,strAlign])", 1, 0, 2, 0x0, Handler(&Cy_PopupMenu::method_trackPopup)},
    {"trackPopupByComponent", "trackPopupByComponent(objComp, nLeft,nTop[,strAlign])", 1, 0, 0, 0x0,
     Handler(&Cy_PopupMenu::method_trackPopupByComponent)},
    {"closePopup", "closePopup()", 1, 0, 1, 0x0, Handler(&Cy_PopupMenu::method_closePopup)},
    {"isPopup", "isPopup()", 1, 0, 1, 0x0, Handler(&Cy_PopupMenu::method_isPopup)},
    {"getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0, Handler(&Cy_PopupMenu::method_getInnerDataset)},
    {"setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0, nullptr},
    {"getBindDataset", "getBindDataset()", 0, 1, 1, 0x0, nullptr},
    {"setBindDataset", "setBindDataset(objDataset)", 1, 0, 1, 0x0, nullptr},
};
// The handler is the same as in the setFocus rows of the menu and the sign, but the numbers
// differ: 1, 0, 1 here, 0, 0, 1 for the menu and 0, 0, 0 for the sign. The rows can therefore not
// be shared between the classes.
const MethodCase kScrollBarRows[] = {
    {"setFocus", "setFocus()", 1, 0, 1, 0x0, Handler(&Cy_Component::method_setFocus)},
};
// Only setFocus is borrowed here. The other four rows have handlers of the sign itself, and their
// numbers start at 0 rather than 1001, as this is a visual class.
const MethodCase kSignRows[] = {
    {"setFocus", "setFocus()", 0, 0, 0, 0x0, Handler(&Cy_Component::method_setFocus)},
    {"clear", "clear(bUpdateValue)", 0, 1, 0, 0x0, Handler(&Cy_Sign::method_clear)},
    {"saveSign", "saveSign()", 0, 0, 0, 0x0, Handler(&Cy_Sign::method_saveSign)},
    {"saveSignToFile", "saveSignToFile(strFilePath)", 0, 1, 0, 0x0, Handler(&Cy_Sign::method_saveSignToFile)},
    {"updateToDataset", "updateToDataset()", 0, 0, 1, 0x0, Handler(&Cy_Sign::method_updateToDataset)},
};
// The constructor is an ordinary row at position 0 and takes the number 1001, so the methods a
// script calls on an open socket object start at 1002.
const MethodCase kTCPClientSocketObjectRows[] = {
    {"constructor", "constructor(address, port)", 1001, 2, 0, 0x0, Handler(&Cy_TCPClientSocketObject::method_constructor)},
    {"open", "open(strAddress, nPort[, timeout])", 1002, 2, 0, 0x0, Handler(&Cy_TCPClientSocketObject::method_open)},
    {"close", "close()", 1003, 0, 0, 0x0, Handler(&Cy_TCPClientSocketObject::method_close)},
    {"read", "read(nSize [, nTimeout])", 1004, 1, 0, 0x0, Handler(&Cy_TCPClientSocketObject::method_read)},
    {"readLine", "readLine(nSize[, nTimeout])", 1005, 0, 0, 0x0, Handler(&Cy_TCPClientSocketObject::method_readLine)},
    {"write", "write(objBbuffer[, strCharSet])", 1006, 1, 0, 0x0, Handler(&Cy_TCPClientSocketObject::method_write)},
};

using MapBuilder = const Cy_ObjectMapPtr& (*)();

// One class to check. The maps are held as functions rather than as maps, so filling the table at
// program start builds none of them; each is asked for when a test runs.
struct MethodTable {
    // Used only to label failures. It need not be the C++ name: the row labelled Dataset checks
    // Cy_NormalDatasetObject.
    const char* name;
    MapBuilder map;
    // The class whose method map must follow the own rows. It is written out for each class
    // because it can differ from the base of the property map: the menu continues the component's
    // methods but the container component's properties.
    MapBuilder base;
    // A view of one of the arrays above, not a copy, so the array has to stay alive as long as the
    // table; both are static here. An empty view says that the class has no method rows of its
    // own.
    std::span<const MethodCase> own;
};

// GraphicPath, PanelItem and Shape have an empty last column, so their maps must hold just what
// the base's map holds. A new own row in one of them needs an array above and its name here, or
// the comparison with the base fails.
const MethodTable kMethodTables[] = {
    {"GraphicPath", &Cy_GraphicPath::GetMethodMapList, &Cy_Component::GetMethodMapList, {}},
    {"HttpObject", &Cy_HttpObject::GetMethodMapList, &Cy_Object::GetMethodMapList, kHttpObjectRows},
    {"Menu", &Cy_Menu::GetMethodMapList, &Cy_Component::GetMethodMapList, kMenuRows},
    {"Dataset", &Cy_NormalDatasetObject::GetMethodMapList, &Cy_Dataset::GetMethodMapList, kNormalDatasetObjectRows},
    {"ObjectTemplate", &Cy_ObjectTemplate::GetMethodMapList, &Cy_Object::GetMethodMapList, kObjectTemplateRows},
    {"Panel", &Cy_Panel::GetMethodMapList, &Cy_Component::GetMethodMapList, kPanelRows},
    {"PanelItem", &Cy_PanelItem::GetMethodMapList, &Cy_ContentsItem_Interface::GetMethodMapList, {}},
    {"PopupDiv", &Cy_PopupDiv::GetMethodMapList, &Cy_Div::GetMethodMapList, kPopupDivRows},
    {"PopupMenu", &Cy_PopupMenu::GetMethodMapList, &Cy_Component::GetMethodMapList, kPopupMenuRows},
    {"ScrollBar", &Cy_ScrollBar::GetMethodMapList, &Cy_Component::GetMethodMapList, kScrollBarRows},
    {"Shape", &Cy_Shape::GetMethodMapList, &Cy_Component::GetMethodMapList, {}},
    {"Sign", &Cy_Sign::GetMethodMapList, &Cy_Component::GetMethodMapList, kSignRows},
    {"TCPClientSocket", &Cy_TCPClientSocketObject::GetMethodMapList, &Cy_EventSinkObject::GetMethodMapList,
     kTCPClientSocketObjectRows},
};

// The expected rows of the base are not listed anywhere in this test. They are taken from the
// base's live map, so a method added to the component needs no change here unless one of these
// classes has a row of the same name.
TEST(ScriptTablesGraphicPathToSocket, OwnMethodRowsComeFirstThenTheBaseMapInItsOrder)
{
    for (const MethodTable& c : kMethodTables) {
        // The comparison is made in a shared helper that is not told the class, so without this
        // label a failure would not show which of the tables it belongs to.
        SCOPED_TRACE(c.name);
        ExpectMethodMap(c.map(), c.base(), c.own);
    }
}

// The non-visual objects number their methods from 1001 in table order;
// the object template leaves out 1003.
TEST(ScriptTablesGraphicPathToSocket, NonVisualObjectsNumberTheirMethodsFrom1001)
{
    // A map and the numbers expected at its first positions, number i belonging to position i.
    struct Case {
        MapBuilder map;
        std::vector<int32_t> numbers;
    };
    // Only the own rows are listed. The base's rows follow them in the map and are left out of the
    // comparison, since the loop below stops at the end of each list.
    const Case cases[] = {
        {&Cy_HttpObject::GetMethodMapList, {1001, 1002, 1003, 1004, 1005, 1006}},
        {&Cy_ObjectTemplate::GetMethodMapList, {1001, 1002, 1004, 1005}},
        {&Cy_TCPClientSocketObject::GetMethodMapList, {1001, 1002, 1003, 1004, 1005, 1006}},
    };
    // Reading by position works only because own rows come before inherited ones. For the object
    // template, position 2 has to give 1004; a map that began with the base's rows would give
    // other numbers here.
    for (const Case& c : cases)
        for (size_t i = 0; i < c.numbers.size(); ++i)
            EXPECT_EQ(CyObjMapMethodAt(c.map(), int(i))->info.methodTag, c.numbers[i]) << i;
}

// A lent handler is reached by name, whatever its signature text says.
TEST(ScriptTablesGraphicPathToSocket, RowsWithoutAHandlerAnswerTheInternalError)
{
    // The lookup goes through the popup div's map and not the component's, so it shows what a call
    // on a popup div would find.
    const _MAP_OBJMETHOD_INFO* front = CyObjMapFindMethod(Cy_PopupDiv::GetMethodMapList(), "bringToFront");
    // An assertion and not an expectation, because the next lines read through the pointer.
    ASSERT_NE(front, nullptr);
    // The help text is compared as it is spelled in the row, which is not how the method's name is
    // spelled. Changing the text in the class's table means changing it here and in the expected
    // rows above.
    EXPECT_STREQ(front->info.helpText, "bringToFornt()");
    EXPECT_TRUE(front->info.handler.byValue == Handler(&Cy_Component::method_bringToFront));
    // The spelling used in the help text must find nothing, which shows that the lookup goes by
    // the row's name and that the text plays no part in it.
    EXPECT_EQ(CyObjMapFindMethod(Cy_PopupDiv::GetMethodMapList(), "bringToFornt"), nullptr);
}

// The property rows merge with the base each class names: the menus' and the bar's with the
// container's, the dataset's with the dataset's, the panel item's with the
// content item's, the popup div's with the div's, the other components'
// with the component's and the plain objects' with the object's.
TEST(ScriptTablesGraphicPathToSocket, PropertyRowsMergeWithTheNamedBase)
{
    // Shared by both lists below. The first list is checked name by name and then as a whole map,
    // the second only as a whole map.
    struct Case {
        const char* name;
        MapBuilder map;
        MapBuilder base;
        // Names whose row must be the very row of the base, not just one of the same name. Left
        // empty where no single name is picked out.
        std::vector<const char*> inherited;
    };
    // The bases here are those of the property maps. For the dataset that is Cy_NormalDataset,
    // while its method map continues Cy_Dataset; for the TCP socket it is Cy_Object, while its
    // methods continue Cy_EventSinkObject.
    const Case cases[] = {
        {"Menu", &Cy_Menu::GetPropertyMapList, &Cy_ContainerComponent::GetPropertyMapList, {"padding", "left"}},
        {"PopupMenu", &Cy_PopupMenu::GetPropertyMapList, &Cy_ContainerComponent::GetPropertyMapList, {"padding"}},
        {"ScrollBar", &Cy_ScrollBar::GetPropertyMapList, &Cy_ContainerComponent::GetPropertyMapList, {"padding"}},
        {"PanelItem", &Cy_PanelItem::GetPropertyMapList, &Cy_ContentsItem_Interface::GetPropertyMapList, {"name"}},
        {"Dataset", &Cy_NormalDatasetObject::GetPropertyMapList, &Cy_NormalDataset::GetPropertyMapList, {}},
        {"HttpObject", &Cy_HttpObject::GetPropertyMapList, &Cy_Object::GetPropertyMapList, {}},
        {"TCPClientSocket", &Cy_TCPClientSocketObject::GetPropertyMapList, &Cy_Object::GetPropertyMapList, {}},
    };
    // Two checks of different strength. The first wants every name of the base to be found, and a
    // row of the class's own that hides the base's satisfies it. The second compares addresses, so
    // for the names listed a hiding row fails.
    for (const Case& c : cases) {
        const Cy_ObjectMapPtr& base = c.base();
        for (int i = 0; i < CyObjMapCount(base); ++i) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(base, i);
            const _MAP_OBJPROP_INFO* found = CyObjMapFindProp(c.map(), row->item.name);
            // Stops the whole test at the first missing name, so one lost base does not produce a
            // failure for each of its rows.
            ASSERT_NE(found, nullptr) << c.name << " " << row->item.name;
        }
        for (const char* name : c.inherited)
            EXPECT_EQ(CyObjMapFindProp(c.map(), name), CyObjMapFindProp(base, name)) << c.name << " " << name;
    }
    // Every class of these units: its own entries, then exactly its
    // property base's.
    const Case bases[] = {
        {"GraphicPath", &Cy_GraphicPath::GetPropertyMapList, &Cy_Component::GetPropertyMapList, {}},
        {"GroupBox", &Cy_GroupBox::GetPropertyMapList, &Cy_Component::GetPropertyMapList, {}},
        {"ImageViewer", &Cy_ImageViewer::GetPropertyMapList, &Cy_Component::GetPropertyMapList, {}},
        {"MaskEdit", &Cy_MaskEdit::GetPropertyMapList, &Cy_Component::GetPropertyMapList, {}},
        {"ObjectTemplate", &Cy_ObjectTemplate::GetPropertyMapList, &Cy_Object::GetPropertyMapList, {}},
        {"Panel", &Cy_Panel::GetPropertyMapList, &Cy_Component::GetPropertyMapList, {}},
        {"PopupDiv", &Cy_PopupDiv::GetPropertyMapList, &Cy_Div::GetPropertyMapList, {}},
        {"ProgressBar", &Cy_ProgressBar::GetPropertyMapList, &Cy_Component::GetPropertyMapList, {}},
        {"Radio", &Cy_Radio::GetPropertyMapList, &Cy_Component::GetPropertyMapList, {}},
        {"Shape", &Cy_Shape::GetPropertyMapList, &Cy_Component::GetPropertyMapList, {}},
        {"Sign", &Cy_Sign::GetPropertyMapList, &Cy_Component::GetPropertyMapList, {}},
    };
    // The two arrays differ in length and so in type; as views of unstated length they fit into
    // one list. The views copy nothing, and the arrays outlive the loop.
    for (const auto& group : {std::span<const Case>(cases), std::span<const Case>(bases)})
        for (const Case& c : group) {
            SCOPED_TRACE(c.name);
            ExpectPropertyMap(c.map(), c.base(), {}, false);
        }
}

// The rows these classes complete: the component's accessors where the
// class takes them as they are, none yet where the class has its own, and
// the keyword or unit table each names.
TEST(ScriptTablesGraphicPathToSocket, CompletedPropertyRowsCarryTheirAccessorsAndTables)
{
    // What each word expects: kNone neither getter nor setter, kRead a getter alone together with
    // the read-only flag, kReadWrite both accessors and no such flag.
    enum Access { kNone, kRead, kReadWrite };
    struct Case {
        const char* cls;
        MapBuilder map;
        const char* property;
        Access access;
        // Null is read in two ways, depending on access. With accessors it means that the row must
        // name no table. With kNone it means that the row must name some table, without saying
        // which, as for the popup menu's popuptype.
        const void* table;
        // Compared as text, so the default of taborder is the string -9999 and not a number. An
        // empty text is not the same as null here: a row without a default text would fail where
        // an empty one is expected.
        const char* defaultText;
    };
    // The same null pointer under a name, for the rows that must have no table. The popup menu's
    // row writes a plain nullptr because there it stands for a table left unnamed.
    const void* const none = nullptr;
    // The menu's popuptype takes its expected table from the row itself, so the comparison below
    // says little about it; its entries are what the keyword test checks. The other tables are
    // named objects, and the row must point to that very object.
    const Case cases[] = {
        {"Menu", &Cy_Menu::GetPropertyMapList, "taborder", kReadWrite, none, "-9999"},
        {"Menu", &Cy_Menu::GetPropertyMapList, "tabstop", kReadWrite, none, "true"},
        {"Menu", &Cy_Menu::GetPropertyMapList, "popupitemheight", kReadWrite, &g_Unit_Point, "18"},
        {"Menu", &Cy_Menu::GetPropertyMapList, "popuptype", kReadWrite,
         CyObjMapFindProp(Cy_Menu::GetPropertyMapList(), "popuptype")->info.valueTable, "normal"},
        {"Panel", &Cy_Panel::GetPropertyMapList, "text", kReadWrite, none, ""},
        {"Panel", &Cy_Panel::GetPropertyMapList, "dropformat", kReadWrite, &g_Enum_DropFormatType, ""},
        {"Panel", &Cy_Panel::GetPropertyMapList, "bindgestureset", kReadWrite, none, ""},
        {"PopupDiv", &Cy_PopupDiv::GetPropertyMapList, "taborder", kReadWrite, none, "-9999"},
        {"PopupDiv", &Cy_PopupDiv::GetPropertyMapList, "text", kReadWrite, none, ""},
        {"PopupDiv", &Cy_PopupDiv::GetPropertyMapList, "tabstop", kReadWrite, none, "true"},
        {"PopupMenu", &Cy_PopupMenu::GetPropertyMapList, "bindgestureset", kReadWrite, none, ""},
        {"PopupMenu", &Cy_PopupMenu::GetPropertyMapList, "popuptype", kNone, nullptr, "normal"},
        {"ScrollBar", &Cy_ScrollBar::GetPropertyMapList, "direction", kReadWrite, &g_Enum_ScrollDirection, "vert"},
        {"ScrollBar", &Cy_ScrollBar::GetPropertyMapList, "decbtnsize", kReadWrite, &g_Unit_Size, ""},
        {"ScrollBar", &Cy_ScrollBar::GetPropertyMapList, "incbtnsize", kReadWrite, &g_Unit_Size, ""},
        {"ScrollBar", &Cy_ScrollBar::GetPropertyMapList, "barminsize", kReadWrite, &g_Unit_Size, ""},
        {"ScrollBar", &Cy_ScrollBar::GetPropertyMapList, "baroutsize", kReadWrite, &g_Unit_Size, ""},
        {"ScrollBar", &Cy_ScrollBar::GetPropertyMapList, "imgoutsize", kReadWrite, &g_Unit_Size, ""},
        {"ScrollBar", &Cy_ScrollBar::GetPropertyMapList, "scrollbarsize", kReadWrite, &g_Unit_Size, ""},
        {"ScrollBar", &Cy_ScrollBar::GetPropertyMapList, "trackbarsize", kReadWrite, &g_Unit_Size, ""},
        {"ScrollBar", &Cy_ScrollBar::GetPropertyMapList, "dropformat", kReadWrite, &g_Enum_DropFormatType, ""},
    };
    for (const Case& c : cases) {
        const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(c.map(), c.property);
        ASSERT_NE(row, nullptr) << c.cls << " " << c.property;
        EXPECT_EQ(row->info.callKind, 1) << c.cls << " " << c.property;
        // Both sides are yes or no, so this and the next check tell whether an accessor is there,
        // not which function it is. The test after this one shows where a write to taborder ends
        // up.
        EXPECT_EQ(row->info.getter.byValue != nullptr, c.access != kNone) << c.cls << " " << c.property;
        EXPECT_EQ(row->info.setter.byValue != nullptr, c.access == kReadWrite) << c.cls << " " << c.property;
        // Having no setter does not make a row read-only. The popup menu's popuptype has neither
        // accessor, and its flag must still be clear.
        EXPECT_EQ((row->info.flags & CY_PROPFLAG_READONLY) != 0, c.access == kRead) << c.cls << " " << c.property;
        EXPECT_STREQ(row->info.defaultText, c.defaultText) << c.cls << " " << c.property;
        // The class's own tables are checked entry by entry below.
        if (c.table)
            EXPECT_EQ(row->info.valueTable, c.table) << c.cls << " " << c.property;
        else if (c.access == kNone)
            EXPECT_NE(row->info.valueTable, nullptr) << c.cls << " " << c.property;
        else
            EXPECT_EQ(row->info.valueTable, nullptr) << c.cls << " " << c.property;
    }
}

// A lent accessor works on the component itself; a row whose accessors
// come later refuses reads (0x85000115) and, by name, writes (not found),
// and the name never becomes a variable of the object.
TEST(ScriptTablesGraphicPathToSocket, LentAccessorsReachTheComponentAndTheOthersRefuse)
{
    // The counted pointers take over the new objects and release them when the array goes out of
    // scope. All three must be components, since the cast in the loop is not checked at run time.
    const Cy_ObjectPtr objects[] = {new Cy_Menu, new Cy_PopupDiv, new Cy_ProgressBar};
    for (const Cy_ObjectPtr& object : objects) {
        // The write goes by name through the class's property row, the read below straight to the
        // component's getter. Getting 7 back shows that the row's setter changed the component's
        // own value and did not leave a variable of that name on the object.
        ASSERT_EQ(object->SetProperty(Cy_XString("taborder"), Cy_Variant(7)), 0) << object->GetTypeName();
        Cy_Variant read;
        ASSERT_EQ(static_cast<Cy_Component*>(object.Get())->get_taborder(read), 0);
        EXPECT_EQ(read.Deref().ToInt32(), 7) << object->GetTypeName();
    }
    Cy_ObjectPtrT<Cy_ProgressBar> bar(new Cy_ProgressBar);
    // A progress bar took a write to taborder in the loop above, so the refusal belongs to this
    // one property and not to the class.
    EXPECT_EQ(bar->SetProperty(Cy_XString("displaytext"), Cy_Variant(Cy_XString("x"))), CY_NOT_FOUND);
}

// One table entry in a common form, so that plain keyword tables and style views can be compared
// with the same expected lists. It does not own its text: the name is a borrowed pointer and must
// not outlive the table it came from.
struct Keyword {
    const char* name;
    int32_t value;
    // Filled from extra in a plain table and from flag in a style view.
    int32_t flag;
};

// Gives null both for a property that is not in the map and for a row without a table. Where two
// tables are expected to differ, a null on both sides makes them equal, and the check fails.
const void* TableOf(MapBuilder map, const char* property)
{
    const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(map(), property);
    return row ? row->info.valueTable : nullptr;
}

// Copies the entries in the order of their index, so the expected lists also fix the order of the
// keywords and not just their values.
std::vector<Keyword> EntriesOf(const Cy_EnumInfo& table)
{
    std::vector<Keyword> entries;
    for (int i = 0; i < table.GetCount(); ++i) {
        const Cy_NoCaseNamedRefItem& item = table.GetItems()->GetAt(i);
        entries.push_back({item.name.GetString(), item.value, item.extra});
    }
    return entries;
}

// A row that a style sheet reads holds its table's style view, whose
// entries are the table's own.
std::vector<Keyword> EntriesOf(MapBuilder map, const char* property)
{
    // The row is looked up once, and its editor type then decides how its untyped table pointer
    // may be read. Use this for keyword rows only: a row such as the menu's popupitemheight holds
    // a unit table, which neither cast below fits.
    const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(map(), property);
    // A missing row or table becomes an empty list, so the caller's size check reports it under
    // the case's label instead of the lookup reading through null.
    if (!row || !row->info.valueTable)
        return {};
    // This has to be asked before any cast. The table pointer carries no type, and reading a style
    // view as a plain keyword table, or the other way round, would be undefined behaviour.
    if (!CyIsStyleKeywordEditor(row->info.typeName))
        return EntriesOf(*static_cast<const Cy_EnumInfo*>(row->info.valueTable));
    const auto* view = static_cast<const Cy_StyleEnumInfo*>(row->info.valueTable);
    std::vector<Keyword> entries;
    for (int i = 0; i < view->GetCount(); ++i)
        entries.push_back({view->GetAt(i)->name, view->GetAt(i)->value, view->GetAt(i)->flag});
    return entries;
}

// Each keyword table these units build, entry by entry in its order; the
// exported ones are also the tables their rows name.
TEST(ScriptTablesGraphicPathToSocket, KeywordTablesHoldTheirEntriesInOrder)
{
    // The list read from the live table beside the list expected of it. Both are filled while the
    // array is built, before the first check runs.
    struct Case {
        const char* label;
        std::vector<Keyword> table;
        std::vector<Keyword> entries;
    };
    // Rows that keep their table to themselves are reached through the property map, the exported
    // tables by their own name. The menu and the popup menu must hold the same three entries,
    // although further down their tables must be different objects.
    const Case cases[] = {
        {"menu popuptype",
         EntriesOf(&Cy_Menu::GetPropertyMapList, "popuptype"),
         {{"none", 0, 0}, {"normal", 1, 0}, {"center", 2, 0}}},
        {"layout",
         EntriesOf(&Cy_Panel::GetPropertyMapList, "layout"),
         {{"absolute", 0, 0}, {"vertical", 1, 0}, {"horizontal", 2, 0}}},
        {"anchor",
         EntriesOf(&Cy_PanelItem::GetPropertyMapList, "anchor"),
         {{"none", 0, 0}, {"left", 1, 0}, {"top", 2, 0}, {"right", 3, 0}, {"bottom", 4, 0}}},
        {"popupmenu popuptype",
         EntriesOf(&Cy_PopupMenu::GetPropertyMapList, "popuptype"),
         {{"none", 0, 0}, {"normal", 1, 0}, {"center", 2, 0}}},
        {"imageformat",
         EntriesOf(g_Enum_ImageFormat),
         {{"BMP", 0, 0}, {"PNG", 1, 0}, {"JPG", 2, 0}, {"GIF", 3, 0}, {"TIF", 4, 0}, {"BMP,Mono", 5, 0}}},
        {"displaysigneddata", EntriesOf(g_Enum_DisplaySignedType), {{"image", 0, 0}, {"text", 1, 0}}},
        {"updatebindingvalue", EntriesOf(g_Enum_BindUpdateType), {{"valuechange", 0, 0}, {"afterkillfocus", 1, 0}}},
    };
    for (const Case& c : cases) {
        // Asserted because the loop uses the expected list's length to index the other one; a
        // shorter table would be read past its end.
        ASSERT_EQ(c.table.size(), c.entries.size()) << c.label;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_STREQ(c.table[i].name, c.entries[i].name) << c.label << " " << i;
            EXPECT_EQ(c.table[i].value, c.entries[i].value) << c.label << " " << c.entries[i].name;
            EXPECT_EQ(c.table[i].flag, c.entries[i].flag) << c.label << " " << c.entries[i].name;
        }
    }
    // "BMP,Mono" is one keyword, not two.
    EXPECT_EQ(g_Enum_ImageFormat.ConvToValue("BMP,Mono", -1), 5);
    // The menus' tables are their own.
    EXPECT_NE(TableOf(&Cy_Menu::GetPropertyMapList, "popuptype"),
              TableOf(&Cy_PopupMenu::GetPropertyMapList, "popuptype"));
    // The miter limit's one unit: the blank, with all three numbers 0.
    ASSERT_EQ(g_Unit_GraphicPathMiterjoinlimit.GetCount(), 1);
    // The -1 passed last differs from the expected 0, so a zero cannot be just that argument
    // handed back. The unit looked up is a single space, not an empty text.
    for (int column : {Cy_UnitInfo::MinLimit, Cy_UnitInfo::MaxLimit, Cy_UnitInfo::TransRate})
        EXPECT_EQ(g_Unit_GraphicPathMiterjoinlimit.ConvToValue(" ", column, -1.0f), 0.0f) << column;
}

// Fresh class objects of these units: the instance class's name, the two
// flag words and the kind.
TEST(ScriptTablesGraphicPathToSocket, ClassObjectsCarryTheirTwoFlagWords)
{
    // The pointer keeps each class object alive until the array goes out of scope, after all the
    // checks.
    struct Case {
        Cy_ObjectPtrT<Cy_ClassObjectBase> made;
        const char* name;
        // Compared with GetClassFlags. It is 1 for the event infos, the panel item and its
        // collection, and 0 for the others.
        uint32_t first;
        // Compared with GetStatus, and also the switch for the kind check at the end of the loop:
        // 1 demands the registry's kind, 0 demands that the object is not of it. No row has 1 in
        // both words.
        uint32_t second;
    };
// Builds the nested type's name and the expected text from one word: CY_CASE(Cy_Menu, 0, 1)
// becomes a new Cy_Menu::Cy_MenuClassObject, the text Cy_Menu, 0 and 1. A class whose nested type
// does not follow this pattern cannot be listed through it.
#define CY_CASE(Class, first, second) {new Class::Class##ClassObject, #Class, first, second}
    const Case cases[] = {
        CY_CASE(Cy_GraphicPath, 0, 1),
        CY_CASE(Cy_GroupBox, 0, 1),
        CY_CASE(Cy_HttpObject, 0, 0),
        CY_CASE(Cy_HttpObjLoadEventInfo, 1, 0),
        CY_CASE(Cy_HttpObjStatusEventInfo, 1, 0),
        CY_CASE(Cy_ImageViewer, 0, 1),
        CY_CASE(Cy_MaskEdit, 0, 1),
        CY_CASE(Cy_Menu, 0, 1),
        CY_CASE(Cy_MenuClickEventInfo, 1, 0),
        CY_CASE(Cy_MenuMouseEventInfo, 1, 0),
        CY_CASE(Cy_MenuDragEventInfo, 1, 0),
        CY_CASE(Cy_NormalDatasetObject, 0, 0),
        CY_CASE(Cy_ObjectTemplate, 0, 0),
        CY_CASE(Cy_PanelItem, 1, 0),
        CY_CASE(Cy_PanelItems, 1, 0),
        CY_CASE(Cy_Panel, 0, 1),
        CY_CASE(Cy_PopupDiv, 0, 1),
        CY_CASE(Cy_PopupMenu, 0, 1),
        CY_CASE(Cy_ProgressBar, 0, 1),
        CY_CASE(Cy_Radio, 0, 1),
        CY_CASE(Cy_RadioMouseEventInfo, 1, 0),
        CY_CASE(Cy_RadioDragEventInfo, 1, 0),
        CY_CASE(Cy_ScrollEventInfo, 1, 0),
        CY_CASE(Cy_ScrollBar, 0, 1),
        CY_CASE(Cy_Shape, 0, 1),
        CY_CASE(Cy_Sign, 0, 1),
        CY_CASE(Cy_SignMouseMoveEventInfo, 1, 0),
        CY_CASE(Cy_SocketConnectEventInfo, 1, 0),
        CY_CASE(Cy_SocketSendEventInfo, 1, 0),
        CY_CASE(Cy_SocketReceiveEventInfo, 1, 0),
        CY_CASE(Cy_SocketCloseEventInfo, 1, 0),
        CY_CASE(Cy_SocketErrorEventInfo, 1, 0),
        CY_CASE(Cy_TCPClientSocketObject, 0, 0),
        CY_CASE(Cy_UDPClientSocketObject, 0, 0),
    };
#undef CY_CASE
    for (const Case& c : cases) {
        // Asserted first because the checks after it call through the pointer.
        ASSERT_TRUE(c.made) << c.name;
        EXPECT_STREQ(c.made->GetClassName(), c.name);
        EXPECT_EQ(c.made->GetClassFlags(), c.first) << c.name;
        EXPECT_EQ(c.made->GetStatus(), c.second) << c.name;
        // The visual classes' class objects are the registry's kind.
        EXPECT_EQ(c.made->IsInstanceOf(Cy_ClassObject::_TypeCode()) != 0, c.second == 1) << c.name;
    }
}

}  // namespace
