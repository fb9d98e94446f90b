// The record of one generation run, GenerationContext: the mode, the
// project files loaded at start-up, the counters and the style sheets
// generated so far; and GenerationUnits, the steps of a run that belong to
// the engine and to the generation units (the engine's design-mode start,
// the style map, and the generation of applications, forms, scripts,
// style sheets and themes), which the driver calls and does not implement.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumemit/log/SourceFaults.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/templates/Templates.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lumemit {

// A project file read as XML.
struct ProjectDocument {
    Cy_XString path;
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    // Why the last load failed.
    SourceFault fault;

    // Reads and parses the file; 1, or 0 leaving nothing loaded.
    int Load(const Cy_XString& filePath);
    // The root element; null when nothing is loaded.
    Cy_XmlNode Root() const;
};

// An application definition and what the driver takes from it: the
// type-definition and global-variables files it names (made absolute
// against it) and its theme ids.
struct ApplicationDocument : ProjectDocument {
    Cy_XString typeDefinitionPath;
    Cy_XString globalVariablesPath;
    std::vector<Cy_XString> themeIds;

    int Load(const Cy_XString& filePath);
};

struct GenerationContext;
struct EngineState;

class GenerationUnits {
public:
    virtual ~GenerationUnits() = default;
    // The engine steps of the start-up, in order; 1 done, 0 failed.
    virtual int StartEngine(GenerationContext& context) = 0;
    virtual int CreateApplicationObject(GenerationContext& context) = 0;
    virtual int BuildStyleMap(GenerationContext& context) = 0;
    // Generates an application's files; 0 ends modes 0 and 3.
    virtual int GenerateApplication(GenerationContext& context, const ApplicationDocument& application) = 0;
    // Loads and generates one theme file; 1 done, 0 not.
    virtual int GenerateTheme(GenerationContext& context, const Cy_XString& themeId, const Cy_XString& file) = 0;
    // Load and generate one source file; 1 done, 0 failed (the driver
    // logs and counts the failure).
    virtual int GenerateForm(GenerationContext& context, const Cy_XString& path) = 0;
    virtual int GenerateScriptFile(GenerationContext& context, const Cy_XString& path) = 0;
    virtual int GenerateStyleSheet(GenerationContext& context, const Cy_XString& path) = 0;
};

// The units the program runs with until the engine and the units are
// linked in: no engine to start, an application with nothing of its own
// to write, and source files and themes that cannot be generated yet.
class SpineUnits : public GenerationUnits {
public:
    int StartEngine(GenerationContext&) override { return 1; }
    int CreateApplicationObject(GenerationContext&) override { return 1; }
    int BuildStyleMap(GenerationContext&) override { return 1; }
    int GenerateApplication(GenerationContext&, const ApplicationDocument&) override { return 1; }
    int GenerateTheme(GenerationContext&, const Cy_XString&, const Cy_XString&) override { return 0; }
    int GenerateForm(GenerationContext&, const Cy_XString&) override { return 0; }
    int GenerateScriptFile(GenerationContext&, const Cy_XString&) override { return 0; }
    int GenerateStyleSheet(GenerationContext&, const Cy_XString&) override { return 0; }
};

struct GenerationContext {
    int mode = -1;
    ApplicationDocument application;
    ProjectDocument typeDefinition;
    ProjectDocument globalVariables;
    int32_t success = 0;
    int32_t fail = 0;
    int32_t copy = 0;
    // Style sheets generated in this run.
    Cy_XStrArray generatedCss;
    // The engine and unit steps; the spine's own when none is set.
    GenerationUnits* units = nullptr;
    // Where the templates come from; the linked-in documents when empty.
    TemplateSource templateSource;
    // The design-mode engine of the run (engine/EngineStart.h), made by its
    // first step.
    std::shared_ptr<EngineState> engine;

    // The last file whose failure was said (FileFailed).
    Cy_XString lastFault;

    GenerationUnits& Units();
    // Says why a file failed (SourceFaults.h), once per failure.
    void FileFailed(const Cy_XString& path, const SourceFault& fault);
    // Whether the generator may read path, which url names (as written in
    // usedFrom, or on the command line when usedFrom is empty): with its
    // links resolved it lies in the project's folder (-R) or, for a theme
    // package, in the theme folder or beside the engine's library. What
    // the project's files name never takes the generator elsewhere on the
    // machine; a refused path is said in one line naming the url and
    // counted as a failure. (The program's checks always set the root; the
    // serialisers' own tools, which run without one, read where told.)
    bool MayRead(const Cy_XString& path, const Cy_XString& url, const Cy_XString& usedFrom, bool themePackage = false);
    // The type definition's services, for ResolveServiceFolder.
    ServiceScope Scope() const;
};

// The run's record, made on first use and kept for the process.
GenerationContext& TheContext();
// A fresh record (tests).
void ResetContext();

}  // namespace lumemit
