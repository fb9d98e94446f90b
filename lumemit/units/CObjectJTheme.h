// The unit of a theme package (.jtheme): the package is extracted into a
// folder of its own under the output's "_theme_" folder (in the project's
// folder unless the run deploys or archives; below the service prefix and
// the id's folders, named after the package's title), files the package
// holds empty are filled from a folder named after the theme beside the
// package, and the theme's style sheet becomes its script "theme.css.js"
// with the extracted "theme.css" removed.
//
// Ids and package contents come from outside the generator: an id whose
// folders lead out of "_theme_" is refused like one that begins with "..",
// the reader extracts no inner name that leaves the folder, and a fill
// copies only files that stay inside the sibling folder.
#pragma once

#include "lumemit/units/CObjectBase.h"

namespace lumemit {

class CObjectJTheme : public CObjectBase {
public:
    using CObjectBase::CObjectBase;

    // Not used: the package is read by LoadTheme.
    int Analyze() override { return 0; }
    int Load(const Cy_XString&) override { return 0; }
    // Extracts the package of the id; 1, or 0 with the reason logged.
    virtual int LoadTheme(const Cy_XString& themeId, const Cy_XString& themePath);
    // Converts the extracted style sheet; 1, or 0 when it did not load.
    int Generate() override;

    // Ends with "/"; empty until LoadTheme has computed it.
    const Cy_XString& ExtractFolder() const { return m_extractFolder; }

private:
    // The folder of the id and package, or "" when the id leads out.
    Cy_XString ExtractFolderOf(const Cy_XString& themeId, const Cy_XString& themePath) const;
    void FillEmptyFiles(const Cy_XString& themePath) const;

    Cy_XString m_extractFolder;
};

}  // namespace lumemit
