// Hunts for crashes, undefined behaviour, hangs and broken rules when the
// form designer's layout writers meet form definitions and texts from
// outside. The first byte picks the attribute, the next eight give a step
// move (step, page width, step count, left edge as 16-bit numbers); then a
// line holding a name, a line holding a value (both as typed into the
// property grid: bytes outside printable ASCII become '?') and the
// definition.
//   1. Generated names are never in use and begin with their stem.
//   2. A lookup by a name other than "default" finds that exact name only.
//   3. The attribute writer answers the value before and leaves the value
//      written ("screenid" empty: absent).
//   4. The default layout takes the form's size exactly when the form uses
//      layouts.
//   5. A step move keeps the width and lands on a page that exists.
//   6. A composed style text holds each value given; a state without
//      values adds nothing.
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/core/NoSite.h"
#include "lumide/formdesigner/edits/FormStyles.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "lumide/formdesigner/layouts/LayoutNames.h"
#include "lumide/formdesigner/layouts/LayoutPositions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace lumide::layouts;

namespace {

const char* const kAttributes[] = {"width", "height", "screenid", "stepcount", "stepindex", "description", "name",
                                   "style"};

int16_t Number(const uint8_t* at)
{
    return static_cast<int16_t>(at[0] | (at[1] << 8));
}

std::string Line(const char*& at, const char* end)
{
    const char* stop = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
    if (!stop)
        stop = end;
    std::string line(at, stop);
    for (char& c : line)
        if (c < 0x20 || c > 0x7e)
            c = '?';
    at = stop < end ? stop + 1 : end;
    return line;
}

bool Holds(const std::vector<Cy_XString>& names, const Cy_XString& name)
{
    for (const Cy_XString& own : names)
        if (std::strcmp(own.GetString() ? own.GetString() : "", name.GetString() ? name.GetString() : "") == 0)
            return true;
    return false;
}

void CheckNames(_xmlNode* form, const std::string& name)
{
    const std::vector<Cy_XString> names = LayoutNamesOf(form);
    const Cy_XString numbered = FirstFreeNumberedName(names, Cy_XString(name.c_str()));
    const Cy_XString copy = MakeCopyLayoutName(form, Cy_XString(name.c_str()));
    if (Holds(names, numbered) || Holds(names, copy))
        std::abort();
    const std::string stem = Cy_XString(name.c_str()).GetString() ? Cy_XString(name.c_str()).GetString() : "";
    if (std::string(numbered.GetString()).rfind(stem, 0) != 0 || std::string(copy.GetString()).rfind(stem, 0) != 0)
        std::abort();
    _xmlNode* found = FindLayoutByName(form, name.c_str());
    const char* own = found ? Cy_XmlNode(found).GetAttrStr("name") : nullptr;
    if (!name.empty() && name != "default") {
        if (found && (!own || std::strcmp(own, name.c_str()) != 0))
            std::abort();
        if (IsLayoutNameUsed(form, name.c_str()) != (found ? 1 : 0))
            std::abort();
    }
}

// The step count the design form was told, -1 while it was told none.
class StepsHeard : public FormLayoutSite {
public:
    void SetLayoutSize(int, int, int stepCount, int) override { told = stepCount; }
    int told = -1;
};

void CheckWriter(_xmlNode* form, const char* attribute, const std::string& value)
{
    _xmlNode* layout = FindDefaultLayout(form);
    if (!layout)
        return;
    const char* current = Cy_XmlNode(layout).GetAttrStr(attribute);
    const std::string before = current ? current : "";
    StepsHeard site;
    const Cy_XString answered = SetLayoutAttr(layout, attribute, value.c_str(), site);
    if (before != (answered.GetString() ? answered.GetString() : ""))
        std::abort();
    const char* now = Cy_XmlNode(layout).GetAttrStr(attribute);
    const std::string stored = Cy_XString(value.c_str()).GetString() ? Cy_XString(value.c_str()).GetString() : "";
    const bool removed = std::strcmp(attribute, "screenid") == 0 && stored.empty();
    if (removed ? now != nullptr : (!now || stored != now))
        std::abort();
    if ((std::strcmp(attribute, "stepcount") == 0) != (site.told != -1))
        std::abort();
}

void CheckSync(_xmlNode* form, const Cy_Rect& rect)
{
    const int uses = SyncDefaultLayoutSize(form, rect, lumide::NoSite<FormLayoutSite>());
    _xmlNode* layout = FindDefaultLayout(form);
    if (!uses || !layout)
        return;
    const std::string width = std::to_string(int64_t(rect.right) - rect.left);
    const char* stored = Cy_XmlNode(layout).GetAttrStr("width");
    if (!stored || width != stored)
        std::abort();
}

void CheckStep(const uint8_t* numbers)
{
    const int step = Number(numbers), width = Number(numbers + 2), count = Number(numbers + 4);
    Cy_Rect position{Number(numbers + 6), 0, Number(numbers + 6) + 100, 10};
    int newStep = -7;
    if (MoveToStepPage(step, width, count, position, newStep)) {
        if (newStep < 0 || newStep >= (count < 2 ? 1 : count) || newStep == step)
            std::abort();
        if (position.right - position.left != 100)
            std::abort();
    } else if (newStep != -7) {
        std::abort();
    }
}

void CheckStyle(const std::string& value)
{
    std::vector<lumide::formedits::StyleState> states(2);
    states[1].pseudo = 3;
    size_t at = 0;
    for (int i = 0; at <= value.size() && i < 8; ++i) {
        const size_t stop = std::min(value.find(' ', at), value.size());
        const std::string part = value.substr(at, stop - at);
        states[i % 2].entries.push_back({Cy_XString("color"), Cy_XString(part.c_str())});
        at = stop + 1;
    }
    const Cy_XString composed = lumide::formedits::ComposeStyleText(states);
    const std::string text = composed.GetString() ? composed.GetString() : "";
    // A state without values adds nothing.
    std::vector<lumide::formedits::StyleState> more = states;
    more.push_back({4, {{Cy_XString("color"), Cy_XString()}}});
    more.insert(more.begin() + 1, lumide::formedits::StyleState{5, {}});
    const Cy_XString again = lumide::formedits::ComposeStyleText(more);
    if (text != (again.GetString() ? again.GetString() : ""))
        std::abort();
    for (const auto& state : states)
        for (const auto& entry : state.entries)
            if (!entry.value.IsEmpty() && text.find(entry.value.GetString()) == std::string::npos)
                std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 9)
        return 0;
    const char* attribute = kAttributes[data[0] % (sizeof kAttributes / sizeof kAttributes[0])];
    CheckStep(data + 1);
    const char* at = reinterpret_cast<const char*>(data + 9);
    const char* end = reinterpret_cast<const char*>(data + size);
    const std::string name = Line(at, end);
    const std::string value = Line(at, end);
    CheckStyle(value);
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    if (at >= end || !document->LoadXML(at, int(end - at)))
        return 0;
    _xmlNode* form = Cy_XmlNode(document->GetRootNode()).GetChild("Form", 0);
    if (!form)
        form = document->GetRootNode();
    CheckNames(form, name);
    CheckWriter(form, attribute, value);
    CheckSync(form, Cy_Rect{Number(data + 1), Number(data + 3), Number(data + 5), Number(data + 7)});
    return 0;
}
