// A page of a tab control: a container whose constructor carries no
// position (the tab places its pages) and whose attributes come from the
// page's record in the tab's layout node when it has one, else from the
// page element.
#pragma once

#include "lumemit/serialize/form/ContainerSerializer.h"

namespace lumemit {

class CSerializeTabPage : public CSerializeContainer {
public:
    using CSerializeContainer::CSerializeContainer;

    void SerializeCreate() override;
    void SerializeAttributes() override;
    // Not owned; null writes the page element's attributes.
    virtual void SetTabpage(CTabpageNodeStruct* page) { m_tabpage = page; }

private:
    CTabpageNodeStruct* m_tabpage = nullptr;
};

}  // namespace lumemit
