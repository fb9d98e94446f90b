// The chart contents editor's model: a chart's `Formats` (one `Format` per
// look of the chart: board, legend, title, three axes and a series set)
// edited as format tabs over live engine objects of the chart library's
// classes, so that each sub-object shows the runtime's properties,
// defaults and styles, and written back as the `Formats` text.
//
//   <Formats>
//     <Format id="default">
//       <ChartBoard id="board" .../> <ChartLegend id="legend" .../>
//       <ChartTitle id="title" .../> <ChartAxis id="xaxis|y2axis|yaxis" .../>
//       <ChartSeriesSet id="seriesset"><ChartSeries id="chartseries00" .../></ChartSeriesSet>
//     </Format>
//   </Formats>
//
// An element's property attributes are the plain properties whose value
// differs from their class default; its `style` the object's style text
// over all its states ("p:1; :mouseover {p:2;}"). A plain property is set
// on the object first and written into the element only when the object
// took it.
//
// The Source page edits the whole `Formats` text: entering it releases the
// pages' objects, leaving it (or OK on it) parses the text, which then
// becomes the working document. In read-only mode nothing is edited and
// the format tabs do not reload the pages.
#pragma once

#include "lumide/contents/core/ContentsXml_p.h"

#include "lumbase/object/Cy_Object.h"

#include <string>
#include <vector>

class Cy_PlatformGlobal;

namespace lumide::contents {

class ContentsHost;

// A property id's parts: split at ".", a backslash keeping a dot.
std::vector<std::string> SplitPropertyPath(const std::string& id);
// base + "%02d" with the smallest number from 0 that no taken name has
// (case-sensitive).
std::string NumberedName(const char* base, const std::vector<std::string>& taken);
// The object's style text over its states; an override gives one
// property's text in one state (an empty text a single blank).
std::string MakeStyleText(Cy_Object* object, const std::string& overrideName = std::string(),
                          const std::string& overrideState = std::string(), const std::string& overrideText = std::string());
// The object's property attributes and style written into the element.
void WriteObjectNode(_xmlNode* element, Cy_Object* object);

// An entry of the status combo: a state's name and code.
struct ChartStatusEntry {
    std::string name;
    int code = 1;
};

// The states of a visual object's status table ("enabled" with code 1 for
// the normal one), none for another object.
std::vector<ChartStatusEntry> ChartStatusEntries(Cy_Object* object);
// The state the object shows (1 when none).
int ChartCurrentStatus(Cy_Object* object);
// A state chosen in the combo: the object takes it; the answer is the
// state name the grid reads its rows in ("enabled" for an empty one).
std::string ChooseChartStatus(Cy_Object* object, const ChartStatusEntry& entry);

class ChartFormatsModel {
public:
    // The six controls of a format, in their order.
    static constexpr const char* kControlNames[6] = {"board", "legend", "title", "xaxis", "y2axis", "yaxis"};

    ChartFormatsModel(ContentsHost& host, Cy_PlatformGlobal* global, Cy_Object* chart);
    ~ChartFormatsModel();

    // The working copy of the chart's Formats text; a Format "default"
    // when it holds none. False when the text does not parse.
    bool Open(const std::string& formatsText, const std::string& formatId);
    // The format tabs' ids and the current one (a formatid naming no
    // format selects the first).
    std::vector<std::string> FormatIds() const;
    const std::string& CurrentFormat() const { return m_current; }
    bool SelectFormat(const std::string& id);

    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool ReadOnly() const { return m_readOnly; }
    // The format tabs' context menu opens only for an editable document.
    bool CanOpenFormatMenu() const { return !m_readOnly && FormatsNode(); }

    // Format commands; the new format becomes current.
    std::string AddFormat(bool copyCurrent);
    // False when the format in use was to go and the user said Cancel, or
    // when it is the last one.
    bool DeleteFormat(const std::string& formatInUse);
    // The rename's message, empty when the name was taken.
    std::string RenameFormat(const std::string& name);

    // The objects of the current format: the six controls, the series.
    Cy_Object* Control(int index) const;
    _xmlNode* ControlElement(int index) const;
    int SeriesCount() const { return int(m_series.size()); }
    Cy_Object* Series(int index) const;
    _xmlNode* SeriesElement(int index) const;
    std::string AddSeries();
    void DeleteSeries(int index);
    // A series entry renamed in the list: its element's id; false for an
    // empty name or one another series has.
    bool RenameSeries(int index, const std::string& name);

    // A grid edit on an object of the current format and its element:
    // false when the object refused the value (the element unchanged).
    bool SetPlainProperty(Cy_Object* object, _xmlNode* element, const std::string& name, const std::string& value);
    // A style property edited in a state (pseudo name, "" or "enabled" the
    // normal one). A path of three or more parts edits one part of the
    // style's value object ("style.background.imageedge").
    bool ApplyStyleChange(Cy_Object* object, _xmlNode* element, const std::string& id, const std::string& value,
                          const std::string& state);

    // The Source page: entering it releases the pages' objects and gives
    // the document's text; leaving it parses the edited text (the parser's
    // message in an error box and false when it does not parse or its root
    // is not `Formats`), which becomes the document, and reloads the
    // current format, or the first when the current one went. OK on the
    // Source page leaves it first; its result is the edited text itself.
    std::string EnterSource();
    bool LeaveSource(const std::string& text);

    // OK: the Formats text, indented, without declaration.
    std::string FormatsText() const;
    _xmlNode* FormatsNode() const;

private:
    _xmlNode* FormatNamed(const std::string& id) const;
    void Clear();
    void LoadCurrentFormat();
    Cy_Object* MakeObject(const char* className);

    ContentsHost& m_host;
    Cy_PlatformGlobal* m_global;
    Cy_Object* m_chart;
    xml::DocPtr m_doc;
    std::string m_current;
    bool m_readOnly = false;
    std::vector<Cy_ObjectPtrT<Cy_Object>> m_controls;
    std::vector<_xmlNode*> m_controlElements;
    std::vector<Cy_ObjectPtrT<Cy_Object>> m_series;
};

}  // namespace lumide::contents
