/*
 * Checks that stored preferences survive kills, failing disks and damaged files. Changes are held
 * in memory and written at the end of a frame or by Flush, first to a temporary file that then
 * replaces the real one. The tests block one step of that path at a time with directories, device
 * links or a file size limit, and then compare the real file with its last good content.
 */
#include "engine/device/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "support/engine_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct PreferencesTest : EngineTest {
    PreferencesTest() {
        Preferences::Set("coins", "1");
        RunFrames();
    }

    /// A write that fails is logged once and harms nothing; after `mend`, the change is stored after all.
    void ExpectFailedWrite(const std::string& message, const std::function<void()>& mend) {
        // Appending a digit makes the value differ from the stored one on every call: "1", "10",
        // "100" and so on.
        Preferences::Set("coins", Preferences::Get("coins").value() + "0");
        // Three frames pass, yet a single error is expected below, so the failure must not be
        // logged again in each frame.
        RunFrames(3);
        mend();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(ReadFile(file), stored);
        // No new value is set before this, so the flush succeeds only if the failed change is
        // still pending.
        Preferences::Flush();
        // The exchange hands back the old content and keeps the new one as the baseline for the
        // next call.
        EXPECT_NE(std::exchange(stored, ReadFile(file)), ReadFile(file));
    }

    const Path file = Home() / "preferences.json";
    const Path temporary = Home() / "preferences.json.tmp";
    std::string stored = "{\n  \"coins\": \"1\"\n}\n";
};

TEST_F(PreferencesTest, WhatAFrameChangedOutlivesAKill) {
    Preferences::Set("text", "line\n\"é\"");
    Preferences::Delete("coins");
    RunFrames();
    Preferences::Set("late", "lost");
    Relaunch(Ending::Kill);
    EXPECT_EQ(Preferences::Get("text"), "line\n\"é\"");
    EXPECT_FALSE(Preferences::Has("coins") || Preferences::Has("late"));
}

TEST_F(PreferencesTest, EachFailingStepLeavesTheOldFileWhole) {
    fs::create_directory(temporary);
    ExpectFailedWrite("Cannot open", [&] { fs::remove(temporary); });

    // Writing to /dev/full fails for lack of space. Nothing is mended afterwards, so the link
    // itself must be gone by the time of the retry.
    fs::create_symlink("/dev/full", temporary);
    ExpectFailedWrite("Cannot write", [] {});

    // /dev/null accepts the data but cannot be synced, which singles out that step.
    fs::create_symlink("/dev/null", temporary);
    ExpectFailedWrite("Cannot sync", [] {});

    const Path away = Home() / "away";
    fs::rename(file, away);
    // A file cannot be renamed over a directory. The real file waits under another name until the
    // mending step puts it back, before it is compared.
    fs::create_directories(file / "full");
    ExpectFailedWrite("Cannot replace", [&] {
        fs::remove_all(file);
        fs::rename(away, file);
    });
}

TEST_F(PreferencesTest, PlayGoesOnWhenTheFolderCannotBeMade) {
    // The home folder would lie beneath a regular file, so it cannot be created.
    options.home = file / "home";
    Relaunch();
    Preferences::Set("coins", "2");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
    EXPECT_EQ(Preferences::Get("coins"), "2");
}

TEST_F(PreferencesTest, AProcessKilledInTheMiddleOfAWriteLeavesTheOldContent) {
    const pid_t child = fork();
    if (child == 0) {
        // The limit of 1000 bytes cuts into a value of 2000 digits, so the child dies partway
        // through writing.
        const rlimit halfway{1000, 1000};  // Writing past this raises SIGXFSZ.
        setrlimit(RLIMIT_FSIZE, &halfway);
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        Preferences::Set("coins", std::string(2000, '9'));
        Preferences::Flush();
        // Reached only if the write was not cut off. The child then exits normally, and the
        // parent's WIFSIGNALED check fails.
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    Relaunch(Ending::Kill);
    EXPECT_EQ(Preferences::Get("coins"), "1");
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptAside) {
    // In turn: an empty file, JSON that breaks off, bytes that are not UTF-8, and valid JSON whose
    // value is a number instead of a string. The suffix counts up because the earlier copies stay
    // in place.
    const std::pair<std::string, std::string> cases[] = {{"", ".damaged"},
                                                         {"{\"coins\": \"1", ".damaged-2"},
                                                         {"\xff\xfe", ".damaged-3"},
                                                         {"{\"coins\": 1}", ".damaged-4"}};
    for (const auto& [content, suffix] : cases) {
        WriteFile(file, content);
        Relaunch();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is unreadable")));
        EXPECT_FALSE(Preferences::Has("coins"));
        Preferences::Set("coins", "2");
        RunFrames();
        EXPECT_EQ(ReadFile(file.string() + suffix), content);
    }
}

}  // namespace
}  // namespace Engine
