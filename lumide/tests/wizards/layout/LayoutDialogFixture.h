// What the layout dialogs' tests share: the first element of a name below
// a node, and a fixture whose design options give new layouts 800 x 600,
// with the IDE's boxes recorded from a clean start.
#pragma once

#include "tests/wizards/base/WizardHarness.h"
#include "tests/TiBoxAnswer.h"
#include "lumide/options/ConfigFile.h"

#include "lumbase/xml/Cy_XmlNode.h"

namespace layoutdialogfixture {

// Depth first; element names compared without regard to case.
inline _xmlNode* Find(_xmlNode* at, const char* name)
{
    for (_xmlNode* child = Cy_XmlNode(at).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        if (Cy_XString(Cy_XmlNode(child).GetName()).CompareNoCase(name) == 0)
            return child;
        if (_xmlNode* deeper = Find(child, name))
            return deeper;
    }
    return nullptr;
}

class LayoutDialogTest : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        TiBoxAnswer::ResetBoxes();
        saved = GetOptionItems().designGeneral;
        GetOptionItems().designGeneral.defaultwidth = 800;
        GetOptionItems().designGeneral.defaultheight = 600;
    }
    void TearDown() override
    {
        GetOptionItems().designGeneral = saved;
        WizardTest::TearDown();
    }
    COptDesignGeneral saved;
};

}  // namespace layoutdialogfixture
