obj = new Dataset("dsCategory", this);
obj._setContents("<ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"2\"/><Column id=\"name\" type=\"STRING\" size=\"16\"/></ColumnInfo><Rows><Row><Col id=\"code\">HW</Col><Col id=\"name\">Hardware</Col></Row><Row><Col id=\"code\">SW</Col><Col id=\"name\">Software</Col></Row><Row><Col id=\"code\">SV</Col><Col id=\"name\">Services</Col></Row></Rows>");
this.addChild(obj.name, obj);

obj = new Dataset("dsPriority", this);
obj._setContents("<ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"1\"/><Column id=\"name\" type=\"STRING\" size=\"8\"/></ColumnInfo><Rows><Row><Col id=\"code\">H</Col><Col id=\"name\">High</Col></Row><Row><Col id=\"code\">N</Col><Col id=\"name\">Normal</Col></Row><Row><Col id=\"code\">L</Col><Col id=\"name\">Low</Col></Row></Rows>");
this.addChild(obj.name, obj);

