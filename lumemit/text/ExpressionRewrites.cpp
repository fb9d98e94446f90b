// The three expression rewrites. Only the first "new" of a text is looked
// at, wherever it stands (also at the end of a longer word): the runtime's
// script library has always read expressions so, and stored projects rely
// on it.
#include "lumemit/text/ExpressionRewrites.h"

namespace lumemit {

Cy_NamedStrArrayObject* g_MathCallRewrites = nullptr;

namespace {

// Fills the map when the program starts and releases it at exit.
struct MathCallRewritesHolder {
    MathCallRewritesHolder()
    {
        AddNamedString("Math.ceil(", &g_MathCallRewrites, "Math.ceil2(");
        AddNamedString("Math.floor(", &g_MathCallRewrites, "Math.floor2(");
        AddNamedString("Math.round(", &g_MathCallRewrites, "Math.round2(");
    }
    ~MathCallRewritesHolder()
    {
        if (g_MathCallRewrites)
            g_MathCallRewrites->Release();
        g_MathCallRewrites = nullptr;
    }
};

MathCallRewritesHolder g_mathCallRewritesHolder;

// The position where the constructor's class name starts: behind the first
// "new", one blank and any further blanks; -1 when the text does not
// qualify.
int ConstructorNameAt(const Cy_XString& text, int minimumLength)
{
    if (text.GetLength() < minimumLength)
        return -1;
    const int at = text.Find("new", 0);
    if (at < 0 || text.GetAt(at + 3) != ' ')
        return -1;
    int q = at + 4;
    while (q < text.GetLength() && text.GetAt(q) == ' ')
        ++q;
    return q < text.GetLength() ? q : -1;
}

}  // namespace

int AddNamedString(const char* name, Cy_NamedStrArrayObject** holder, const char* value)
{
    if (!holder)
        return -1;
    if (!*holder) {
        *holder = new Cy_NamedStrArrayObject;
        (*holder)->AddRef();
    }
    return (*holder)->Add(name ? name : "", value ? value : "");
}

Cy_XString ReplaceMathCalls(Cy_XString text)
{
    if (!g_MathCallRewrites)
        return text;
    for (int i = 0; i < g_MathCallRewrites->GetSize(); ++i) {
        const Cy_NamedStr& pair = g_MathCallRewrites->GetAt(i);
        if (!pair.name.IsEmpty())
            text.Replace(pair.name.GetString(), pair.value.GetString());
    }
    return text;
}

Cy_XString ConvertNewDate(Cy_XString text)
{
    const int q = ConstructorNameAt(text, 8);
    if (q >= 0 && text.Find("Date", q) == q)
        text.Insert(q + 4, "2");
    return text;
}

Cy_XString ConvertNewImage(Cy_XString text)
{
    const int q = ConstructorNameAt(text, 9);
    if (q >= 0 && text.Find("Image", q) == q)
        text.Insert(q, "lumetra.");
    return text;
}

}  // namespace lumemit
