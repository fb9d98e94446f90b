// The built-in component table, in its publication order.
#include "lumcore/PlatformLib/Registry/Cy_BuiltinComponents.h"

#include "lumbase/core/Cy_CString.h"

namespace {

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

}  // namespace

const char* FindBuiltinComponentModule(const char* name)
{
    for (const BuiltinComponent& row : kBuiltinComponents)
        if (cy_strcmp(row.className, name) == 0)
            return row.module;
    return "";
}
