#include "calc/single_case.h"
#include "picture_fixtures.h"
#include "reports/png_encoder.h"
#include "reports/report_file.h"
#include "reports/single_case_report.h"
#include "rtf_reader.h"
#include "text_compare.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace korvent::reports {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TemporaryFolder;

// The report of three continuous spans of 2.5 m at R60: every picture, accents, ², ³, º, ·, ò.
Report threeSpanReport() {
    calc::SingleCaseForm f;
    f.cboEspesorXapa = 0;
    f.cboFyap = 1;
    f.cboFck = 0;
    f.optTriple = true;
    f.cboH = 0;
    f.txtLlum = "2.5";
    f.cboFoc = 1;
    f.optAB = true;
    f.cboFyk = 0;
    DesignState state;
    const calc::SingleCaseResult result = calc::CalculateSingleCase(f, state);
    RecordedMessages messages;
    return WriteSingleCaseReport(state, result, messages);
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReportFile, FilterIndexOneIsPlainTextAnyOtherRichText) {
    EXPECT_EQ(FormatForFilterIndex(1), ReportFormat::PlainText);
    EXPECT_EQ(FormatForFilterIndex(2), ReportFormat::RichText);
    EXPECT_EQ(FormatForFilterIndex(0), ReportFormat::RichText);
    EXPECT_EQ(FormatForFilterIndex(3), ReportFormat::RichText);
}

TEST(ReportFile, PlainTextIsSavedUnderExactlyTheNameGiven) {
    const TemporaryFolder folder;
    const Report report = threeSpanReport();
    RecordedMessages messages;
    ASSERT_TRUE(SaveReport(report, folder.path() / "informe", ReportFormat::PlainText,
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
    ASSERT_TRUE(SaveReport(report, folder.path() / "informe.rtf", ReportFormat::RichText,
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

TEST(ReportFile, MissingPictureFolderLeavesTheTextWhole) {
    const Report report = threeSpanReport();
    const testing::RtfRead read =
        testing::readRtf(RichTextFile(report, "/nonexistent/korvent/pictures"));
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
    ASSERT_TRUE(SaveReport(report, file, ReportFormat::PlainText, folder.path(), messages));
    EXPECT_EQ(readFile(file), "nuevo\r\ninforme");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"informe.txt"});
}

TEST(ReportFile, AFolderThatIsAFileGivesTheMessage) {
    const TemporaryFolder folder;
    testing::writeFile(folder.path() / "datos", {'x'});
    const fs::path file = folder.path() / "datos" / "informe.rtf";
    RecordedMessages messages;
    EXPECT_FALSE(
        SaveReport(threeSpanReport(), file, ReportFormat::RichText, folder.path(), messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe en \"" + file.string() +
                                       "\": una parte de la ruta no es una carpeta."});
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"datos"});
}

TEST(ReportFile, ANameTakenByAFolderGivesTheMessage) {
    const TemporaryFolder folder;
    fs::create_directory(folder.path() / "informe.rtf");
    const fs::path file = folder.path() / "informe.rtf";
    RecordedMessages messages;
    EXPECT_FALSE(
        SaveReport(threeSpanReport(), file, ReportFormat::RichText, folder.path(), messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe en \"" + file.string() +
                                       "\": ya existe una carpeta con ese nombre."});
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"informe.rtf"});
    EXPECT_TRUE(fs::is_directory(file));
}

TEST(ReportFile, AMissingNameGivesTheMessage) {
    RecordedMessages messages;
    EXPECT_FALSE(SaveReport(threeSpanReport(), "", ReportFormat::PlainText, "", messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{
                  "No se ha podido guardar el informe: falta el nombre del fichero."});
}

// Sets the immutable attribute of a folder for the life of the object: not even root may then
// add, remove or rename a file in it.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const fs::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0) {
            int immutable = flags_ | FS_IMMUTABLE_FL;
            set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &immutable) == 0;
        }
    }
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    ~ImmutableFolder() {
        if (set_) {
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    bool isSet() const { return set_; }

private:
    int fd_;
    int flags_ = 0;
    bool set_ = false;
};

TEST(ReportFile, AReadOnlyFolderGivesTheMessageAndKeepsTheOldFile) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.rtf";
    testing::writeFile(file, {'o', 'l', 'd'});
    const ImmutableFolder readOnly(folder.path());
    if (!readOnly.isSet()) {
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    }
    RecordedMessages messages;
    EXPECT_FALSE(
        SaveReport(threeSpanReport(), file, ReportFormat::RichText, folder.path(), messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe en \"" + file.string() +
                                       "\": no hay permiso para escribir en esa carpeta."});
    EXPECT_EQ(readFile(file), "old");
}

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
        saved = SaveReport(report, file, ReportFormat::PlainText, folder.path(), messages);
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
