// CXTPResizeGroupBox: a group box that its dialog's anchors may stretch.
// The framework's group box shows only its frame and caption; this one
// also redraws its whole frame after every size change, so a frame that
// grew or shrank under the anchors never keeps a piece of its old edge.
#pragma once

#include "lummfc/controls/CButton.h"

class CXTPResizeGroupBox : public CButton {
    LUM_DECLARE_DYNAMIC(CXTPResizeGroupBox)
public:
    CXTPResizeGroupBox();
    ~CXTPResizeGroupBox() override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    LUM_DECLARE_MESSAGE_MAP()
};
