// The least Chart: its title, the axes, and a bar per row of its bound
// dataset (its first series' column) named by the x axis' column.
var Chart = __defineComponent('Chart', __buildField, {
    _formats: '',
    _setContents: function (formats) {
        this._formats = String(formats);
        this._render();
    },
    _render: function () {
        if (!this._handle || !this._formats)
            return;
        __dropParts(this);
        var formats = this._formats;
        var title = (/<ChartTitle [^>]*text="([^"]*)"/.exec(formats) || [])[1] || '';
        var data = (/<ChartSeries [^>]*data="bind:([^"]*)"/.exec(formats) || [])[1] || '';
        var name = (/<ChartAxis id="xaxis" [^>]*label="bind:([^"]*)"/.exec(formats) || [])[1] || '';
        __keepPart(this, this._handle, __drawText(this, this._window, this._handle, 8, 4, this._width - 16, 22, title,
                                                  'center', 0x2F5F8FFF, true));
        var left = 40, top = 32, width = this._width - left - 16, height = this._height - top - 30;
        __keepPart(this, this._handle, __drawBox(this, this._window, this._handle, left, top, 1, height, __lineColor));
        __keepPart(this, this._handle, __drawBox(this, this._window, this._handle, left, top + height, width, 1,
                                                 __lineColor));
        var dataset = __findDataset(this, this.binddataset), rows = dataset ? dataset.rows : [], most = 0;
        rows.forEach(function (row) { most = Math.max(most, parseFloat(row[data]) || 0); });
        var step = rows.length ? Math.floor(width / rows.length) : 0;
        for (var i = 0; i < rows.length; ++i) {
            var size = most > 0 ? Math.round((height - 4) * Math.max(parseFloat(rows[i][data]) || 0, 0) / most) : 0;
            var at = left + i * step;
            __keepPart(this, this._handle, __drawBox(this, this._window, this._handle, at + Math.floor(step / 4),
                                                     top + height - size, Math.floor(step / 2), size, 0x3A6D9FFF));
            __keepPart(this, this._handle, __drawText(this, this._window, this._handle, at, top + height + 4, step, 20,
                                                      rows[i][name], 'center'));
        }
    }
});
