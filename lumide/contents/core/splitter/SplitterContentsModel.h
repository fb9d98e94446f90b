// The splitter contents editor's model: a private copy of a Splitter's
// `Formats`, shown one format at a time as a list of splitter items over
// live engine objects, with the format tabs' commands and the Source page.
//
//   <Formats>
//     <Format id="default">
//       <SplitterItems id="items">
//         <SplitterItem id="item00" componentid="Button00" ... style=""/>
//       </SplitterItems>
//     </Format>
//   </Formats>
//
// Items are read from the children of a format's first child, whatever
// its name; the `SplitterItems` container is made with the first added
// item. A format the editor makes holds no items.
//
// Invariants:
//   1. The tabs are the `Format` children's ids in document order, then
//      "+"; the selected tab is the current format (or "+" never).
//   2. The item rows and their objects live only while their format is
//      shown: loading another format, entering the Source page and
//      finishing release them.
//   3. Nothing is written to the component: the caller takes the text.
#pragma once

#include "lumide/contents/core/ContentsParse.h"

#include "lumbase/object/Cy_Object.h"

#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
class Cy_PlatformGlobal;

namespace lumide::contents {

class ContentsHost;

// A new item's element: `id` first (the item's name), then the plain
// properties whose text differs from the row's default, then `style` (the
// object's style text, written even when empty). Each attribute is set
// once, whatever the item class calls its rows.
void WriteSplitterItemElement(_xmlNode* element, Cy_Object* item, const std::string& name);

class SplitterContentsModel {
public:
    // The component is the engine object the items load against; global
    // gives the item class (the component's own when null).
    SplitterContentsModel(ContentsHost& host, Cy_PlatformGlobal* global, Cy_Object* component);
    ~SplitterContentsModel();
    SplitterContentsModel(const SplitterContentsModel&) = delete;
    SplitterContentsModel& operator=(const SplitterContentsModel&) = delete;

    // The copy of the component's Formats element; false (no document)
    // when it cannot be copied.
    bool LoadContents(_xmlNode* formats);
    void SetFormatId(const std::string& id) { m_componentFormatId = id; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool ReadOnly() const { return m_readOnly; }
    // Start-up: a Format "default" when the root has none, the tabs built
    // and the current format's items loaded, current = the component's
    // format id.
    void Open();

    bool HasDocument() const;
    _xmlNode* Root() const;
    // The text the dialog holds: the serialised copy, after Finish the
    // result.
    const std::string& ContentsText() const { return m_text; }

    // --- format tabs -----------------------------------------------------
    const std::vector<std::string>& Tabs() const { return m_tabs; }
    int SelectedTab() const { return m_selectedTab; }
    const std::string& CurrentFormat() const { return m_current; }
    void BuildTabs();
    // A tab chosen: "+" adds a format, another shows its items. Read-only,
    // the tab is selected and nothing else changes.
    void ChooseTab(int tab);
    // A right click on a tab: false for "+" or read-only (no menu);
    // otherwise the tab is chosen and the menu may open.
    bool PrepareFormatMenu(int tab);
    bool CanRenameFormat() const { return m_selectedTab >= 0; }
    bool CanDeleteFormat() const { return m_tabs.size() != 2; }
    void AddFormat();
    void CopyAndAddFormat();
    // Deleting the format the component uses asks first; false when the
    // user said Cancel or there was nothing to delete.
    bool DeleteFormat();
    // The name refused, with its message box; empty when renamed.
    std::string RenameFormat(const std::string& name);

    // --- the items page ---------------------------------------------------
    int ItemCount() const { return int(m_items.size()); }
    const std::string& ItemName(int index) const { return m_items[size_t(index)].name; }
    Cy_Object* Item(int index) const;
    int SelectedItem() const { return m_selectedItem; }
    _xmlNode* SelectedElement() const { return m_selectedElement; }
    // The items of the current format, the selection and element cleared.
    void LoadItems();
    // A new item named "item%02d" (the smallest number no row has), its
    // element written; the index of the new row, -1 when none was made.
    int AddItem();
    // -1 clears the selection.
    void SelectItem(int index);
    // The selection moves to the next row, or the previous for the last.
    void DeleteSelectedItem();
    // A grid edit on the selected item: false when refused (no item
    // selected, or the object refused the value).
    bool ApplyItemValue(const std::string& name, const std::string& value);
    // The selected row was renamed in the list: the element's id follows.
    void RenameSelectedItem(const std::string& name);

    // --- the Source page ---------------------------------------------------
    // Entering it releases the items and gives the document's text.
    std::string EnterSource();
    // The parser's message in an error box and false when the text does
    // not parse.
    bool TestSource(const std::string& text);
    // Leaving it: the edited text becomes the document; false (still on
    // Source) when it does not parse.
    bool LeaveSource(const std::string& text);
    // OK: on Source the editor's text exactly, else the document's text.
    // False when the Source text does not parse (the dialog stays open) or
    // there is no document (the text is then empty: nothing to hand back).
    bool Finish(bool onSource, const std::string& editorText);

private:
    struct Row {
        std::string name;
        Cy_ObjectPtrT<Cy_Object> object;
    };
    _xmlNode* FormatNamed(const std::string& id) const;
    Cy_Object* MakeItem() const;
    void ClearItems();
    void NewFormat(_xmlNode* format);
    std::string Serialise() const;
    _xmlNode* ElementOf(const std::string& name) const;

    ContentsHost& m_host;
    Cy_PlatformGlobal* m_global;
    Cy_Object* m_component;
    _xmlDoc* m_doc = nullptr;
    std::string m_text;
    std::string m_componentFormatId;
    std::string m_current;
    bool m_readOnly = false;
    std::vector<std::string> m_tabs;
    int m_selectedTab = -1;
    _xmlNode* m_container = nullptr;
    std::vector<Row> m_items;
    int m_selectedItem = -1;
    _xmlNode* m_selectedElement = nullptr;
};

}  // namespace lumide::contents
