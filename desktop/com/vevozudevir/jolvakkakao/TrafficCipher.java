package com.vevozudevir.jolvakkakao;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.GeneralSecurityException;
import java.util.Base64;
import java.util.HexFormat;
import javax.crypto.Cipher;
import javax.crypto.spec.GCMParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/** AES-256-GCM. A message is nonce, cipher text and tag in unpadded URL-safe base64, as the server has it. */
final class TrafficCipher {
    private static final int KEY_BYTES = 32;
    private static final int NONCE_BYTES = 12;
    private static final int TAG_BYTES = 16;

    private final SecretKeySpec key;

    /** The server makes the key: one made here would fit no server, and every login would fail. */
    TrafficCipher(Path keyFile) throws IOException {
        if (Files.notExists(keyFile)) {
            throw new IOException(keyFile + " is missing: it must come from the server; copy the one in the"
                    + " server's data folder");
        }
        key = new SecretKeySpec(HexFormat.of().parseHex(Secrets.read(keyFile, KEY_BYTES)), "AES");
    }

    /** Null when the cipher is not available. */
    String encrypt(String text) {
        try {
            byte[] nonce = Secrets.randomBytes(NONCE_BYTES);
            byte[] sealed = cipher(Cipher.ENCRYPT_MODE, nonce).doFinal(text.getBytes(UTF_8));
            byte[] message = ByteBuffer.allocate(nonce.length + sealed.length).put(nonce).put(sealed).array();
            return Base64.getUrlEncoder().withoutPadding().encodeToString(message);
        } catch (GeneralSecurityException e) {
            return null;
        }
    }

    /** Null unless the message was made with this key and is unchanged. */
    String decrypt(String text) {
        try {
            byte[] message = Base64.getUrlDecoder().decode(text);
            if (message.length < NONCE_BYTES + TAG_BYTES) {
                return null;
            }
            Cipher cipher = cipher(Cipher.DECRYPT_MODE, message);
            return new String(cipher.doFinal(message, NONCE_BYTES, message.length - NONCE_BYTES), UTF_8);
        } catch (GeneralSecurityException | IllegalArgumentException e) {
            return null;
        }
    }

    private Cipher cipher(int mode, byte[] startingWithNonce) throws GeneralSecurityException {
        Cipher cipher = Cipher.getInstance("AES/GCM/NoPadding");
        cipher.init(mode, key, new GCMParameterSpec(TAG_BYTES * Byte.SIZE, startingWithNonce, 0, NONCE_BYTES));
        return cipher;
    }
}
