// Hunts for crashes, leaks, undefined behaviour and broken rules when the
// layout list writer meets form definitions from outside and random edits
// of the rows. The input is a line of edit bytes, then the definition.
// The form's layouts are loaded (mode 1 from the form, mode 4 from its
// first component with an id), edited (renames, sizes, deletions, adds) by
// the cell rules, checked, and written back; then:
//   1. the written form serialises and parses again;
//   2. every child of the owner that is no `Layout` or `Layouts` element
//      keeps its text;
//   3. the result is 1 exactly when something was recorded, and every
//      named layout the rows kept is still there under its row's name.
#include "lumide/wizards/core/layout/LayoutListWriter.h"

#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <vector>

using namespace lumide::wizards;

namespace {

class QuietMessages : public WizardMessages {
public:
    void Show(const LayoutVerdict& message) override
    {
        if (message.text.IsEmpty() || message.caption.IsEmpty())
            std::abort();
    }
};

class CountingSite : public LayoutListWriteSite {
public:
    bool HasDesignView() override { return true; }
    void RecordLayout(int, _xmlNode* before, _xmlNode* after) override
    {
        if (!before && !after)
            std::abort();
        ++records;
    }
    void RecordLayoutAttr(const char*, const CString&, const CString&) override { ++records; }
    void Finish(bool) override { ++finished; }
    int records = 0;
    int finished = 0;
};

std::string Text(_xmlNode* node)
{
    Cy_XString out;
    Cy_XmlNode(node).SaveXML_NODECL(out, 0);
    return out.GetString();
}

bool IsLayoutTag(_xmlNode* node)
{
    const char* name = Cy_XmlNode(node).GetName();
    return name && (strcasecmp(name, "Layout") == 0 || strcasecmp(name, "Layouts") == 0);
}

std::vector<std::string> OthersOf(_xmlNode* owner)
{
    std::vector<std::string> others;
    for (_xmlNode* child = Cy_XmlNode(owner).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (!IsLayoutTag(child))
            others.push_back(Text(child));
    return others;
}

_xmlNode* FindNamed(_xmlNode* at, const char* name, int depth)
{
    if (!at || depth > 64)
        return nullptr;
    for (_xmlNode* child = Cy_XmlNode(at).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        const char* tag = Cy_XmlNode(child).GetName();
        if (tag && std::string(tag) == name)
            return child;
        if (_xmlNode* deeper = FindNamed(child, name, depth + 1))
            return deeper;
    }
    return nullptr;
}

void Edit(LayoutListTable& table, const std::string& edits)
{
    static const char16_t* const texts[] = {u"", u"0", u"-5", u"0640", u"abc", u"default", u"Layout00",
                                            u"Wide", u"a.b", u"320", u" 12px", u"99999999999"};
    for (size_t i = 0; i + 1 < edits.size(); i += 2) {
        const unsigned op = static_cast<unsigned char>(edits[i]);
        const unsigned arg = static_cast<unsigned char>(edits[i + 1]);
        const int rows = table.RowCount();
        switch (op % 4) {
        case 0:
            table.AddLayout(1 + int(arg), 1 + int(arg) * 3);
            break;
        case 1:
            if (rows)
                table.SelectCell(int(arg) % rows, int(arg / 16) % table.ColumnCount());
            break;
        case 2:
            table.DeleteSelectedRows();
            break;
        default:
            if (rows)
                table.ValueChanged(int(arg) % rows, int(arg / 16) % table.ColumnCount(),
                                   texts[(op / 4) % (sizeof texts / sizeof *texts)]);
            break;
        }
    }
}

void Write(const std::string& definition, const std::string& edits, bool sub)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc->LoadXML(definition.c_str(), static_cast<int>(definition.size())))
        return;
    _xmlNode* form = FindNamed(doc->GetRootNode(), "Form", 0);
    _xmlNode* owner = sub ? FindNamed(form, "Button", 0) : form;
    if (!owner)
        return;
    const std::vector<std::string> others = OthersOf(owner);
    Cy_ObjectPtrT<Cy_XmlDoc> copy(new Cy_XmlDoc());
    _xmlNode* list = CopyLayoutList(owner, *copy);
    QuietMessages messages;
    LayoutListTable table(sub ? LayoutListMode::SubLayouts : LayoutListMode::Layouts, messages);
    table.Load(list);
    Edit(table, edits);
    std::vector<CString> kept;
    for (int r = 0; r < table.RowCount(); ++r)
        if (table.Cell(r, 0) != u"default")
            kept.push_back(table.Cell(r, 0));
    CountingSite site;
    int result = 0;
    if (sub) {
        result = ApplySubLayouts(table, owner, 100, 50, site);
    } else {
        (void)table.CheckRows();
        (void)CreateDefaultFormLayout(owner, table, 400, 300);
        result = ApplyLayouts(table, owner, site);
    }
    // 3.
    if ((result == 1) != (site.records > 0) || site.finished != result)
        std::abort();
    // The list the dialog showed: the owner below 1.4, its Layouts after.
    _xmlNode* shown = GetFdlVersion(owner) < 1.4 ? owner : Cy_XmlNode(owner).GetChild("Layouts", 0);
    std::vector<std::string> names;
    for (_xmlNode* child = shown ? Cy_XmlNode(shown).GetFirstChild() : nullptr; child;
         child = Cy_XmlNode(child).GetNext()) {
        const char* tag = Cy_XmlNode(child).GetName();
        const char* name = Cy_XmlNode(child).GetAttrStr("name");
        if (tag && strcasecmp(tag, "Layout") == 0)
            names.push_back(name ? name : "");
    }
    for (const CString& name : kept) {
        bool found = false;
        for (const std::string& have : names)
            found = found || name.ToUtf8() == have;
        if (!found)
            std::abort();
    }
    // 2.
    if (OthersOf(owner) != others)
        std::abort();
    // 1.
    Cy_XString text;
    if (!SaveDOM(doc.Get(), text))
        std::abort();
    Cy_ObjectPtrT<Cy_XmlDoc> again(new Cy_XmlDoc());
    if (!again->LoadXML(text.GetString(), text.GetLength()))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* end = data + size;
    const uint8_t* at = data;
    std::string edits;
    while (at < end && *at != '\n' && edits.size() < 64)
        edits += char(*at++);
    while (at < end && *at != '\n')
        ++at;
    if (at < end)
        ++at;
    const std::string definition(reinterpret_cast<const char*>(at), size_t(end - at));
    Write(definition, edits, false);
    Write(definition, edits, true);
    return 0;
}
