// A test applet whose methods a form script calls, and which calls back
// into its form through LiveConnect: on the calling thread (a call back
// from inside a script's call) or from a thread of its own.
package applets;

import javax.swing.JApplet;
import netscape.javascript.JSObject;

public class Calc extends JApplet {
    public int add(int a, int b) {
        return a + b;
    }

    // Calls fn of the form with the texts a and b; the result's text, or
    // "null" when the call gave nothing.
    public String callForm(String fn) {
        JSObject window = JSObject.getWindow(this);
        if (window == null)
            return "no window";
        Object result = window.call(fn, new Object[] {"a", "b"});
        return String.valueOf(result);
    }

    // The same from a thread of the applet's own; the result lands in
    // lastResult while the caller goes on serving its window thread.
    public static volatile String lastResult;

    public void callFormLater(final String fn) {
        lastResult = null;
        new Thread(() -> lastResult = callForm(fn)).start();
    }

    // Calls fn of the form with the given values, whatever their classes.
    public String callWith(String fn, Object[] values) {
        return String.valueOf(JSObject.getWindow(this).call(fn, values));
    }

    // Sets a member of the form to any value.
    public void setOn(String name, Object value) {
        ((JSObject) JSObject.getWindow(this).call("self", null)).setMember(name, value);
    }

    // Another applet of the form by name, through the stub.
    public String findApplet(String name) {
        java.applet.Applet found = getAppletContext().getApplet(name);
        return found == null ? "none" : found.getClass().getName();
    }

    // Members of the form through getMember, setMember and removeMember.
    public String touchMembers(String name) {
        JSObject window = JSObject.getWindow(this);
        Object form = window.call("self", null);
        if (!(form instanceof JSObject))
            return "no form";
        JSObject value = (JSObject) form;
        value.setMember(name, "OK");
        Object read = value.getMember(name);
        value.removeMember("x");
        Object none = value.getMember("");
        Object evaluated = value.eval("1 + 1");
        return read + "|" + none + "|" + evaluated;
    }
}
