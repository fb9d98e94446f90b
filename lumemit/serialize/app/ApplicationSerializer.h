// The serialiser of one application definition: from the unit's view of
// the file it builds the texts the application template and the start
// files are filled with, and writes no file itself.
//
// Serialize runs, in this order, each step only appending to its texts and
// none failing the run:
//   1. the application's attributes: setters (init text), handlers (event
//      text), the engine url, version and set-up key, and the language of
//      the start page's HTML tag from "locale";
//   2. the style sheets it names (their load lines);
//   3. its script, converted against the engine's application object;
//   4. the screens of its ScreenInfo element;
//   5. the main frame and the frame tree under it, the frames' handlers
//      (init text) and the forms they open (preload list);
//   6. the trays and 7. the widgets of its Layout element;
//   8. the theme to load.
// The application's properties are told apart by the property map of the
// engine's application object (the member list); without that object no
// attribute writes anything and no script is converted.
#pragma once

#include "lumemit/driver/GenerationContext.h"
#include "lumemit/serialize/base/CSerializeBaseObject.h"
#include "lumemit/serialize/sources/ApplicationSource.h"
#include "lumemit/serialize/style/StyleSheetReference.h"

namespace lumemit {

class CSerializeApplication : public CSerializeBaseObject<ApplicationSource> {
public:
    // Without a style-sheet unit the run's units generate the sheets.
    CSerializeApplication(ApplicationSource* unit, GenerationContext& context, StyleSheetUnit* styleSheets = nullptr);

    // Every step; 0 without a unit (nothing written).
    int Serialize() override;

    // The main frame text, the frame tree text, the frames' handlers and
    // the preload list; nothing without a MainFrame in the Layout element.
    void SerializeMainFrame();
    // The text of one frame (and, for a frame set, of the frames it holds)
    // under the parent expression; "this" makes it the root frame.
    Cy_XString SerializeChildFrame(const Cy_XmlNode& element, const Cy_XString& parent);
    Cy_XString SerializeFrameSet(const Cy_XmlNode& element, const Cy_XString& parent);
    // "frame" and the frame counter, which then counts one more.
    Cy_XString GetFrameVariable();

    // Member maps given in place of the engine's (the fuzz targets and
    // oracles, which run without an engine): the application's, and one
    // for every frame class; null to ask the engine again.
    void UseMemberList(const Cy_ObjectMapPtr& memberList) { m_givenMemberList = memberList; }
    void UseFrameMemberList(const Cy_ObjectMapPtr& memberList) { m_givenFrameMemberList = memberList; }

    const Cy_XString& InitText() const { return m_init; }
    const Cy_XString& CssText() const { return m_css; }
    const Cy_XString& CompiledScript() const { return m_compiled; }
    const Cy_XString& ScreenInfoText() const { return m_screenInfo; }
    const Cy_XString& MainFrameText() const { return m_mainFrame; }
    const Cy_XString& WidgetText() const { return m_widget; }
    const Cy_XString& TrayText() const { return m_tray; }
    const Cy_XString& ThemeText() const { return m_theme; }
    const Cy_XString& FrameTreeText() const { return m_frameTree; }
    // Entries `"<path>.js"` each behind a blank, joined by ",\n".
    const Cy_XString& PreloadList() const { return m_preload; }
    const Cy_XString& EngineUrl() const { return m_engineUrl; }
    const Cy_XString& EngineVersion() const { return m_engineVersion; }
    const Cy_XString& EngineSetupKey() const { return m_engineSetupKey; }
    // The main frame's "titletext", the start page's title.
    const Cy_XString& MainFrameTitle() const { return m_mainFrameTitle; }

private:
    void SerializeAttributes();
    void SerializeStyleSheets();
    void SerializeScript();
    void SerializeScreenInfo();
    void SerializeTrays();
    void SerializeWidgets();
    void SerializeTheme();
    void SerializeMainFrameAttributes(const Cy_XmlNode& mainFrame);

    // The value as an attribute loop writes it: a warning for one that
    // leads out of the project, backslashes as slashes for a path member.
    Cy_XString CheckedValue(const Cy_XString& name, const Cy_XString& value);
    // A handler line on this.<objectPath> (this alone when empty) into the
    // init or event text, or a warning and nothing when the path or the
    // handler is not a script name path.
    // With fromApplication the line reaches both through application.
    void WriteHandler(Cy_XString& text, const Cy_XString& objectPath, const Cy_XString& name,
                      const Cy_XString& handler, bool fromApplication = false);
    // The engine's member map of a frame class, or the one given.
    Cy_ObjectMapPtr FrameMemberList(const Cy_XString& className);
    // A frame's attributes (not the position names or "id"): handlers on
    // its path, style lines and setters on its variable.
    void WriteFrameAttributes(const Cy_XmlNode& element, const Cy_ObjectMapPtr& kinds,
                              const Cy_ObjectMapPtr& members, const Cy_XString& variable, Cy_XString& text);
    void AddPreloadEntry(const Cy_XmlNode& frame);

    GenerationContext& m_context;
    StyleSheetUnit* m_styleSheets;
    Cy_ObjectMapPtr m_givenMemberList;
    Cy_ObjectMapPtr m_givenFrameMemberList;
    Cy_XString m_init;
    Cy_XString m_css;
    Cy_XString m_compiled;
    Cy_XString m_screenInfo;
    Cy_XString m_mainFrame;
    Cy_XString m_widget;
    Cy_XString m_tray;
    Cy_XString m_theme;
    Cy_XString m_frameTree;
    // The frames' handler lines, which end the frame tree text.
    Cy_XString m_frameEvents;
    Cy_XString m_preload;
    Cy_XString m_engineUrl;
    Cy_XString m_engineVersion;
    Cy_XString m_engineSetupKey;
    Cy_XString m_mainFrameTitle;
    int m_frameCounter = 0;
};

// The path of a frame's handlers below the application: the main frame's
// id, then "." and the id of each frame set and child frame on the way
// down to the frame itself (the frame included); other elements on the
// way (Frames, TabFrame, TabFramePage) add nothing.
Cy_XString FrameEventPath(const Cy_XmlNode& frame);

// 1 when the value begins with "..".
int LeadsOutOfProject(const Cy_XString& value);

}  // namespace lumemit
