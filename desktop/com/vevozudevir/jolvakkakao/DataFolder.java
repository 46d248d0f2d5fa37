package com.vevozudevir.jolvakkakao;

import static java.nio.file.StandardOpenOption.CREATE;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.FileAttribute;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Set;

/** The folder of one player's files, which one game at a time may use. */
final class DataFolder {
    private static final FileAttribute<Set<PosixFilePermission>> PRIVATE =
            PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------"));

    /** Held until the process ends, when the system lets it go, however the process ends. */
    private static FileLock lock;

    private DataFolder() {}

    /** Makes the folder, private to its owner, if it is missing. */
    static void claim(Path folder) throws IOException {
        if (Files.notExists(folder)) {
            Files.createDirectories(folder, PRIVATE);
        }
        FileChannel channel = FileChannel.open(folder.resolve("lock"), CREATE, WRITE);
        lock = channel.tryLock();
        if (lock == null) {
            channel.close();
            throw new IOException("another game is running from " + folder);
        }
    }
}
