function f(a,b){var c=a+b // x
return c}
if (x) y()
else z()
var o = {a: 1, "b": function(){ return /re[/]/g }}
