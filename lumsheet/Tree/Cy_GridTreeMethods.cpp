// The tree's script methods: thin wrappers over the tree rows' status
// change and queries. They answer false, -1, 0 or the null text on a grid
// without a tree cell. A row argument is a dataset row unless the
// trailing bIsDatasetRow is given false (then a display row); where a
// method allows it, a text names the row by its tree path.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumbase/core/Cy_ResultCodes.h"

namespace {

bool IsText(const Cy_Variant& value) { return value.Deref().GetTag() == CY_VT_STRING; }

}  // namespace

int32_t Cy_Grid::TreeMethodRow(const Cy_Variant* args, int argc, int flagAt, bool path)
{
    if (path && IsText(args[0])) {
        const int32_t row = FindTreePathRow(m_pTreeCell, args[0].Deref().ToString());
        return row >= 0 ? GetRealRow(row) : -1;
    }
    const int32_t row = args[0].ToInt32();
    if (argc > flagAt && !args[flagAt].ToBoolean())
        return row >= 0 && row < m_nRowCount ? GetRealRow(row) : -1;
    return row;
}

bool Cy_Grid::HasTreeMethods() const { return m_bTreeGrid && m_pTreeCell; }

int32_t Cy_Grid::method_setTreeStatus(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    result = Cy_Variant(false);
    const int32_t row = args[0].ToInt32();
    if (!HasTreeMethods() || row < 0 || row >= m_nRowCount)
        return 0;
    const int32_t done = args[1].ToBoolean() ? OpenTreeRow(row, 0, 1) : CloseTreeRow(row, 0, 1);
    result = Cy_Variant(done == 1);
    return 0;
}

int32_t Cy_Grid::method_getTreeChildCount(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result = Cy_Variant(HasTreeMethods()
                            ? GetTreeChildCount(TreeMethodRow(args, argc, 1, false), -1, argc > 2 && args[2].ToBoolean())
                            : 0);
    return 0;
}

int32_t Cy_Grid::method_getTreeChildRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    const int32_t index = argc > 1 ? args[1].ToInt32() : -1;
    result = Cy_Variant(HasTreeMethods() ? GetTreeChildRow(TreeMethodRow(args, argc, 2, true), -1, index) : -1);
    return 0;
}

int32_t Cy_Grid::method_getTreeParentRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result = Cy_Variant(HasTreeMethods() ? GetTreeParentRow(TreeMethodRow(args, argc, 1, false), -1) : -1);
    return 0;
}

int32_t Cy_Grid::method_getTreeSiblingRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    const int32_t offset = argc > 1 ? args[1].ToInt32() : 1;
    result = Cy_Variant(HasTreeMethods() ? GetTreeSiblingRow(TreeMethodRow(args, argc, 2, false), -1, offset) : -1);
    return 0;
}

int32_t Cy_Grid::method_getTreePath(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result = HasTreeMethods() ? Cy_Variant(GetTreePath(TreeMethodRow(args, argc, 1, false), -1)) : Cy_Variant();
    return 0;
}

int32_t Cy_Grid::method_isTreeLeafRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    const int32_t kind = HasTreeMethods() ? GetTreeRowKind(TreeMethodRow(args, argc, 1, true), -1) : 0;
    result = Cy_Variant((kind & 3) == 3);
    return 0;
}

int32_t Cy_Grid::method_isTreeRootRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    const int32_t kind = HasTreeMethods() ? GetTreeRowKind(TreeMethodRow(args, argc, 1, true), -1) : 0;
    result = Cy_Variant((kind & 4) != 0);
    return 0;
}
