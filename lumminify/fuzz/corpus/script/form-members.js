var n = 1; // a member
function btn_onclick(obj, e) {
    btn.text = "a"; btn.visible++; ++btn.enable; btn.position.left = btn.position2.top;
    btn.style.color = 'red'; btn.onclick.addHandler(f); $("q").v = Math.floor(x, 2);
    $call("g", 1); btn.move(1, 2, 3, 4); var o = {a: btn.text, b: function () { return q; }};
    s = s.replace(/a/, 'b').replace('c', 'd'); ds.delete(0); system.curx;
}
