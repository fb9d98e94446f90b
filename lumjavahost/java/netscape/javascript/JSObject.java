// A script value of the form an applet lives in, or the form's window:
// the applet reaches the form through these natives of the host library.
// "internal" is the host's handle of the value, never a native pointer.
package netscape.javascript;

import java.applet.Applet;

public final class JSObject {
    public int internal;
    public long long_internal;

    static {
        // The host binds the natives itself when it starts the machine; a
        // library not found again by name changes nothing then.
        try {
            System.loadLibrary("lumjavahost");
        } catch (UnsatisfiedLinkError | SecurityException e) {
        }
        try {
            initClass();
        } catch (UnsatisfiedLinkError e) {
        }
    }

    public JSObject() {
    }

    public JSObject(int value) {
        internal = value;
    }

    public JSObject(long value) {
        long_internal = value;
    }

    private static native void initClass();

    public native Object getMember(String name);

    public native Object getSlot(int index);

    public native void setMember(String name, Object value);

    public native void setSlot(int index, Object value);

    public native void removeMember(String name);

    public native Object call(String name, Object[] arguments);

    public native Object eval(String text);

    public native String toString();

    public static native JSObject getWindow(Applet applet);

    protected native void finalize();
}
