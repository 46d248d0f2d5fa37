package com.vevozudevir.jolvakkakao;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.SecureRandom;
import java.util.HexFormat;

/** Random values, and the files that keep them from one start to the next. */
final class Secrets {
    private static final SecureRandom RANDOM = new SecureRandom();

    private Secrets() {}

    static byte[] randomBytes(int count) {
        byte[] bytes = new byte[count];
        RANDOM.nextBytes(bytes);
        return bytes;
    }

    static String randomHex(int byteCount) {
        return HexFormat.of().formatHex(randomBytes(byteCount));
    }

    /** The hexadecimal digits in the file, which is made, readable by its owner only, if it is missing. */
    static String kept(Path file, int byteCount) throws IOException {
        if (Files.notExists(file)) {
            // A temporary file is private from the start, and the move leaves no half-written secret.
            Path draft = Files.createTempFile(file.getParent(), "secret", null);
            Files.move(Files.writeString(draft, randomHex(byteCount) + "\n"), file);
        }
        return read(file, byteCount);
    }

    /** The hexadecimal digits in the file, which must be there. */
    static String read(Path file, int byteCount) throws IOException {
        String hex = Files.readString(file, StandardCharsets.ISO_8859_1).strip();
        if (!hex.matches("\\p{XDigit}{" + 2 * byteCount + "}")) {
            throw new IOException(file + " should hold " + 2 * byteCount + " hexadecimal digits");
        }
        return hex;
    }
}
