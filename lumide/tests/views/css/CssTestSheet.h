// A sheet loaded for the CSS view's window-free tests, with its tree.
#pragma once

#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssSelectorTree.h"

#include <gtest/gtest.h>

namespace csstest {

struct Sheet {
    cssLoader loader;
    lumide::css::CssSelectorTree tree;

    explicit Sheet(const char* text)
    {
        EXPECT_GE(loader.LoadCSS(CString(text)), 0) << text;
        tree.Build(loader);
    }
    cssObject* Rule(int index) const { return loader.GetCssObject(index); }
    CString Saved() const
    {
        CString out;
        loader.SaveCSS(out);
        return out;
    }
};

inline std::string Utf8(const CString& text) { return text.ToUtf8(); }

}  // namespace csstest
