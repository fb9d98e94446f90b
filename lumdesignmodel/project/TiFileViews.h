// TiFileViews: what a file item asks of the views that show its file. The
// views are the window side's (lummfc's CView, opaque here); the widget kit
// answers for them (lumdesignkit/ide/TiViewMessages.cpp) once it is loaded, by
// the messages CTiFileItem.h lists. Without an answerer no view is shown.
#pragma once

class CView;

class TiFileViews {
public:
    // Whether the view has its window.
    virtual bool IsViewShown(CView* view) = 0;
    // Whether the view holds changes of its own (1503).
    virtual bool ViewIsModified(CView* view) = 0;
    // The file's label changed (1501).
    virtual void ViewLabelChanged(CView* view) = 0;

protected:
    ~TiFileViews() = default;
};

// The answerer, or null; set once by the window side as it loads.
TiFileViews* TiGetFileViews();
void TiSetFileViews(TiFileViews* views);
