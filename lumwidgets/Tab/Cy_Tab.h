// Cy_Tab: the script class "Tab", the tab control of forms: the tab
// control core (strip of buttons, the shown page) whose pages are Tabpage
// sub-forms. It adds the selection events "canchange" and "onchanged",
// the loading of the pages' sub-forms (at selection, or all at once with
// "preload"), the page methods, the extra button's event and the
// designer's page commands.
//
// The class is split by concern:
//   Cy_Tab.cpp       class, rows, selection, input, focus, activation,
//                    design commands
//   Cy_TabPages.cpp  pages from the definition and from "tabpages" text,
//                    their stored form, insertTabpage / removeTabpage /
//                    moveTabpage
//
// A selection change (ChangeTabIndex) runs in this order:
//   1. "canchange" (a query: a false answer ends it, nothing changes)
//   2. the new page's sub-form loads, once, unless preloaded
//   3. the core shows the new page and hides the old one
//   4. "onchanged"
//   5. the old page is deactivated, then the new one activated (only while
//      the Tab is visible and enabled)
//   6. accessibility: selection (0x8006), then focus (0x8005), for the
//      child index + 1
// The page operations (insert, remove, move, rebuild) set the selection
// directly and fire none of these.
//
// The pages are both the form's components and its "all" list; the core
// reads its pages from "all", so every page operation keeps the two lists
// in the same order.
#pragma once

#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/Tab/Cy_TabComponent.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

class Cy_Tabpage;
class Cy_XmlNode;

class Cy_Tab : public Cy_TabComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_Tab, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    static constexpr const char* kSourceFile = ".\\Cy_Tab";
    // Bounds on what a "tabpages" text may bring.
    static constexpr int kMaxPagesTextBytes = 4 * 1024 * 1024;
    static constexpr int kMaxPages = 4096;
    enum : int32_t { kCommandAdd = 1, kCommandDelete = 2, kCommandPrevious = 3, kCommandNext = 4 };

    Cy_Tab();
    ~Cy_Tab() override;

    // --- lifecycle and stored form (Cy_TabPages.cpp) ---------------------------------------
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    // Pages from the "Tabpages" first child of the element: 0, -2 without
    // a child.
    int32_t LoadContents(Cy_XmlNode& node) override;
    int32_t SerializeXML_Contents(Cy_XmlNode* node) override;

    // --- the core's operations ------------------------------------------------------------------
    // The road of every selection change (see the top); 0.
    int32_t ChangeTabIndex(int index) override;
    Cy_XString GetTabPageTitle(int index) override;
    int32_t OnExtraButtonClick(int index, Cy_WinMsgEventInfo* info) override;

    // --- input, focus, activation ------------------------------------------------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t OnActivatedForm() override;
    int32_t OnDeActivatedForm() override;

    // --- the designer -------------------------------------------------------------------------------
    int GetCommandList(std::vector<Cy_CodeStr>& list) override;
    int SetCommand(int32_t command) override;
    int IsValidCommand(int32_t command) override;
    void GetInplaceEditorPropID(Cy_XString& out) override;

    // --- pages (Cy_TabPages.cpp) --------------------------------------------------------------------
    // A new page, not filed yet; with full its style and canvas are made
    // and it is completed. Null when the class cannot be made.
    Cy_ObjectPtrT<Cy_Tabpage> CreateTabpage(int full);
    // Rebuilds every page from a "Tabpages" element or text: 0, or -1 with
    // the pages left as they were.
    int32_t ReloadXMLTabpages(Cy_XmlNode* element);
    int32_t ReloadXMLTabpages(const Cy_XString& text);
    Cy_Tabpage* TabpageAt(int index) const;
    int GetPreload() const { return preload; }

    // --- script natives -----------------------------------------------------------------------------
    int32_t get_tabpages(Cy_Variant& out);
    int32_t set_tabpages(const Cy_Variant& value);
    int32_t get_preload(Cy_Variant& out);
    int32_t set_preload(const Cy_Variant& value);
    int32_t method_insertTabpage(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeTabpage(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_moveTabpage(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTabpageCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getIndex(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_ObjectPtrT<Cy_EventObject> canchange;
    Cy_ObjectPtrT<Cy_EventObject> onchanged;
    Cy_ObjectPtrT<Cy_EventObject> onextrabuttonclick;

private:
    // The page loading rule: the page may load from now on; its sub-form
    // loads when it has a url and none is loaded (nor, with skipLayout,
    // built from a layout). 1 when it loaded.
    int32_t LoadPage(Cy_Tabpage& page, bool skipLayout);
    // A page of every "Tabpage" child (in any case), at most kMaxPages;
    // how many were made.
    int MakePagesOf(Cy_XmlNode& pages);
    // After creation and rebuilds: every page with preload (hidden again,
    // the current one shown), else only the current one.
    void LoadPagesByRule();
    // Moves the page at from to to in both child lists: 0, or -1.
    int32_t MovePageEntry(int from, int to);
    // Takes the page out of the Tab and destroys it.
    void DropPage(Cy_Tabpage& page);
    int32_t FireIndexChange(const Cy_ObjectPtrT<Cy_EventObject>& event, int before, int after, int query);
    int32_t RunAddCommand();
    int32_t RunDeleteCommand();

    int32_t preload = 0;
};
