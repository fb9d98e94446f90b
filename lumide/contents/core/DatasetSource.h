// The dataset view's Source tab over the dataset model: the element's
// children as text, an edited text checked and applied back (as one
// whole-dataset undo step), the tab's state with the main frame's editing
// mode, and the dataset check the global dataset view runs with its coded
// messages.
//
// The tab's protocol (ApplyXmlSource, when the Source tab is left):
//   1. an unchanged text goes back to Contents;
//   2. a changed text that parses asks "'id' has been changed. Do you want
//      to apply?": No puts the last text back, Yes replaces the element's
//      content from it;
//   3. a changed text that does not parse keeps the Source tab, or with
//      recovery offered (0x200) asks whether to go back to the last text.
// Source text comes from the user or other programs: it is parsed with
// the engine's safe parser and capped like clipboard text.
#pragma once

#include <string>

struct _xmlNode;

namespace lumide::contents {

class ContentsHost;
class DatasetElementModel;

// The main frame's editing modes while the view is shown.
inline constexpr int kEditModeContents = 0x10000;
inline constexpr int kEditModeFormSource = 0x10010;
inline constexpr int kEditModeOtherSource = 0x10020;
// ApplyXmlSource's flags.
inline constexpr int kShowParseErrors = 0x100;
inline constexpr int kOfferRecovery = 0x200;

// The dataset check: 1 and code 0 when valid, else 0 and -100 (not a
// Dataset), -200/-201 (empty or invalid id), -300/-301 (a column id empty
// or invalid), -400/-500 (a const column or column id repeated, with case).
int ValidateDatasetXml(_xmlNode* element, int* code, ContentsHost& host);
// The message of a code; "" for any other.
std::string GetValidationMessage(int code);
// 1 when the element exists and is not named "Dataset" (any case), else 0.
int IsNotDatasetElement(_xmlNode* element);

class DatasetSource {
public:
    explicit DatasetSource(DatasetElementModel& model) : m_model(model) {}

    // The element's children, each indented and without declaration,
    // joined by one line feed; the text becomes the editor's and the last.
    std::string FillSourceText();
    // The editor's text as the user left it.
    void SetEditorText(const std::string& text) { m_editor = text; }
    const std::string& EditorText() const { return m_editor; }
    const std::string& LastText() const { return m_last; }
    // The global variables file's full path, named in parse errors.
    void SetGlobalVariablesPath(const std::string& path) { m_globalPath = path; }

    // Whether the text (the editor's when empty) parses; an empty text
    // does. showBox shows "Fail to load xml." with the parser's message.
    bool CheckSourceXml(std::string text, bool showBox);
    // The element's content replaced from the text: ColumnInfo, Rows and
    // every other element take the place of the first child of their name
    // (appended when there is none). 0 when the text does not parse.
    int ReplaceFromSource(const std::string& text);
    // Leaving the Source tab (see the protocol above): 1 when the view may
    // go to Contents, 0 when it stays on Source.
    int ApplyXmlSource(int flags);

    // The tab control: 0 Contents, 1 Source.
    int CurrentTab() const { return m_tab; }
    // A tab picked; false when the Source tab kept its text and stays.
    bool SelectTab(int tab, bool editorModified);
    int EditMode() const { return m_mode; }

private:
    std::string WrappedText(const std::string& text) const;
    void BackToContents();

    DatasetElementModel& m_model;
    std::string m_editor;
    std::string m_last;
    std::string m_globalPath;
    int m_tab = 0;
    int m_mode = kEditModeContents;
};

}  // namespace lumide::contents
