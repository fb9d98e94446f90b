// The chart's formats: the Formats element of its definition holds named
// formats, each the chart's parts (title, legend, board, axes, series set
// with its series). One format at a time is built; formatid chooses it and
// formats replaces them all. Formats come from servers and scripts: the
// chart keeps them as its own document, parsed only by lumbase's reader (no
// DTD, no entities, no network), and a text that does not parse keeps the
// formats and parts the chart had.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumplot/EventInfo/Cy_ChartEventFire.h"
#include "lumplot/EventInfo/Cy_ChartFormatChangeEventInfo.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <libxml/tree.h>

#include <cstring>
#include <strings.h>

namespace {

constexpr int32_t kNeedsArguments = static_cast<int32_t>(0x8500012b);
constexpr int32_t kReasonFormatId = 10;
constexpr int32_t kReasonFormats = 11;

const char* NameOf(const Cy_XmlNode& node)
{
    const char* name = node.GetName();
    return name ? name : "";
}

// The id attribute of an element; "" without one.
const char* IdOf(const Cy_XmlNode& node)
{
    const char* id = node.GetAttrStr("id");
    return id ? id : "";
}

// The first element child of root whose id is id, letter case aside; an
// element without an id matches only when emptyMatches.
Cy_XmlNode FindFormat(_xmlNode* root, const char* id, bool emptyMatches)
{
    Cy_XmlNode walk(root);
    if (!walk.MoveToChild())
        return Cy_XmlNode();
    do {
        const char* own = IdOf(walk);
        if ((*own || emptyMatches) && strcasecmp(own, id) == 0)
            return walk;
    } while (walk.MoveToNext());
    return Cy_XmlNode();
}

// The class a part element's tag names; null for any other tag.
Cy_ClassObjectBase* PartClass(const char* tag)
{
    if (std::strcmp(tag, "ChartTitle") == 0)
        return Cy_ChartTitle::GetClassObject();
    if (std::strcmp(tag, "ChartLegend") == 0)
        return Cy_ChartLegend::GetClassObject();
    if (std::strcmp(tag, "ChartBoard") == 0)
        return Cy_ChartBoard::GetClassObject();
    if (std::strcmp(tag, "ChartAxis") == 0)
        return Cy_ChartAxis::GetClassObject();
    return nullptr;
}

// A document of the text, or null when it does not parse.
Cy_ObjectPtrT<Cy_XmlDoc> Parse(const Cy_XString& text)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (!document || text.IsEmpty() || !document->LoadXML(text.GetString(), text.GetLength()) ||
        !document->IsAvailable())
        return Cy_ObjectPtrT<Cy_XmlDoc>();
    return document;
}

// The element's own text, as the reader will parse it again.
Cy_XString PrintNode(const Cy_XmlNode& node)
{
    Cy_XString text;
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return text;
    _xmlNode* raw = node.GetNode();
    if (xmlNodeDump(buffer, raw ? raw->doc : nullptr, raw, 0, 0) >= 0)
        text = reinterpret_cast<const char*>(xmlBufferContent(buffer));
    xmlBufferFree(buffer);
    return text;
}

}  // namespace

int32_t Cy_Chart::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t result = Cy_ContainerComponent::OnCreate(parent, node, args, argc);
    if (result >= 0 && node)
        (void)LoadContents(*node);
    return result;
}

int32_t Cy_Chart::LoadContents(Cy_XmlNode& node)
{
    if (node.IsNull())
        return -2;
    m_formats = nullptr;
    Cy_XmlNode formats(node.GetNode());
    bool found = false;
    if (formats.MoveToChild())
        do
            found = std::strcmp(NameOf(formats), "Formats") == 0;
        while (!found && formats.MoveToNext());
    if (!found)
        return -1;
    m_formats = Parse(PrintNode(formats));
    if (!m_formats)
        return -1;
    SelectFormat(m_formatId.IsEmpty() ? Cy_XString("default") : m_formatId);
    return 0;
}

void Cy_Chart::SelectFormat(const Cy_XString& id)
{
    _xmlNode* root = m_formats ? m_formats->GetRootNode() : nullptr;
    if (!root)
        return;
    Cy_XmlNode chosen = FindFormat(root, id.IsEmpty() ? "" : id.GetString(), true);
    if (chosen.IsNull())
        chosen = FindFormat(root, "default", false);
    if (chosen.IsNull())
        return;

    // A format chosen later starts the chart's own style values afresh;
    // the first, built while the chart is created from its element, must
    // not drop the values that element has just given.
    ResetParts(IsInit() != 0);
    Cy_XmlNode part(chosen.GetNode());
    if (part.MoveToChild())
        do {
            // A text node or a bare element names no part.
            if (part.GetAttrCount() > 0)
                LoadFormatPart(IdOf(part), part);
        } while (part.MoveToNext());
    // The first format's parts become controls once the chart is created;
    // a later format's are controls at once, as its series are (found by
    // name, and hit as parts of the chart in the designer).
    if (!IsInit())
        for (Cy_ObjectPtr* held : {&m_title, &m_legend, &m_xAxis, &m_y2Axis, &m_yAxis, &m_board})
            if (Cy_Object* made = held->Get(); made && made->GetName() && FindControl(Cy_XString(made->GetName())) != made)
                AddControl(made);
    if (canvas)
        (void)OnCreateSubCanvas(canvas.Get(), nullptr);
}

void Cy_Chart::LoadFormatPart(const char* id, Cy_XmlNode& element)
{
    const char* tag = NameOf(element);
    Cy_Variant value;
    if (std::strcmp(tag, "ChartSeriesSet") == 0) {
        Cy_ObjectPtrT<Cy_ChartSeriesSet> set = LoadSeriesSet(element);
        if (!set)
            return;
        value.SetObject(set.Get(), 0);
        (void)SetProperty(Cy_XString(id), value);
        if (m_seriesSet != set) {
            // No property took it: its series leave with it.
            for (int i = 0; i < set->GetSeriesCount(); ++i)
                if (Cy_ChartSeries* series = set->GetSeries(i)) {
                    DelControl(series);
                    series->Destroy();
                    series->ForgetChart();
                }
            set->SetParentObject(nullptr);
        }
        return;
    }
    Cy_ClassObjectBase* kind = PartClass(tag);
    Cy_ObjectPtr made(kind ? kind->CreateInstanceObject() : nullptr);
    auto* component = static_cast<Cy_Component*>(made.Get());
    if (!component)
        return;
    component->SetName(id);
    (void)component->RunOnCreate(this, &element, nullptr, 0);
    value.SetObject(component, 0);
    (void)SetProperty(Cy_XString(id), value);
}

Cy_ObjectPtrT<Cy_ChartSeriesSet> Cy_Chart::LoadSeriesSet(Cy_XmlNode& element)
{
    Cy_ObjectPtrT<Cy_ChartSeriesSet> set(new Cy_ChartSeriesSet);
    if (!set)
        return set;
    set->SetParentObject(this);
    Cy_XmlNode child(element.GetNode());
    if (child.MoveToChild())
        do {
            if (std::strcmp(NameOf(child), "ChartSeries") != 0)
                continue;
            Cy_ClassObjectBase* kind = Cy_ChartSeries::GetClassObject();
            Cy_ObjectPtrT<Cy_ChartSeries> series(kind ? static_cast<Cy_ChartSeries*>(kind->CreateInstanceObject())
                                                      : nullptr);
            if (!series)
                continue;
            series->SetName(IdOf(child));
            if (series->RunOnCreate(set.Get(), &child, nullptr, 0) != 0) {
                series->Destroy();
                continue;
            }
            series->SetParentObject(set.Get());
            const int position = set->Add(series.Get());
            if (position < 0) {
                series->Destroy();
                continue;
            }
            AddControl(series.Get());
        } while (child.MoveToNext());
    for (int i = 0; i < set->GetSeriesCount(); ++i)
        if (Cy_ChartSeries* series = set->GetSeries(i))
            (void)series->AttachSeries(i);
    return set;
}

void Cy_Chart::FireFormatChanged(const Cy_XString& before, const Cy_XString& after, int32_t reason)
{
    (void)CyChartFire<Cy_ChartFormatChangeEventInfo>(*this, *this, onformatchanged,
                                                     [&](Cy_ChartFormatChangeEventInfo& info) {
                                                         info.newvalue = after;
                                                         info.oldvalue = before;
                                                         info.reason = reason;
                                                     });
}

int32_t Cy_Chart::set_formatid(const Cy_Variant& value)
{
    const Cy_XString given = value.Deref().ToString();
    // Letter case counts here, though not in the search.
    if (std::strcmp(given.IsEmpty() ? "" : given.GetString(), m_formatId.IsEmpty() ? "" : m_formatId.GetString()) ==
        0)
        return 0;
    const Cy_XString before = m_formatId;
    m_formatId = given;
    SelectFormat(m_formatId);
    FireFormatChanged(before, m_formatId, kReasonFormatId);
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_Chart::get_formats(Cy_Variant& out)
{
    Cy_XString text;
    if (m_formats)
        (void)m_formats->SaveXML_NODECL(text, Cy_XString("utf-8"), 1);
    out.Set(text);
    return 0;
}

int32_t Cy_Chart::set_formats(const Cy_Variant& value)
{
    Cy_Variant before;
    (void)get_formats(before);
    const Cy_XString text = value.Deref().ToString();
    if (Cy_ObjectPtrT<Cy_XmlDoc> parsed = Parse(text)) {
        m_formats = parsed;
        SelectFormat(m_formatId.IsEmpty() ? Cy_XString("default") : m_formatId);
    }
    FireFormatChanged(before.ToString(), text, kReasonFormats);
    (void)RecalcLayout(4);
    return 0;
}

// --- the format members scripts reach by name ---------------------------------------------

int32_t Cy_Chart::method_getFormatString(const Cy_Variant*, int argc, Cy_Variant& result)
{
    if (argc != 0) {
        (void)result.SetNULL();
        return kNeedsArguments;
    }
    if (!m_formats)
        return 0;
    Cy_XString text;
    (void)m_formats->SaveXML_NODECL(text, Cy_XString("utf-8"), 1);
    result.Set(text);
    return 0;
}

int32_t Cy_Chart::method_getCurFormatString(const Cy_Variant*, int argc, Cy_Variant& result)
{
    if (argc != 0) {
        (void)result.SetNULL();
        return kNeedsArguments;
    }
    result.Set(m_formatId);
    return 0;
}

int32_t Cy_Chart::method_setFormat(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args) {
        (void)result.SetNULL();
        return kNeedsArguments;
    }
    m_formatId = args[0].Deref().ToString();
    (void)RecalcLayout(4);
    result = true;
    return 0;
}
