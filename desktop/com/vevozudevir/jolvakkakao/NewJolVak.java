package com.vevozudevir.jolvakkakao;

import engine.Renderer;
import java.io.IOException;
import java.nio.file.Path;
import java.util.List;
import java.util.Locale;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/**
 * The desktop host: loads the game's library, runs its frames and answers its calls. The library finds the public
 * methods by name. There is no messenger, offerwall or browser here, so calls to them are only logged.
 */
public final class NewJolVak {
    private static final String TITLE = "卓巴跳跳 Jolvak";
    private static final String NETWORK_CONNECTED = "1";
    private static final String LOGIN_FAILED_DIALOG = "1";
    private static final int GOLD_PACK_BASE = 300;
    private static final int ID_BYTES = 16;
    private static final String CANNOT_START = "无法启动 Cannot start";
    private static final String UNREADABLE_SECRETS = "数据文件夹里的密钥缺失或有误。";
    private static final String UNREADABLE_PURCHASES = "购买记录无法读取 Purchases unreadable";
    private static final String KEPT_AS_IT_IS = "商店的购买记录无法读取。它已原样保留，不会被覆盖，请勿删除：能够读取时，其中的金币会在下次启动时补发。\n"
            + "The store's record of purchases cannot be read. It is kept as it is and never written over, so do not "
            + "delete it: once it can be read, the gold in it is credited at the next start.";

    private static NewJolVak activity;

    private final Options options;
    /** With the cipher, null when the data folder's secrets cannot be read; the game then only says why. */
    private final String deviceId;
    private final TrafficCipher cipher;
    private final String unreadableSecrets;
    /** Answers wait here, so that the game is never entered from inside one of its own calls. Other threads add. */
    private final Queue<Runnable> betweenFrames = new ConcurrentLinkedQueue<>();
    private final StorePurchases storePurchases;
    private final CountDownLatch finished = new CountDownLatch(1);
    private volatile boolean quitting;
    private boolean dialogWaiting;

    private NewJolVak(Options options) {
        this.options = options;
        String id = null;
        TrafficCipher keyed = null;
        String problem = null;
        try {
            id = Secrets.kept(options.dataFolder().resolve("device.id"), ID_BYTES);
            keyed = new TrafficCipher(options.dataFolder().resolve("cipher.key"));
        } catch (IOException e) {
            problem = e.getMessage();
        }
        deviceId = id;
        cipher = keyed;
        unreadableSecrets = problem;
        storePurchases = new StorePurchases(options.dataFolder());
    }

    public static void main(String[] args) {
        try {
            Options options = Options.fromProperties();
            // Taken here, so that the game is alone in its folder however it was started.
            DataFolder.claim(options.dataFolder());
            activity = new NewJolVak(options);
            if (!activity.run()) {
                System.exit(1);
            }
        } catch (IOException | IllegalArgumentException | UnsatisfiedLinkError e) {
            System.err.println("jolvak: " + e.getMessage());
            System.exit(1);
        }
    }

    /** False when the game could not start. */
    private boolean run() throws IOException {
        if (cipher != null) {
            // The JDK takes a tenth of a second to load its cipher: do that while the window opens.
            new Thread(() -> cipher.decrypt(cipher.encrypt(""))).start();
        }
        System.loadLibrary("jolvak");
        Runtime.getRuntime().addShutdownHook(new Thread(this::quitAndWait));
        // Taken before the game can buy anything in this launch.
        List<String[]> soldBefore = storePurchases.waiting();
        try {
            launch();
            if (unreadableSecrets != null) {
                // A player who did not start the game from a terminal would see nothing of the log.
                System.err.println("jolvak: " + unreadableSecrets);
                Renderer.ask(CANNOT_START, UNREADABLE_SECRETS + "\n" + unreadableSecrets, "退出 Quit", null);
                return false;
            }
            tellOfUnreadablePurchases();
            sendDeviceInfo(System.getProperty("os.arch"), System.getProperty("os.name"),
                    System.getProperty("os.version"), Locale.getDefault().getLanguage(), deviceId);
            networkCheck(true);
            // As a real store does, until the game has said that it keeps each.
            for (String[] purchase : soldBefore) {
                betweenFrames.add(() -> purchaseComplete(purchase[0], purchase[1]));
            }
            while (!quitting && Renderer.runFrame()) {
                for (Runnable answer = betweenFrames.poll(); answer != null; answer = betweenFrames.poll()) {
                    answer.run();
                }
            }
        } finally {
            // The game's last results, handed back as it shuts down, may still tell the store of a purchase kept.
            Renderer.shutDown();
            storePurchases.close();
            finished.countDown();
            Renderer.exitIfDisplayGone();
        }
        return true;
    }

    private void launch() throws IOException {
        Renderer.configure(options.resourceFolder().toString(), options.dataFolder().toString(),
                options.trustedCertificates(), options.verbose());
        Renderer.setSetting("serverUrl", options.serverUrl());
        String failure = Renderer.init(TITLE, options.width(), options.height());
        if (failure != null) {
            throw new IOException(failure);
        }
    }

    /** Paid sales may wait in them: the player hears where they are once, as the game's own notices are told. */
    private void tellOfUnreadablePurchases() {
        List<Path> records = storePurchases.unreadable();
        if (records.isEmpty()) {
            return;
        }
        StringBuilder text = new StringBuilder(KEPT_AS_IT_IS);
        records.forEach(record -> text.append('\n').append(record));
        Renderer.ask(UNREADABLE_PURCHASES, text.toString(), "确定 OK", null);
    }

    /** On a signal, lets the frame end and the settings be saved. */
    private void quitAndWait() {
        quitting = true;
        Renderer.postClose();
        try {
            finished.await(5, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private void offerRetry(boolean login) {
        dialogWaiting = false;
        String title = login ? "登录失败 Login failed" : "设备验证失败 Device check failed";
        String text = "无法连接服务器，或请求被拒绝。\nThe server is out of reach, or refused the request.\n" + options.serverUrl();
        if (!Renderer.ask(title, text, "重试 Retry", "退出 Quit")) {
            quitting = true;
        }
        // The title screen repeats its device check by itself.
        if (login && !quitting) {
            callAuth();
        }
    }

    private static void log(String call, String... arguments) {
        System.err.println("host: " + call + (arguments.length > 0 ? "(" + String.join(", ", arguments) + ")" : ""));
    }

    // Into the game

    private static native void callAuth();

    private static native void purchaseComplete(String item, String purchaseId);

    private static native void sendDeviceInfo(String model, String system, String version, String language, String id);

    private static native void networkCheck(boolean connected);

    // The activity

    public static Object getJavaActivity() { return activity; }

    public String AES_Encode(String text) { return cipher == null ? null : cipher.encrypt(text); }

    public String AES_Decode(String text) { return cipher == null ? null : cipher.decrypt(text); }

    /** The server may be on this machine, so only trying tells whether it can be reached. */
    public String getNetworkType() { return NETWORK_CONNECTED; }

    public void createDialogBox(String number) {
        if (!dialogWaiting) {
            dialogWaiting = true;
            betweenFrames.add(() -> offerRetry(number.equals(LOGIN_FAILED_DIALOG)));
        }
    }

    /** This store asks for no money. The sale is on the disk before the game hears of it. */
    public void callPurchase(String pack, String gold, String price) {
        log("callPurchase", pack, gold, price);
        String item = Integer.toString(Integer.parseInt(pack) - GOLD_PACK_BASE);
        String id = Secrets.randomHex(ID_BYTES);
        storePurchases.sell(item, id, () -> betweenFrames.add(() -> purchaseComplete(item, id)));
    }

    /** The game holds the purchase on its disk. */
    public void purchaseKept(String purchaseId) {
        log("purchaseKept");
        storePurchases.kept(purchaseId);
    }

    public void displayWebView(String page, String userId, String kakaoId) {
        log("displayWebView", page, userId, kakaoId);
    }

    public void updateURL(String address) { log("updateURL", address); }

    public void removeWebView() { log("removeWebView"); }

    // The messenger and the offerwall

    public static String GetDeviceID() { return activity.deviceId; }

    public static void Kakao_Login() { log("Kakao_Login"); }

    public static void Kakao_Logout() { log("Kakao_Logout"); }

    public static void Kakao_UnRegister() { log("Kakao_UnRegister"); }

    public static void Kakao_LocalUser() { log("Kakao_LocalUser"); }

    public static void Kakao_Friend() { log("Kakao_Friend"); }

    public static void Kakao_Check() { log("Kakao_Check"); }

    public static void Kakao_ExcuteUri() { log("Kakao_ExcuteUri"); }

    public static void Kakao_PostStory(String story) { log("Kakao_PostStory", story); }

    public static void Kakao_Message(String friendId, String text, String extra) {
        log("Kakao_Message", friendId, text, extra);
    }

    public static void Kakao_LinkMessage(String a, String b, String c, String d, String e, String f) {
        log("Kakao_LinkMessage", a, b, c, d, e, f);
    }

    public static void Kakao_InviteLinkMessage(String a, String b, String c, String d, String e) {
        log("Kakao_InviteLinkMessage", a, b, c, d, e);
    }

    public static void AdPopcon_Offwall() { log("AdPopcon_Offwall"); }
}
