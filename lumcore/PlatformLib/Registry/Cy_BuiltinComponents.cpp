// The built-in component table, in its publication order.
#include "lumcore/PlatformLib/Registry/Cy_BuiltinComponents.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// Both fields point at static text, so neither the rows nor the index built from them own
// anything.
struct BuiltinComponent {
    const char* className;
    const char* module;
};

constexpr const char kWidgets[] = "lumwidgets";
constexpr const char kSheet[] = "lumsheet";
constexpr const char kOleHost[] = "lumolehost";
constexpr const char kRecords[] = "lumrecords";
constexpr const char kEngine[] = "lumengine";
constexpr const char kJavaHost[] = "lumjavahost";
constexpr const char kDevice[] = "lumdevice";
constexpr const char kOleWidgets[] = "lumolewidgets";
constexpr const char kPlot[] = "lumplot";
constexpr const char kExport[] = "lumexport";

constexpr BuiltinComponent kBuiltinComponents[] = {
    {"Div", kWidgets},
    {"Button", kWidgets},
    {"PopupDiv", kWidgets},
    {"Combo", kWidgets},
    {"CheckBox", kWidgets},
    {"ListBox", kWidgets},
    {"Edit", kWidgets},
    {"MaskEdit", kWidgets},
    {"TextArea", kWidgets},
    {"Menu", kWidgets},
    {"Tab", kWidgets},
    {"Tabpage", kWidgets},
    {"ImageViewer", kWidgets},
    {"Radio", kWidgets},
    {"Shape", kWidgets},
    {"DatePicker", kWidgets},
    {"Calendar", kWidgets},
    {"Static", kWidgets},
    {"GridInfo", kSheet},
    {"Grid", kSheet},
    {"Spin", kWidgets},
    {"PopupMenu", kWidgets},
    {"Splitter", kWidgets},
    {"GroupBox", kWidgets},
    {"ProgressBar", kWidgets},
    {"ActiveX", kOleHost},
    {"Dataset", kWidgets},
    {"FilteredDataset", kRecords},
    {"FileDialog", kWidgets},
    {"GraphicPath", kWidgets},
    {"VirtualFile", kWidgets},
    {"AppletComp", kJavaHost},
    {"Chart", kPlot},
    {"ChartInfo", ""},
    {"Camera", kDevice},
    {"Vibrator", kDevice},
    {"AudioPlayer", kDevice},
    {"Sms", kDevice},
    {"Geolocation", kDevice},
    {"Acceleration", kDevice},
    {"Network", kDevice},
    {"AudioRecorder", kDevice},
    {"ContactSet", kDevice},
    {"ImagePicker", kDevice},
    {"ExternalAPI", kDevice},
    {"Map", kDevice},
    {"MapMarker", kDevice},
    {"MapPolygon", kDevice},
    {"MapPolyline", kDevice},
    {"HttpObject", kWidgets},
    {"FileDownload", kWidgets},
    {"FileUpload", kWidgets},
    {"FlashPlayer", kOleWidgets},
    {"Step", kWidgets},
    {"WebBrowser", kOleWidgets},
    {"BindItem", kEngine},
    {"LiteDBConnection", kDevice},
    {"LiteDBStatement", kDevice},
    {"LiteDBParameter", kDevice},
    {"Tyrse", kDevice},
    {"ExcelExportObject", kExport},
    {"ExcelImportObject", kExport},
    {"Plugin", kOleHost},
};

// Old names of listed classes that forms still use.
constexpr struct {
    // An old name has no row in the table above: FindBuiltinComponentModule("NormalDataset") gives
    // "". A caller that needs the module translates the name with CanonicalBuiltinComponentName
    // first.
    const char* oldName;
    const char* className;
} kRenamedComponents[] = {
    {"NormalDataset", "Dataset"},
};

}  // namespace

// Returns either static text or the caller's own pointer, so the result may live no longer than
// the argument.
const char* CanonicalBuiltinComponentName(const char* name)
{
    // One exact, case-sensitive pass without a second lookup: className has to be a listed name,
    // not another old one.
    if (name)
        for (const auto& row : kRenamedComponents)
            if (std::strcmp(name, row.oldName) == 0)
                return row.className;
    return name;
}

const char* FindBuiltinComponentModule(const char* name)
{
    // Asked for every name a form's script reads that nothing nearer
    // answers (Math, parseInt): an index made once, not a walk of the rows.
    static const std::unordered_map<std::string_view, const char*> index = [] {
        // The keys are views of the table's class names, which are static, so they stay valid as
        // long as the index does. The function-local static is initialised once even when several
        // threads arrive together, and is only read afterwards.
        std::unordered_map<std::string_view, const char*> rows;
        for (const BuiltinComponent& row : kBuiltinComponents)
            rows.emplace(row.className, row.module);  // the first row of a name wins
        return rows;
    }();
    // Checked before the lookup, because making a string_view from a null pointer is undefined.
    if (!name)
        return "";
    const auto found = index.find(name);
    // An unknown name and ChartInfo give the same empty text, so a caller cannot tell them apart.
    // Case counts: "Grid" gives "lumsheet", "grid" gives "".
    return found != index.end() ? found->second : "";
}
