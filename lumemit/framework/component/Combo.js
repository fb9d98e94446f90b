// The least Combo: a field showing the inner dataset's text for its code,
// a drop button at its right.
var Combo = __defineComponent('Combo', __buildField, __mixed(__bound, {
    _render: __drawField(function (value) { return __codeText(this, value); }, true)
}));
