(function()
{
    return function()
    {
        if (!this._is_form)
            return;
        this.on_create = function()
        {
            if (Form == this.constructor) {
                this.set_name("main");
                this.set_titletext("Greeting");
                this._setFormPosition(null,null,640,400);
            }


obj = new Static("stGreeting", "absolute", "20", "20", "300", "30", null, null, this);
obj.set_text("Greeting");
this.addChild(obj.name, obj);

obj = new Edit("edName", "absolute", "20", "60", "200", "26", null, null, this);
this.addChild(obj.name, obj);

obj = new Button("btnHello", "absolute", "20", "100", "100", "30", null, null, this);
obj.set_text("Hello");
this.addChild(obj.name, obj);


//-- Default Layout
obj = new Layout("default", "", 640, 400, this,
	//-- Layout function
	function(p) {
		p.set_titletext("Greeting");

		p.stGreeting.set_text("Greeting", false);
		p.stGreeting.move("20", "20", "300", "30", null, null);
		p.edName.move("20", "60", "200", "26", null, null);
		p.btnHello.set_text("Hello", false);
		p.btnHello.move("20", "100", "100", "30", null, null);

	}
);
this.addLayout(obj.name, obj);


obj = new BindItem("bName","edName","value","dsGreeting","name");
this.addChild(obj.name, obj);
obj.bind();

        };

this.registerScript("main.jfdl", function() {

function btnHello_onclick(obj, e)
{
    trace("hello " + this.edName.value);
    application.exit();
}

});


        this.on_initEvent = function()
        {
            this.btnHello.addEventHandler("onclick", this.btnHello_onclick, this);

        };

        this.loadIncludeScript("main.jfdl");

    };
})();
