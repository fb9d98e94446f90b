// The applet's stub and context: it keeps the applet's parameters, code
// base, document base and streams, builds the frame that carries the
// applet, and hands showDocument and getApplet to the host library.
package com.zorvanet;

import java.applet.Applet;
import java.applet.AppletContext;
import java.applet.AppletStub;
import java.applet.AudioClip;
import java.awt.GraphicsConfiguration;
import java.awt.GraphicsDevice;
import java.awt.GraphicsEnvironment;
import java.awt.Image;
import java.awt.Rectangle;
import java.awt.event.ComponentEvent;
import java.awt.event.ComponentListener;
import java.awt.Toolkit;
import java.io.InputStream;
import java.net.URL;
import java.util.Collections;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Hashtable;
import java.util.Iterator;
import java.util.Vector;
import javax.swing.JApplet;
import javax.swing.JFrame;

public class Cy_AppletStub implements AppletStub, AppletContext, ComponentListener {
    public static final String _native_lib = "lumjavahost";

    public int _native_handle;
    public boolean _active;
    public Hashtable<String, String> _ht = new Hashtable<String, String>();
    public URL _codebase;
    public URL _docbase;
    public JFrame frame;
    public HashMap<String, InputStream> _hm = new HashMap<String, InputStream>();

    static {
        // The host has usually bound the natives already; a library it
        // cannot find again by name changes nothing then.
        try {
            System.loadLibrary(_native_lib);
        } catch (UnsatisfiedLinkError | SecurityException e) {
        }
        System.setProperty("java.protocol.handler.pkgs", "com.zorvanet.protocols");
    }

    public Cy_AppletStub() {
    }

    public void set_native_handle(int handle) {
        _native_handle = handle;
    }

    // The frame is made for a screen of its own when the component lies
    // off the primary monitor, so that it opens on the screen it is shown on.
    public JFrame Make_JFrameInstance(int offPrimary, JApplet applet) {
        GraphicsConfiguration configuration = null;
        if (!GraphicsEnvironment.isHeadless()) {
            GraphicsEnvironment environment = GraphicsEnvironment.getLocalGraphicsEnvironment();
            GraphicsDevice[] screens = environment.getScreenDevices();
            GraphicsDevice screen = environment.getDefaultScreenDevice();
            if (offPrimary != 0 && screens.length > 1) {
                for (GraphicsDevice candidate : screens) {
                    if (candidate != screen) {
                        screen = candidate;
                        break;
                    }
                }
            }
            configuration = screen.getDefaultConfiguration();
        }
        frame = configuration != null ? new JFrame("CyAppletStubJframe", configuration)
                                      : new JFrame("CyAppletStubJframe");
        if (applet != null)
            frame.getContentPane().add(applet);
        // The stub itself listens: the archive holds its classes and no
        // others.
        frame.addComponentListener(this);
        return frame;
    }

    // Where the host put the frame inside the form's window. The frame is
    // an X child of that window that AWT takes for a top-level one: AWT
    // settles the bounds it believes in against configure events it gets
    // later, some older than the host's last placing, and moves the frame
    // back to where one of them said. Each such move is undone here.
    private Rectangle _place;

    public synchronized void placeFrame(int x, int y, int width, int height) {
        if (frame == null)
            return;
        // A negative size keeps the size placed last.
        if (width < 0 || height < 0) {
            width = _place != null ? _place.width : frame.getWidth();
            height = _place != null ? _place.height : frame.getHeight();
        }
        _place = new Rectangle(x, y, width, height);
        frame.setBounds(_place);
    }

    private synchronized void keepPlace() {
        if (frame != null && _place != null && !_place.equals(frame.getBounds()))
            frame.setBounds(_place);
    }

    public void componentMoved(ComponentEvent event) {
        keepPlace();
    }

    public void componentResized(ComponentEvent event) {
        keepPlace();
    }

    public void componentShown(ComponentEvent event) {
    }

    public void componentHidden(ComponentEvent event) {
    }

    public void setCodeBase(URL url) {
        _codebase = url;
    }

    public void setDocumentBase(URL url) {
        _docbase = url;
    }

    // Names at even places, values at odd ones; a later pair of a name
    // replaces an earlier one.
    public void setParameter(String[] pairs) {
        if (pairs == null)
            return;
        for (int i = 0; i + 1 < pairs.length; i += 2) {
            if (pairs[i] == null)
                continue;
            _ht.put(pairs[i].toLowerCase(), pairs[i + 1] == null ? "" : pairs[i + 1]);
        }
    }

    public String getParameter(String name) {
        return name == null ? null : _ht.get(name.toLowerCase());
    }

    public URL getCodeBase() {
        return _codebase;
    }

    public URL getDocumentBase() {
        return _docbase != null ? _docbase : _codebase;
    }

    public boolean isActive() {
        return _active;
    }

    public void setAcitve(boolean active) {
        _active = active;
    }

    public void appletResize(int width, int height) {
    }

    public AppletContext getAppletContext() {
        return this;
    }

    public void showDocument(URL url) {
        showDocument(url, "_self");
    }

    public void showDocument(URL url, String target) {
        if (url != null)
            native_showDocument(_native_handle, url.toString());
    }

    public native void native_showDocument(int handle, String url);

    public native Applet getApplet(String name);

    public Enumeration<Applet> getApplets() {
        return new Vector<Applet>().elements();
    }

    public AudioClip getAudioClip(URL url) {
        return url == null ? null : Applet.newAudioClip(url);
    }

    public Image getImage(URL url) {
        return url == null ? null : Toolkit.getDefaultToolkit().getImage(url);
    }

    public void showStatus(String status) {
    }

    public void setStream(String key, InputStream stream) {
        if (key == null)
            return;
        if (stream == null)
            _hm.remove(key);
        else
            _hm.put(key, stream);
    }

    public InputStream getStream(String key) {
        return key == null ? null : _hm.get(key);
    }

    public Iterator<String> getStreamKeys() {
        return Collections.unmodifiableSet(_hm.keySet()).iterator();
    }
}
