var frame0 = new HFrameSet("desk", "absolute", null, null, null, null, null, null, this);
this.addChild(frame0.name, frame0);
this.frame = frame0;
frame0.set_separatesize("352,*");


var frame1 = new ChildFrame("entry", "absolute", null, null, null, null, null, null, "Form::entry.jfdl", frame0);
frame0.addChild(frame1.name, frame1);
frame1.set_formurl("Form::entry.jfdl");
frame1.set_titletext("");
frame1.set_showtitlebar("false");

var frame2 = new ChildFrame("list", "absolute", null, null, null, null, null, null, "Form::list.jfdl", frame0);
frame0.addChild(frame2.name, frame2);
frame2.set_formurl("Form::list.jfdl");
frame2.set_titletext("");
frame2.set_showtitlebar("false");
