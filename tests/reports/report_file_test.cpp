#include "calc/single_case.h"
#include "calc/single_case_slab.h"
#include "picture_fixtures.h"
#include "reports/png_encoder.h"
#include "reports/report_file.h"
#include "reports/single_case_report.h"
#include "rtf_reader.h"
#include "save_fixtures.h"
#include "text_compare.h"

#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace korvent::reports {
namespace {

namespace fs = std::filesystem;
using testing::ImmutableFolder;
using testing::namesIn;
using testing::readFile;
using testing::TemporaryFolder;

// The report of three continuous spans of 2.5 m at R60: every picture, accents, ², ³, º, ·, ò.
Report threeSpanReport() {
    DesignState state;
    const calc::SingleCaseResult result =
        calc::calculateSingleCase(testing::deck08C25Fyk400(3, 1, 0, "2.5"), state);
    RecordedMessages messages;
    return writeSingleCaseReport(state, result, messages);
}

TEST(ReportFile, FilterIndexOneIsPlainTextAnyOtherRichText) {
    EXPECT_EQ(formatForFilterIndex(1), ReportFormat::PlainText);
    EXPECT_EQ(formatForFilterIndex(2), ReportFormat::RichText);
    EXPECT_EQ(formatForFilterIndex(0), ReportFormat::RichText);
    EXPECT_EQ(formatForFilterIndex(3), ReportFormat::RichText);
}

TEST(ReportFile, PlainTextIsSavedUnderExactlyTheNameGiven) {
    const TemporaryFolder folder;
    const Report report = threeSpanReport();
    RecordedMessages messages;
    ASSERT_TRUE(saveReport(report, folder.path() / "informe", ReportFormat::PlainText,
                           folder.path(), messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"informe"});
    EXPECT_TRUE(testing::SameText(readFile(folder.path() / "informe"), report.text));
}

// The pictures folder holds every picture but "f3.bmp"; "f4.bmp" is not a bitmap.
TEST(ReportFile, RichTextReadsBackAsTheReportWithItsPictures) {
    const TemporaryFolder pictures;
    for (const char* name : {"i1.bmp", "f1.bmp", "i2.bmp", "f2.bmp", "fire.bmp"}) {
        testing::writeFile(pictures.path() / name,
                           testing::bmpFile(testing::samplePicture(6, 2), testing::BmpKind::Rgb24));
    }
    testing::writeFile(pictures.path() / "f4.bmp", {'n', 'o'});
    const TemporaryFolder folder;
    const Report report = threeSpanReport();
    RecordedMessages messages;
    ASSERT_TRUE(saveReport(report, folder.path() / "informe.rtf", ReportFormat::RichText,
                           pictures.path(), messages));

    const testing::RtfRead read = testing::readRtf(readFile(folder.path() / "informe.rtf"));
    EXPECT_TRUE(read.balanced);
    EXPECT_TRUE(testing::SameText(read.text, report.text));
    const std::vector<std::uint8_t> png = EncodePng(testing::samplePicture(6, 2));
    std::vector<std::size_t> offsets;
    for (const testing::RtfPictureRead& picture : read.pictures) {
        offsets.push_back(picture.offset);
        EXPECT_EQ(picture.keywords, "\\pict\\pngblip\\picw6\\pich2\\picwgoal90\\pichgoal30");
        EXPECT_EQ(picture.data, png);
    }
    ASSERT_EQ(report.pictures.size(), 7u);
    EXPECT_EQ(offsets,
              (std::vector<std::size_t>{report.pictures[0].offset, report.pictures[1].offset,
                                        report.pictures[2].offset, report.pictures[3].offset,
                                        report.pictures[6].offset}));
}

// Pictures named like the report's that cannot be used are left out as a missing one is, each
// named with its reason, and the report is saved whole: a folder or a link to one, a pipe (which
// must not be waited on), a file above 16 MiB, a file that is no bitmap.
TEST(ReportFile, UnusablePicturesAreLeftOutAndTheReportSaved) {
    const TemporaryFolder pictures;
    const fs::path& p = pictures.path();
    const Report report = threeSpanReport();
    ASSERT_EQ(report.pictures.size(), 7u);
    std::vector<LeftOutPicture> expected;
    std::size_t kept = 0;
    for (const PictureMark& mark : report.pictures) {
        const fs::path file = p / mark.fileName;
        if (mark.fileName == "i1.bmp") {
            fs::create_directory(file);
            expected.push_back({file, PictureProblem::Folder});
        } else if (mark.fileName == "f1.bmp") {
            fs::create_directory_symlink(p, file);
            expected.push_back({file, PictureProblem::Folder});
        } else if (mark.fileName == "i2.bmp") {
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
            expected.push_back({file, PictureProblem::NotAFile});
        } else if (mark.fileName == "f2.bmp") {
            testing::writeFile(
                file, testing::bmpFile(testing::samplePicture(6, 2), testing::BmpKind::Rgb24));
            kept = mark.offset;
        } else if (mark.fileName == "f3.bmp") {
            expected.push_back({file, PictureProblem::Missing});
        } else if (mark.fileName == "f4.bmp") {
            testing::writeFile(file, {'n', 'o'});
            expected.push_back({file, PictureProblem::NotABitmap});
        } else {
            testing::writeFile(
                file, testing::bmpFile(testing::samplePicture(6, 2), testing::BmpKind::Rgb24));
            fs::resize_file(file, kMaxPictureFileBytes + 1);
            expected.push_back({file, PictureProblem::TooLarge});
        }
    }
    const TemporaryFolder folder;
    RecordedMessages messages;
    std::vector<LeftOutPicture> leftOut;
    ASSERT_TRUE(saveReport(report, folder.path() / "informe.rtf", ReportFormat::RichText, p,
                           messages, &leftOut));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    EXPECT_EQ(leftOut, expected);
    const testing::RtfRead read = testing::readRtf(readFile(folder.path() / "informe.rtf"));
    EXPECT_TRUE(testing::SameText(read.text, report.text));
    ASSERT_EQ(read.pictures.size(), 1u);
    EXPECT_EQ(read.pictures[0].offset, kept);
}

TEST(ReportFile, AReadOnlyReportGivesTheMessageAndStays) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.txt";
    testing::writeFile(file, {'o', 'l', 'd'});
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    RecordedMessages messages;
    EXPECT_FALSE(
        saveReport(Report{"nuevo", {}}, file, ReportFormat::PlainText, folder.path(), messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe en \"" + file.string() +
                                       "\": el fichero es de solo lectura."});
    EXPECT_EQ(readFile(file), "old");
}

TEST(ReportFile, MissingPictureFolderLeavesTheTextWhole) {
    const Report report = threeSpanReport();
    const testing::RtfRead read =
        testing::readRtf(richTextFile(report, "/nonexistent/korvent/pictures"));
    EXPECT_TRUE(read.pictures.empty());
    EXPECT_TRUE(testing::SameText(read.text, report.text));
}

TEST(ReportFile, ReplacesAnExistingFileKeepingItsPermissions) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.txt";
    testing::writeFile(file, {'o', 'l', 'd'});
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Report report{"nuevo\r\ninforme", {}};
    RecordedMessages messages;
    ASSERT_TRUE(saveReport(report, file, ReportFormat::PlainText, folder.path(), messages));
    EXPECT_EQ(readFile(file), "nuevo\r\ninforme");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"informe.txt"});
}

struct FailedSaveCase {
    const char* name;
    // Makes what the save meets in `folder`; the file to save.
    fs::path (*prepare)(const fs::path& folder);
    bool readOnlyFolder; // the folder refuses new files
    ReportFormat format;
    // The whole message of the failed save of `file`.
    std::string (*message)(const std::string& file);
    std::vector<std::string> namesAfter; // what the folder holds afterwards
};

class ReportFileFailedSave : public ::testing::TestWithParam<FailedSaveCase> {};

// The save fails with its message and leaves the folder, and what the name names, as they were.
TEST_P(ReportFileFailedSave, GivesTheMessage) {
    const TemporaryFolder folder;
    const fs::path file = GetParam().prepare(folder.path());
    std::error_code ignored;
    const fs::file_type before = fs::symlink_status(file, ignored).type();
    std::optional<ImmutableFolder> readOnly;
    if (GetParam().readOnlyFolder) {
        readOnly.emplace(folder.path());
        if (!readOnly->isSet()) {
            GTEST_SKIP() << "this file system cannot make a folder immutable";
        }
    }
    RecordedMessages messages;
    EXPECT_FALSE(saveReport(threeSpanReport(), file, GetParam().format, folder.path(), messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{GetParam().message(file.string())});
    EXPECT_EQ(namesIn(folder.path()), GetParam().namesAfter);
    EXPECT_EQ(fs::symlink_status(file, ignored).type(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReportFileFailedSave,
    ::testing::Values(
        FailedSaveCase{"AFolderThatIsAFile",
                       [](const fs::path& folder) {
                           testing::writeFile(folder / "datos", {'x'});
                           return folder / "datos" / "informe.rtf";
                       },
                       false,
                       ReportFormat::RichText,
                       [](const std::string& file) {
                           return "No se ha podido guardar el informe en \"" + file +
                                  "\": una parte de la ruta no es una carpeta.";
                       },
                       {"datos"}},
        FailedSaveCase{"ANameTakenByAFolder",
                       [](const fs::path& folder) {
                           fs::create_directory(folder / "informe.rtf");
                           return folder / "informe.rtf";
                       },
                       false,
                       ReportFormat::RichText,
                       [](const std::string& file) {
                           return "No se ha podido guardar el informe en \"" + file +
                                  "\": ya existe una carpeta con ese nombre.";
                       },
                       {"informe.rtf"}},
        FailedSaveCase{"AMissingName",
                       [](const fs::path&) { return fs::path(); },
                       false,
                       ReportFormat::PlainText,
                       [](const std::string&) {
                           return std::string(
                               "No se ha podido guardar el informe: falta el nombre del fichero.");
                       },
                       {}},
        // A new file cannot be written in a folder that refuses new files; an existing one can
        // (see file_save_test.cpp).
        FailedSaveCase{"ANewFileInAReadOnlyFolder",
                       [](const fs::path& folder) { return folder / "informe.rtf"; },
                       true,
                       ReportFormat::RichText,
                       [](const std::string& file) {
                           return "No se ha podido guardar el informe en \"" + file +
                                  "\": no hay permiso para escribir en esa carpeta.";
                       },
                       {}}),
    [](const ::testing::TestParamInfo<FailedSaveCase>& p) { return std::string(p.param.name); });

// Limits the size of the files this process writes, for the life of the object; a write past
// the limit fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

// A save that fails while writing leaves the old file as it was, and no temporary file.
TEST(ReportFile, AWriteThatFailsHalfwayKeepsTheOldFile) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.txt";
    testing::writeFile(file, {'o', 'l', 'd'});
    const Report report = threeSpanReport();
    RecordedMessages messages;
    bool saved = true;
    {
        const FileSizeLimit limit(1024);
        saved = saveReport(report, file, ReportFormat::PlainText, folder.path(), messages);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe en \"" + file.string() +
                                       "\": el fichero supera el tamaño máximo admitido."});
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"informe.txt"});
}

} // namespace
} // namespace korvent::reports
