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
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;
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
 * changes, so that no frame waits for the disk. A record that exists but cannot be read is kept aside as it is, never
 * written over, and read again at each start until its sales are back in the record.
 */
final class StorePurchases {
    static final String FILE_NAME = "store.purchases";
    private static final String FIRST_LINE = "jolvak store purchases 1";
    /** "item id crc", the CRC-32 that of "item id": a damaged line costs only itself. */
    private static final Pattern LINE = Pattern.compile("(\\d{1,9}) (\\p{XDigit}{1,64}) (\\p{XDigit}{8})");
    private static final long LONGEST_LAST_WRITE_SECONDS = 5;
    /** A record that cannot be read is renamed to this and its date and time, numbered if one has that name. */
    private static final String UNREADABLE = FILE_NAME + ".unreadable-";
    private static final DateTimeFormatter DATE = DateTimeFormatter.ofPattern("yyyyMMdd-HHmmss");

    private final Path file;
    private final Path draft;
    /** By purchase id, in the order sold. */
    private final Map<String, String> unkept = new LinkedHashMap<>();
    /** The records that this start found unreadable and the player has not heard of, where they are kept. */
    private final List<Path> unreadable = new ArrayList<>();
    /** The record cannot be read, nor renamed: nothing is written in its place. */
    private boolean isRecordInTheWay;
    private final ExecutorService writer = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "store purchases");
        thread.setDaemon(true);
        return thread;
    });

    StorePurchases(Path folder) {
        file = folder.resolve(FILE_NAME);
        draft = folder.resolve(FILE_NAME + ".new");
        read();
        takeBackSetAside(folder);
    }

    /**
     * Where the records that cannot be read are kept, for the player to hear of once: at the start that sets each
     * aside, and at every start while one can be neither read nor set aside, as no sale can be recorded then.
     */
    synchronized List<Path> unreadable() {
        return List.copyOf(unreadable);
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
        try {
            take(Files.readAllLines(file, StandardCharsets.ISO_8859_1), file);
        } catch (NoSuchFileException e) {
            // None sold yet.
        } catch (IOException e) {
            System.err.println("jolvak: " + file + " cannot be read: " + e.getMessage());
            setAside();
        }
    }

    private void take(List<String> lines, Path record) {
        for (String line : lines) {
            Matcher entry = LINE.matcher(line);
            if (entry.matches() && checksum(entry.group(1) + " " + entry.group(2)).equalsIgnoreCase(entry.group(3))) {
                unkept.put(entry.group(2), entry.group(1));
            } else if (!line.equals(FIRST_LINE)) {
                System.err.println("jolvak: a damaged line of " + record + " is skipped");
            }
        }
    }

    /** Renamed, so that no write replaces what it holds; where it cannot be, it stays and nothing is written. */
    private void setAside() {
        String name = UNREADABLE + LocalDateTime.now().format(DATE);
        Path aside = file.resolveSibling(name);
        for (int copy = 2; Files.exists(aside, LinkOption.NOFOLLOW_LINKS); ++copy) {
            aside = file.resolveSibling(name + "-" + copy);
        }
        try {
            Files.move(file, aside, ATOMIC_MOVE);
        } catch (IOException e) {
            System.err.println("jolvak: " + file + " cannot be set aside, and is not written: " + e.getMessage());
            isRecordInTheWay = true;
            unreadable.add(file);
            return;
        }
        unreadable.add(aside);
        try {
            syncFolder();
        } catch (IOException e) {
            // It is aside all the same, and the record's next write syncs the folder again, both renames with it.
            System.err.println("jolvak: the folder of " + aside + " cannot be synced: " + e.getMessage());
        }
    }

    /** Each record set aside by an earlier start that can now be read gives its sales back, and goes once the record
     * holds them. */
    private synchronized void takeBackSetAside(Path folder) {
        List<Path> readable = new ArrayList<>();
        try (DirectoryStream<Path> records = Files.newDirectoryStream(folder, UNREADABLE + "*")) {
            for (Path record : records) {
                if (unreadable.contains(record)) {
                    continue; // set aside by this start: read again at the next
                }
                try {
                    take(Files.readAllLines(record, StandardCharsets.ISO_8859_1), record);
                    readable.add(record);
                } catch (IOException e) {
                    // The player heard of it at the start that set it aside.
                    System.err.println("jolvak: " + record + " still cannot be read, and is kept: " + e.getMessage());
                }
            }
        } catch (IOException e) {
            System.err.println("jolvak: the records set aside in " + folder + " cannot be listed: " + e.getMessage());
        }
        if (readable.isEmpty() || !write()) {
            return;
        }
        try {
            for (Path record : readable) {
                Files.delete(record);
            }
            syncFolder();
        } catch (IOException e) {
            // Read again at the next start; a sale told twice is one.
            System.err.println("jolvak: a record set aside cannot be removed: " + e.getMessage());
        }
    }

    private void syncFolder() throws IOException {
        try (FileChannel folder = FileChannel.open(file.getParent(), READ)) {
            folder.force(true);
        }
    }

    /** The whole record, in one step that a kill or a power cut cannot tear. False when it is not written. */
    private boolean write() {
        StringBuilder text = new StringBuilder(FIRST_LINE).append('\n');
        synchronized (this) {
            if (isRecordInTheWay) {
                return false;
            }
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
            syncFolder();
            return true;
        } catch (IOException e) {
            // The game is told all the same, and keeps what it is told of itself.
            System.err.println("jolvak: " + file + " cannot be written: " + e.getMessage());
            return false;
        }
    }
}
