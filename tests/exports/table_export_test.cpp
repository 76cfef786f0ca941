#include "exports/table_csv.h"
#include "exports/table_export.h"
#include "reports/picture_fixtures.h"
#include "reports/save_fixtures.h"
#include "table_fixtures.h"
#include "xlsx_reader.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace korvent::exports {
namespace {

namespace fs = std::filesystem;

struct FormatCase {
    const char* file;
    std::optional<TableExportFormat> format;
};

class ExportFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ExportFormat, FollowsTheExtension) {
    EXPECT_EQ(tableExportFormatFor(GetParam().file), GetParam().format) << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExportFormat,
    ::testing::Values(FormatCase{"tablas.csv", TableExportFormat::Csv},
                      FormatCase{"TABLAS.CSV", TableExportFormat::Csv},
                      FormatCase{"/tmp/a b/tablas.xlsx", TableExportFormat::Xlsx},
                      FormatCase{"tablas.XlSx", TableExportFormat::Xlsx},
                      FormatCase{"tablas.xls", std::nullopt}, FormatCase{"tablas", std::nullopt},
                      FormatCase{"tablas.csv.txt", std::nullopt}, FormatCase{".csv", std::nullopt},
                      FormatCase{"tablas.pdf", std::nullopt}));

// Sets TMPDIR for the life of the object.
class TemporaryFolderSetting {
public:
    explicit TemporaryFolderSetting(const fs::path& folder) {
        if (const char* previous = std::getenv("TMPDIR")) {
            previous_ = previous;
        }
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
    TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;
    ~TemporaryFolderSetting() {
        if (previous_) {
            ::setenv("TMPDIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> previous_;
};

TEST(TableExport, SavesBothFormatsAndLeavesNoTemporaryFolder) {
    const testing::TemporaryFolder folder;
    const testing::TemporaryFolder temporary;
    const TemporaryFolderSetting setting(temporary.path());
    const calc::LoadTableResult result = testing::deck1Fyap350Fck30ThreeSpansR90();
    RecordedMessages messages;
    ASSERT_TRUE(
        saveTableExport(result, folder.path() / "tablas.csv", TableExportFormat::Csv, messages));
    ASSERT_TRUE(
        saveTableExport(result, folder.path() / "tablas.xlsx", TableExportFormat::Xlsx, messages));
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(testing::readFile(folder.path() / "tablas.csv"), tableCsv(result));
    const testing::XlsxBook book = testing::readXlsx(folder.path() / "tablas.xlsx");
    ASSERT_EQ(book.sheets.size(), 5u);
    EXPECT_EQ(book.sheets[0].cells.at("A1").value, "TABLA DE SOBRECARGAS, Qmáx (kN/m²)");
    EXPECT_TRUE(testing::namesIn(temporary.path()).empty());
    EXPECT_EQ(testing::namesIn(folder.path()),
              (std::vector<std::string>{"tablas.csv", "tablas.xlsx"}));
}

TEST(TableExport, ReadOnlyFileIsRefusedAndKept) {
    const testing::TemporaryFolder folder;
    for (const auto& [name, format] : {std::pair{"tablas.csv", TableExportFormat::Csv},
                                       std::pair{"tablas.xlsx", TableExportFormat::Xlsx}}) {
        const fs::path file = folder.path() / name;
        testing::writeFile(file, {'o', 'l', 'd'});
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
        RecordedMessages messages;
        EXPECT_FALSE(saveTableExport(testing::handMadeTable(), file, format, messages));
        EXPECT_EQ(messages.texts(),
                  std::vector<std::string>{"No se ha podido guardar el informe en \"" +
                                           file.string() + "\": el fichero es de solo lectura."});
        EXPECT_EQ(testing::readFile(file), "old");
    }
}

TEST(TableExport, WorkbookThatCannotBeBuiltKeepsTheOldFile) {
    const testing::TemporaryFolder folder;
    const fs::path missing = folder.path() / "sin-carpeta";
    const TemporaryFolderSetting setting(missing);
    const fs::path file = folder.path() / "tablas.xlsx";
    testing::writeFile(file, {'o', 'l', 'd'});
    RecordedMessages messages;
    EXPECT_FALSE(
        saveTableExport(testing::handMadeTable(), file, TableExportFormat::Xlsx, messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe en \"" + file.string() +
                                       "\": no se ha podido escribir en la carpeta temporal \"" +
                                       missing.string() + "\" (la carpeta no existe)."});
    EXPECT_EQ(testing::readFile(file), "old");
}

TEST(TableExport, EmptyNameIsRefused) {
    RecordedMessages messages;
    EXPECT_FALSE(saveTableExport(testing::handMadeTable(), {}, TableExportFormat::Csv, messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe: falta el nombre del "
                                       "fichero."});
}

} // namespace
} // namespace korvent::exports
