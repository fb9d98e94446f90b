// Hunts for crashes, use after free, leaks and broken rules when the form
// view's layout strip runs its commands over form definitions from
// outside. The input is a line of command bytes, then the definition; each
// byte is one step on one strip (its window made once): a rebuild, a tab
// picked (the "+" tab adds a layout, the popup's answer given by the byte),
// Copy & Add, Delete, a selection by the name of some layout, a caption
// refreshed. After every step:
//   1. Default is tab 0 and "+" the last; every other tab shows a distinct
//      `Layout` still in the form's list, in element order, and the tab
//      control holds as many tabs as the strip.
//   2. The element shown is the current tab's, and the layout the owner is
//      told to apply is the current tab's.
//   3. Every undo record names an element that was in the list: an added
//      layout after, a deleted one before.
#include "lumide/formdesigner/view/CDlgLayout.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <vector>

using namespace lumide::wizards;

namespace {

// The owner answers everything at once and remembers what the strip did.
class Owner : public LayoutStripOwner {
public:
    bool CanActivateLayouts() override { return true; }
    bool IsReadOnly() override { return false; }
    CString CaptionOf(_xmlNode* layout) override
    {
        const char* name = layout ? Cy_XmlNode(layout).GetAttrStr("name") : nullptr;
        return CString::FromUtf8(name ? name : "");
    }
    bool EndSpecialEdit() override { return refuse == 0; }
    void SetToolboxTool(int) override {}
    void ResetClickMode() override {}
    void EnableToolboxPane(int) override {}
    void SetCurrentLayout(_xmlNode*, bool) override {}
    void SetNamedLayoutMode(int) override {}
    void MoveToScreen(const Cy_XString&) override {}
    void ApplyLayout(_xmlNode*, _xmlNode* named) override
    {
        // 2. The layout applied is the current tab's.
        if (named != strip->GetCurrentNamedLayout())
            std::abort();
    }
    void OnLayoutShown(bool) override {}
    void RecalcDesignLayout(int) override {}
    bool ShowsNonDefaultLayout() override { return false; }
    void ShowObjectProperties(int) override {}
    int RunAddLayoutPopup(_xmlNode* layout) override
    {
        if (answer % 3 == 0) {
            Cy_XmlNode(Cy_XmlNode(layout).GetParent()).RemoveChild(layout);
            return IDCANCEL;
        }
        if (answer % 3 == 1)
            Cy_XmlNode(layout).SetAttrStr("name", ("n" + std::to_string(answer)).c_str());
        return IDOK;
    }
    void RecordLayoutChange(_xmlNode* before, _xmlNode* after) override
    {
        // 3. Read while the element is still in the document.
        _xmlNode* named = after ? after : before;
        if (!named || Cy_XmlNode(named).GetParent() != list)
            std::abort();
        (void)Cy_XmlNode(named).GetAttrStr("name");
    }
    void OnStripEmptied() override {}
    void DeleteLayoutTreeItems() override {}
    void AddLayoutTreeItem(_xmlNode* layout) override { (void)Cy_XmlNode(layout).GetAttrStr("name"); }
    void DeleteLayoutTreeItem(_xmlNode* layout) override { (void)Cy_XmlNode(layout).GetAttrStr("name"); }
    UINT TrackContextMenu(POINT, bool) override { return 0; }

    int answer = 0;
    int refuse = 0;
    CDlgLayout* strip = nullptr;
    _xmlNode* list = nullptr;
};

struct Strip {
    CWnd parent;
    CDlgLayout strip;
    Owner owner;
};

// One strip for the whole run: made once, never freed.
Strip& TheStrip()
{
    static Strip* made = [] {
        __lsan::ScopedDisabler lifetime;
        auto* s = new Strip();
        if (!s->parent.CreateEx(0, nullptr, u"view", WS_POPUP | WS_VISIBLE, 0, 0, 500, 200, nullptr, nullptr) ||
            !s->strip.Create(&s->parent, CRect(0, 0, 480, 180)))
            std::abort();
        s->strip.SetOwner(&s->owner);
        s->owner.strip = &s->strip;
        return s;
    }();
    return *made;
}

_xmlNode* FindForm(_xmlNode* at, int depth)
{
    if (depth > 64)
        return nullptr;
    for (_xmlNode* child = Cy_XmlNode(at).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        const char* name = Cy_XmlNode(child).GetName();
        if (name && std::string(name) == "Form")
            return child;
        if (_xmlNode* deeper = FindForm(child, depth + 1))
            return deeper;
    }
    return nullptr;
}

std::vector<_xmlNode*> LayoutsOf(_xmlNode* list)
{
    std::vector<_xmlNode*> found;
    for (_xmlNode* child = list ? Cy_XmlNode(list).GetFirstChild() : nullptr; child; child = Cy_XmlNode(child).GetNext())
        if (const char* name = Cy_XmlNode(child).GetName(); name && strcasecmp(name, "Layout") == 0)
            found.push_back(child);
    return found;
}

void Check(Strip& s)
{
    CDlgLayout& strip = s.strip;
    const int count = strip.GetTabCount();
    // 1.
    if (count < 2 || strip.GetTabCtrl().GetItemCount() != count)
        std::abort();
    if (strip.GetElementOfTab(count - 1) != nullptr || strip.GetElementOfTab(0) != strip.GetDefaultLayout())
        std::abort();
    std::vector<_xmlNode*> layouts = LayoutsOf(strip.GetListElement());
    size_t at = 0;
    for (int tab = 1; tab < count - 1; ++tab) {
        _xmlNode* element = strip.GetElementOfTab(tab);
        while (at < layouts.size() && layouts[at] != element)
            ++at;
        if (at == layouts.size() || element == strip.GetDefaultLayout())
            std::abort();
        ++at;
    }
    // 2.
    const int current = strip.GetSelectedIndex();
    if (current < 0 || current >= count - 1)
        std::abort();
    if (strip.GetShownLayout() != (current == 0 ? strip.GetDefaultLayout() : strip.GetElementOfTab(current)))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* end = data + size;
    const uint8_t* text = data;
    while (text < end && *text != '\n')
        ++text;
    const std::vector<uint8_t> steps(data, text);
    if (text < end)
        ++text;
    if (steps.size() > 64)
        return 0;

    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    const std::string definition(reinterpret_cast<const char*>(text), size_t(end - text));
    if (!doc->LoadXML(definition.c_str(), -1))
        return 0;
    _xmlNode* form = FindForm(doc->GetRootNode(), 0);
    if (!form)
        return 0;
    Strip& s = TheStrip();
    s.owner.refuse = 0;
    (void)s.strip.RebuildTabs(form, 0);
    s.owner.list = s.strip.GetListElement();
    Check(s);
    for (uint8_t step : steps) {
        const int count = s.strip.GetTabCount();
        const int arg = step >> 3;
        s.owner.answer = arg;
        switch (step & 7) {
        case 0:
            (void)s.strip.RebuildTabs(form, arg & 1);
            break;
        case 1: {
            (void)s.strip.GetTabCtrl().SetCurSel(arg % count);
            NMHDR header{s.strip.GetTabCtrl().GetSafeHwnd(), CDlgLayout::kTabsId, TCN_SELCHANGE};
            (void)s.strip.SendMessage(WM_NOTIFY, CDlgLayout::kTabsId, reinterpret_cast<LPARAM>(&header));
            break;
        }
        case 2:
            s.strip.OnCopyAddLayout();
            break;
        case 3:
            s.strip.OnDeleteLayout();
            break;
        case 4: {
            std::vector<_xmlNode*> layouts = LayoutsOf(s.strip.GetListElement());
            const char* name =
                layouts.empty() ? "" : Cy_XmlNode(layouts[size_t(arg) % layouts.size()]).GetAttrStr("name");
            s.strip.SelectLayoutByName(Cy_XString(name ? name : ""));
            break;
        }
        case 5:
            s.strip.UpdateLayoutTab(s.strip.GetElementOfTab(arg % count));
            break;
        case 6:
            (void)s.strip.SelectTab(arg % count);
            break;
        default:
            s.owner.refuse = arg & 1;
            break;
        }
        Check(s);
    }
    // The strip forgets the form before it goes.
    s.strip.ForgetLayouts();
    return 0;
}
