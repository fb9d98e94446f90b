// Hunts for crashes, undefined behaviour, hangs and broken rules when the
// layout strip's tabs and the layout popups' checks meet form definitions
// and texts from outside. The input is a line holding a name (as typed in
// a popup's Name field: bytes outside printable ASCII become '?'), a line
// holding a size text, then the definition.
//   1. Default is the first tab and "+" the last; every other tab shows a
//      distinct `Layout` of the form's list, in element order, and every
//      `Layout` but the default one has a tab.
//   2. Selection by the name lands on Default (empty name), on a tab whose
//      layout carries exactly that name, or keeps the current tab.
//   3. An accepted name is not empty, not "default" in any case, and no
//      layout of the form carries it.
//   4. A rewritten size text reads back as the same number and rewrites to
//      itself.
//   5. A copy of a tab's layout gets a name no layout had, and every tab
//      still shows its own element.
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/wizards/core/layout/LayoutNames.h"
#include "lumide/wizards/core/layout/LayoutRules.h"
#include "lumide/wizards/core/layout/LayoutStripModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <strings.h>
#include <vector>

using namespace lumide::wizards;

namespace {

std::string Line(const uint8_t*& at, const uint8_t* end)
{
    std::string line;
    while (at < end && *at != '\n') {
        line += *at >= 0x20 && *at < 0x7f ? char(*at) : '?';
        ++at;
    }
    if (at < end)
        ++at;
    return line;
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
    for (_xmlNode* child = list ? Cy_XmlNode(list).GetFirstChild() : nullptr; child; child = Cy_XmlNode(child).GetNext()) {
        const char* name = Cy_XmlNode(child).GetName();
        if (name && strcasecmp(name, "Layout") == 0)
            found.push_back(child);
    }
    return found;
}

std::string NameOf(_xmlNode* layout)
{
    const char* name = layout ? Cy_XmlNode(layout).GetAttrStr("name") : nullptr;
    return name ? name : "";
}

void CheckTabs(const LayoutStripModel& model, _xmlNode* form, bool built)
{
    const int count = model.TabCount();
    if (count < 2 || model.Tab(0).kind != LayoutTabKind::Default || model.Tab(count - 1).kind != LayoutTabKind::Add)
        std::abort();
    if (model.CurrentIndex() < 0 || model.CurrentIndex() >= count - 1)
        std::abort();
    if (!built) {
        if (count != 2)
            std::abort();
        return;
    }
    std::vector<_xmlNode*> layouts = LayoutsOf(LayoutStripModel::LayoutListOf(form));
    std::vector<_xmlNode*> expected;
    for (_xmlNode* layout : layouts)
        if (layout != model.DefaultElement())
            expected.push_back(layout);
    if (int(expected.size()) != count - 2)
        std::abort();
    for (int index = 1; index < count - 1; ++index)
        if (model.ElementOfTab(index) != expected[index - 1] || model.TabOfElement(expected[index - 1]) != index)
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* at = data;
    const uint8_t* end = data + size;
    const std::string name = Line(at, end);
    const std::string sizeText = Line(at, end);
    const std::string text(reinterpret_cast<const char*>(at), size_t(end - at));

    // 4. Size texts.
    CString normalised = NormaliseLayoutSize(CString(sizeText.c_str()));
    if (LayoutSizeValue(normalised) != LayoutSizeValue(CString(sizeText.c_str())) ||
        NormaliseLayoutSize(normalised) != normalised)
        std::abort();

    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc->LoadXML(text.c_str(), -1))
        return 0;
    _xmlNode* form = FindForm(doc->GetRootNode(), 0);
    if (!form)
        return 0;

    // 3. The name rule against the form's layouts.
    LayoutVerdict verdict = CheckLayoutName(CString(name.c_str()), form, LayoutDialog::AddLayout);
    if (verdict.accepted) {
        if (name.empty() || strcasecmp(name.c_str(), "default") == 0)
            std::abort();
        for (const Cy_XString& used : lumide::layouts::LayoutNamesOf(form))
            if (name == used.GetString())
                std::abort();
    } else if (verdict.text.IsEmpty() || verdict.caption.IsEmpty()) {
        std::abort();
    }

    // 1. The tabs.
    LayoutStripModel model;
    bool built = model.Rebuild(form);
    CheckTabs(model, form, built);

    // 2. Selection by name.
    for (int index = 0; index < model.TabCount() - 1; index += 2) {
        model.Select(index);
        const int before = model.CurrentIndex();
        const bool selected = model.SelectByName(Cy_XString(name.c_str()));
        if (!selected && model.CurrentIndex() != before)
            std::abort();
        if (selected && (name.empty() ? model.CurrentIndex() != 0 : NameOf(model.CurrentNamedElement()) != name))
            std::abort();
    }

    // 5. Copies, a few at most.
    if (built) {
        const int tabs = model.TabCount();
        for (int index = 1; index < tabs - 1 && index < 4; ++index) {
            std::set<std::string> names;
            for (_xmlNode* layout : LayoutsOf(model.ListElement()))
                names.insert(NameOf(layout));
            _xmlNode* copy = model.CopyLayout(index);
            if (!copy || names.count(NameOf(copy)))
                std::abort();
        }
        CheckTabs(model, form, true);
        CheckTabs(model, form, model.Rebuild(form));
    }
    return 0;
}
