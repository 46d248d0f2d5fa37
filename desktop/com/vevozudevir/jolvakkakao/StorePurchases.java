package com.vevozudevir.jolvakkakao;

import static java.nio.file.StandardCopyOption.ATOMIC_MOVE;
import static java.nio.file.StandardCopyOption.REPLACE_EXISTING;
import static java.nio.file.StandardOpenOption.CREATE;
import static java.nio.file.StandardOpenOption.READ;
import static java.nio.file.StandardOpenOption.TRUNCATE_EXISTING;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.zip.CRC32;

/**
 * The store's record of the purchases that it has sold and that the game has not yet said it keeps on its disk. Each
 * is on the disk before the game hears of it, and the game hears of it again at every start until it answers, so that
 * no instant between a sale and the game's own write can lose it. One thread writes the record, in the order of the
 * changes, so that no frame waits for the disk.
 */
final class StorePurchases {
    static final String FILE_NAME = "store.purchases";
    private static final String FIRST_LINE = "jolvak store purchases 1";
    /** "item id crc", the CRC-32 that of "item id": a damaged line costs only itself. */
    private static final Pattern LINE = Pattern.compile("(\\d{1,9}) (\\p{XDigit}{1,64}) (\\p{XDigit}{8})");
    private static final long LONGEST_LAST_WRITE_SECONDS = 5;

    private final Path file;
    private final Path draft;
    /** By purchase id, in the order sold. */
    private final Map<String, String> unkept = new LinkedHashMap<>();
    private final ExecutorService writer = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "store purchases");
        thread.setDaemon(true);
        return thread;
    });

    StorePurchases(Path folder) {
        file = folder.resolve(FILE_NAME);
        draft = folder.resolve(FILE_NAME + ".new");
        read();
    }

    /** Those that the game has not said it keeps, each as its item and its purchase id, oldest first. */
    synchronized List<String[]> waiting() {
        List<String[]> purchases = new ArrayList<>();
        unkept.forEach((id, item) -> purchases.add(new String[] {item, id}));
        return purchases;
    }

    /** Records a sale, and then, on the writer's thread, runs `tell`. */
    void sell(String item, String id, Runnable tell) {
        synchronized (this) {
            unkept.put(id, item);
        }
        writer.execute(() -> {
            write();
            tell.run();
        });
    }

    /** The game keeps it: it is not told of again. */
    void kept(String id) {
        boolean known;
        synchronized (this) {
            known = unkept.remove(id) != null;
        }
        if (known) {
            writer.execute(this::write);
        }
    }

    /** Lets the writes under way end, as the game closes. */
    void close() {
        writer.shutdown();
        try {
            writer.awaitTermination(LONGEST_LAST_WRITE_SECONDS, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static String checksum(String text) {
        CRC32 crc = new CRC32();
        crc.update(text.getBytes(StandardCharsets.US_ASCII));
        return String.format("%08x", crc.getValue());
    }

    private synchronized void read() {
        List<String> lines;
        try {
            lines = Files.readAllLines(file, StandardCharsets.ISO_8859_1);
        } catch (NoSuchFileException e) {
            return;
        } catch (IOException e) {
            System.err.println("jolvak: " + file + " cannot be read: " + e.getMessage());
            return;
        }
        for (String line : lines) {
            Matcher entry = LINE.matcher(line);
            if (entry.matches() && checksum(entry.group(1) + " " + entry.group(2)).equalsIgnoreCase(entry.group(3))) {
                unkept.put(entry.group(2), entry.group(1));
            } else if (!line.equals(FIRST_LINE)) {
                System.err.println("jolvak: a damaged line of " + file + " is skipped");
            }
        }
    }

    /** The whole record, in one step that a kill or a power cut cannot tear. */
    private void write() {
        StringBuilder text = new StringBuilder(FIRST_LINE).append('\n');
        synchronized (this) {
            unkept.forEach((id, item) -> {
                String body = item + " " + id;
                text.append(body).append(' ').append(checksum(body)).append('\n');
            });
        }
        try {
            try (FileChannel channel = FileChannel.open(draft, CREATE, WRITE, TRUNCATE_EXISTING)) {
                ByteBuffer bytes = ByteBuffer.wrap(text.toString().getBytes(StandardCharsets.US_ASCII));
                while (bytes.hasRemaining()) {
                    channel.write(bytes);
                }
                channel.force(true);
            }
            Files.move(draft, file, ATOMIC_MOVE, REPLACE_EXISTING);
            try (FileChannel folder = FileChannel.open(file.getParent(), READ)) {
                folder.force(true);
            }
        } catch (IOException e) {
            // The game is told all the same, and keeps what it is told of itself.
            System.err.println("jolvak: " + file + " cannot be written: " + e.getMessage());
        }
    }
}
