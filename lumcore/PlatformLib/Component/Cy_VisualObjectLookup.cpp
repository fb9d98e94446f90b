// The style lookups of the visual object. Every form funnels into one of
// three searches: the full one (the referred object, then the current
// style, then for components the inherited text colour and font), the real
// one (the full one without the referred object) and the set one (the
// object's own style only). The other forms only supply the defaults of
// the arguments they leave out.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

// Text colour and font are the only values a component takes from the
// object it sits in.
bool IsInheritedStyle(const Cy_XString& name)
{
    return name == "color" || name == "font";
}

// Whether out holds a value object that is not at its default.
bool HoldsSetValue(const Cy_Variant& out)
{
    return CyIsStyleValueSet(out.ToObject());
}

}  // namespace

// The full search that the other GetStyleValue forms end in. It returns 0 whether or not a value
// was found, so the caller has to look at out. The numbers a and b matter only to a referred
// object; the current style is asked with name and pseudo alone.
int32_t Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                       Cy_Variant& out, int pseudo, int a, int b, Cy_StyleFetcher)
{
    // This comes before the referred object is asked, so an object without a current style gets
    // nothing from there either and out stays as it was.
    if (!GetCurrentStyleObject())
        return 0;
    if (property.IsRefComp()) {
        // A reference that leads to no object is not an error: the search simply goes on with the
        // current style.
        if (Cy_VisualObject* referred = property.GetRefObject()) {
            (void)referred->GetRefStyleValue(this, property, cache, name, out, pseudo, a, b);
            // The referred object wins only with a value that is really set. If it leaves a
            // default value in out, the current style is still asked, and that default remains
            // only if nothing later replaces it.
            if (HoldsSetValue(out))
                return 0;
        }
    }
    return GetStyleRealValue(cache, name, pseudo, out);
}

// The forms that return a Cy_Variant start from a fresh one and drop the return code, so a search
// that finds nothing shows only as a variant nobody filled.
Cy_Variant Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                          int pseudo, int a, int b, Cy_StyleFetcher fetcher)
{
    Cy_Variant out;
    (void)GetStyleValue(property, cache, name, out, pseudo, a, b, fetcher);
    return out;
}

// Without a pseudo argument the object's current pseudo is read anew at each call, so the same
// call can give another value once the object's state changes.
int32_t Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                       Cy_Variant& out, int a, int b, Cy_StyleFetcher fetcher)
{
    return GetStyleValue(property, cache, name, out, GetCurPseudo(), a, b, fetcher);
}

Cy_Variant Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                          int a, int b, Cy_StyleFetcher fetcher)
{
    Cy_Variant out;
    (void)GetStyleValue(property, cache, name, out, GetCurPseudo(), a, b, fetcher);
    return out;
}

// The cache variable lives for this one call and starts at 0, so nothing in it carries over to the
// next lookup. A caller that wants to keep it uses a form that takes the cache.
int32_t Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, Cy_Variant& out,
                                       int pseudo, int a, int b, Cy_StyleFetcher fetcher)
{
    unsigned cache = 0;
    return GetStyleValue(property, cache, name, out, pseudo, a, b, fetcher);
}

Cy_Variant Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, int pseudo, int a,
                                          int b, Cy_StyleFetcher fetcher)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetStyleValue(property, cache, name, out, pseudo, a, b, fetcher);
    return out;
}

// The count of numbers decides their meaning. Two of them, say 3 and 5, are a and b at the current
// pseudo; three are pseudo, a and b; a single one is the pseudo. Adding or removing a number at a
// call therefore picks another form without a compile error.
int32_t Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, Cy_Variant& out, int a,
                                       int b, Cy_StyleFetcher fetcher)
{
    unsigned cache = 0;
    return GetStyleValue(property, cache, name, out, GetCurPseudo(), a, b, fetcher);
}

Cy_Variant Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, int a, int b,
                                          Cy_StyleFetcher fetcher)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetStyleValue(property, cache, name, out, GetCurPseudo(), a, b, fetcher);
    return out;
}

// The -1 given for a says that there are no numbers to pass on. GetRefStyleValue tests for it and
// then calls the hook without a and b.
int32_t Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                       Cy_Variant& out, int pseudo, Cy_StyleFetcher fetcher)
{
    return GetStyleValue(property, cache, name, out, pseudo, -1, -1, fetcher);
}

Cy_Variant Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                          int pseudo, Cy_StyleFetcher fetcher)
{
    Cy_Variant out;
    (void)GetStyleValue(property, cache, name, out, pseudo, -1, -1, fetcher);
    return out;
}

int32_t Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                       Cy_Variant& out, Cy_StyleFetcher fetcher)
{
    return GetStyleValue(property, cache, name, out, GetCurPseudo(), -1, -1, fetcher);
}

Cy_Variant Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                          Cy_StyleFetcher fetcher)
{
    Cy_Variant out;
    (void)GetStyleValue(property, cache, name, out, GetCurPseudo(), -1, -1, fetcher);
    return out;
}

// The accessibility lookup comes in here with pseudo 0 and a null fetcher: the call goes on with a
// fresh cache and -1 for both numbers.
int32_t Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, Cy_Variant& out,
                                       int pseudo, Cy_StyleFetcher fetcher)
{
    unsigned cache = 0;
    return GetStyleValue(property, cache, name, out, pseudo, -1, -1, fetcher);
}

Cy_Variant Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, int pseudo,
                                          Cy_StyleFetcher fetcher)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetStyleValue(property, cache, name, out, pseudo, -1, -1, fetcher);
    return out;
}

// The shortest form that fills out: fresh cache, current pseudo and -1 for a and b.
int32_t Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, Cy_Variant& out,
                                       Cy_StyleFetcher fetcher)
{
    unsigned cache = 0;
    return GetStyleValue(property, cache, name, out, GetCurPseudo(), -1, -1, fetcher);
}

Cy_Variant Cy_VisualObject::GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name,
                                          Cy_StyleFetcher fetcher)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetStyleValue(property, cache, name, out, GetCurPseudo(), -1, -1, fetcher);
    return out;
}

// --- the resolved value ----------------------------------------------------

int32_t Cy_VisualObject::GetStyleRealValue(unsigned&, const Cy_XString& name, int pseudo, Cy_Variant& out)
{
    // This is the current style, while GetStyleSetValue reads the object from GetStyleObject. The
    // referred object plays no part here, and the cache is ignored.
    const Cy_CurrentStyleObject* current = GetCurrentStyleObject();
    if (!current)
        return 0;
    Cy_ObjectPtr value;
    (void)current->GetStyleValue(name.GetString(), value, pseudo, 0);
    // Only a value that was found replaces what out holds. When GetStyleValue calls this after
    // asking a referred object, a default value from there survives an empty answer.
    if (value)
        out.SetObject(value.Get(), 0);
    // The test looks at out and not at value, so a set value the caller left in out also ends the
    // search when the style has none. Pass an empty variant to get this object's answer alone.
    if (HoldsSetValue(out))
        return 0;
    // The parent runs this same search, so the climb repeats. With a font set only on the
    // grandparent, the component and its parent find nothing set and the second step up brings the
    // value. The climb ends at a set value, at an object without a parent or a current style, or
    // at one that is not a component; that last one is still asked for its own value. The child's
    // pseudo is passed up, not the parent's current one, and no parent's referred object is
    // consulted.
    if (IsInheritedStyle(name) && IsInstanceOf(Cy_Component::_TypeCode()))
        if (Cy_VisualObject* parent = GetParentVisualObject())
            (void)parent->GetStyleRealValue(name, pseudo, out);
    return 0;
}

Cy_Variant Cy_VisualObject::GetStyleRealValue(unsigned& cache, const Cy_XString& name, int pseudo)
{
    Cy_Variant out;
    (void)GetStyleRealValue(cache, name, pseudo, out);
    return out;
}

// The pseudo comes by name and FindPseudo turns it into the number that the search works with.
int32_t Cy_VisualObject::GetStyleRealValue(unsigned& cache, const Cy_XString& name, const Cy_XString& pseudo,
                                           Cy_Variant& out)
{
    return GetStyleRealValue(cache, name, FindPseudo(pseudo), out);
}

Cy_Variant Cy_VisualObject::GetStyleRealValue(unsigned& cache, const Cy_XString& name, const Cy_XString& pseudo)
{
    Cy_Variant out;
    (void)GetStyleRealValue(cache, name, FindPseudo(pseudo), out);
    return out;
}

// Like the full search, this follows the object's current pseudo when none is given.
int32_t Cy_VisualObject::GetStyleRealValue(unsigned& cache, const Cy_XString& name, Cy_Variant& out)
{
    return GetStyleRealValue(cache, name, GetCurPseudo(), out);
}

Cy_Variant Cy_VisualObject::GetStyleRealValue(unsigned& cache, const Cy_XString& name)
{
    Cy_Variant out;
    (void)GetStyleRealValue(cache, name, GetCurPseudo(), out);
    return out;
}

// The climb to the parent uses this form, so each step up starts with its own cache of 0 and
// shares nothing with the child's.
int32_t Cy_VisualObject::GetStyleRealValue(const Cy_XString& name, int pseudo, Cy_Variant& out)
{
    unsigned cache = 0;
    return GetStyleRealValue(cache, name, pseudo, out);
}

Cy_Variant Cy_VisualObject::GetStyleRealValue(const Cy_XString& name, int pseudo)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetStyleRealValue(cache, name, pseudo, out);
    return out;
}

int32_t Cy_VisualObject::GetStyleRealValue(const Cy_XString& name, const Cy_XString& pseudo, Cy_Variant& out)
{
    unsigned cache = 0;
    return GetStyleRealValue(cache, name, FindPseudo(pseudo), out);
}

// A string in the second place is a pseudo name and an int is the pseudo number itself; both reach
// the same search.
Cy_Variant Cy_VisualObject::GetStyleRealValue(const Cy_XString& name, const Cy_XString& pseudo)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetStyleRealValue(cache, name, FindPseudo(pseudo), out);
    return out;
}

// A Cy_Variant in the second place is the output, so the pseudo is the current one.
int32_t Cy_VisualObject::GetStyleRealValue(const Cy_XString& name, Cy_Variant& out)
{
    unsigned cache = 0;
    return GetStyleRealValue(cache, name, GetCurPseudo(), out);
}

Cy_Variant Cy_VisualObject::GetStyleRealValue(const Cy_XString& name)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetStyleRealValue(cache, name, GetCurPseudo(), out);
    return out;
}

// --- the object's own style only ---------------------------------------------

int32_t Cy_VisualObject::GetStyleSetValue(unsigned&, const Cy_XString& name, int pseudo, Cy_Variant& out)
{
    // No style object means nothing of its own was set: out is left alone and the result is still
    // 0.
    Cy_StyleObject* style = GetStyleObject();
    if (!style)
        return 0;
    Cy_ObjectPtr value;
    (void)style->GetStyleValue(name.GetString(), value, pseudo, 1);
    // There is no test for a default here, so any value object the style returns is handed out,
    // even one that CyIsStyleValueSet would count as unset. Neither a parent nor a referred object
    // is asked, not even for colour and font.
    if (value)
        out.SetObject(value.Get(), 0);
    return 0;
}

Cy_Variant Cy_VisualObject::GetStyleSetValue(unsigned& cache, const Cy_XString& name, int pseudo)
{
    Cy_Variant out;
    (void)GetStyleSetValue(cache, name, pseudo, out);
    return out;
}

// The name is resolved on this object before its own style is asked.
int32_t Cy_VisualObject::GetStyleSetValue(unsigned& cache, const Cy_XString& name, const Cy_XString& pseudo,
                                          Cy_Variant& out)
{
    return GetStyleSetValue(cache, name, FindPseudo(pseudo), out);
}

Cy_Variant Cy_VisualObject::GetStyleSetValue(unsigned& cache, const Cy_XString& name, const Cy_XString& pseudo)
{
    Cy_Variant out;
    (void)GetStyleSetValue(cache, name, FindPseudo(pseudo), out);
    return out;
}

// Even the object's own style is read for one pseudo at a time, here the current one. A value set
// for another pseudo has to be asked for explicitly.
int32_t Cy_VisualObject::GetStyleSetValue(unsigned& cache, const Cy_XString& name, Cy_Variant& out)
{
    return GetStyleSetValue(cache, name, GetCurPseudo(), out);
}

Cy_Variant Cy_VisualObject::GetStyleSetValue(unsigned& cache, const Cy_XString& name)
{
    Cy_Variant out;
    (void)GetStyleSetValue(cache, name, GetCurPseudo(), out);
    return out;
}

// The cache exists only to satisfy the signature: the set search ignores it, so dropping it after
// the call loses nothing.
int32_t Cy_VisualObject::GetStyleSetValue(const Cy_XString& name, int pseudo, Cy_Variant& out)
{
    unsigned cache = 0;
    return GetStyleSetValue(cache, name, pseudo, out);
}

Cy_Variant Cy_VisualObject::GetStyleSetValue(const Cy_XString& name, int pseudo)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetStyleSetValue(cache, name, pseudo, out);
    return out;
}

int32_t Cy_VisualObject::GetStyleSetValue(const Cy_XString& name, const Cy_XString& pseudo, Cy_Variant& out)
{
    unsigned cache = 0;
    return GetStyleSetValue(cache, name, FindPseudo(pseudo), out);
}

Cy_Variant Cy_VisualObject::GetStyleSetValue(const Cy_XString& name, const Cy_XString& pseudo)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetStyleSetValue(cache, name, FindPseudo(pseudo), out);
    return out;
}

// Clear out before reusing it for several names, since a name without a value leaves the previous
// answer in place.
int32_t Cy_VisualObject::GetStyleSetValue(const Cy_XString& name, Cy_Variant& out)
{
    unsigned cache = 0;
    return GetStyleSetValue(cache, name, GetCurPseudo(), out);
}

Cy_Variant Cy_VisualObject::GetStyleSetValue(const Cy_XString& name)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetStyleSetValue(cache, name, GetCurPseudo(), out);
    return out;
}

// --- values lent by a referred object ----------------------------------------------

int32_t Cy_VisualObject::GetRefStyleValue(const Cy_Object* requester, Cy_StyleProperty&, unsigned& cache,
                                          const Cy_XString& name, Cy_Variant& out, int pseudo, int a, int b)
{
    // Only a is tested. With a at -1 the short hook is called and b is dropped whatever it holds;
    // with a at 0 and b at -1 the long hook gets both. A real a of -1 can therefore not be passed
    // to a referred object.
    if (a == -1)
        return OnRequestRefStyleValue(requester, cache, name, out, pseudo);
    return OnRequestRefStyleValue(requester, cache, name, out, pseudo, a, b);
}

// Here too an untouched variant is the only sign that the referred object lent nothing.
Cy_Variant Cy_VisualObject::GetRefStyleValue(const Cy_Object* requester, Cy_StyleProperty& property,
                                             unsigned& cache, const Cy_XString& name, int pseudo, int a, int b)
{
    Cy_Variant out;
    (void)GetRefStyleValue(requester, property, cache, name, out, pseudo, a, b);
    return out;
}

// The property is passed along but not read by the search; the hooks receive only the requester,
// the cache, the name, the pseudo and perhaps the two numbers.
int32_t Cy_VisualObject::GetRefStyleValue(const Cy_Object* requester, Cy_StyleProperty& property,
                                          const Cy_XString& name, Cy_Variant& out, int pseudo, int a, int b)
{
    unsigned cache = 0;
    return GetRefStyleValue(requester, property, cache, name, out, pseudo, a, b);
}

Cy_Variant Cy_VisualObject::GetRefStyleValue(const Cy_Object* requester, Cy_StyleProperty& property,
                                             const Cy_XString& name, int pseudo, int a, int b)
{
    Cy_Variant out;
    unsigned cache = 0;
    (void)GetRefStyleValue(requester, property, cache, name, out, pseudo, a, b);
    return out;
}

// GetRefStyleValue calls this hook when a is not -1. The base leaves out untouched, so the
// requester goes on to its own current style. An override lends a value by filling out; the return
// code does not influence the requester's search.
int32_t Cy_VisualObject::OnRequestRefStyleValue(const Cy_Object*, unsigned&, const Cy_XString&, Cy_Variant&, int,
                                                int, int)
{
    return 0;
}

// This is the hook for lookups without a and b. An object that lends values in both cases has to
// override both forms, since neither calls the other.
int32_t Cy_VisualObject::OnRequestRefStyleValue(const Cy_Object*, unsigned&, const Cy_XString&, Cy_Variant&, int)
{
    return 0;
}

int32_t Cy_VisualObject::OnRequestRefStyleValue(const Cy_Object*, const Cy_XString&, Cy_Variant&, int, int, int)
{
    return 0;
}

int32_t Cy_VisualObject::OnRequestRefStyleValue(const Cy_Object*, const Cy_XString&, Cy_Variant&, int)
{
    return 0;
}
