// The least Calendar: a field showing its date ("20261231" as
// "2026-12-31") and a drop button at its right.
var Calendar = __defineComponent('Calendar', __buildField, __mixed(__bound, {
    _render: __drawField(function (value) { return __dateText(value); }, true)
}));
