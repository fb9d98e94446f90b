// A document view for the recovery copies: its kind, window, text and
// document path are the test's, and it counts how often its text was read.
#pragma once

#include "lumide/project/model/ports/RecoveryView.h"

#include <string>

namespace project_doubles {

class RecordingView : public lumide::project::RecoveryView {
public:
    RecordingView(std::string documentPath, std::string currentText, Kind viewKind = Kind::Document)
        : path(std::move(documentPath)), text(std::move(currentText)), kind(viewKind)
    {
    }
    bool HasWindow() const override { return window; }
    Kind GetKind() const override { return kind; }
    bool GetCurrentText(Cy_XString& out) override
    {
        ++textReads;
        if (!hasText)
            return false;
        out = text.c_str();
        return true;
    }
    Cy_XString GetDocumentPath() const override { return Cy_XString(path.c_str()); }

    std::string path, text;
    Kind kind;
    bool window = true;
    bool hasText = true;
    int textReads = 0;
};

} // namespace project_doubles
