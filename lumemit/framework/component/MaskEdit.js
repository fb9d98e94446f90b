// The least MaskEdit: a field showing its value through a number mask
// ("#,##0.00": grouped digits and two decimals) or as it is.
var MaskEdit = __defineComponent('MaskEdit', __buildField, __mixed(__bound, {
    _render: __drawField(function (value) { return this.type === 'number' ? __numberText(value, this.mask) : value; })
}));
