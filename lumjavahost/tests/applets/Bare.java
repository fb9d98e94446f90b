// A test applet without init or start, whose getParameterInfo answers
// null: it still starts, and it gets no default contents.
package applets;

import javax.swing.JApplet;

public class Bare extends JApplet {
    @Override
    public String[][] getParameterInfo() {
        return null;
    }
}
