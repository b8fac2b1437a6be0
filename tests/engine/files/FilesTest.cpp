#include "engine/files/Files.h"

#include "engine/files/Settings.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace lantern {
namespace {

using testing::HasSubstr;

using FilesTest = EngineTest;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit limit{4, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit oldLimit_{};
    void (*oldHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(FilesTest, SearchesThePathsInOrderAndThenTheRoot)
{
    addFile("bell", "root");
    addFile("music/bell", "music");
    addFile("voice/bell", "voice");
    const auto wok = addFile("ui/wok", "wok");
    files().setSearchPaths({"absent", "voice", "music"});

    EXPECT_EQ(files().read("bell"), "voice");
    EXPECT_EQ(files().read("music/bell"), "music");
    EXPECT_EQ(files().fullPath("ui/wok"), wok);
    EXPECT_EQ(files().fullPath(wok), wok);
    for (const char* notAFile : {"wok", "ui", ""})
        EXPECT_FALSE(files().exists(notAFile)) << notAFile;
}

TEST_F(FilesTest, ReadingAMissingFileIsOneErrorThatNamesIt)
{
    EXPECT_FALSE(files().read("res/wok.png"));
    expectError("res/wok.png");
}

TEST_F(FilesTest, WhatIsWrittenIsThereInTheNextRun)
{
    const std::string picture(200'000, '\0');
    files().write("dish.png", "old");
    files().write("dish.png", picture);
    EXPECT_EQ(Files().read(sandbox.folder() + "profile/dish.png"), picture);
}

TEST_F(FilesTest, AnUnwritableProfileIsReportedOnceAndKeptInMemory)
{
    files().setWritableFolder(addFile("not a folder", "") + "/profile");
    files().writeLater("dish.png", [] { return "noodles"; });
    EXPECT_TRUE(files().exists(files().writablePath("dish.png")));
    files().write("dish.png", "rice");
    files().writeLater("note.png", [] { return "good luck"; });
    storeBool("seen", true);

    EXPECT_EQ(files().read(files().writablePath("dish.png")), "rice");
    EXPECT_EQ(files().read(files().writablePath("note.png")), "good luck");
    EXPECT_TRUE(storedBool("seen"));
    EXPECT_THAT(sandbox.log, testing::Contains(HasSubstr("not a folder")).Times(1));
}

TEST(InterruptedWriteTest, LeavesTheOldFileOrTheNewWhole)
{
    const std::string oldBytes(1000, 'o');
    const std::string newBytes(32 << 20, 'n');
    // The test's process starts the child that is killed, and looks at what it left.
    const auto profile = [](pid_t test) { return fmt::format("{}lantern-killed-{}/", testing::TempDir(), test); };
    for (const int milliseconds : {0, 1, 2, 4, 8, 16, 32, 64}) {
        EXPECT_EXIT(
            {
                files().setWritableFolder(profile(getppid()));
                files().write("dish.png", oldBytes);
                files().writeLater("dish.png", [&] { return newBytes; });
                std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
                std::raise(SIGKILL);
            },
            testing::KilledBySignal(SIGKILL), "");
        const std::optional<std::string> left = Files().read(profile(getpid()) + "dish.png");
        EXPECT_TRUE(left == oldBytes || left == newBytes)
            << "killed after " << milliseconds << " ms, it holds " << (left ? left->size() : 0) << " bytes";
    }
    std::filesystem::remove_all(profile(getpid()));
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFileWholeAndReadsFindTheNew)
{
    const auto path = files().writablePath("dish.png");
    files().write("dish.png", "fried rice");
    {
        const FullDisk full;
        files().write("dish.png", "fried noodles");
    }
    EXPECT_TRUE(wasLogged("Cannot write"));
    EXPECT_EQ(files().read(path), "fried noodles");
    EXPECT_EQ(Files().read(path), "fried rice");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files().writableFolder()), {}), 1);

    files().write("dish.png", "cookies");
    EXPECT_EQ(files().read(path), "cookies");
}

TEST_F(FilesTest, StoredBooleansKeepEachOtherAndBeatTheFallback)
{
    EXPECT_TRUE(storedBool("quiet", true));
    storeBool("seen <once>", true);
    storeBool("quiet", false);
    EXPECT_TRUE(storedBool("seen <once>"));
    EXPECT_FALSE(storedBool("quiet", true));
}

TEST_F(FilesTest, DamagedSettingsReadAsDefaultsAndCanBeReplaced)
{
    files().write("settings.plist", "<plist><dict><key>seen</key><true/>");
    EXPECT_FALSE(storedBool("seen"));
    storeBool("seen", true);
    EXPECT_TRUE(storedBool("seen"));
}

} // namespace
} // namespace lantern
