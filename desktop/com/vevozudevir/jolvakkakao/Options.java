package com.vevozudevir.jolvakkakao;

import java.nio.file.Files;
import java.nio.file.Path;

/** What ./play hands over, as system properties, once it has checked its command line. */
record Options(Path resourceFolder, Path dataFolder, String serverUrl, int width, int height, boolean verbose) {
    /** A server that signs its own certificate gives it to its players, who put it here. */
    private static final String TRUSTED_CERTIFICATE = "server.crt";

    static Options fromProperties() {
        String serverUrl = required("jolvak.server");
        return new Options(
                Path.of(required("jolvak.resources")),
                Path.of(required("jolvak.data")),
                serverUrl.endsWith("/") ? serverUrl : serverUrl + "/",
                Integer.getInteger("jolvak.width", 1136),
                Integer.getInteger("jolvak.height", 640),
                Boolean.getBoolean("jolvak.verbose"));
    }

    /** The certificate that an https server must show in place of one that the system trusts, or null. */
    String trustedCertificates() {
        Path file = dataFolder.resolve(TRUSTED_CERTIFICATE);
        return Files.exists(file) ? file.toString() : null;
    }

    private static String required(String name) {
        String value = System.getProperty(name);
        if (value == null) {
            throw new IllegalArgumentException("the property " + name + " is not set");
        }
        return value;
    }
}
