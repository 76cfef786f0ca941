/*
 * Tests how the picture folder is chosen: KORVENT_PICTURES when set and non-empty, otherwise
 * KORVENT_PICTURE_DIR; how pictureFolderOf searches an installation tree from its executables'
 * folder; and that without /proc the package's absolute folder is used. Tree cases build their
 * folders under a per-process temporary prefix, and the /proc case runs in a forked child so its
 * mount changes stay out of the test process.
 */
#include "environment_variable.h"
#include "reports/picture_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace korvent {
namespace {

struct FolderCase {
    const char* name;
    const char* variable; // nullptr: not set
    const char* folder;   // the folder expected
};

class PictureFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PictureFolder, ComesFromTheEnvironmentOrBesideTheExecutables) {
    const FolderCase& c = GetParam();
    const testing::EnvironmentVariable variable("KORVENT_PICTURES", c.variable);
    const std::filesystem::path folder = pictureFolder();
    // Where the expected folder exists, equivalent compares file identity so another spelling of
    // it still passes; otherwise the paths must match exactly.
    if (std::filesystem::exists(c.folder)) {
        EXPECT_TRUE(std::filesystem::equivalent(folder, c.folder)) << folder;
    } else {
        EXPECT_EQ(folder, std::filesystem::path(c.folder));
    }
    // picturePath joins the name onto the same folder pictureFolder returned.
    EXPECT_EQ(picturePath("fire.bmp"), folder / "fire.bmp");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureFolder,
    ::testing::Values(FolderCase{"Override", "/opt/korvent/pictures", "/opt/korvent/pictures"},
                      FolderCase{"Empty", "", KORVENT_PICTURE_DIR},
                      FolderCase{"Unset", nullptr, KORVENT_PICTURE_DIR}),
    [](const ::testing::TestParamInfo<FolderCase>& c) { return c.param.name; });

// An installation tree in a temporary folder: the executables' folder "prefix/bin" and the
// picture folders a case makes.
struct TreeCase {
    const char* name;
    std::vector<const char*> made; // folders made, relative to the prefix
    const char* found;             // the picture folder expected, relative to the prefix
};

class PictureFolderOf : public ::testing::TestWithParam<TreeCase> {
protected:
    void SetUp() override {
        // The pid and case name keep concurrent runs and separate cases from sharing one tree.
        prefix_ = std::filesystem::temp_directory_path() /
                  ("korvent-tree-" + std::to_string(getpid()) + "-" + GetParam().name);
        std::filesystem::create_directories(prefix_ / "bin");
    }
    void TearDown() override { std::filesystem::remove_all(prefix_); }

    std::filesystem::path prefix_;
};

TEST_P(PictureFolderOf, IsTheFirstFolderBesideAboveOrUnderShare) {
    const TreeCase& c = GetParam();
    for (const char* folder : c.made) {
        std::filesystem::create_directories(prefix_ / folder);
    }
    EXPECT_EQ(pictureFolderOf(prefix_ / "bin"), prefix_ / c.found);
}

// Expected order: bin/pictures, then prefix/pictures, then share/korvent/pictures; another
// program's share folder is ignored, and with nothing present the answer is still bin/pictures.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureFolderOf,
    ::testing::Values(
        TreeCase{"None", {}, "bin/pictures"}, TreeCase{"Beside", {"bin/pictures"}, "bin/pictures"},
        TreeCase{"Above", {"pictures"}, "pictures"},
        TreeCase{"Installed", {"share/korvent/pictures"}, "share/korvent/pictures"},
        TreeCase{
            "BesideBeforeInstalled", {"bin/pictures", "share/korvent/pictures"}, "bin/pictures"},
        TreeCase{"AboveBeforeInstalled", {"pictures", "share/korvent/pictures"}, "pictures"},
        TreeCase{"OtherProgramsShare", {"share/other/pictures"}, "bin/pictures"}),
    [](const ::testing::TestParamInfo<TreeCase>& c) { return c.param.name; });

// Without /proc the executable's folder is unknown: the picture folder is the installed
// package's, never one found from the current folder. The child gets a mount namespace of its
// own without /proc, which needs root.
TEST(PictureFolder, WithoutProcIsThePackagesNeverTheCurrentFolders) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "unmounting /proc in a mount namespace of its own needs root";
    }
    const std::filesystem::path here =
        std::filesystem::temp_directory_path() / ("korvent-cwd-" + std::to_string(getpid()));
    std::filesystem::create_directories(here / "pictures");
    // Forking keeps the new mount namespace and the missing /proc confined to the child.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Making / recursively private stops the unmount reaching the parent's namespace; moving
        // into a folder holding pictures/ exposes any lookup from the current folder. Exit code 2
        // marks a failed setup.
        const bool noProc = ::unshare(CLONE_NEWNS) == 0 &&
                            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                            ::umount2("/proc", MNT_DETACH) == 0 && ::chdir(here.c_str()) == 0;
        if (!noProc) {
            ::_exit(2);
        }
        ::unsetenv("KORVENT_PICTURES");
        // _exit reports the result without running exit handlers copied from the test process.
        const bool right = !executableFolder() && pictureFolder() == packagePictureFolder() &&
                           packagePictureFolder().is_absolute() &&
                           picturePath("fire.bmp").is_absolute();
        ::_exit(right ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The folder is removed before the assertions, which may return early.
    std::filesystem::remove_all(here);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit code 2 is kept apart from 1 so a failed setup is not reported as a wrong answer.
    ASSERT_NE(WEXITSTATUS(status), 2) << "no mount namespace without /proc";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(packagePictureFolder(), std::filesystem::path("/usr/share/korvent/pictures"));
}

} // namespace
} // namespace korvent
