// A plain class whose methods cover every result kind and the argument
// conversions, for the reflection tests (a virtual machine without a
// display can make it, unlike an applet).
import java.awt.Point;

public class ReflectProbe {
    public int add(int a, int b) { return a + b; }
    public long longOf(long v) { return v; }
    public float tenth() { return 0.1f; }
    public int charCode(char c) { return c; }
    public String echo(String s) { return s; }
    public int length(String s) { return s == null ? -1 : s.length(); }
    public boolean not(boolean b) { return !b; }
    public byte letter() { return (byte) 'Q'; }
    public short negative() { return (short) -2; }
    public char hangul() { return '\uAC00'; }
    public double half(double d) { return d / 2; }
    public int lowByte(byte b) { return b; }
    public void touch() { touched++; }
    public int touched() { return touched; }
    public int fail() { throw new IllegalStateException("probe"); }
    public Point point() { return new Point(3, 4); }
    public Object nothing() { return null; }
    public String toString() { return "probe"; }

    private int touched;
}
