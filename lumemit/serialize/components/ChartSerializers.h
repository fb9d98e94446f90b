// The chart and its series: the chart hands its parts (title, axes,
// legend, board and the like, with their whole subtrees) to the runtime
// chart as one XML text; a series is created and added to its chart with
// $addSeries rather than addChild; a series set makes no object of its own
// and writes each of its children as a plain component of its parent.
#pragma once

#include "lumemit/serialize/base/CSerializeVisibleComponent.h"

namespace lumemit {

class CSerializeChart : public CSerializeVisibleComponent {
public:
    using CSerializeVisibleComponent::CSerializeVisibleComponent;

    int Serialize(const Cy_XmlNode& node) override;
    // obj._setContents with the parts' text, written also when it is empty.
    void SerializeInner() override;
};

class CSerializeChartSeriesSet : public CSerializeVisibleComponent {
public:
    using CSerializeVisibleComponent::CSerializeVisibleComponent;

    int Serialize(const Cy_XmlNode& node) override;
    // Each child after a line feed, with the set's parent and outputs.
    void SerializeInner() override;
};

class CSerializeChartSeries : public CSerializeVisibleComponent {
public:
    using CSerializeVisibleComponent::CSerializeVisibleComponent;

    int Serialize(const Cy_XmlNode& node) override;
    // <parent>.$addSeries in place of addChild.
    void SerializeInner() override;
};

// Every child element of the chart with its subtree, text dropped, before
// the script escaping.
Cy_XString ChartContentsText(const Cy_XmlNode& chart);

}  // namespace lumemit
