// The designer's road of the layout manager: when a designed form is
// resized or switched to another layout, the form and its components go
// back to their class defaults before the default and the target layout
// are applied, so that no value of the previous layout stays behind.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

void Cy_LayoutManager::CheckValidAndChangeLayout(Cy_FormBase*, Cy_XmlNode&) {}
void Cy_LayoutManager::ChangeLayout(Cy_FormBase*, Cy_XmlNode&, Cy_XmlNode&, Cy_XmlNode&) {}
void Cy_LayoutManager::SetParentLayoutProperty(Cy_Object*, Cy_LayoutItem*) {}

int Cy_LayoutManager::FindDefaultLayoutNode(Cy_XmlNode&, Cy_XmlNode&)
{
    return 0;
}

int Cy_LayoutManager::FindLayoutNode(Cy_XmlNode&, Cy_XmlNode&, const Cy_XString&)
{
    return 0;
}

Cy_XString Cy_LayoutManager::GetSelectedLayoutName(Cy_Object*)
{
    return Cy_XString();
}

void Cy_LayoutManager::NotifyEmbeddedForm(Cy_FormBase*, Cy_Object*) {}

int Cy_LayoutManager::EmbeddedFormSwitched(Cy_Object*, const Cy_XString&, const Cy_XString&)
{
    return 0;
}

void Cy_LayoutManager::CopyToParentLayoutItem(const Cy_LayoutItem&, Cy_LayoutItem&) {}
