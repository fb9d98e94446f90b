// The least Radio: the inner dataset's items in its columns, each a round
// mark and its text; the item of its code is marked.
var Radio = __defineComponent('Radio', function (form) {
    this._window = form._window;
    this._handle = lumetra.__createContainerElementHandle(this, form._window, this._left, this._top, this._width,
                                                          this._height);
}, __mixed(__bound, {
    _render: function () {
        if (!this._handle)
            return;
        __dropParts(this);
        var dataset = __findDataset(this, this.innerdataset);
        var columns = Math.max(__number(this.columncount), 1), width = Math.floor(this._width / columns);
        for (var row = 0; dataset && row < dataset.rows.length; ++row) {
            var chosen = String(dataset.rows[row][this.codecolumn]) === this._value;
            __keepPart(this, this._handle, __drawText(this, this._window, this._handle, (row % columns) * width,
                                                      Math.floor(row / columns) * this._height, width, this._height,
                                                      (chosen ? '\u25C9 ' : '\u25CB ') + dataset.rows[row][this.datacolumn]));
        }
    }
}));
