#!/usr/bin/python3
"""An independent decoding of received push messages, for the decoding
tests to compare against.

It reads one case (JSON) from the file named on the command line and
prints what the messages leave behind, one line each:

    columns ID:TYPE,ID:TYPE,...        the dataset's columns at the end
    row N: TEXT|TEXT|...                each row's cell texts
    call A0 ; A1 ; A2 ; A3 ; A4        each callback, in order
    error CODE                          each onerror a "PINF" record raised
    missing NAME                        a callback name the form lacks
    sent TEXT                           each keyed message acknowledged
    variable NAME=TEXT                  values stored as object variables
    key TEXT                            the last message key at the end

Arguments print as i:N (integer), s:"TEXT" (text), e (empty), a:[...] (an
array of the values), l:[ROW(COL,COL),...] (the changed rows) or l:none.

The case:
    {"layout": {"name": "DATA", "fields": [{"id", "type", "size", "key",
                "check"}, ...]},
     "dataset": {"columns": [{"id", "type"}], "rows": [[text, ...]]}
                or null (the controls write object variables),
     "controls": [{"type", "update", "keys", "row", "check", "callback",
                   "form"}, ...],
     "items": [{"kind", "command", "length", "body" (hex), "text"}],
     "handler": true when onerror has a handler}

The rules, as the client applies a message:
  1. A message of kind 7 makes its text the last message key and is
     acknowledged with that text; a message of length 1 or less without a
     command does nothing at all.
  2. The body splits into records at 0x12 and each record into values at
     0x11: a double or single quote starts a group that ends at the same
     quote, in which separators do not split; the quotes are dropped; empty
     pieces between separators stay; nothing follows a final separator.
  3. "PINF": every record raises onerror with its first value as a number
     (when there is a handler).
  4. Otherwise each record is offered to each control of its type (any
     case), in order. The control's column map was taken when it was
     registered: the dataset's column of each field id, or -1.
  5. The key: the values of the key fields joined with ":" (one key field:
     its value alone); a control with keys takes only records whose key
     equals one of them (any case).
  6. "load" empties the dataset at the message's first record and rebuilds
     its columns from the layout ("Integer" reads as INT); then the check
     field must hold the control's check number when both are set.
  7. The update types write the fields as the comments below say and the
     callback gets (row, changed columns, all columns, "DATA", last key);
     "used" passes (-2, values, values), "allupdate" and "makerow" (rows,
     empty, the changed rows).
"""

import json
import sys

TYPE_NUMBERS = {"STRING": 1, "INT": 2, "FLOAT": 3, "DECIMAL": 3, "BIGDECIMAL": 4, "DATE": 5,
                "TIME": 6, "DATETIME": 7, "BLOB": 8, "VARIANT": 9}
TYPE_NAMES = {1: "STRING", 2: "INT", 3: "FLOAT", 4: "BIGDECIMAL", 5: "DATE", 6: "TIME",
              7: "DATETIME", 8: "BLOB", 9: "VARIANT"}
QUOTE_COLUMNS = ["Volume", "Type", "Price", "sCount", "TotalVolume"]
NO_COLUMN = 0x87000035 - (1 << 32)


def fold(text):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


def same(a, b):
    return fold(a) == fold(b)


def split(text, separator):
    pieces, current, quote, ended = [], "", None, False
    for c in text:
        ended = False
        if quote:
            if c == quote:
                quote = None
            else:
                current += c
        elif c in "\"'":
            quote = c
        elif c == separator:
            pieces.append(current)
            current, ended = "", True
        else:
            current += c
    if text and not ended:
        pieces.append(current)
    return pieces


def to_int32(text):
    text = text.strip()
    sign, digits = 1, text
    if digits[:1] in "+-" and digits[:1]:
        sign, digits = (-1 if digits[0] == "-" else 1), digits[1:]
    if not digits.isdigit():
        return 0
    return (sign * int(digits) + (1 << 31)) % (1 << 32) - (1 << 31)


class Dataset:
    def __init__(self, desc):
        self.columns = [(c["id"], TYPE_NUMBERS.get(c.get("type", "STRING").upper(), 1))
                        for c in desc["columns"]]
        self.rows = [list(r) + [""] * (len(self.columns) - len(r)) for r in desc.get("rows", [])]

    def col(self, name):
        for i, (cid, _) in enumerate(self.columns):
            if cid == name:
                return i
        return -1

    def cell(self, row, col):
        if 0 <= row < len(self.rows) and 0 <= col < len(self.columns):
            return self.rows[row][col]
        return None

    def set(self, row, col, value):
        if 0 <= row < len(self.rows) and 0 <= col < len(self.columns):
            self.rows[row][col] = value

    def append(self):
        self.rows.append([""] * len(self.columns))
        return len(self.rows) - 1

    def insert(self, at):
        if at < 0:
            return -1
        if at >= len(self.rows):
            return self.append()
        self.rows.insert(at, [""] * len(self.columns))
        return at


class CallArg:
    def __init__(self, row=-1):
        self.row, self.changed = row, []

    def text(self):
        return "%d(%s)" % (self.row, ",".join(self.changed))


def show(value):
    if value is None:
        return "e"
    if isinstance(value, int):
        return "i:%d" % value
    if isinstance(value, str):
        return 's:"%s"' % value
    if isinstance(value, tuple):
        return "a:[%s]" % ",".join(show(v) for v in value[1])
    if isinstance(value, list):
        return "l:[%s]" % ",".join(a.text() for a in value)
    return "l:none"


class Decoder:
    def __init__(self, case):
        self.layout = case["layout"]
        self.fields = self.layout["fields"]
        self.dataset = Dataset(case["dataset"]) if case.get("dataset") is not None else None
        self.handler = case.get("handler", False)
        self.out, self.variables, self.last_key = [], {}, ""
        self.key_fields = []  # (id, position): a repeated id keeps its place, takes the later position
        for position, field in enumerate(self.fields):
            if field.get("key"):
                ids = [k for k, _ in self.key_fields]
                if field["id"] in ids:
                    self.key_fields[ids.index(field["id"])] = (field["id"], position)
                else:
                    self.key_fields.append((field["id"], position))
        self.check_field = max([p for p, f in enumerate(self.fields) if f.get("check")], default=-1)
        self.controls = []
        for c in case["controls"]:
            c = dict(c)
            c["map"] = [self.dataset.col(f["id"]) for f in self.fields] if self.dataset else []
            keys = c.get("keys", "")
            c["keylist"] = split(keys, ",") if keys else []
            self.controls.append(c)

    def message(self, item):
        if item["kind"] == 7:
            self.last_key = item.get("text", "")
        if item.get("length", 0) <= 1 and not item["command"]:
            return
        if item["kind"] == 7:
            self.out.append("sent " + item.get("text", ""))
        body = bytes.fromhex(item["body"]).decode("utf-8", "replace")
        records = split(body, "\x12")
        if item["command"] == "PINF":
            for record in records:
                if self.handler:
                    self.out.append("error %d" % to_int32((split(record, "\x11") or [""])[0]))
            return
        for i, record in enumerate(records):
            values = split(record, "\x11")
            for control in self.controls:
                self.apply(item["command"], i, values, control)

    def key(self, values):
        first = next((p for p, f in enumerate(self.fields) if f.get("key")), -1)
        if first < 0 or not self.fields[first]["id"]:
            return None, []
        at = lambda p: values[p] if p < len(values) else ""
        if len(self.key_fields) >= 2:
            kv = [at(p) for _, p in self.key_fields]
            return ":".join(kv), kv
        return at(first), [at(first)]

    def find_rows(self, key_values, first_only):
        ds = self.dataset
        if not ds.rows or len(key_values) != len(self.key_fields) or not key_values:
            return []
        first_col = ds.col(self.key_fields[0][0])
        if first_col < 0:
            return []
        found = []
        for r in range(len(ds.rows)):
            if not same(ds.cell(r, first_col), key_values[0]):
                continue
            ok = True
            for (fid, _), value in zip(self.key_fields[1:], key_values[1:]):
                col = ds.col(fid)
                if col >= 0 and not same(ds.cell(r, col), value):
                    ok = False
                    break
            if ok:
                found.append(r)
                if first_only:
                    break
        return found

    def apply(self, command, i, values, control):
        if not same(control["type"], command):
            return
        if not same(self.layout["name"], control["type"]):
            return
        ds = self.dataset
        key_text, key_values = self.key(values)
        if key_text is not None and control["keylist"]:
            if not any(k and same(k, key_text) for k in control["keylist"]):
                return
        update = control["update"]
        if update == 4 and i == 0 and ds is not None:
            ds.rows, ds.columns = [], []
            for f in self.fields:
                t = "Int" if same(f.get("type", ""), "Integer") else f.get("type", "")
                ds.columns.append((f["id"], TYPE_NUMBERS.get(t.upper(), 1)))
        check = control.get("check", 0)
        if check and self.check_field >= 0:
            v = values[self.check_field] if self.check_field < len(values) else ""
            if to_int32(v) != check:
                return
        key_col = -1
        first_key = next((p for p, f in enumerate(self.fields) if f.get("key")), -1)
        if ds is not None and key_text is not None:
            key_col = ds.col(self.fields[first_key]["id"])
        w = {"row": -1, "rowvalue": None, "changed": "", "all": "", "values": [], "args": None, "rows": []}
        self.fields_loop(i, values, control, w, key_col >= 0)
        if update <= 4:
            w["changed"], w["all"] = w["changed"][:-1], w["all"][:-1]
        if control.get("callback") and control.get("form", True):
            if not control.get("defined", True):
                if control["callback"] not in self.variables.get("#missing", []):
                    self.variables.setdefault("#missing", []).append(control["callback"])
                    self.out.append("missing callback %s is not a function of the form" % control["callback"])
                return
            if update == 5:
                args = [-2, ("a", w["values"]), ("a", w["values"])]
            elif update in (6, 7):
                args = [w["rowvalue"], None, w["args"] if w["args"] else "none"]
            else:
                args = [w["rowvalue"], w["changed"], w["all"]]
            args += ["DATA", self.last_key]
            self.out.append("call " + " ; ".join(show(a) for a in args))

    def fields_loop(self, i, values, control, w, key_col_present):
        ds, update, n = self.dataset, control["update"], len(values)
        if ds is not None and self.fields:
            if update in (0, 4):
                w["row"] = ds.append()
                w["rowvalue"] = w["row"]
            elif update == 1:
                if not key_col_present:
                    return
                found = self.find_rows(self.key(values)[1], True)
                w["row"] = found[0] if found else -1
                w["rowvalue"] = w["row"]
            elif update == 3:
                w["rowvalue"] = i if i < len(ds.rows) else ds.append()
            elif update == 5:
                w["rowvalue"] = -2
            elif update == 6:
                w["rows"] = self.find_rows(self.key(values)[1], False)
                w["rowvalue"] = ",".join(str(r) for r in w["rows"])
                if len(w["rows"]) == 1:
                    w["row"] = w["rows"][0]
            elif update == 7:
                if same(control["type"], "QTDT"):
                    self.quote_groups(values, w)
                return
        for c in range(0, min(n + 1, len(self.fields))):
            field = self.fields[c]
            value = values[c] if c < n else ""
            fid = field["id"]
            if ds is None:
                if fid:
                    self.variables[fid] = value
                else:
                    w["values"].append(NO_COLUMN)
                continue
            col = control["map"][c] if c < len(control["map"]) else -1
            add = lambda name: w.__setitem__(name, w[name] + fid + ",")
            if update == 0 and col >= 0:
                add("changed"); add("all"); ds.set(w["row"], col, value)
            elif update == 1:
                add("all")
                if field.get("key") or w["row"] < 0 or col < 0:
                    continue
                if ds.cell(w["row"], col) != value:
                    add("changed"); ds.set(w["row"], col, value)
            elif update == 2 and col >= 0:
                if w["row"] < 0:
                    w["row"] = ds.insert(control.get("row", -1))
                    w["rowvalue"] = w["row"]
                if w["row"] < 0:
                    continue
                add("changed"); add("all"); ds.set(w["row"], col, value)
            elif update == 3 and col >= 0:
                if (ds.cell(i, col) or "") != value:
                    add("changed"); ds.set(i, col, value)
                add("all")
            elif update == 4:
                named = ds.col(fid)
                if named >= 0:
                    add("changed"); add("all"); ds.set(w["row"], named, value)
            elif update == 5:
                w["values"].append(value)
            elif update == 6:
                add("all")
                if field.get("key") or not w["rows"] or col < 0:
                    continue
                if len(w["rows"]) == 1 and ds.cell(w["rows"][0], col) != value:
                    add("changed")
                self.set_in_rows(w, fid, value)

    def set_in_rows(self, w, name, value):
        ds = self.dataset
        col = ds.col(name)
        for r in w["rows"]:
            cell = ds.cell(r, col)
            if cell is None or cell == value:
                continue
            if w["args"] is None:
                w["args"] = []
            arg = next((a for a in w["args"] if a.row == r), None)
            if arg is None:
                arg = CallArg(r)
                arg.changed.append(name)
                w["args"].append(arg)
            elif not any(same(c, name) for c in arg.changed):
                arg.changed.append(name)
            ds.set(r, col, value)

    def quote_groups(self, values, w):
        ds, n = self.dataset, len(values)
        present = [ds.col(c) > -1 for c in QUOTE_COLUMNS]
        if n <= 2:
            return
        start, k = 2, 0
        while start < n:
            arg = CallArg()
            for j, name in enumerate(QUOTE_COLUMNS):
                if not present[j] or start + j >= n:
                    continue
                col = ds.col(name)
                cell = ds.cell(k, col)
                if cell is None or same(cell, values[start + j]):
                    continue
                ds.set(k, col, values[start + j])
                arg.changed.append(name)
            if arg.changed:
                arg.row = k
                if w["args"] is None:
                    w["args"] = []
                w["args"].append(arg)
            start, k = start + 5, k + 1

    def report(self):
        lines = list(self.out)
        if self.dataset is not None:
            ds = self.dataset
            lines.append("columns " + ",".join("%s:%s" % (cid, TYPE_NAMES[t]) for cid, t in ds.columns))
            for r, row in enumerate(ds.rows):
                lines.append("row %d: %s" % (r, "|".join(row)))
        for name in sorted(k for k in self.variables if not k.startswith("#")):
            lines.append("variable %s=%s" % (name, self.variables[name]))
        lines.append("key " + self.last_key)
        return lines


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        case = json.load(f)
    decoder = Decoder(case)
    for item in case["items"]:
        decoder.message(item)
    sys.stdout.write("\n".join(decoder.report()) + "\n")


if __name__ == "__main__":
    main()
