// The chart contents editor's model (see the header for the XML).
#include "lumide/contents/core/ChartFormatsModel.h"

#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/PropertyRows_p.h"
#include "lumide/contents/core/SaveXmlDocText.h"
#include "lumide/contents/core/ContentsParse.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <algorithm>
#include <cstdio>

namespace lumide::contents {

using namespace xml;

namespace {

using rows::kReadOnlyFlag;
using rows::kStyleFlag;
// Both arrays are indexed alike, together with kControlNames. Entries 0 to 2 are found by their
// tag alone; entries 3 to 5 share the ChartAxis tag and are told apart by their id, so a change in
// the order must be made in all of them.
const char* const kControlClasses[6] = {"ChartBoard", "ChartLegend", "ChartTitle", "ChartAxis", "ChartAxis", "ChartAxis"};
const char* const kControlElements[6] = {"ChartBoard", "ChartLegend", "ChartTitle", "ChartAxis", "ChartAxis", "ChartAxis"};

// The text comes from the form file or the Source page.
DocPtr ParseFormats(const std::string& text, std::string* message = nullptr)
{
    // FreeDoc is the deleter, so the tree goes with the returned pointer. Callers test for an
    // empty result or a missing root before they use it.
    return DocPtr(ParseContentsText(text, message), FreeDoc);
}

// An empty state and "enabled" in any letter case both mean the normal state, which the style
// calls below name by an empty string.
bool IsNormalState(const std::string& state)
{
    return state.empty() || CompareStrNoCase(state.c_str(), "enabled") == 0;
}

// A plain property's text; none for an unset value (the engine would
// print "undefined").
std::string PlainText(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name), value) < 0 || value.Deref().IsEmptyOrNull())
        return std::string();
    return value.ToString().GetString();
}

// The value object of a style property in a state; null when none.
Cy_Object* StyleValueObject(Cy_Object* object, const std::string& name, const std::string& pseudo)
{
    Cy_Variant read;
    // A failed read and a value that is plain text both count as no value object.
    if (GetObjProperty(object, name.c_str(), read, pseudo.c_str()) < 0 || read.Deref().GetTag() != CY_VT_OBJECT)
        return nullptr;
    return read.Deref().ToObject();
}

// The style value of parts[1] in the state with the last part set on the
// value object the path names: the value's text. A state that holds no
// value of its own starts from the normal state's. The value object is put
// back as it was; the object takes the new text through its style.
bool CompoundStyleValue(Cy_Object* object, const std::vector<std::string>& parts, const std::string& pseudo,
                        std::string& value)
{
    Cy_Object* top = StyleValueObject(object, parts[1], pseudo);
    if (!top && !pseudo.empty())
        top = StyleValueObject(object, parts[1], std::string());
    if (!CyObjectAs<Cy_PropertyValue_Interface>(top))
        return false;
    // The value object is changed in place to get its text, so its present text is kept first and
    // loaded back after the trial.
    Cy_XString saved;
    (void)top->Save(saved, Cy_XString(" "));
    Cy_Object* holder = top;
    // Only the middle parts are walked: parts[1] is already top and the last part is the one to
    // set. For a.b.c.d the loop runs once and holder becomes c's object inside b; for a.b.c it
    // does not run and holder stays top. A part that is no object makes holder null, and the set
    // fails.
    for (size_t i = 2; holder && i + 1 < parts.size(); ++i) {
        Cy_Variant inner;
        holder = holder->GetProperty(Cy_XString(parts[i].c_str()), inner) >= 0 && inner.Deref().GetTag() == CY_VT_OBJECT
                     ? inner.Deref().ToObject()
                     : nullptr;
    }
    // Works on a copy, so the caller's value stays as it was when the set is refused. For
    // imageedge, "5" becomes "5,5", while "5,3" and "5 3" pass unchanged.
    std::string given = value;
    // One edge size stands for both.
    if (CompareStrNoCase(parts.back().c_str(), "imageedge") == 0 && !given.empty() &&
        given.find(',') == std::string::npos && given.find(' ') == std::string::npos)
        given += "," + given;
    bool took = holder && holder->SetProperty(Cy_XString(parts.back().c_str()), Cy_Variant(Cy_XString(given.c_str()))) >= 0;
    Cy_XString text;
    // The text is taken from top and not from holder, since the style needs the value of the whole
    // property and not of the inner part.
    took = took && top->Save(text, Cy_XString(" ")) >= 0;
    (void)top->Load(saved, Cy_XString(" "));
    if (took)
        value = text.GetString();
    return took;
}

}  // namespace

// Turns the object's status table into a list of codes and names for choosing a state. An object
// that is not visual, or has no table, gives an empty list.
std::vector<ChartStatusEntry> ChartStatusEntries(Cy_Object* object)
{
    std::vector<ChartStatusEntry> entries;
    auto* visual = CyObjectAs<Cy_VisualObject>(object);
    const _MAP_OBJSTATUS_INFO* table = visual ? visual->GetObjStatusMap() : nullptr;
    for (int i = 0; table && i < visual->GetObjStatusMapCount(); ++i) {
        ChartStatusEntry entry;
        // Codes 0 and 1 both stand for the normal state, and 1 is the form used throughout these
        // functions.
        entry.code = table[i].statusValue == 0 ? 1 : table[i].statusValue;
        entry.name = entry.code == 1 ? std::string() : Cy_CSSObject::GetPseudoString(entry.code).GetString();
        // A code without a pseudo name is folded into the normal state as well.
        if (entry.name.empty()) {
            entry.name = "enabled";
            entry.code = 1;
        }
        // Several rows can fold to code 1, so a code is added once, at the place of its first row.
        // Rows 0, 1 and a named state give two entries.
        if (std::none_of(entries.begin(), entries.end(), [&](const ChartStatusEntry& e) { return e.code == entry.code; }))
            entries.push_back(entry);
    }
    return entries;
}

// Folds 0 to 1 as ChartStatusEntries does, so the result can be compared with the codes of its
// entries. An object that is not visual reports 1.
int ChartCurrentStatus(Cy_Object* object)
{
    auto* visual = CyObjectAs<Cy_VisualObject>(object);
    const int code = visual ? visual->GetCurPseudo() : 0;
    return code == 0 ? 1 : code;
}

// Puts the object into the entry's state and returns the name to show. The name comes back even
// when the object is not visual and nothing was applied.
std::string ChooseChartStatus(Cy_Object* object, const ChartStatusEntry& entry)
{
    if (auto* visual = CyObjectAs<Cy_VisualObject>(object))
        (void)visual->ApplyPseudoClass(entry.code);
    return entry.name.empty() ? "enabled" : entry.name;
}

// Splits at dots, where a backslash before a dot keeps that dot in the part: a\.b.c gives "a.b"
// and "c". A backslash before another character stays as text. There is at least one part, so an
// empty id gives one empty part.
std::vector<std::string> SplitPropertyPath(const std::string& id)
{
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < id.size(); ++i) {
        if (id[i] == '\\' && i + 1 < id.size() && id[i + 1] == '.')
            parts.back() += id[++i];
        else if (id[i] == '.')
            parts.emplace_back();
        else
            parts.back() += id[i];
    }
    return parts;
}

// Returns the lowest free number, so gaps are filled: with format00 and format02 taken the result
// is format01. Two digits are the minimum, and after 99 comes 100. The base must be short enough
// to fit the buffer with its number.
std::string NumberedName(const char* base, const std::vector<std::string>& taken)
{
    for (int i = 0;; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%02d", base, i);
        if (std::find(taken.begin(), taken.end(), name) == taken.end())
            return name;
    }
}

// Builds the whole style text from what the object reads in each state, with one declaration
// optionally replaced. The normal state's declarations stand bare and the others in a block, as in
// "color:red; :mouseover {color:blue;}". The override state must be empty for the normal state;
// "enabled" would not match it.
std::string MakeStyleText(Cy_Object* object, const std::string& overrideName, const std::string& overrideState,
                          const std::string& overrideText)
{
    auto* visual = CyObjectAs<Cy_VisualObject>(object);
    if (!visual)
        return std::string();
    // The normal state first, then the table's other states in its order.
    std::vector<int> codes = {1};
    const _MAP_OBJSTATUS_INFO* table = visual->GetObjStatusMap();
    for (int i = 0; table && i < visual->GetObjStatusMapCount(); ++i) {
        // Folding 0 to 1 here keeps a table row for the normal state from writing its declarations
        // a second time.
        const int code = table[i].statusValue == 0 ? 1 : table[i].statusValue;
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    const Cy_ObjectMapPtr& map = object->GetObjPropertyMap();
    std::string text;
    for (const int code : codes) {
        const std::string state = Cy_CSSObject::GetPseudoString(code).GetString();
        std::string declarations;
        for (int i = 0; i < CyObjMapCount(map); ++i) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
            const char* name = row ? CyPropInfoName(&row->info) : nullptr;
            if (!name || !(row->info.flags & kStyleFlag))
                continue;
            std::string value;
            const bool overridden = !overrideName.empty() && CompareStrNoCase(overrideName.c_str(), name) == 0 &&
                                    CompareStrNoCase(overrideState.c_str(), code == 1 ? "" : state.c_str()) == 0;
            if (overridden) {
                // A cleared value becomes one space, because an empty one would be dropped by the
                // test below and the new style would not mention the property at all.
                value = overrideText.empty() ? " " : overrideText;
            } else {
                // A state that reads nothing for this property gets no declaration, so unset
                // values are not written out as if they had been chosen.
                Cy_Variant read;
                if (GetObjProperty(object, name, read, code == 1 ? "" : state.c_str()) < 0 || read.IsEmptyOrNull())
                    continue;
                value = read.ToString().GetString();
            }
            if (!value.empty())
                declarations += std::string(name) + ":" + value + ";";
        }
        // A state without declarations leaves no empty block and no extra space in the text.
        if (declarations.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += code == 1 ? declarations : ":" + state + " {" + declarations + "}";
    }
    return text;
}

// Writes the object's plain properties that differ from their defaults, then its style as one
// attribute. Attributes already present are not removed, so it suits a newly made element. The id
// is left to the caller, which sets it itself.
void WriteObjectNode(_xmlNode* element, Cy_Object* object)
{
    if (!element || !object)
        return;
    // What a fresh instance of the class reads is its default too: an axis
    // reads 0 for a bound it does not have, and that text written would
    // set the bound.
    Cy_ClassObjectBase* classObject = object->GetClassObjectBase();
    // Without a class or an instance, fresh is null and only the default text in the property map
    // decides.
    Cy_ObjectPtr fresh(classObject ? classObject->CreateInstanceObject() : nullptr);
    const Cy_ObjectMapPtr& map = object->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        const char* name = row ? CyPropInfoName(&row->info) : nullptr;
        // Style properties are left out here because they go into the style attribute below, and
        // read-only ones because they are not settings to store.
        if (!name || !isVisibleProp(&row, false) || (row->info.flags & (kStyleFlag | kReadOnlyFlag)) ||
            std::strcmp(name, "id") == 0)
            continue;
        // A value is written only if it is not empty and differs from both defaults. A bound with
        // no default text that reads 0 on a fresh instance too is skipped; 5 is written.
        const std::string text = PlainText(object, name);
        if (!text.empty() && text != (row->info.defaultText ? row->info.defaultText : "") &&
            (!fresh || text != PlainText(fresh.Get(), name)))
            SetAttr(element, name, text);
    }
    if (fresh)
        fresh->SetParentObject(nullptr);
    if (auto* visual = CyObjectAs<Cy_VisualObject>(object); visual && visual->GetObjStatusMapCount() > 0)
        SetAttr(element, "style", MakeStyleText(object));
}

ChartFormatsModel::ChartFormatsModel(ContentsHost& host, Cy_PlatformGlobal* global, Cy_Object* chart)
    : m_host(host), m_global(global), m_chart(chart), m_doc(nullptr, FreeDoc)
{
}

// Clear runs before the members are destroyed, so the objects and the pointers to their elements
// are gone before the document is freed.
ChartFormatsModel::~ChartFormatsModel() { Clear(); }

_xmlNode* ChartFormatsModel::FormatsNode() const { return m_doc ? xmlDocGetRootElement(m_doc.get()) : nullptr; }

// Takes the text as the new document and loads one format from it. The old document is replaced
// even when false comes back, and then no controls or series are loaded.
bool ChartFormatsModel::Open(const std::string& formatsText, const std::string& formatId)
{
    // The element pointers lead into the old tree, so they are dropped before the next line frees
    // it.
    Clear();
    m_doc = ParseFormats(formatsText);
    _xmlNode* formats = FormatsNode();
    if (!formats)
        return false;
    // Guarantees at least one format, which the fallback below needs to find a current one.
    if (!FirstChild(formats, "Format"))
        SetAttr(xmlNewChild(formats, nullptr, X("Format"), nullptr), "id", "default");
    m_current = formatId;
    // An unknown or empty format id falls back to the first format in the document.
    if (!FormatNamed(m_current))
        m_current = Attr(FirstChild(formats, "Format"), "id");
    LoadCurrentFormat();
    return true;
}

// Drops the live objects but keeps the document and the current id, so the text can still be
// written and LeaveSource knows which format to load again. Until then Control and Series return
// null.
std::string ChartFormatsModel::EnterSource()
{
    Clear();
    return FormatsText();
}

// Parses and checks the edited text before touching anything, so a refused text leaves the held
// document and the current id unchanged and the user can go on editing.
bool ChartFormatsModel::LeaveSource(const std::string& text)
{
    std::string message;
    DocPtr parsed = ParseFormats(text, &message);
    if (!parsed || !xmlDocGetRootElement(parsed.get())) {
        m_host.ShowMessage(message, "Error", 0x10);
        return false;
    }
    // Another root would take the place of the chart's Formats.
    if (xmlStrcmp(xmlDocGetRootElement(parsed.get())->name, X("Formats")) != 0) {
        // The comparison is case-sensitive, so a root named "formats" is refused too.
        m_host.ShowMessage("<Formats> tag does not match.", "Error", 0x10);
        return false;
    }
    // Must come before the move, which frees the tree that the element pointers lead into.
    Clear();
    m_doc = std::move(parsed);
    // The format shown before is kept if the edited text still has its id; otherwise the first one
    // is taken.
    if (!FormatNamed(m_current))
        m_current = Attr(FirstChild(FormatsNode(), "Format"), "id");
    LoadCurrentFormat();
    return true;
}

// Lists the ids in document order, one for each Format element, so its size is also the number of
// formats.
std::vector<std::string> ChartFormatsModel::FormatIds() const
{
    std::vector<std::string> ids;
    for (_xmlNode* each = FirstChild(FormatsNode(), "Format"); each; each = NextNamed(each, "Format"))
        ids.push_back(Attr(each, "id"));
    return ids;
}

// The match is case-sensitive and the first one wins, so two formats with one id would make the
// second unreachable. This is why new and changed ids are checked against FormatIds.
_xmlNode* ChartFormatsModel::FormatNamed(const std::string& id) const
{
    for (_xmlNode* each = FirstChild(FormatsNode(), "Format"); each; each = NextNamed(each, "Format"))
        if (Attr(each, "id") == id)
            return each;
    return nullptr;
}

bool ChartFormatsModel::SelectFormat(const std::string& id)
{
    if (m_readOnly || !FormatNamed(id))
        return false;
    m_current = id;
    LoadCurrentFormat();
    return true;
}

// Empties the three lists together, since controls and their elements are paired by index. The
// element pointers are borrowed from the document, so this must run before their nodes are freed.
// The document and the current id stay.
void ChartFormatsModel::Clear()
{
    m_controls.clear();
    m_controlElements.clear();
    m_series.clear();
}

// Returns null if the class is not found. The callers put the result straight into an object
// pointer and test it.
Cy_Object* ChartFormatsModel::MakeObject(const char* className)
{
    Cy_ClassObjectBase* classObject = GetClassObjectBase(className, nullptr, m_global, 1);
    return classObject ? classObject->CreateInstanceObject() : nullptr;
}

// Rebuilds the live objects from the current format's elements. It can add missing elements, so
// the document's text may differ afterwards from the text that was opened. If an object cannot be
// made it stops, leaving shorter lists, and the accessors answer null for the rest.
void ChartFormatsModel::LoadCurrentFormat()
{
    Clear();
    _xmlNode* format = FormatNamed(m_current);
    if (!format)
        return;
    for (int i = 0; i < 6; ++i) {
        Cy_ObjectPtrT<Cy_Object> object(MakeObject(kControlClasses[i]));
        if (!object)
            return;
        _xmlNode* element = nullptr;
        // Board, legend and title are found by tag; an axis must also carry the id expected at its
        // index.
        if (i < 3) {
            element = FirstChild(format, kControlElements[i]);
        } else {
            for (_xmlNode* each = FirstChild(format, "ChartAxis"); each && !element; each = xmlNextElementSibling(each))
                if (xmlStrcmp(each->name, X("ChartAxis")) == 0 && Attr(each, "id") == kControlNames[i])
                    element = each;
        }
        if (!element) {
            // A missing control gets its class defaults.
            element = xmlNewChild(format, nullptr, X(kControlElements[i]), nullptr);
            // The id is set here because WriteObjectNode skips it, and the axis search above needs
            // it at the next load.
            SetAttr(element, "id", kControlNames[i]);
            WriteObjectNode(element, object.Get());
        }
        // A control just created is loaded from its element as well, so both cases end in the same
        // way.
        Cy_XmlNode node(element);
        (void)object->LoadObject(m_chart, node);
        // Both lists grow in the same step, which keeps an index valid for the object and its
        // element.
        m_controls.push_back(object);
        m_controlElements.push_back(element);
    }
    _xmlNode* set = FirstChild(format, "ChartSeriesSet");
    // A new format has no set yet. It gets an empty one, and there are no series to load.
    if (!set) {
        SetAttr(xmlNewChild(format, nullptr, X("ChartSeriesSet"), nullptr), "id", "seriesset");
        return;
    }
    // Walks the same elements in the same order as SeriesElement, so series i belongs to element
    // i.
    for (_xmlNode* each = FirstChild(set, "ChartSeries"); each; each = NextNamed(each, "ChartSeries")) {
        Cy_ObjectPtrT<Cy_Object> series(MakeObject("ChartSeries"));
        if (!series)
            return;
        Cy_XmlNode node(each);
        (void)series->LoadObject(m_chart, node);
        m_series.push_back(series);
    }
}

// Gives null for an index out of range, which includes every index while the lists are cleared.
// The next two accessors treat a bad index the same way.
Cy_Object* ChartFormatsModel::Control(int index) const
{
    return index >= 0 && index < int(m_controls.size()) ? m_controls[size_t(index)].Get() : nullptr;
}

_xmlNode* ChartFormatsModel::ControlElement(int index) const
{
    return index >= 0 && index < int(m_controlElements.size()) ? m_controlElements[size_t(index)] : nullptr;
}

Cy_Object* ChartFormatsModel::Series(int index) const
{
    return index >= 0 && index < int(m_series.size()) ? m_series[size_t(index)].Get() : nullptr;
}

_xmlNode* ChartFormatsModel::SeriesElement(int index) const
{
    // Only series elements count: another element in the set is kept as
    // written but is no series a delete or rename may reach.
    _xmlNode* at = FirstChild(FirstChild(FormatNamed(m_current), "ChartSeriesSet"), "ChartSeries");
    for (int i = 0; at && i < index; ++i)
        at = NextNamed(at, "ChartSeries");
    // A negative index skips the loop with the first series still in hand, so it has to be turned
    // into null here. An index past the end has already run to null.
    return index >= 0 ? at : nullptr;
}

// Adds a format and makes it current. A copy takes over the whole subtree of the current one;
// otherwise the element starts empty and LoadCurrentFormat fills it with default controls and a
// series set. An empty result means nothing was added.
std::string ChartFormatsModel::AddFormat(bool copyCurrent)
{
    _xmlNode* formats = FormatsNode();
    if (!formats || m_readOnly)
        return std::string();
    _xmlNode* current = FormatNamed(m_current);
    _xmlNode* fresh = copyCurrent && current ? xmlDocCopyNode(current, m_doc.get(), 1)
                                             : xmlNewDocNode(m_doc.get(), nullptr, X("Format"), nullptr);
    if (!fresh || !xmlAddChild(formats, fresh)) {
        // A node that could not be linked belongs to no tree, so freeing the document later would
        // not free it.
        if (fresh)
            xmlFreeNode(fresh);
        return std::string();
    }
    const std::string id = NumberedName("format", FormatIds());
    // A copy still carries the id of its source, so it needs its own before FormatNamed can find
    // it.
    SetAttr(fresh, "id", id);
    m_current = id;
    LoadCurrentFormat();
    return id;
}

// Deletes the current format and goes to the first one left. The last format is never deleted, so
// there is one to go to. The question is asked only when the format is the one in use.
bool ChartFormatsModel::DeleteFormat(const std::string& formatInUse)
{
    if (m_readOnly || FormatIds().size() < 2)
        return false;
    if (m_current == formatInUse &&
        !m_host.AskYesNo("This format is being used. Do you want to delete?", "Confirm"))
        return false;
    // The controls' elements lie inside the format to be dropped, so the pointers to them go
    // first.
    Clear();
    Drop(FormatNamed(m_current));
    m_current = Attr(FirstChild(FormatsNode(), "Format"), "id");
    LoadCurrentFormat();
    return true;
}

// Returns an empty string on success and otherwise the message, which apart from the read-only
// case has already been shown.
std::string ChartFormatsModel::RenameFormat(const std::string& name)
{
    std::string message;
    if (m_readOnly)
        return "The chart contents are read-only.";
    if (name.empty()) {
        message = "ID is empty. Enter ID";
        m_host.ShowMessage(message, "Warning", 0x30);
        return message;
    }
    CString check;
    if (!CheckValidIDString(CString(name.c_str()), &check, 0)) {
        message = check.ToUtf8();
        m_host.ShowMessage(message, "Error", 0x10);
        return message;
    }
    const std::vector<std::string> ids = FormatIds();
    // The list includes the current format, so entering its own id again is refused as a duplicate
    // as well.
    if (std::find(ids.begin(), ids.end(), name) != ids.end()) {
        message = "ID '" + name + "' is already exist.";
        m_host.Beep();
        m_host.ShowMessage(message, "Error", 0x10);
        return message;
    }
    SetAttr(FormatNamed(m_current), "id", name);
    // The current format is looked up by id, so this must follow the attribute at once. The
    // elements themselves stay in place and nothing needs loading again.
    m_current = name;
    return message;
}

std::string ChartFormatsModel::AddSeries()
{
    _xmlNode* format = FormatNamed(m_current);
    if (!format || m_readOnly)
        return std::string();
    std::vector<std::string> taken;
    for (int i = 0; i < SeriesCount(); ++i)
        taken.push_back(Attr(SeriesElement(i), "id"));
    // The object is made before the document is touched, so a failure here leaves no half-made
    // element behind.
    Cy_ObjectPtrT<Cy_Object> series(MakeObject("ChartSeries"));
    if (!series)
        return std::string();
    const std::string id = NumberedName("chartseries", taken);
    series->SetName(id.c_str());
    _xmlNode* set = FirstChild(format, "ChartSeriesSet");
    if (!set) {
        set = xmlNewChild(format, nullptr, X("ChartSeriesSet"), nullptr);
        SetAttr(set, "id", "seriesset");
    }
    // The element goes to the end of the set and the object to the end of the list, so their
    // indexes still agree.
    _xmlNode* element = xmlNewChild(set, nullptr, X("ChartSeries"), nullptr);
    SetAttr(element, "id", id);
    WriteObjectNode(element, series.Get());
    m_series.push_back(series);
    return id;
}

// Removes the element and the object at one index together, so the series after it move down by
// one in both places.
void ChartFormatsModel::DeleteSeries(int index)
{
    if (m_readOnly || index < 0 || index >= SeriesCount())
        return;
    Drop(SeriesElement(index));
    m_series.erase(m_series.begin() + index);
}

bool ChartFormatsModel::RenameSeries(int index, const std::string& name)
{
    _xmlNode* element = index >= 0 && index < SeriesCount() ? SeriesElement(index) : nullptr;
    if (m_readOnly || !element || name.empty())
        return false;
    // The series itself is skipped, so giving it its present name succeeds. A name held by another
    // series is refused without a message box.
    for (int i = 0; i < SeriesCount(); ++i)
        if (i != index && Attr(SeriesElement(i), "id") == name)
            return false;
    SetAttr(element, "id", name);
    return true;
}

bool ChartFormatsModel::SetPlainProperty(Cy_Object* object, _xmlNode* element, const std::string& name,
                                         const std::string& value)
{
    if (m_readOnly || !object || !element)
        return false;
    // The object first: a value it refuses never reaches the element.
    if (object->SetProperty(Cy_XString(name.c_str()), Cy_Variant(Cy_XString(value.c_str()))) < 0)
        return false;
    // The element stores the text as given and not as the object would read it back.
    SetAttr(element, name.c_str(), value);
    return true;
}

// Changes one style property in one state, on the object and then in the element. In the path,
// parts[0] is not used and parts[1] names the property; further parts lead to a value inside it. A
// refusal at any step leaves the element unchanged.
bool ChartFormatsModel::ApplyStyleChange(Cy_Object* object, _xmlNode* element, const std::string& id,
                                         const std::string& value, const std::string& state)
{
    const std::vector<std::string> parts = SplitPropertyPath(id);
    if (m_readOnly || !object || !element || parts.size() < 2)
        return false;
    const std::string pseudo = IsNormalState(state) ? std::string() : state;
    std::string styleValue = value;
    // For a path of three or more parts, styleValue goes in as the inner part's text and comes
    // back as the text of the whole property, which is what MakeStyleText needs.
    if (parts.size() >= 3 && !CompoundStyleValue(object, parts, pseudo, styleValue))
        return false;
    const std::string text = MakeStyleText(object, parts[1], pseudo, styleValue);
    if (object->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString(text.c_str()))) < 0)
        return false;
    // The element keeps the text the object was given: the object answers
    // its states' values only while they are applied.
    SetAttr(element, "style", text);
    return true;
}

// The text comes from the document and not from the live objects, so a change reaches the result
// only if it was also written to its element.
std::string ChartFormatsModel::FormatsText() const { return SaveXmlDocText(FormatsNode()); }

}  // namespace lumide::contents
