// The chart, series-set and series serialisers.
#include "lumemit/serialize/components/ChartSerializers.h"

#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

Cy_XString ChartContentsText(const Cy_XmlNode& chart)
{
    Cy_XString out;
    for (Cy_XmlNode child(chart.IsNull() ? nullptr : chart.GetFirstChild()); !child.IsNull();
         child.SetNode(child.GetNext()))
        out += XmlElementText(child, 1);
    return out;
}

// The contents step after addChild writes nothing for a visible kind.
int CSerializeChart::Serialize(const Cy_XmlNode& node) { return SerializeWithInner(node); }

void CSerializeChart::SerializeInner()
{
    Write(ScriptSetObjContents(EscapeScriptString(ChartContentsText(m_element))));
}

int CSerializeChartSeriesSet::Serialize(const Cy_XmlNode& node)
{
    if (!CSerializeBaseComponent::Serialize(node))
        return 0;
    SerializeInner();
    return 1;
}

void CSerializeChartSeriesSet::SerializeInner()
{
    for (Cy_XmlNode child(m_element.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        Write(Cy_XString("\n"));
        CSerializeVisibleComponent serializer(m_global);
        serializer.SetParentExpr(m_parentExpr);
        serializer.SetOutput(m_output);
        serializer.SetEventOutput(m_eventOutput);
        serializer.UseMemberList(m_givenMemberList);
        (void)serializer.Serialize(child);
    }
}

int CSerializeChartSeries::Serialize(const Cy_XmlNode& node)
{
    if (!CSerializeBaseComponent::Serialize(node))
        return 0;
    SerializeCreate();
    SerializeAttributes();
    SerializeInner();
    SerializeContents();
    return 1;
}

void CSerializeChartSeries::SerializeInner() { Write(ScriptAddSeries(m_parentExpr)); }

}  // namespace lumemit
