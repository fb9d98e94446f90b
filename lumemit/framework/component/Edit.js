// The least Edit: an input inside a white field with a border. Its value is
// the input's; bound to a dataset column it shows the column of the
// current row, and reading or setting the value writes the column.
var Edit = __defineComponent('Edit', function (form) {
    this._handle = lumetra.__createControlElementHandle(this, form._window, this._left, this._top, this._width,
                                                        this._height);
    lumetra.__setElementHandleBackgroundColor(this._handle, 0xFFFFFFFF);
    lumetra.__setElementHandleBorder(this._handle, 'solid', 1, 0x7A8796FF);
    this._input = lumetra.__createInputElementHandle(this, form._window, 4, 1, this._width - 8, this._height - 2,
                                                     false, false);
    lumetra.__appendElementHandle(this._handle, this._input);
    lumetra.__setElementHandleFont(this._input, 'DejaVu Sans', 11, false);
    lumetra.__setElementHandleColor(this._input, 0x202020FF);
    lumetra.__setElementHandleAlign(this._input, 'left', 'middle');
    if (this._value)
        lumetra.__setElementHandleValue(this._input, this._value, false);
}, {
    _showText: function () {},
    _bindTo: function (dataset, column) {
        this._dataset = dataset;
        this._column = column;
        this.set_value(dataset.getColumn(dataset.rowposition, column));
    },
    set_value: function (value) {
        this._value = value === null || value === undefined ? '' : String(value);
        if (this._input)
            lumetra.__setElementHandleValue(this._input, this._value, false);
        if (this._dataset)
            this._dataset.setColumn(this._dataset.rowposition, this._column, this._value);
    }
});
Object.defineProperty(Edit.prototype, 'value', {
    get: function () {
        var value = this._input ? String(lumetra.__getElementHandleValue(this._input)) : (this._value || '');
        if (this._dataset && value !== this._dataset.getColumn(this._dataset.rowposition, this._column))
            this._dataset.setColumn(this._dataset.rowposition, this._column, value);
        return value;
    },
    set: function (value) { this.set_value(value); }
});
