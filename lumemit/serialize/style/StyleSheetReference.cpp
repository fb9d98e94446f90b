// One style-sheet reference of a form or an application (see the header).
#include "lumemit/serialize/style/StyleSheetReference.h"

#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

namespace {

// Without a unit of its own the serialiser hands a sheet to the run's units.
class RunStyleSheetUnit : public StyleSheetUnit {
public:
    explicit RunStyleSheetUnit(GenerationContext& context) : m_context(context) {}
    int Load(const Cy_XString& path) override
    {
        // Loading only remembers the path, so a sheet that cannot be generated shows up in
        // Generate, not here.
        m_path = path;
        return 1;
    }
    int Generate() override { return m_context.Units().GenerateStyleSheet(m_context, m_path); }

private:
    GenerationContext& m_context;
    Cy_XString m_path;
};

}  // namespace

void SerializeStyleSheetReference(GenerationContext& context, const Cy_XString& reference, const Cy_XString& base,
                                  StyleSheetUnit* unit, Cy_XString& cssText)
{
    const Cy_XString path = ResolveServiceFolder(reference, base, context.Scope());
    if (path.IsEmpty() || !context.MayRead(path, reference, base.IsEmpty() ? context.application.path : base))
        return;
    // The line carries the reference as written, while generatedCss is keyed by the resolved path.
    // Two spellings of one file therefore generate it once but each write their own load line.
    const Cy_XString line = ScriptLoadCss(EscapeScriptString(ToFileUrl(reference, 0)));
    if (context.generatedCss.Find(path) >= 0) {
        cssText += line;
        LogMessage(kLogPlain, "Already Generate CSS file ... : %s\n", path.GetString());
        return;
    }
    RunStyleSheetUnit runUnit(context);
    StyleSheetUnit& sheets = unit ? *unit : runUnit;
    // Cleared so that the comparison below sees only what this sheet leaves; a value from an
    // earlier failure of the same path would suppress the report.
    context.lastFault = Cy_XString();
    if (!sheets.Load(path) || !sheets.Generate()) {
        // A unit that left this path in lastFault counts as having reported it, so the general
        // fault is not added.
        if (context.lastFault.Compare(path) != 0)
            context.FileFailed(path, SourceFault{0, "not generated"});
        // A failed sheet gets no load line and stays out of generatedCss, so the next reference to
        // it tries again.
        ++context.fail;
        return;
    }
    (void)context.generatedCss.Add(path);
    cssText += line;
}

}  // namespace lumemit
