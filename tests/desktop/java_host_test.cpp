/*
 * Starts the built Java host, the server program and the play script through a shell, and checks
 * their exit codes, their output and the files they leave behind. Commands go through shell(),
 * which gathers both streams into one Outcome. Launches within one JavaHost test share that test's
 * data folder, so a later launch meets the files of an earlier one, and their order matters. With
 * runProbe the virtual machine loads the library in the probe folder, whose "probe:" lines are
 * matched here word for word; the tests with a real server also load the game's own library.
 */
#include "engine/platform/files.h"
#include "server/game/cipher.h"
#include "tests/support/files/data_folder.h"
#include "tests/support/process.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The jar, the server program and both library folders are found from here, so they must sit
// beside the resource folder.
const fs::path kBin = fs::path(JOLVAK_RESOURCE_DIR).parent_path();

struct Outcome {
    int exitCode = 0;
    std::string output; ///< of both streams

    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream stream(output);
        // A final newline adds no empty line, but a blank line in between is kept: "a\n\nb\n"
        // gives "a", "" and "b".
        for (std::string line; std::getline(stream, line);)
            result.push_back(line);
        return result;
    }
};

/// Runs a shell command to its end, and then ends whatever it left running.
Outcome shell(const std::string& command) {
    using namespace std::chrono_literals;
    // The random token keeps test programs that run at the same time from writing into one
    // another's output.
    const fs::path output = fs::temp_directory_path() / ("jolvak-shell-" + server::randomToken());
    Outcome outcome;
    {
        // The redirection is applied to the shell itself, so whatever the command starts inherits
        // it, background jobs included. The command begins on a line of its own and may be a whole
        // script.
        rig::Process process(fmt::format("exec >'{}' 2>&1\n{}", output.string(), command));
        // If the wait gives no exit code within five minutes the result is -1, which no test here
        // expects.
        outcome.exitCode = process.wait(5min).value_or(-1);
    }
    // Read only after the block has destroyed the process object, so that nothing left running
    // still adds to the file. An unreadable file counts as no output.
    outcome.output = engine::files::read(output).value_or("");
    fs::remove(output);
    return outcome;
}

class JavaHost : public testing::Test {
protected:
    /// The virtual machine handles its own faults, and keeps memory until it exits.
    /// `wrapper` runs the JVM, as strace does.
    std::string javaCommand(const fs::path& libraries, std::string_view properties,
                            std::string_view wrapper = {}) const {
        // The wrapper stands after the variables and directly before java, so strace starts the
        // JVM itself. Properties and wrapper are left unquoted: they may hold several words, and a
        // $url in them is expanded by the calling script. -Xcheck:jni makes the JVM print its
        // warnings about JNI misuse, which then show up as unexpected lines.
        return fmt::format("timeout 120 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LD_PRELOAD='{0}' "
                           "ASAN_OPTIONS=handle_segv=0:detect_leaks=0 {6} java -Xcheck:jni '@{1}/desktop/jvm.options' "
                           "'-Djava.library.path={2}' '-Djolvak.resources={3}/resources' '-Djolvak.data={4}' {5} "
                           "-jar '{3}/jolvak.jar'",
                           JOLVAK_SANITIZER_RUNTIME, JOLVAK_SOURCE_DIR, libraries.string(), kBin.string(),
                           folder.path().string(), properties, wrapper);
    }

    // The message is put between single quotes for the shell, so it must not contain one itself.
    // The server address is one that the launch cannot reach, which is what brings up the failure
    // boxes.
    Outcome runProbe(const std::string& message = "", bool verbose = false, std::string_view wrapper = {}) const {
        const std::string properties = fmt::format("-Djolvak.server=http://server -Djolvak.verbose={}", verbose);
        return shell(fmt::format("PROBE_MESSAGE='{}' {}", message, javaCommand(kBin / "probe", properties, wrapper)));
    }

    // Throws if the file cannot be read, which fails the test that asked.
    std::string contentOf(const char* file) const { return engine::files::read(folder.path() / file).value(); }

    rig::DataFolder folder;
};

TEST_F(JavaHost, EveryMethodAndEntryCrossesTheBridgeWithNoWarning) {
    // Makes the key in the data folder before the launch, so that the host and this test encrypt
    // with the same one.
    const auto cipher = server::Cipher::fromKeyFile(folder.path() / "cipher.key");
    const Outcome outcome = runProbe(cipher.encrypt("从服务器 🦇"));
    EXPECT_EQ(outcome.exitCode, 0);

    std::vector<std::string> lines = outcome.lines();
    // The encoded line holds ciphertext, so it is replaced where it stands by what the server's
    // cipher reads from it. If that fails the line becomes "the server reads nothing", and the
    // comparison below shows it.
    for (std::string& line : lines) {
        constexpr std::string_view kEncoded = "probe: encoded ";
        if (line.starts_with(kEncoded))
            line = "the server reads " + cipher.decrypt(line.substr(kEncoded.size())).value_or("nothing");
    }
    // The box puts these parts on separate lines; the probe joins them with " / " to keep each
    // report on one line.
    const std::string kUnreachable =
        "无法连接服务器，或请求被拒绝。 / The server is out of reach, or refused the request. / http://server/";
    // The complete output in order, so a stray line such as a JNI warning fails the test as surely
    // as a missing one. The last lines are a chain: the kept purchase leads to the login box, its
    // Retry to the auth report, and that to the device check box, where Quit ends the run with
    // exit code 0.
    const std::vector<std::string> expected = {
        "host: Kakao_Login",
        "host: Kakao_Logout",
        "host: Kakao_UnRegister",
        "host: Kakao_LocalUser",
        "host: Kakao_Friend",
        "host: Kakao_Check",
        "host: Kakao_ExcuteUri",
        "host: AdPopcon_Offwall",
        "host: Kakao_PostStory(跳 🧛)",
        "host: Kakao_Message(friend, hello, )",
        "host: Kakao_LinkMessage(a, b, c, d, e, f)",
        "host: Kakao_InviteLinkMessage(a, b, d, e, f)",
        "host: displayWebView(1, uid, kid)",
        "host: updateURL(there)",
        "host: removeWebView",
        "the server reads 到服务器 🧛",
        "probe: decoded 从服务器 🦇",
        "probe: garbage gives nothing",
        "probe: network type 1",
        "probe: missing class found: false",
        "probe: missing method found: false",
        "host: callPurchase(not a number, 0, 0)",
        "The host's callPurchase threw an exception",
        "host: callPurchase(303, 100, 5)",
        "probe: purchase of 303 with an id of 32 digits",
        "host: purchaseKept",
        "probe: 登录失败 Login failed (" + kUnreachable + "): 重试 Retry or 退出 Quit",
        "probe: auth, network true, own device id true",
        "probe: 设备验证失败 Device check failed (" + kUnreachable + "): 重试 Retry or 退出 Quit",
    };
    EXPECT_EQ(lines, expected) << outcome.output;
}

TEST_F(JavaHost, TheDeviceIdIsMadeOnceKeptPrivateAndNeverLogged) {
    // Called only for its effect of making the key file; the launch below refuses to start without
    // one.
    server::Cipher::fromKeyFile(folder.path() / "cipher.key");
    const std::string key = contentOf("cipher.key");
    ASSERT_EQ(runProbe().exitCode, 0);
    const std::string deviceId = contentOf("device.id");
    // Compared for equality, so a single permission bit for group or others fails the test.
    EXPECT_EQ(fs::status(folder.path() / "device.id").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A second launch in the same folder must take up the id and key that are there, even with
    // verbose logging on.
    const Outcome verbose = runProbe("", true);
    EXPECT_EQ(contentOf("device.id"), deviceId);
    EXPECT_EQ(contentOf("cipher.key"), key);
    EXPECT_THAT(verbose.output, HasSubstr("purchase id = ********\n"));
    // The file should hold 32 hexadecimal digits. Cutting it to those leaves out a line end, which
    // could otherwise keep the search from finding a logged id.
    EXPECT_THAT(verbose.output, Not(HasSubstr(deviceId.substr(0, 32))));
}

TEST_F(JavaHost, SecretsThatCannotBeReadAreShownInTheWindowAndNothingIsMade) {
    const fs::path key = folder.path() / "cipher.key", id = folder.path() / "device.id";
    // Each entry pairs with the reason at the same index below, so the two arrays must keep the
    // same order and length.
    const std::function<void()> damage[] = {
        [&] { fs::remove(key); },
        [&] { engine::files::writeAtomically(key, "damaged"); },
        [&] { engine::files::writeAtomically(id, "0123"); },
    };
    const char* reasons[] = {
        "cipher.key is missing: it must come from the server; copy the one in the server's data folder",
        "cipher.key should hold 64 hexadecimal digits", "device.id should hold 32 hexadecimal digits"};
    // Each round clears both files and makes a new key, so that only its own damage is present.
    // Removing a file that does not exist is no error here.
    for (std::size_t i = 0; i < std::size(damage); ++i) {
        fs::remove(id);
        fs::remove(key);
        server::Cipher::fromKeyFile(key);
        damage[i]();
        const Outcome refused = runProbe();
        EXPECT_EQ(refused.exitCode, 1);
        // The reasons begin with the file's name, so putting the folder and a slash before them
        // gives the full path that the message shows.
        const std::string reason = fmt::format("{}/{}", folder.path().string(), reasons[i]);
        EXPECT_THAT(refused.lines(), Contains("jolvak: " + reason));
        EXPECT_THAT(refused.lines(),
                    Contains(fmt::format(
                        "probe: 无法启动 Cannot start (数据文件夹里的密钥缺失或有误。 / {}): 退出 Quit", reason)))
            << refused.output;
        // In round 0 the key was removed, and the launch must not make a new one; in rounds 1 and
        // 2 the file must still be there.
        EXPECT_EQ(fs::exists(key), i != 0);
    }
}

/// The records of the store's that the data folder keeps aside, as it cannot read them.
std::vector<fs::path> setAside(const fs::path& folder) {
    std::vector<fs::path> records;
    // The order of a directory listing is unspecified, so callers that find two records must tell
    // them apart by path. Folders match as well as files.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("store.purchases.unreadable-"))
            records.push_back(entry.path());
    return records;
}

// The store's record exists but cannot be read: a folder in its place, or a read that fails (EIO). It is kept aside as
// it is, the player is told where once, at the start that sets it aside, and the store records the launch's own sale
// beside it; a later start that can read it takes its sale back, tells the game of it, and lets it go.
TEST_F(JavaHost, AStoreRecordThatCannotBeReadIsKeptAsideTheWindowSaysWhereAndItsSalesComeBack) {
    server::Cipher::fromKeyFile(folder.path() / "cipher.key");
    const fs::path record = folder.path() / "store.purchases";
    // The 5 comes back as item 305, and the id has 8 digits, which tells this sale from the
    // launch's own: item 303 with an id of 32 digits.
    const std::string sale = "5 0123abcd";
    // A header line, then the sale followed by the CRC-32 of its text as eight hexadecimal digits.
    // The checksum covers neither the space before it nor the line end.
    const std::string holdingASale = fmt::format("jolvak store purchases 1\n{} {:08x}\n", sale,
                                                 crc32(0, reinterpret_cast<const Bytef*>(sale.data()), sale.size()));
    const std::string toldOfTheSale = "probe: purchase of 305 with an id of 8 digits";
    const auto box = [](const fs::path& kept) {
        return fmt::format(
            "probe: 购买记录无法读取 Purchases unreadable (商店的购买记录无法读取。它已原样保留，不会被覆盖，请勿"
            "删除：能够读取时，其中的金币会在下次启动时补发。 / The store's record of purchases cannot be "
            "read. It is kept as it is and never written over, so do not delete it: once it can be read, "
            "the gold in it is credited at the next start. / {}): 确定 OK",
            kept.string());
    };

    // A folder under the record's name cannot be read as a file. The file inside it shows later
    // that the folder was moved with its content untouched.
    fs::create_directory(record);
    ASSERT_TRUE(engine::files::writeAtomically(record / "inside", holdingASale));
    const Outcome settingAside = runProbe();
    EXPECT_EQ(settingAside.exitCode, 0);
    // An assertion, since front() on an empty list below would be undefined; the later size checks
    // guard in the same way.
    ASSERT_THAT(setAside(folder.path()), testing::SizeIs(1));
    const fs::path older = setAside(folder.path()).front();
    EXPECT_EQ(engine::files::read(older / "inside"), holdingASale);
    EXPECT_THAT(settingAside.lines(), Contains(box(older))) << settingAside.output;
    EXPECT_TRUE(fs::is_regular_file(record)) << "the launch's own sale was recorded";

    // Told once, as the game's own notices are: a later start that still cannot read it keeps it and says nothing.
    const Outcome again = runProbe();
    EXPECT_THAT(again.output, Not(HasSubstr("Purchases unreadable")));
    EXPECT_THAT(setAside(folder.path()), ElementsAre(older));

    // A second record set aside by another start is told of alone, and both are kept.
    fs::remove(record);
    fs::create_directory(record);
    const Outcome second = runProbe();
    const std::vector<fs::path> both = setAside(folder.path());
    ASSERT_THAT(both, testing::SizeIs(2));
    // The listing may give the two in either order, so the newer one is whichever is not the path
    // remembered from the first launch.
    const fs::path newer = both[0] == older ? both[1] : both[0];
    EXPECT_THAT(second.lines(), Contains(box(newer))) << second.output;
    EXPECT_THAT(second.lines(), Not(Contains(box(older))));
    EXPECT_EQ(engine::files::read(older / "inside"), holdingASale);

    // Clears the earlier cases, so that the next launch starts with one valid record and nothing
    // set aside.
    for (const fs::path& kept : setAside(folder.path()))
        fs::remove_all(kept);
    ASSERT_TRUE(engine::files::writeAtomically(record, holdingASale));
    // Only reads of the record's path fail, with EIO; -f follows the JVM's threads, and the trace
    // goes to /dev/null so as not to mix with the output. The file on disk stays intact, which
    // lets the test and the next launch read it.
    const Outcome failing = runProbe("", false,
                                     fmt::format("strace -f -o /dev/null -e trace=read -P '{}' "
                                                 "-e inject=read:error=EIO",
                                                 record.string()));
    ASSERT_THAT(setAside(folder.path()), testing::SizeIs(1)) << failing.output;
    const fs::path kept = setAside(folder.path()).front();
    EXPECT_EQ(engine::files::read(kept), holdingASale);
    EXPECT_THAT(failing.lines(), Contains(box(kept))) << failing.output;
    EXPECT_THAT(failing.lines(), Not(Contains(toldOfTheSale)));

    // The same folder without strace: the record set aside is now readable, so its sale is
    // reported and the kept file disappears.
    const Outcome readable = runProbe();
    EXPECT_THAT(readable.lines(), Contains(toldOfTheSale)) << readable.output;
    EXPECT_THAT(readable.output, Not(HasSubstr("Purchases unreadable")));
    EXPECT_THAT(setAside(folder.path()), testing::IsEmpty());

    // Nor can it be renamed: it stays where it is, and the launch's sale is not written over it.
    ASSERT_TRUE(engine::files::writeAtomically(record, holdingASale));
    // All three rename calls are refused, since the C library may use any of them. The box must
    // then name the record's own path, as it never moved.
    const Outcome stuck =
        runProbe("", false,
                 fmt::format("strace -f -o /dev/null -e trace=read,rename,renameat,renameat2 -P '{}' "
                             "-e inject=read:error=EIO -e inject=rename,renameat,renameat2:error=EPERM",
                             record.string()));
    EXPECT_THAT(stuck.lines(), Contains(box(record))) << stuck.output;
    EXPECT_THAT(setAside(folder.path()), testing::IsEmpty());
    EXPECT_EQ(engine::files::read(record), holdingASale);

    // Renamed, but its folder's sync fails: the player hears where it is now.
    const Outcome unsynced =
        runProbe("", false,
                 fmt::format("strace -f -o /dev/null -e trace=read,fsync -P '{}' -P '{}' -e inject=read:error=EIO "
                             "-e inject=fsync:error=EIO",
                             record.string(), folder.path().string()));
    ASSERT_THAT(setAside(folder.path()), testing::SizeIs(1)) << unsynced.output;
    EXPECT_EQ(engine::files::read(setAside(folder.path()).front()), holdingASale);
    EXPECT_THAT(unsynced.lines(), Contains(box(setAside(folder.path()).front()))) << unsynced.output;
}

TEST_F(JavaHost, TheGameReachesTheServerProgramKeepsItsFolderAndBothStopOnASignal) {
    // The server writes its address to one pipe and its log to the other. Both sides open url
    // first and then log, as opening a pipe waits for the other end. Reading the address waits
    // until the server has given it, and reading one log line waits until the first game has made
    // a request, so the second game surely meets a running one. The signals go to timeout, which
    // passes them on; 143 is 128 plus 15, the number of SIGTERM.
    const Outcome outcome =
        shell(fmt::format(R"sh((
        cd '{}' && mkfifo url log
        timeout 120 '{}/jolvak-server' --data-dir . --verbose >url 2>log &
        server=$!
        exec 3<url 4<log && read -r url <&3
        {} &
        game=$!
        head -n 1 <&4
        {} 2>&1; echo "second game: $?"
        kill $game; wait $game; echo "game: $?"
        kill $server; wait $server; echo "server: $?"))sh",
                          folder.path().string(), kBin.string(), javaCommand(kBin, "-Djolvak.server=$url"),
                          javaCommand(kBin / "probe", "-Djolvak.server=$url")));

    // Java reports the signal in its exit code.
    EXPECT_THAT(outcome.lines(), ElementsAre(R"(server: "Account/CheckUUID" 200)",
                                             "jolvak: another game is running from " + folder.path().string(),
                                             "second game: 1", "game: 143", "server: 0"));
    EXPECT_THAT(contentOf("settings.xml"), HasSubstr("serverUrl"));
}

TEST_F(JavaHost, TheGameTalksToAnHttpsServerOnlyWithTheCertificateInItsFolder) {
    // The server signs its own certificate, as the README's recipe has it.
    const Outcome outcome = shell(fmt::format(
        R"sh((
        cd '{0}' && mkdir tls && mkfifo url log
        openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
            -keyout tls/server.key -out tls/server.crt 2>/dev/null
        timeout 120 '{1}/jolvak-server' --data-dir . --cert tls/server.crt --key tls/server.key --verbose >url 2>log &
        server=$!
        exec 3<url 4<log && read -r url <&3
        echo "${{url%%:*}}"
        {2} >untrusting.log 2>&1 &
        game=$!
        for _ in $(seq 300); do grep -qs 'error buffer : SSL peer certificate' untrusting.log && break; sleep 0.1; done
        kill $game; wait $game
        grep -qs 'error buffer : SSL peer certificate' untrusting.log && echo "without server.crt: refused"
        cp tls/server.crt server.crt
        {2} >trusting.log 2>&1 &
        game=$!
        timeout 30 head -n 1 <&4
        kill $game; wait $game
        kill $server; wait $server; echo "server: $?"))sh",
        folder.path().string(), kBin.string(), javaCommand(kBin, "-Djolvak.server=$url -Djolvak.verbose=true")));

    // The request line is the first in the server's log, read only after the trusting game
    // started, so it also shows that the untrusting game got no request through before it.
    EXPECT_THAT(outcome.lines(),
                ElementsAre("https", "without server.crt: refused", R"(server: "Account/CheckUUID" 200)", "server: 0"))
        << outcome.output;
}

TEST(GameLibrary, ExportsItsEntriesAndNothingElse) {
    // Lists just the names of the dynamic symbols the library defines. Java finds its native
    // methods by these names, so a renamed, missing or additional entry fails the test, and a new
    // native method must be added to the list.
    const Outcome symbols = shell(fmt::format("nm -D --defined-only -j '{}/libjolvak.so'", kBin.string()));
    EXPECT_THAT(symbols.lines(),
                testing::UnorderedElementsAre("JNI_OnLoad", "Java_com_vevozudevir_jolvakkakao_NewJolVak_callAuth",
                                              "Java_com_vevozudevir_jolvakkakao_NewJolVak_networkCheck",
                                              "Java_com_vevozudevir_jolvakkakao_NewJolVak_purchaseComplete",
                                              "Java_com_vevozudevir_jolvakkakao_NewJolVak_sendDeviceInfo",
                                              "Java_engine_Renderer_ask", "Java_engine_Renderer_configure",
                                              "Java_engine_Renderer_exitIfDisplayGone", "Java_engine_Renderer_init",
                                              "Java_engine_Renderer_postClose", "Java_engine_Renderer_runFrame",
                                              "Java_engine_Renderer_setSetting", "Java_engine_Renderer_shutDown"));
}

TEST(PlayCommand, AMistakeGetsOneClearLine) {
    // Removes the variables that could offer another display, so the result does not depend on the
    // desktop the tests run in. The source folder is joined at compile time and must be a string
    // literal.
    const auto play = [](std::string_view environment, std::string_view arguments) {
        return shell(fmt::format("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} '" JOLVAK_SOURCE_DIR "/play' {}",
                                 environment, arguments));
    };
    // A display is named for the first five, so that the complaint is about the argument; the last
    // has none. Nothing can be created below /dev/null, as it is not a folder, so that case fails
    // even for root.
    const std::pair<Outcome, const char*> mistakes[] = {
        {play("DISPLAY=:0", "--fast"), "play: unknown option '--fast'"},
        {play("DISPLAY=:0", "--size"), "play: --size needs a value"},
        {play("DISPLAY=:0", "--size=wide"), "play: --size takes WxH"},
        {play("DISPLAY=:0", "--server localhost"), "play: --server takes an http"},
        {play("DISPLAY=:0", "--data-dir /dev/null/data"), "play: cannot write to the data folder"},
        {play("DISPLAY=", ""), "play: there is no display"},
    };
    // One matcher in the list means exactly one line of output, with no usage text or shell error
    // after it.
    for (const auto& [outcome, line] : mistakes) {
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.lines(), ElementsAre(StartsWith(line)));
    }

    // Help must work without a display, and counts as success.
    const Outcome help = play("DISPLAY=", "--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, StartsWith("Usage: ./play"));
}

} // namespace
