obj = new Dataset("dsCategory", this);
obj._setContents("<ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"2\"/><Column id=\"name\" type=\"STRING\" size=\"16\"/></ColumnInfo><Rows><Row><Col id=\"code\">HW</Col><Col id=\"name\">Hardware</Col></Row><Row><Col id=\"code\">SW</Col><Col id=\"name\">Software</Col></Row><Row><Col id=\"code\">SV</Col><Col id=\"name\">Services</Col></Row></Rows>");
this.addChild(obj.name, obj);

