// The application serialiser as the application unit's text source: it
// reads its own view of the unit's file and serialises it against the
// run's engine; its texts, and the HTML tag attributes it adds to the
// view, go to the unit.
#include "lumemit/serialize/app/ApplicationSerializer.h"
#include "lumemit/units/CObjectApplication.h"

namespace lumemit {

int SerializeApplicationTexts(CObjectApplication& unit, ApplicationTexts& texts)
{
    ApplicationSource source;
    if (!source.LoadXml(unit.SourceText(), unit.GetFullPath()))
        return 0;
    CSerializeApplication serializer(&source, unit.Context());
    if (!serializer.Serialize())
        return 0;
    texts.init = serializer.InitText();
    texts.css = serializer.CssText();
    texts.compiledScript = serializer.CompiledScript();
    texts.screenInfo = serializer.ScreenInfoText();
    texts.event = serializer.EventText();
    texts.mainFrame = serializer.MainFrameText();
    texts.mainFrameCreateBody = serializer.FrameTreeText();
    texts.widget = serializer.WidgetText();
    texts.tray = serializer.TrayText();
    texts.theme = serializer.ThemeText();
    texts.formUrlList = serializer.PreloadList();
    texts.engineUrl = serializer.EngineUrl();
    texts.engineVersion = serializer.EngineVersion();
    texts.engineSetupKey = serializer.EngineSetupKey();
    texts.title = serializer.MainFrameTitle();
    texts.htmlTagAttributes = source.HtmlTagAttributes();
    return 1;
}

}  // namespace lumemit
