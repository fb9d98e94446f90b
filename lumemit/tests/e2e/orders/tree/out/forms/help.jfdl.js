(function()
{
    return function()
    {
        if (!this._is_form)
            return;
        this.on_create = function()
        {
            if (Form == this.constructor) {
                this.set_name("help");
                this.set_titletext("Help");
                this._setFormPosition(null,null,null,null);
            }


obj = new Static("stNew", "absolute", "8", "8", "302", "22", null, null, this);
obj.set_text("New order: adds an empty order to the list.");
this.addChild(obj.name, obj);

obj = new Static("stEdit", "absolute", "8", "32", "302", "22", null, null, this);
obj.set_text("Pick an order in the list to edit it here.");
this.addChild(obj.name, obj);

obj = new Static("stSave", "absolute", "8", "56", "302", "22", null, null, this);
obj.set_text("Save: sends every changed order to the server.");
this.addChild(obj.name, obj);

obj = new Static("stSort", "absolute", "8", "80", "302", "22", null, null, this);
obj.set_text("A click on a column title sorts the list.");
this.addChild(obj.name, obj);


//-- Default Layout
obj = new Layout("default", "", 0, 0, this,
	//-- Layout function
	function(p) {
		p.set_titletext("Help");

	}
);
this.addLayout(obj.name, obj);



        };


        this.on_initEvent = function()
        {

        };

        this.loadIncludeScript("help.jfdl");

    };
})();
