// A document view as the auto-recovery copies see it: whether it has a
// window, what kind of view it is (theme views, and style sheet views of
// an open theme, keep their copies with the theme), its current text and
// the path of its document. The views of the IDE implement it.
#pragma once

#include "lumbase/text/Cy_XString.h"

namespace lumide::project {

class RecoveryView {
public:
    enum class Kind {
        Document,       // text, form, script ... views
        Theme,          // a theme view
        ThemeLinkedCss, // a style sheet view whose theme link is set
    };

    virtual ~RecoveryView() = default;
    virtual bool HasWindow() const = 0;
    virtual Kind GetKind() const = 0;
    // False for a view that has no text (list and database views).
    virtual bool GetCurrentText(Cy_XString& text) = 0;
    virtual Cy_XString GetDocumentPath() const = 0;
};

} // namespace lumide::project
