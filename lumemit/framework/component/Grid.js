// The least Grid: its format's head band, a line per row of its bound
// dataset ("bind:" cells, as many as fit), and its summary band's plain
// texts at the foot; each band's cells at their column sizes.
var Grid = __defineComponent('Grid', __buildField, {
    _formats: '',
    _setContents: function (formats) {
        this._formats = String(formats);
        this._render();
    },
    // The cells of a band: {col, text, attributes} by column.
    _band: function (id) {
        var band = new RegExp('<Band id="' + id + '">([\\s\\S]*?)</Band>').exec(this._formats), cells = [], found;
        // A cell without a col is the first column's, as the grid
        // contents editor writes it.
        var cell = /<Cell\b([^>]*?)\/>/g;
        while (band && (found = cell.exec(band[1])) !== null)
            cells[__number((/\bcol="(\d+)"/.exec(found[1]) || [])[1] || 0)] =
                {text: (/\btext="([^"]*)"/.exec(found[1]) || [])[1] || '', attributes: found[1]};
        return cells;
    },
    _cellText: function (cell, row) {
        if (!cell || /^expr:/.test(cell.text))
            return '';
        if (!/^bind:/.test(cell.text))
            return cell.text;
        var value = row ? row[cell.text.substring(5)] : undefined;
        value = value === undefined || value === null ? '' : String(value);
        if (/displaytype="number"/.test(cell.attributes))
            return __numberText(value, (/mask="([^"]*)"/.exec(cell.attributes) || [])[1]);
        if (/displaytype="date"/.test(cell.attributes))
            return __dateText(value);
        if (/displaytype="checkbox"/.test(cell.attributes))
            return value === ((/checktruevalue="([^"]*)"/.exec(cell.attributes) || [])[1] || '1') ? '\u2713' : '';
        return value;
    },
    _line: function (top, height, cells, row, background, bold) {
        var strip = __keepPart(this, this._handle, __drawBox(this, this._window, this._handle, 1, top,
                                                             this._width - 2, height, background));
        for (var c = 0, left = 0; c < this._sizes.length; left += this._sizes[c++]) {
            var right = cells[c] && /align="right/.test(cells[c].attributes);
            var box = __drawBox(this, this._window, strip, left, 0, this._sizes[c] + 1, height, null,
                                bold ? __lineColor : 0xD5DBE3FF);
            __drawText(this, this._window, box, 4, 0, this._sizes[c] - 7, height, this._cellText(cells[c], row),
                       right ? 'right' : 'left', null, bold);
        }
    },
    _render: function () {
        if (!this._handle || !this._formats)
            return;
        __dropParts(this);
        var sizes = /<Column size="(\d+)"\/>/g, found, heights = {};
        this._sizes = [];
        while ((found = sizes.exec(this._formats)) !== null)
            this._sizes.push(__number(found[1]));
        // A row names its band in any order of its attributes; one without
        // is a body row; "summ" is the summary band's.
        var bands = /<Row\b([^>]*?)\/>/g;
        while ((found = bands.exec(this._formats)) !== null) {
            var band = (/\bband="(\w+)"/.exec(found[1]) || [])[1] || 'body';
            heights[band === 'summ' ? 'summary' : band] = __number((/\bsize="(\d+)"/.exec(found[1]) || [])[1] || 24);
        }
        var head = heights.head || 24, body = heights.body || 24, foot = heights.summary || 0;
        var dataset = __findDataset(this, this.binddataset);
        var rows = dataset ? Math.min(dataset.rows.length, Math.floor((this._height - 2 - head - foot) / body)) : 0;
        this._line(1, head, this._band('head'), null, 0xDDE3EAFF, true);
        for (var r = 0; r < rows; ++r)
            this._line(1 + head + r * body, body, this._band('body'), dataset.rows[r], r % 2 ? 0xF5F7FAFF : 0xFFFFFFFF,
                       false);
        if (foot)
            this._line(this._height - 1 - foot, foot, this._band('summary'), null, 0xDDE3EAFF, true);
    }
});
