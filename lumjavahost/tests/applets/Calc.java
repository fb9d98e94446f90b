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

    // The same from a thread of the applet's own, waited for.
    public String callFormFromThread(final String fn) throws InterruptedException {
        final String[] result = new String[1];
        Thread caller = new Thread(() -> result[0] = callForm(fn));
        caller.start();
        caller.join();
        return result[0];
    }
}
