package engine;

/** The engine's entries in the game's library. One thread calls them all, except {@link #postClose}. */
public final class Renderer {
    private Renderer() {}

    /**
     * Comes first, and reads the settings from the data folder.
     *
     * @param trustedCertificates a PEM file that https servers must chain to in place of the system's authorities, or
     *     null
     */
    public static native void configure(String resourceFolder, String dataFolder, String trustedCertificates,
            boolean verbose);

    public static native void setSetting(String key, String value);

    /**
     * Opens the window and launches the game; called again, restores the graphics device.
     *
     * @return why it failed, or null
     */
    public static native String init(String title, int width, int height);

    /** Waits for the frame's turn, then runs it. False once the window is closed or the game has ended. */
    public static native boolean runFrame();

    /** Shows a modal box with two buttons, or only the first when the second is null. True for the first. */
    public static native boolean ask(String title, String text, String yes, String no);

    /** Acts as the window's close button, from any thread. */
    public static synchronized native void postClose();

    public static synchronized native void shutDown();

    /**
     * Ends the process at once, with the status 1, if its display has gone: the libraries' finalizers would wait on the
     * display for ever. Comes last, once the host has kept what it holds.
     */
    public static native void exitIfDisplayGone();
}
