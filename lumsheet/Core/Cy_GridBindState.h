// The binding's state: the holder of the `binddataset` text with the
// bound dataset, the filtered views over it, the expression dataset and
// the grid's bind and expression records, the dataset its handlers are
// registered on, and what the last dataset events leave for the next.
// The grid is one of these; its binding code in Core/ keeps them.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"
#include "lumcore/PlatformLib/Component/Cy_ExprInfo.h"

#include "lumbase/object/Cy_Object.h"

#include <cstdint>

class Cy_Bind;
class Cy_Dataset;
class Cy_ExprDataset;
class Cy_FilteredDataset;
class Cy_InfoFilterDataset;

struct Cy_GridBindState {
    Cy_ObjectPtrT<Cy_Bind> m_pBind;
    Cy_BindInfo m_bindInfo;
    Cy_Dataset* m_pBindDataset = nullptr;
    Cy_FilteredDataset* m_pViewDataset = nullptr;
    Cy_InfoFilterDataset* m_pTreeDataset = nullptr;
    Cy_ObjectPtrT<Cy_ExprDataset> m_pExprDataset;
    Cy_ExprInfo m_exprInfo;
    // The dataset the grid's handlers are registered on (the base's list
    // of bound datasets keeps it alive until they are taken off).
    Cy_Dataset* m_pHookedDataset = nullptr;
    // The next row move follows a reload (or a delete) of the dataset.
    int32_t m_bRowPosAfterReload = 0;
    int32_t m_bRowPosAfterDelete = 0;
    // Set while the reset a sort, move or exchange of rows asks for runs.
    bool m_bRowsReordered = false;
};
