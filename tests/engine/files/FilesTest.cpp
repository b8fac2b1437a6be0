/*
 * Exercises reading by search path, immediate and queued writes, and the settings stored on top of
 * them. Many tests read a result twice: through files(), which also knows what is queued or kept
 * in memory, and through a fresh Files, which knows just the disk, as the next start of the game
 * would. Failures are made with real system means such as size limits, a full device, a file in a
 * folder's place and killed child processes. Folder listings then show whether a draft stayed
 * behind.
 */
#include "engine/files/Files.h"

#include "engine/files/Settings.h"
#include "support/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <thread>

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using FilesTest = EngineTest;

/// Sorted, so that a draft left behind shows. A folder that is not there holds nothing.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code missing;
    // With an error_code the iterator starts at its end when the folder can't be opened, where the
    // other overload would throw.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// The name may carry a folder, as a draft lies beside its target: dish.png written by process 42
// gives dish.png.42.part.
std::string draftName(std::string_view name, pid_t process)
{
    return fmt::format("{}.{}.part", name, process);
}

/// A process that has ended and been waited for, so that its PID is free.
pid_t goneProcess()
{
    const pid_t child = fork();
    // _exit skips the exit handlers and stream buffers that the child copied from the test, which
    // would otherwise run or be flushed twice.
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child remains as a zombie and its PID still counts as
    // taken.
    waitpid(child, nullptr, 0);
    return child;
}

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        // Only the soft limit drops. The hard one stays, since an unprivileged process could not
        // raise it again in the destructor.
        const rlimit limit{4, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        // The limit goes back before the handler does, so no write can meet the limit while
        // SIGXFSZ would end the process.
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit oldLimit_{};
    // Members are initialised before the constructor's body, so the signal is ignored before the
    // limit drops. A write beyond it then fails with an error instead of killing the process.
    void (*oldHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(FilesTest, SearchesThePathsInOrderAndThenTheRoot)
{
    addFile("bell", "root");
    addFile("music/bell", "music");
    addFile("voice/bell", "voice");
    const auto wok = addFile("ui/wok", "wok");
    files().setSearchPaths({"absent", "voice", "music"});

    // The absent folder is passed over and voice comes before music; the bell in the root would be
    // the last choice.
    EXPECT_EQ(files().read("bell"), "voice");
    EXPECT_EQ(files().read("music/bell"), "music");
    EXPECT_EQ(files().fullPath("ui/wok"), wok);
    EXPECT_EQ(files().fullPath(wok), wok);
    // In turn: a file in a folder that is not searched, a folder, and no name at all.
    for (const char* notAFile : {"wok", "ui", ""})
        EXPECT_FALSE(files().exists(notAFile)) << notAFile;
}

TEST_F(FilesTest, WhereANameWasFoundIsForgottenWhenThePathsOrTheRootChange)
{
    addFile("voice/bell", "voice");
    addFile("music/bell", "music");
    const auto otherRoot = addFile("other/voice/bell", "other");
    files().setSearchPaths({"voice", "music"});
    EXPECT_EQ(files().read("bell"), "voice");

    files().setSearchPaths({"music", "voice"});
    EXPECT_EQ(files().read("bell"), "music");
    // Taking the parent twice turns other/voice/bell into other. The search paths stay as they
    // were and now apply below the new root, where just voice has a bell.
    files().setAssetRoot(std::filesystem::path(otherRoot).parent_path().parent_path().string());
    EXPECT_EQ(files().fullPath("bell"), otherRoot);
    // Only what was found is remembered; a name that is missing is looked for again.
    EXPECT_FALSE(files().exists("gong"));
    addFile("other/voice/gong", "gong");
    EXPECT_EQ(files().read("gong"), "gong");
}

TEST_F(FilesTest, ReadingAMissingFileIsOneErrorThatNamesIt)
{
    EXPECT_FALSE(files().read("res/wok.png"));
    expectError("res/wok.png");
}

TEST_F(FilesTest, WhatIsWrittenIsThereInTheNextRun)
{
    // Zero bytes would cut the picture short if any step treated it as a C string.
    const std::string picture(200'000, '\0');
    files().write("dish.png", "old");
    files().write("dish.png", picture);
    EXPECT_EQ(Files().read(sandbox.folder() + "profile/dish.png"), picture);
}

TEST_F(FilesTest, WritesMadeLaterLandInOrderAndAreThereInTheNextRun)
{
    const std::string note(3 << 20, 'n');
    const auto path = files().writablePath("dish.png");
    files().writeLater("dish.png", [] { return "fried rice"; });
    // The note is captured by reference, so it has to outlive the queue; finishWriting() below
    // ensures that.
    files().writeLater("note.png", [&] { return note; });
    files().writeLater("dish.png", [] { return "fried noodles"; });
    // The queue may not have reached the disk yet, but a read already answers with the last bytes
    // queued for that name.
    EXPECT_EQ(files().read(path), "fried noodles");

    files().finishWriting();
    const Files nextRun;
    EXPECT_EQ(nextRun.read(path), "fried noodles");
    EXPECT_EQ(nextRun.read(files().writablePath("note.png")), note);
    EXPECT_THAT(namesIn(files().writableFolder()), ElementsAre("dish.png", "note.png"));
}

TEST_F(FilesTest, AWriteThatThrowsIsOneErrorAndTheWritesAfterItHappen)
{
    const auto path = files().writablePath("dish.png");
    files().write("dish.png", "fried rice");
    // The return type is spelt out because a body that only throws would be deduced as void.
    files().writeLater("dish.png", []() -> std::optional<std::string> { throw std::bad_alloc(); });
    files().writeLater("note.png", [] { return "good luck"; });
    files().finishWriting();

    expectError(path + " is not written");
    EXPECT_EQ(files().read(path), "fried rice");
    EXPECT_EQ(Files().read(files().writablePath("note.png")), "good luck");

    // Without a folder the bytes are made at once, and what they throw costs as little.
    files().setWritableFolder("");
    files().writeLater("dish.png", []() -> std::optional<std::string> { throw std::bad_alloc(); });
    expectError("dish.png is not written");
    files().writeLater("note.png", [] { return "good luck"; });
    EXPECT_EQ(files().read("note.png"), "good luck");
}

TEST_F(FilesTest, SettingTheFolderRemovesTheDraftsOfGamesThatAreGoneAndOnlyThose)
{
    struct Case {
        std::string name;
        bool kept;
    };
    // A draft counts as one only with a whole, positive PID before .part. Zero, -1, 12ab and a
    // number too large for 64 bits are not PIDs, so those files stay, as does the draft of the
    // parent process, which is still running.
    const Case cases[] = {
        {draftName("dish.png", goneProcess()), false},
        // None of this process's own is under way when the folder is set, so one with its PID is an older game's.
        {draftName("note.png", getpid()), false},
        {draftName("dish.png", getppid()), true},
        {"dish.png", true},
        {"dish.png.part", true},
        {"dish.png.0.part", true},
        {"dish.png.-1.part", true},
        {"dish.png.12ab.part", true},
        {"dish.png.99999999999999999999.part", true},
    };
    const std::string folder = files().writableFolder();
    // An ofstream creates no folders, so the folder has to be there before the files are laid out.
    std::filesystem::create_directories(folder);
    for (const auto& [name, kept] : cases)
        std::ofstream(folder + name) << "half a picture";

    // The folder is the same as before; setting it again is what starts the cleaning.
    files().setWritableFolder(folder);
    for (const auto& [name, kept] : cases)
        EXPECT_EQ(std::filesystem::exists(folder + name), kept) << name;
}

TEST_F(FilesTest, AnUnwritableProfileIsReportedOnceAndKeptInMemory)
{
    // A plain file stands where a parent folder would be needed, so the profile folder can't be
    // created.
    files().setWritableFolder(addFile("not a folder", "") + "/profile");
    files().writeLater("dish.png", [] { return "noodles"; });
    EXPECT_TRUE(files().exists(files().writablePath("dish.png")));
    files().write("dish.png", "rice");
    files().writeLater("note.png", [] { return "good luck"; });
    storeBool("seen", true);

    EXPECT_EQ(files().read(files().writablePath("dish.png")), "rice");
    EXPECT_EQ(files().read(files().writablePath("note.png")), "good luck");
    EXPECT_TRUE(storedBool("seen"));
    // Times(1) counts the matching log lines: several stores failed above, and together they may
    // add just one.
    EXPECT_THAT(sandbox.log, testing::Contains(HasSubstr("not a folder")).Times(1));
}

TEST_F(FilesTest, ASettingIsSeenAtOnceHoweverQuicklyItsWriteFails)
{
    const std::string folder = addFile("not a folder", "") + "/profile";
    // The write fails within microseconds; checking after ever longer pauses sweeps the check across its end.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        // Nothing is kept in memory yet, so the check finds the setting only if it knows of the write.
        files().setWritableFolder(folder);
        // The value alternates and the fallback below is its opposite, so neither a value left
        // from the attempt before nor a missing one can pass.
        const bool value = attempt % 2 == 0;
        storeBool("seen", value);
        // The pause grows by 500 ns from 0 to 99.5 microseconds and starts over every 200
        // attempts, which gives ten sweeps.
        const auto until = std::chrono::steady_clock::now() + std::chrono::nanoseconds(attempt % 200 * 500);
        // It spins because a sleep could overshoot by far more than one step of the sweep.
        while (std::chrono::steady_clock::now() < until) {
        }
        ASSERT_EQ(storedBool("seen", !value), value) << "attempt " << attempt;
    }
}

TEST(InterruptedWriteTest, LeavesTheOldFileOrTheNewWholeAndNoDraftAfterTheNextStart)
{
    const std::string oldBytes(1000, 'o');
    const std::string newBytes(32 << 20, 'n');
    // The test's process starts the child that is killed, and looks at what it left.
    const auto profile = [](pid_t test) { return fmt::format("{}lantern-killed-{}/", testing::TempDir(), test); };
    // The write with its flush to the disk takes about 130 ms, so the later kills land after it and find the new file.
    for (const int milliseconds : {0, 1, 2, 4, 8, 16, 32, 64, 128, 256}) {
        // The block runs in a child process, so getppid() there is the getpid() of this side and
        // both name the same folder.
        EXPECT_EXIT(
            {
                files().setWritableFolder(profile(getppid()));
                files().write("dish.png", oldBytes);
                files().writeLater("dish.png", [&] { return newBytes; });
                std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
                std::raise(SIGKILL);
            },
            testing::KilledBySignal(SIGKILL), "");
        // The child has been waited for, so its PID is free and setting the folder removes its
        // draft. This has to come before the listing below.
        Files nextRun;
        nextRun.setWritableFolder(profile(getpid()));
        const std::optional<std::string> left = nextRun.read(nextRun.writablePath("dish.png"));
        // An empty optional equals neither string, so a file that vanished fails here as well as a
        // mixed or shortened one.
        EXPECT_TRUE(left == oldBytes || left == newBytes)
            << "killed after " << milliseconds << " ms, it holds " << (left ? left->size() : 0) << " bytes";
        EXPECT_THAT(namesIn(profile(getpid())), ElementsAre("dish.png")) << "killed after " << milliseconds << " ms";
    }
    std::filesystem::remove_all(profile(getpid()));
}

TEST(InterruptedWriteTest, QuittingFinishesTheQueuedWritesAndReportsWhatFailed)
{
    const std::string picture(8 << 20, 'p');
    const auto profile = [](pid_t test) { return fmt::format("{}lantern-quit-{}/", testing::TempDir(), test); };
    // std::exit still runs exit handlers and static destructors, unlike the kill above. The
    // pattern at the end is matched against what the child wrote to stderr.
    EXPECT_EXIT(
        {
            files().setWritableFolder(profile(getppid()));
            // A file where the folder of the next should be.
            files().write("pictures", "");
            files().writeLater("dish.png", [&] {
                // The pause keeps this write unfinished when the process begins to exit, so the
                // picture is there only if quitting waits for the queue.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return picture;
            });
            files().writeLater("pictures/note.png", [] { return "good luck"; });
            std::exit(EXIT_SUCCESS);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), HasSubstr("Not a directory"));
    EXPECT_EQ(Files().read(profile(getpid()) + "dish.png"), picture);
    EXPECT_THAT(namesIn(profile(getpid())), ElementsAre("dish.png", "pictures"));
    std::filesystem::remove_all(profile(getpid()));
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFileWholeAndReadsFindTheNew)
{
    const auto path = files().writablePath("dish.png");
    files().write("dish.png", "fried rice");
    {
        // The limit holds for the whole process, so it is confined to this one write. At 4 bytes,
        // the 13 of the new text don't fit.
        const FullDisk full;
        files().write("dish.png", "fried noodles");
    }
    EXPECT_TRUE(wasLogged("Cannot write"));
    // The running game gets the new bytes from memory, while a fresh Files finds the old ones on
    // the disk.
    EXPECT_EQ(files().read(path), "fried noodles");
    EXPECT_EQ(Files().read(path), "fried rice");
    EXPECT_THAT(namesIn(files().writableFolder()), ElementsAre("dish.png"));

    // Once there is room again, a new write must take the place of the bytes kept from the failed
    // one.
    files().write("dish.png", "cookies");
    EXPECT_EQ(files().read(path), "cookies");
}

TEST_F(FilesTest, NoSpaceLeftKeepsTheOldFileAndLeavesNoDraftWhileTheGameGoesOn)
{
    const auto path = files().writablePath("dish.png");
    files().write("dish.png", "fried rice");
    // The next draft lands on a device that is always full, so the write fails as it would on a full disk.
    std::filesystem::create_symlink("/dev/full", draftName(path, getpid()));
    // Opening the draft follows the link planted under its exact name, so the bytes go to the full
    // device.
    files().writeLater("dish.png", [] { return "fried noodles"; });
    files().finishWriting();

    EXPECT_TRUE(wasLogged("No space left on device"));
    EXPECT_EQ(files().read(path), "fried noodles");
    EXPECT_EQ(Files().read(path), "fried rice");
    // The planted link is gone too, which lets the next draft be an ordinary file and the last
    // write succeed.
    EXPECT_THAT(namesIn(files().writableFolder()), ElementsAre("dish.png"));
    files().writeLater("dish.png", [] { return "cookies"; });
    files().finishWriting();
    EXPECT_EQ(Files().read(path), "cookies");
}

TEST_F(FilesTest, StoredBooleansKeepEachOtherAndBeatTheFallback)
{
    EXPECT_TRUE(storedBool("quiet", true));
    // The angle brackets would break the XML of the settings if the name were not escaped.
    storeBool("seen <once>", true);
    storeBool("quiet", false);
    EXPECT_TRUE(storedBool("seen <once>"));
    EXPECT_FALSE(storedBool("quiet", true));
}

TEST_F(FilesTest, DamagedSettingsReadAsDefaultsAndCanBeReplaced)
{
    // The dict is never closed. The entry before the damage is readable, yet it must not count.
    files().write("settings.plist", "<plist><dict><key>seen</key><true/>");
    EXPECT_FALSE(storedBool("seen"));
    storeBool("seen", true);
    EXPECT_TRUE(storedBool("seen"));
}

} // namespace
} // namespace lantern
