// What the type-definition editor's tab models ask of the IDE around them:
// the project's folders, the file chooser, the design-time engine, the
// module viewer and the message boxes. The IDE answers with its own
// windows and engines; the tests answer with a recording host.
#pragma once

#include <string>

class Cy_XmlNode;

class TypedefHost {
public:
    virtual ~TypedefHost() = default;

    // The base library folder ("baselibpath", else the IDE's own library
    // folder), ending in "/".
    virtual std::string ProjectLibraryPath() = 0;

    // A message box with its string id, its filled-in text and caption;
    // the button the user pressed (1 for OK).
    virtual int MessageBox(int stringId, const std::string& text, const std::string& caption) = 0;

    // The module file chooser, opened in folder; false on cancel.
    virtual bool ChooseModuleFile(const std::string& folder, std::string& path) = 0;

    // The default design-time engine loads the listed modules again; 0 on
    // success.
    virtual int LoadModules(const Cy_XmlNode& modules) = 0;

    // The read-only viewer of a module file's text.
    virtual void ShowJson(const std::string& title, const std::string& text) = 0;
};
