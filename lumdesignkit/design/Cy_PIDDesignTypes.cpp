// The design form's simple members.
#include "lumdesignkit/design/Cy_PIDDesignTypes.h"

int Cy_PIDFormBase::GetNCSize(int& left, int& top, int& right, int& bottom) const
{
    left = top = right = bottom = 0;
    return 1;
}
