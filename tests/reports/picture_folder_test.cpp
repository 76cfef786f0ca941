#include "reports/picture_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace korvent {
namespace {

// Sets or clears KORVENT_PICTURES for one test and puts the old value back afterwards.
class PictureVariable {
public:
    explicit PictureVariable(const char* value) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~PictureVariable() {
        if (old_) {
            setenv(name, old_->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    PictureVariable(const PictureVariable&) = delete;
    PictureVariable& operator=(const PictureVariable&) = delete;

private:
    static constexpr const char* name = "KORVENT_PICTURES";
    std::optional<std::string> old_;
};

struct FolderCase {
    const char* name;
    const char* variable; // nullptr: not set
    const char* folder;   // the folder expected
};

class PictureFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PictureFolder, ComesFromTheEnvironmentOrBesideTheExecutables) {
    const FolderCase& c = GetParam();
    const PictureVariable variable(c.variable);
    const std::filesystem::path folder = pictureFolder();
    if (std::filesystem::exists(c.folder)) {
        EXPECT_TRUE(std::filesystem::equivalent(folder, c.folder)) << folder;
    } else {
        EXPECT_EQ(folder, std::filesystem::path(c.folder));
    }
    EXPECT_EQ(picturePath("fire.bmp"), folder / "fire.bmp");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureFolder,
    ::testing::Values(FolderCase{"Override", "/opt/korvent/pictures", "/opt/korvent/pictures"},
                      FolderCase{"Empty", "", KORVENT_PICTURE_DIR},
                      FolderCase{"Unset", nullptr, KORVENT_PICTURE_DIR}),
    [](const ::testing::TestParamInfo<FolderCase>& c) { return c.param.name; });

} // namespace
} // namespace korvent
