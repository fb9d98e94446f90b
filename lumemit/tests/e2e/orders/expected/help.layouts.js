//-- Default Layout
obj = new Layout("default", "", 0, 0, this,
	//-- Layout function
	function(p) {
		p.set_titletext("Help");

	}
);
this.addLayout(obj.name, obj);

