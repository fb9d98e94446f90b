// The unit of a style sheet (.css) of a project or a theme. The runtime
// reads no CSS: the sheet is read with the CSS model and grouped by
// declaration, one row per distinct property, value and style name with
// the selectors (and their states) that carry it, and written as the style
// serialiser's script from the CSS template, as <name>.css.js under the
// output folder or, for a theme's sheet, beside the sheet itself.
#pragma once

#include "lumemit/serialize/sources/StyleSource.h"
#include "lumemit/units/CObjectBase.h"

#include <map>
#include <string>

class cssSelector;

namespace lumemit {

// A row of the style table and one of its selectors with its states.
using StyleDeclaration = StyleEntry;
using StyleSelector = StyleSelectorEntry;

class CObjectStyle : public CObjectBase {
public:
    using CObjectBase::CObjectBase;

    // Reads and parses the sheet and builds the style table; 1, or 0 with
    // the reason logged.
    int Load(const Cy_XString& path) override;
    // Not used: the sheet is not XML.
    int Analyze() override { return 0; }
    // Always 1: a failed write is logged.
    int Generate() override;
    // Beside the source with the flag set, else the base's output path.
    virtual Cy_XString GetStyleOutputPath() const;

    void SetBesideSource(bool beside) { m_besideSource = beside; }
    const std::vector<StyleDeclaration>& Declarations() const { return m_table.entries; }
    const StyleSource& Table() const { return m_table; }

private:
    struct RuleSelector {
        Cy_XString text;
        std::vector<Cy_XString> states;
    };
    void AddRuleSelector(std::vector<RuleSelector>& list, const cssSelector& selector) const;
    Cy_XString StyleNameOf(const cssSelector& selector, const Cy_XString& property);
    void AddDeclaration(const std::vector<RuleSelector>& rule, const Cy_XString& name, const Cy_XString& value,
                        const Cy_XString& styleName);

    StyleSource m_table;
    bool m_besideSource = false;
    // The style type of a property per class ("class\nproperty"), asked
    // of the engine once.
    std::map<std::string, Cy_XString> m_typeNames;
};

}  // namespace lumemit
