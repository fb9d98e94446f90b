// The one-line overrides of the edit components that lie with the caret:
// the text area's cursor and dialog code, the main frame's accessible role.
#include "lumwidgets/Edit/Cy_TextArea.h"
#include "lumwidgets/Frame/Cy_MainFrame.h"

#include <gtest/gtest.h>

TEST(Cy_CaretHeldOverridesTest, CursorDialogCodeAndRole)
{
    Cy_ObjectPtrT<Cy_TextArea> area(new Cy_TextArea);
    EXPECT_EQ(area->GetDefaultCursor(), 32513);
    EXPECT_EQ(area->GetDlgCode(), 16386);
    Cy_ObjectPtrT<Cy_MainFrame> frame(new Cy_MainFrame);
    EXPECT_EQ(frame->GetAccessibleRole(0), 14);
}

