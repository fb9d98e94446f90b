// The text contents editor's model: the contents text a component's
// `contents` property opens with (its XML serialised indented, or nothing
// for text that does not parse) and what OK hands back.
#pragma once

#include <string>

namespace lumide::contents {

class TextContentsModel {
public:
    static constexpr const char* kCaption = "Contents Edit";
    // What the property pane passes for an empty property.
    static constexpr const char* kEmptyContents = "<Contents>\n</Contents>";
    // The editor's code page: the contents are UTF-8 throughout.
    static constexpr int kCodePage = 65001;
    // Where the dialog keeps its size and place between openings.
    static constexpr const char* kPlacementKey = "DailogLayouts\\TextContentsEdit";

    // Text that parses becomes its indented serialisation; other text
    // leaves the contents text as it was. False for the latter.
    bool SetContentsText(const std::string& text);
    const std::string& ContentsText() const { return m_text; }

    // OK: true (IDOK) with the editor's text when it was modified since it
    // was filled, false (IDCANCEL) otherwise.
    bool Finish(bool modified, const std::string& editorText);

private:
    std::string m_text;
};

}  // namespace lumide::contents
